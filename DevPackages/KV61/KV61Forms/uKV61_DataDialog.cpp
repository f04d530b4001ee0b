#include "uKV61_DataDialog.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "Units/uCtrlUtils.h"

#include <algorithm>
#include <vector>

namespace {

template <class T> T* NewDataDialogControl(TForm* Owner, TWinControl* Parent, const QString& Name)
{
    auto* control = new T(Owner);
    control->SetName(Name);
    control->SetParent(Parent);
    return control;
}

} // namespace

TKV61_DataDialog::TKV61_DataDialog(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV61_DataDialog"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(320);
    SetClientHeight(240);

    pnlButtons = NewDataDialogControl<TPanel>(this, this, QStringLiteral("pnlButtons"));
    pnlButtons->SetCaption(QString());
    pnlButtons->SetBevelOuter(bvNone);
    pnlButtons->SetHeight(41);
    pnlButtons->SetAlign(alBottom);

    gbxData = NewDataDialogControl<TGroupBox>(this, this, QStringLiteral("gbxData"));
    gbxData->SetCaption(QStringLiteral("Data"));
    gbxData->SetAlign(alClient);

    btnOK = NewDataDialogControl<TButton>(this, pnlButtons, QStringLiteral("btnOK"));
    btnOK->SetCaption(QStringLiteral("OK"));
    btnOK->SetModalResult(mrOk);
    btnOK->SetDefault(true);
    btnOK->SetBounds(152, 8, 75, 25);

    btnCancel = NewDataDialogControl<TButton>(this, pnlButtons, QStringLiteral("btnCancel"));
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    btnCancel->SetBounds(237, 8, 75, 25);
}

void TKV61_DataDialog::SetButtonProps(const QString& ButtonName, const QString& Caption, int Left, int Width,
                                      int Margin)
{
    auto* button = qobject_cast<TButton*>(FindComponent(QStringLiteral("btn") + ButtonName));
    if (!button) return;
    if (!Caption.isEmpty()) button->SetCaption(Caption);
    button->SetLeft(Left);
    if (Width < -1) return;
    if (Width == -1) {
        button->SetVisible(!button->Visible());
        return;
    }
    button->SetVisible(Width != 0);
    if (Width < 2) return;
    if (Margin == 0) {
        button->SetWidth(Width);
    } else if (!button->Caption().isEmpty()) {
        const int text = KV61::GetTextWidth(button->Caption(), button->Font());
        button->SetWidth(std::max(Width, text) + 2 * Margin);
    }
}

void TKV61_DataDialog::HorizSpreadButtons(int Space, int Margin)
{
    std::vector<TButton*> shown;
    int widths = 0;
    for (TButton* button : {btnCancel, btnOK})
        if (button->Visible()) {
            shown.push_back(button);
            widths += button->Width();
        }
    if (shown.empty()) return;
    const int gaps = int(shown.size()) - 1;
    const int free = ClientWidth() - 2 * Margin - widths;
    if (free < gaps * Space) return;
    int left = Margin;
    for (TButton* button : shown) {
        button->SetLeft(left);
        left += button->Width() + (gaps > 0 ? free / gaps : 0);
    }
}
