/*
 * Shows errors in one modeless window and drops those that arrive while it exists. ShowError
 * creates the form, keeps it in gError, fills it and shows it without waiting. The button then
 * hides or closes it; closing frees the form, which empties gError and lets the next error
 * through.
 */
#include "uErrorForm.h"

#include "ExtCtrlsExt.h"
#include "StdCtrlsExt.h"
#include "uKVFormEnv.h"

#include <QPlainTextEdit>
#include <QPointer>

using namespace KVGlobal;

namespace {
QPointer<TfrmError> gError;
}

TfrmError* frmError()
{
    return gError;
}

TfrmError::TfrmError(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmError"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(420);
    SetClientHeight(160);

    img = NewControl<TImage>(this, this, QStringLiteral("img"));
    img->SetBounds(12, 12, 32, 32);
    img->Picture()->SetImage(FormIconImage(TFormIcon::Error));
    mm = NewControl<TMemo>(this, this, QStringLiteral("mm"));
    mm->SetBounds(56, 12, 352, 100);
    mm->SetAnchors(TAnchors(akLeft | akTop | akRight | akBottom));
    mm->SetBorderStyle(bsNone);
    mm->SetReadOnly(true);
    mm->SetParentColor(true);
    // The text is a message, not something to edit: no caret, also after a click into it.
    mm->Editor()->setCursorWidth(0);
    btn = NewControl<TButton>(this, this, QStringLiteral("btn"));
    btn->SetCaption(QStringLiteral("Закрыть"));
    btn->SetBounds(172, 124, 75, 25);
    btn->SetAnchors(TAnchors(akBottom));
    btn->SetOnClick(TNotifyEvent([this](QObject*) { BtnClick(); }));

    // Without caFree a closed form would stay in memory, gError would stay set and later errors
    // would be suppressed.
    OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
}

TfrmError::~TfrmError()
{
    // The comparison matters because a form created directly, not through ShowError, must not
    // clear the shared pointer.
    if (gError == this) gError = nullptr;
}

void TfrmError::ShowError(const QString& Caption, const QString& Msg, TDoOnBtnClick DoOnBtnClick)
{
    // The new message is discarded, not queued, and the text on display stays unchanged.
    if (gError) return;
    QWidget* mainForm = MainFormWidget();
    gError = new TfrmError(mainForm);
    gError->SetFormStyle(fsStayOnTop);
    gError->ShowMessage(Caption, Msg);
    gError->SetDoOnBtnClick(DoOnBtnClick);
    CenterWindow(gError, mainForm);
    gError->Show();
}

void TfrmError::ShowMessage(const QString& CaptionStr, const QString& Str)
{
    mm->Clear();
    mm->SetText(Str);
    SetCaption(CaptionStr);
}

void TfrmError::BtnClick()
{
    if (fDoOnBtnClick == dobkHide)
        Hide();
    else
        Close();
}
