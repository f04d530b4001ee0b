#include "uJumpAllow.h"

#include "ExtCtrlsExt.h"
#include "StdCtrls.h"
#include "uKVFormEnv.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace KVGlobal;

TfrmJumpAllow::TfrmJumpAllow(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmJumpAllow"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetCaption(QStringLiteral("Внимание"));
    SetWidth(381);
    SetHeight(91);

    img = NewControl<TImage>(this, this, QStringLiteral("img"));
    img->SetBounds(8, 8, 32, 32);
    img->Picture()->SetImage(FormIconImage(TFormIcon::Warning));
    lbl = NewControl<TLabel>(this, this, QStringLiteral("lbl"));
    lbl->SetAutoSize(false);
    lbl->SetWordWrap(true);
    lbl->SetBounds(48, 8, 325, 36);
    lbl->SetCaption(QStringLiteral("   Вкладка содержит несохраненные данные. Сохранить?"));

    const auto button = [this](const QString& name, const QString& caption, int left, int result) {
        auto* b = NewControl<TButton>(this, this, name);
        b->SetCaption(caption);
        b->SetModalResult(result);
        b->SetBounds(left, 56, 95, 27);
        b->SetAnchors(TAnchors(akRight | akBottom));
        return b;
    };
    btnNoSave = button(QStringLiteral("btnNoSave"), QStringLiteral("Не сохранять"), 75, mrIgnore);
    btnSave = button(QStringLiteral("btnSave"), QStringLiteral("Сохранить"), 176, mrOk);
    btnCancel = button(QStringLiteral("btnCancel"), QStringLiteral("Отмена"), 277, mrCancel);
    btnCancel->SetDefault(true);
    btnCancel->SetCancel(true);
    SetActiveControl(btnCancel);

    LoadFormCaptions(QStringLiteral("KVGlobal"), this, true);
}

void TfrmJumpAllow::SetMessageText(const QString& AMessage)
{
    if (!AMessage.isEmpty()) lbl->SetCaption(AMessage);
}

void TfrmJumpAllow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the button that has the focus, else the default one (Cancel), never Save.
        TButton* pressed = btnCancel;
        for (TButton* b : {btnNoSave, btnSave, btnCancel})
            if (b->PushButton()->hasFocus()) pressed = b;
        pressed->Click();
        return;
    }
    if (key == Qt::Key_Escape) {
        btnCancel->Click();
        return;
    }
    TForm::keyPressEvent(event);
}

void TfrmJumpAllow::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    btnCancel->PushButton()->setFocus();
}
