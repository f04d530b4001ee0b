#pragma once

#include "Classes.h"

#include <QPointer>
#include <QWidget>

class QTimer;
class TMBClient;

// Shows the wait cursor and locks a window while a client has requests pending, and gives both back
// when it has (nearly) none. The override cursor this component set is restored when it goes.
class TKVWaitCursor : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVWaitCursor(QObject* AOwner = nullptr);
    ~TKVWaitCursor() override;

    TMBClient* Client() const;
    // Only a client with at least one pending transaction is taken, and then checked at once; any
    // other leaves the component as it is.
    void SetClient(TMBClient* Value);
    QWidget* FormToLock() const { return fFormToLock; }
    void SetFormToLock(QWidget* Value) { fFormToLock = Value; }

    // With fewer than two pending transactions: the normal cursor, FormToLock enabled and shown.
    // Otherwise the wait cursor and FormToLock disabled. The timer runs while more than one is pending.
    void Chek();
    QTimer* Timer() const { return fTmr; }
    bool WaitCursorShown() const { return fOverridden; }

    // The check interval of the wait cursors made from now on: the program's is 200 ms. A test that walks
    // every page waits for each one to take clicks again and may check more often.
    static void SetCheckInterval(int Ms);
    static int CheckInterval();

private:
    void SetWaitCursor(bool Wait);

    QTimer* fTmr;
    QPointer<QObject> fClient; // the client, while it lives
    QPointer<QWidget> fFormToLock;
    bool fOverridden = false;
};
