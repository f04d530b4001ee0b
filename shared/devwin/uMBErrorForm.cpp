/*
 * Gathers device error texts in a single non-modal window that the static entry point creates on
 * demand. The guarded pointer gMBError decides the path: while it is set, a text goes to the open
 * window, otherwise a new one is built, filled, centred and shown. Closing destroys the window and
 * clears the pointer, so the next error starts with an empty list.
 */
#include "uMBErrorForm.h"

#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uKVFormEnv.h"
#include "uWindowTexts.h"

#include <QPointer>

using namespace KVGlobal;

namespace {
QPointer<TfrmMBError> gMBError;
}

TfrmMBError* frmMBError()
{
    return gMBError;
}

TfrmMBError::TfrmMBError(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmMBError"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetCaption(WindowTexts::Translate(QStringLiteral("Ошибка работы устройства")));
    SetClientWidth(480);
    SetClientHeight(240);

    const TErrorBand band =
        AddErrorBand(this, WindowTexts::Translate(QStringLiteral("Ошибка ответа устройства")), 16);
    img = band.Image;
    lblCaption = band.Caption;

    mm = NewControl<TMemo>(this, this, QStringLiteral("mm"));
    mm->SetScrollBars(ssBoth);
    mm->SetWordWrap(false);
    mm->SetAlign(alClient);

    // Without caFree a closed window would stay in gMBError and take further errors unseen.
    OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
}

TfrmMBError::~TfrmMBError()
{
    if (gMBError == this) gMBError = nullptr;
}

void TfrmMBError::AddLine(const QString& S)
{
    TStrings* lines = mm->Lines();
    lines->BeginUpdate();
    lines->Add(S);
    // Trimming after the add drops the oldest line: the 501st pushes out the first.
    while (lines->Count() > MaxLines)
        lines->Delete(0);
    lines->EndUpdate();
}

void TfrmMBError::ShowErrorForm(const QString& S)
{
    if (gMBError) {
        gMBError->AddLine(S);
        return;
    }
    gMBError = new TfrmMBError(MainFormWidget());
    gMBError->AddLine(S);
    CenterWindow(gMBError, MainFormWidget());
    gMBError->Show();
}
