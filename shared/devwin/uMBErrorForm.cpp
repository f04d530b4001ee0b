#include "uMBErrorForm.h"

#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uKVFormEnv.h"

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
    SetCaption(QStringLiteral("Ошибка"));
    SetClientWidth(480);
    SetClientHeight(240);

    auto* top = NewControl<TPanel>(this, this, QStringLiteral("pnlTop"));
    top->SetBevelOuter(bvNone);
    top->SetShowCaption(false);
    top->SetHeight(48);
    top->SetAlign(alTop);
    img = NewControl<TImage>(this, top, QStringLiteral("img"));
    img->SetBounds(8, 8, 32, 32);
    img->Picture()->SetImage(FormIconImage(TFormIcon::Error));
    lblCaption = NewControl<TLabel>(this, top, QStringLiteral("lblCaption"));
    lblCaption->Font()->SetStyle(TFontStyles(fsBold));
    lblCaption->SetCaption(QStringLiteral("Ошибка  ответа устройства"));
    lblCaption->SetLeft(52);
    lblCaption->SetTop(16);

    mm = NewControl<TMemo>(this, this, QStringLiteral("mm"));
    mm->SetScrollBars(ssBoth);
    mm->SetWordWrap(false);
    mm->SetAlign(alClient);

    OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
}

TfrmMBError::~TfrmMBError()
{
    if (gMBError == this) gMBError = nullptr;
}

void TfrmMBError::ShowErrorForm(const QString& S)
{
    if (gMBError) {
        gMBError->mm->Lines()->Add(S);
        return;
    }
    gMBError = new TfrmMBError(MainFormWidget());
    gMBError->mm->Lines()->Add(S);
    CenterWindow(gMBError, MainFormWidget());
    gMBError->Show();
}
