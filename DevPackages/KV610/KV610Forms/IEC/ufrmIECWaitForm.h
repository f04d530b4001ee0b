#pragma once

// The small "Please wait..." window shown for a fixed time while the communication board carries out a
// command, and while the IEC configuration collects the device's assignments. It waits on a chain of
// 100 ms single-shot timers, never in a loop of its own, so everything else keeps running; it belongs to
// its owner and goes with it.

#include "Forms.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class QProgressBar;
class QTimer;

class TfrmIECWaitForm : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmIECWaitForm(QObject* AOwner = nullptr);
    ~TfrmIECWaitForm() override;

    QProgressBar* pbWait;

    // Replaces the wait window by one owned by Owner that closes by itself after ShowTime + 1 steps of
    // 100 ms; OnClosed runs when it has closed so (not when it is replaced or freed with its owner).
    static TfrmIECWaitForm* ShowWaitForm(QObject* Owner, std::uint8_t ShowTime,
                                         const std::function<void()>& OnClosed = {});
    // A window the caller closes itself (Finish), with the same replacement rule.
    static TfrmIECWaitForm* ShowUntilFinished(QObject* Owner);

    // The time the window is planned to stay up, in milliseconds.
    int PlannedMs() const { return fSteps * cStepMs; }
    // Closes the window now and runs OnClosed.
    void Finish();

    static constexpr int cStepMs = 100;

private:
    static TfrmIECWaitForm* Replace(QObject* Owner);
    void Step();

    QTimer* fTimer;
    int fSteps = 0;
    int fDone = 0;
    bool fFinished = false;
    std::function<void()> fOnClosed;
};

// The wait window while one exists.
extern QPointer<TfrmIECWaitForm> frmIECWaitForm;
