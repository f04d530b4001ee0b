/*
 * Polls a client's count of pending transactions and turns it into a wait cursor and a disabled
 * window. SetClient starts the first check, and each check decides whether the timer goes on, so
 * polling ends by itself.
 */
#include "uKVWaitCursor.h"

#include "ExceptionGuard.h"
#include "TMBClient.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int cProgramCheckMs = 200;
int gCheckMs = cProgramCheckMs;

} // namespace

void TKVWaitCursor::SetCheckInterval(int Ms)
{
    gCheckMs = Ms > 0 ? Ms : cProgramCheckMs;
}

int TKVWaitCursor::CheckInterval()
{
    return gCheckMs;
}

TKVWaitCursor::TKVWaitCursor(QObject* AOwner) : TComponent(AOwner), fTmr(new QTimer(this))
{
    fTmr->setInterval(gCheckMs);
    connect(fTmr, &QTimer::timeout, this, GuardedSlot([this] { Chek(); }));
}

TKVWaitCursor::~TKVWaitCursor()
{
    SetWaitCursor(false);
}

TMBClient* TKVWaitCursor::Client() const
{
    return static_cast<TMBClient*>(fClient.data());
}

void TKVWaitCursor::SetClient(TMBClient* Value)
{
    if (!Value || Value->CountPendingTransactions() < 1) return;
    fClient = Value;
    Chek();
}

void TKVWaitCursor::Chek()
{
    // A client destroyed meanwhile counts as 0 pending, which stops the timer and unlocks the
    // window.
    const int pending = Client() ? Client()->CountPendingTransactions() : 0;
    if (pending > 1)
        fTmr->start();
    else
        fTmr->stop();
    const bool wait = pending >= 2;
    SetWaitCursor(wait);
    if (!fFormToLock) return;
    fFormToLock->setEnabled(!wait);
    if (!wait) fFormToLock->show();
}

void TKVWaitCursor::SetWaitCursor(bool Wait)
{
    // Qt stacks override cursors, so a repeated check must not push a second one: a single restore
    // would leave it showing.
    if (Wait == fOverridden) return;
    // Only the cursor this component pushed is taken back, so other waits keep theirs.
    if (Wait)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    fOverridden = Wait;
}
