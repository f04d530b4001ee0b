#include "Messages.h"

#include <QCoreApplication>

namespace {

bool InUserRange(int msg)
{
    return msg >= QEvent::User && msg <= QEvent::MaxUser;
}

} // namespace

bool PostMessage(QObject* target, int msg, std::intptr_t wParam, std::intptr_t lParam)
{
    if (!target || !InUserRange(msg)) return false;
    QCoreApplication::postEvent(target, new TMessageEvent(TMessage{msg, wParam, lParam, 0}));
    return true;
}

std::intptr_t SendMessage(QObject* target, int msg, std::intptr_t wParam, std::intptr_t lParam)
{
    if (!target || !InUserRange(msg)) return 0;
    TMessageEvent event(TMessage{msg, wParam, lParam, 0});
    QCoreApplication::sendEvent(target, &event);
    return event.Message.Result;
}

TMessage* MessageOf(QEvent* event)
{
    auto* m = dynamic_cast<TMessageEvent*>(event);
    return m ? &m->Message : nullptr;
}
