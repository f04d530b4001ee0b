/*
 * Keeps objects alive during nested event processing: an application-wide filter swallows
 * DeferredDelete events and notes each target once, and the outermost scope posts them again on
 * closing. The depth and the list are plain statics without a lock.
 */
#include "uProcessMessages.h"

#include <QCoreApplication>
#include <QEvent>

int TDeferDeleteScope::sDepth = 0;
std::vector<QPointer<QObject>>* TDeferDeleteScope::sHeld = nullptr;

TDeferDeleteScope::TDeferDeleteScope()
{
    if (sDepth++ == 0) {
        sHeld = new std::vector<QPointer<QObject>>();
        // The outermost scope alone is the filter, so scopes must close in reverse order of
        // opening.
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    }
}

TDeferDeleteScope::~TDeferDeleteScope()
{
    if (--sDepth > 0) return;
    std::vector<QPointer<QObject>> held;
    held.swap(*sHeld);
    delete sHeld;
    sHeld = nullptr;
    // Posted now, the deletions run when control returns to the event loop below this call.
    for (const QPointer<QObject>& obj : held)
        if (obj) QCoreApplication::postEvent(obj.data(), new QDeferredDeleteEvent());
}

bool TDeferDeleteScope::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete || !sHeld) return false;
    for (const QPointer<QObject>& obj : *sHeld)
        if (obj == watched) return true;
    sHeld->emplace_back(watched);
    return true;
}

void ProcessPendingMessages()
{
    TDeferDeleteScope scope;
    QCoreApplication::processEvents();
}
