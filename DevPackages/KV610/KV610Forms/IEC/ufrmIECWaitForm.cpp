/*
 * Keeps one wait window at a time, reachable through frmIECWaitForm. Both entry points go through
 * Replace, which frees the previous window silently before registering the new one. A timed window
 * then advances through Step until Finish closes it, while an untimed one stays until its caller
 * calls Finish.
 */
#include "ufrmIECWaitForm.h"

#include "ExceptionGuard.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

QPointer<TfrmIECWaitForm> frmIECWaitForm;

TfrmIECWaitForm::TfrmIECWaitForm(QObject* AOwner)
    : TForm(AOwner), pbWait(new QProgressBar(this)), fTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmIECWaitForm"));
    SetCaption(QStringLiteral("Please wait..."));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons());
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    // An activity indicator: no end, no text.
    pbWait->setRange(0, 0);
    pbWait->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(pbWait);
    setFixedSize(257, 66);
    OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
    fTimer->setSingleShot(true);
    fTimer->setInterval(cStepMs);
    connect(fTimer, &QTimer::timeout, this, GuardedSlot([this] { Step(); }));
}

TfrmIECWaitForm::~TfrmIECWaitForm()
{
    if (frmIECWaitForm == this) frmIECWaitForm = nullptr;
}

TfrmIECWaitForm* TfrmIECWaitForm::Replace(QObject* Owner)
{
    // The old window goes without its closing procedure: the new one takes over.
    if (TfrmIECWaitForm* old = frmIECWaitForm) {
        // Cleared before the delete so that nothing can run the old caller's callback.
        old->fOnClosed = nullptr;
        old->fFinished = true;
        delete old;
    }
    auto* form = new TfrmIECWaitForm(Owner);
    // An owner that is no component frees no window of its own: the window follows it all the same.
    if (Owner) QObject::connect(Owner, &QObject::destroyed, form, [form] { delete form; });
    frmIECWaitForm = form;
    return form;
}

TfrmIECWaitForm* TfrmIECWaitForm::ShowWaitForm(QObject* Owner, std::uint8_t ShowTime,
                                               const std::function<void()>& OnClosed)
{
    TfrmIECWaitForm* form = Replace(Owner);
    // Widened to int, so 255 gives 256 steps. A ShowTime of 20 gives 21 steps, or 2100 ms, and 0
    // still gives one step.
    form->fSteps = int(ShowTime) + 1;
    form->fOnClosed = OnClosed;
    form->Show();
    form->repaint();
    form->fTimer->start();
    return form;
}

TfrmIECWaitForm* TfrmIECWaitForm::ShowUntilFinished(QObject* Owner)
{
    TfrmIECWaitForm* form = Replace(Owner);
    form->Show();
    form->repaint();
    return form;
}

void TfrmIECWaitForm::Step()
{
    if (fFinished) return;
    repaint();
    // The timer is single-shot, so each step has to start the next one. With fSteps at 3, two
    // steps restart it and the third finishes.
    if (++fDone < fSteps) {
        fTimer->start();
        return;
    }
    Finish();
}

void TfrmIECWaitForm::Finish()
{
    if (fFinished) return;
    fFinished = true;
    fTimer->stop();
    // Close may free this object through caFree, so the callback moves to a local first and no
    // member is touched after Close. The global is cleared beforehand too, so a callback that
    // opens a new wait window does not make Replace delete this one.
    const std::function<void()> closed = std::move(fOnClosed);
    fOnClosed = nullptr;
    if (frmIECWaitForm == this) frmIECWaitForm = nullptr;
    Close();
    if (closed) Guarded(closed);
}
