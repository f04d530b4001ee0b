#pragma once

// What device windows and packages tell the main window. Each is a Qt event posted to the main form,
// with the message number as its event type. Objects travel as guarded pointers: one that is freed
// before the event is handled arrives as nullptr.

#include <QEvent>
#include <QObject>
#include <QPointer>

// A device window has finished its initialisation.
constexpr int WM_DEVFORM_INITIALIZED = 1725;
// A device window has been destroyed.
constexpr int WM_DEVFORM_DESTROYED = 1825;
// A device object's user information (substation, feeder, ...) changed: redraw its scan entry.
constexpr int WM_UPDATE_USER_INFO = 0x0400 + 1030; // 2054

class TDevFormInitializedEvent : public QEvent
{
public:
    explicit TDevFormInitializedEvent(QObject* AForm)
        : QEvent(QEvent::Type(WM_DEVFORM_INITIALIZED)), Form(AForm)
    {}
    QPointer<QObject> Form;
};

class TDevFormDestroyedEvent : public QEvent
{
public:
    TDevFormDestroyedEvent() : QEvent(QEvent::Type(WM_DEVFORM_DESTROYED)) {}
};

class TUpdateUserInfoEvent : public QEvent
{
public:
    explicit TUpdateUserInfoEvent(QObject* ADevObj)
        : QEvent(QEvent::Type(WM_UPDATE_USER_INFO)), DevObj(ADevObj)
    {}
    QPointer<QObject> DevObj;
};

// Post to Target, or to the application's main form when Target is nullptr; false when there is none.
bool PostDevFormInitialized(QObject* Form, QObject* Target = nullptr);
bool PostDevFormDestroyed(QObject* Target = nullptr);
bool PostUpdateUserInfo(QObject* DevObj, QObject* Target = nullptr);
