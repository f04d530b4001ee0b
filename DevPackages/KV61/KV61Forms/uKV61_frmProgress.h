#pragma once

// A progress window that runs a procedure once per item with a Cancel button, and a progress window
// the caller drives itself.
//
// The items run from the event loop: the first from the window's first show, each next one from the
// previous one's end, both by single-shot timers, so the loop turns between items (Cancel is seen
// before the next item starts) and no nested loop paces the run.

#include "Events.h"
#include "Forms.h"

#include <functional>

class TButton;
class TPanel;
class TProgressBar;
class TKV61_frmProgress;

namespace KV61 {

// Called with each item number, or with a progress value (a negative one starts a run of -Value items).
using TProgressProc = std::function<void(int Value)>;
// Adjusts a new window before it shows.
using TProgressSetup = std::function<void(TKV61_frmProgress* Form)>;

// With Count > 0 a modal progress window runs Proc(1) .. Proc(Count) (fewer once Cancel was pressed);
// in every case Proc(0) follows, telling the caller that the run is over. AutoClose closes the window
// after the last item; without it the window stays until it is closed.
void RunProgress(int Count, const QString& Caption, const QString& CancelCaption, bool AutoClose,
                 const TProgressSetup& Setup, const TProgressProc& Proc);

// Shows a progress window without waiting and returns the procedure that drives it: -Count once, then
// each item number. The window frees itself when it closes (after the last item with AutoClose, on
// Cancel, or by the user); calls after that do nothing. Cancel calls StopEvent once.
TProgressProc CreateProgressProc(const QString& Caption, const QString& CancelCaption,
                                 const TNotifyEvent& StopEvent, const TProgressSetup& Setup, bool AutoClose);

} // namespace KV61

class TKV61_frmProgress : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_frmProgress(QObject* AOwner = nullptr);

    // A negative Value starts a run of -Value items (bar 0 .. FCount at 0); another sets the position.
    // After Cancel, or with FAutoClose at the last item, the modal result becomes Cancel and the window
    // is asked to close.
    void SetProgressValue(int Value);
    // Starts the items from item 1 (once per window: IsRunning).
    void RunProgress();
    void btnCancelClick(QObject* Sender);
    void FormShow(QObject* Sender);
    // True once the window was asked to close.
    bool Closing() const { return fClosing; }

    TProgressBar* pb;
    TPanel* pnlButton;
    TButton* btnCancel;

    int FCount = 0;
    KV61::TProgressProc FProc;
    bool DoStop = false;
    TNotifyEvent FStopEvent;
    bool FAutoClose = false;
    bool IsRunning = false;

private:
    void ScheduleItem(int Index);
    void RunItem(int Index);
    void Finish();

    bool fInItem = false;
    bool fClosing = false;
};
