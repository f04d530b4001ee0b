#include "Ok_Cancel_Dlg.h"

#include "StdCtrls.h"
#include "StdCtrlsExt.h"

#include <QKeyEvent>
#include <QPointer>
#include <memory>

namespace Ok_Cancel_Dlg_impl {

QPointer<TOkCancelDlg> Shown;

TButton* MakeButton(TOkCancelDlg* dlg, const char* name, const char* caption, int top, int height, int result)
{
    auto* b = new TButton(dlg);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(dlg);
    b->SetBounds(312, top, 125, height);
    b->SetCaption(QString::fromLatin1(caption));
    b->SetModalResult(result);
    return b;
}

int Run(const QString& ACaption, const QString& AMessage, const QString& AOk, const QString& ACancel,
        const QString* AHelp)
{
    auto dlg = std::make_unique<TOkCancelDlg>(nullptr);
    Shown = dlg.get();
    dlg->SetCaption(ACaption);
    dlg->meMessage->SetText(AMessage);
    if (!AOk.isEmpty()) dlg->OKBtn->SetCaption(AOk);
    if (!ACancel.isEmpty()) dlg->CancelBtn->SetCaption(ACancel);
    if (AHelp) {
        if (!AHelp->isEmpty()) dlg->HelpBtn->SetCaption(*AHelp);
    } else {
        dlg->HelpBtn->Hide();
        dlg->SetClientHeight(dlg->CancelBtn->Top() + dlg->CancelBtn->Height() + 10);
    }
    const int result = dlg->ShowModal();
    Shown = nullptr;
    return result;
}

} // namespace Ok_Cancel_Dlg_impl

TOkCancelDlg::TOkCancelDlg(QObject* AOwner) : TForm(AOwner)
{
    using Ok_Cancel_Dlg_impl::MakeButton;
    SetBorderStyle(bsDialog);
    SetCaption(QStringLiteral("Dialog"));
    SetPosition(poScreenCenter);
    SetParentFont(false);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11); // 13 pixels at 96 pixels per inch
    SetClientWidth(445);
    SetClientHeight(135);

    meMessage = new TMemo(this);
    meMessage->SetName(QStringLiteral("meMessage"));
    meMessage->SetParent(this);
    meMessage->SetBounds(8, 8, 298, 119);
    meMessage->SetAnchors(TAnchors(akLeft | akTop | akRight | akBottom));
    meMessage->SetReadOnly(true);
    meMessage->SetColor(clBtnFace);

    OKBtn = MakeButton(this, "OKBtn", "OK", 8, 40, mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = MakeButton(this, "CancelBtn", "Cancel", 54, 35, mrCancel);
    CancelBtn->SetCancel(true);
    HelpBtn = MakeButton(this, "HelpBtn", "Help", 95, 35, mrHelp);
}

void TOkCancelDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TForm::keyPressEvent(event);
}

TOkCancelDlg* OkCancelDlg()
{
    return Ok_Cancel_Dlg_impl::Shown;
}

bool QueryOkCancelReply(const QString& ACaption, const QString& AMessage, const QString& AOkCaption,
                        const QString& ACancelCaption)
{
    return Ok_Cancel_Dlg_impl::Run(ACaption, AMessage, AOkCaption, ACancelCaption, nullptr) != mrCancel;
}

int QueryOkCancelHelpReply(const QString& ACaption, const QString& AMessage, const QString& AOkCaption,
                           const QString& ACancelCaption, const QString& AHelpCaption)
{
    return Ok_Cancel_Dlg_impl::Run(ACaption, AMessage, AOkCaption, ACancelCaption, &AHelpCaption);
}
