#include "uKVMessages.h"

#include "Forms.h"

#include <QCoreApplication>

namespace {

bool PostTo(QObject* Target, QEvent* Event)
{
    if (!Target && Application()) Target = Application()->MainWindow();
    if (!Target) {
        delete Event;
        return false;
    }
    QCoreApplication::postEvent(Target, Event);
    return true;
}

} // namespace

bool PostDevFormInitialized(QObject* Form, QObject* Target)
{
    return PostTo(Target, new TDevFormInitializedEvent(Form));
}

bool PostDevFormDestroyed(QObject* Target)
{
    return PostTo(Target, new TDevFormDestroyedEvent());
}

bool PostUpdateUserInfo(QObject* DevObj, QObject* Target)
{
    return PostTo(Target, new TUpdateUserInfoEvent(DevObj));
}
