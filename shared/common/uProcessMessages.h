#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QEvent;

// Synchronous loops (a transfer with a Cancel button, a wait for a reply) process pending events so the
// window stays responsive. A window closed meanwhile must not vanish under the code that runs the loop:
// while a scope is open, deletions requested with deleteLater are held back and requested again when the
// outermost scope closes, so they happen once control is back in the event loop.
class TDeferDeleteScope : public QObject
{
public:
    TDeferDeleteScope();
    ~TDeferDeleteScope() override;
    TDeferDeleteScope(const TDeferDeleteScope&) = delete;
    TDeferDeleteScope& operator=(const TDeferDeleteScope&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int sDepth;
    static std::vector<QPointer<QObject>>* sHeld;
};

// Processes the pending events inside a deferral scope (the platform's ProcessMessages for such loops).
void ProcessPendingMessages();
