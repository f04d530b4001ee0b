#pragma once

#include "Classes.h"

#include <QStringList>
#include <functional>

class QTimer;

enum TEventType
{
    ComRemove,
    ComAdd,
};

using TComChangeEvent = std::function<void(TEventType EventType, const QString& ComName)>;
// The serial ports present now, as device paths.
using TComPortEnumerator = std::function<QStringList()>;

// Reports serial ports that appear and disappear. No device-change broadcast reaches a program without
// udev, so the watcher looks at the program's port list once a second and compares it with the last
// one. An error in the handler goes to the application's error handler; watching goes on.
class TKVComEvent : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVComEvent(QObject* AOwner = nullptr);
    ~TKVComEvent() override;

    // Replaces the port list (tests); the list it gives now becomes the one later lists are compared with.
    void SetEnumerator(TComPortEnumerator Enumerator);
    int Interval() const;
    void SetInterval(int Ms);
    // Compares the ports present with the last list and reports the differences, removals first; the
    // first call (the first tick) only takes the list.
    void CheckPorts();

    TComChangeEvent OnComChange;

private:
    QStringList Ports() const;

    TComPortEnumerator fEnumerator;
    QStringList fLast;
    bool fListed = false; // fLast holds a list taken
    QTimer* fTimer;
};
