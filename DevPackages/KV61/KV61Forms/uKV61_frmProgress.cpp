#include "uKV61_frmProgress.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QPointer>
#include <QTimer>
#include <memory>

TKV61_frmProgress::TKV61_frmProgress(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV61_frmProgress"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(369);
    SetClientHeight(78);

    pb = new TProgressBar(this);
    pb->SetName(QStringLiteral("pb"));
    pb->SetParent(this);
    pb->SetBounds(8, 8, 353, 21);
    pb->SetAnchors(TAnchors(akLeft | akTop | akRight));

    pnlButton = new TPanel(this);
    pnlButton->SetName(QStringLiteral("pnlButton"));
    pnlButton->SetParent(this);
    pnlButton->SetCaption(QString());
    pnlButton->SetBevelOuter(bvNone);
    pnlButton->SetHeight(41);
    pnlButton->SetAlign(alBottom);

    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(pnlButton);
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetBounds(147, 8, 75, 25);
    btnCancel->SetAnchors(TAnchors(akTop));
    btnCancel->SetCancel(true);
    btnCancel->SetOnClick(TNotifyEvent(this, &TKV61_frmProgress::btnCancelClick));

    SetOnShow(TNotifyEvent(this, &TKV61_frmProgress::FormShow));
}

void TKV61_frmProgress::SetProgressValue(int Value)
{
    if (Value < 0) {
        FCount = -Value;
        pb->SetMin(0);
        pb->SetMax(FCount);
        pb->SetPosition(0);
    } else {
        pb->SetPosition(Value);
    }
    if (DoStop || (FAutoClose && FCount > 0 && Value == FCount)) Finish();
}

void TKV61_frmProgress::FormShow(QObject*)
{
    RunProgress();
}

void TKV61_frmProgress::RunProgress()
{
    if (IsRunning || !FProc) return;
    IsRunning = true;
    ScheduleItem(1);
}

void TKV61_frmProgress::RunItem(int Index)
{
    if (DoStop || Index > FCount) return;
    fInItem = true;
    try {
        FProc(Index);
    } catch (...) {
        // A failing item ends the run as Cancel would.
        DoStop = true;
        HandleCurrentException();
    }
    fInItem = false;
    SetProgressValue(Index);
    if (!DoStop && Index < FCount) ScheduleItem(Index + 1);
}

void TKV61_frmProgress::ScheduleItem(int Index)
{
    // A timer, not a posted call: timers fire in the order they fall due, so the program's other timers
    // that came due during an item run before the next one.
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this, Index] { RunItem(Index); });
}

void TKV61_frmProgress::btnCancelClick(QObject*)
{
    if (DoStop) return;
    DoStop = true;
    if (FStopEvent.Assigned()) FStopEvent(this);
    // An item in progress finishes first; its end closes the window.
    if (!fInItem) Finish();
}

void TKV61_frmProgress::Finish()
{
    fClosing = true;
    SetModalResult(mrCancel);
    QTimer::singleShot(0, this, [this] { Close(); });
}

namespace KV61 {

void RunProgress(int Count, const QString& Caption, const QString& CancelCaption, bool AutoClose,
                 const TProgressSetup& Setup, const TProgressProc& Proc)
{
    if (Count > 0) {
        auto form = std::make_unique<TKV61_frmProgress>();
        form->SetCaption(Caption);
        form->btnCancel->SetCaption(CancelCaption);
        form->FAutoClose = AutoClose;
        form->FProc = Proc;
        form->SetProgressValue(-Count);
        if (Setup) Setup(form.get());
        form->ShowModal();
    }
    if (Proc) Proc(0);
}

TProgressProc CreateProgressProc(const QString& Caption, const QString& CancelCaption,
                                 const TNotifyEvent& StopEvent, const TProgressSetup& Setup, bool AutoClose)
{
    auto* form = new TKV61_frmProgress();
    form->SetCaption(Caption);
    form->btnCancel->SetCaption(CancelCaption);
    form->FStopEvent = StopEvent;
    form->FAutoClose = AutoClose;
    form->OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
    if (Setup) Setup(form);
    form->Show();
    return [window = QPointer<TKV61_frmProgress>(form)](int Value) {
        if (window && !window->Closing() && window->isVisible()) window->SetProgressValue(Value);
    };
}

} // namespace KV61
