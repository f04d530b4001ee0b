#include "ufrmDateTime.h"

#include "StdCtrls.h"

#include <memory>

TfrmDateTime::TfrmDateTime(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Dialog"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(326);
    SetClientHeight(112);
    dtpValue = new TDateTimePicker(this);
    dtpValue->SetName(QStringLiteral("dtpValue"));
    dtpValue->SetParent(this);
    dtpValue->SetBounds(16, 24, 294, 23);
    OKBtn = new TButton(this);
    OKBtn->SetName(QStringLiteral("OKBtn"));
    OKBtn->SetParent(this);
    OKBtn->SetCaption(QStringLiteral("OK"));
    OKBtn->SetDefault(true);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetBounds(79, 72, 75, 25);
    CancelBtn = new TButton(this);
    CancelBtn->SetName(QStringLiteral("CancelBtn"));
    CancelBtn->SetParent(this);
    CancelBtn->SetCaption(QStringLiteral("Cancel"));
    CancelBtn->SetCancel(true);
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetBounds(172, 72, 75, 25);
}

bool InputDateTime(const QString& ACaption, TDateTime& AValue, TDateTimeKind Kind)
{
    auto form = std::make_unique<TfrmDateTime>(nullptr);
    form->SetCaption(ACaption);
    form->dtpValue->SetKind(Kind);
    form->dtpValue->SetDateTime(AValue);
    if (form->ShowModal() != mrOk) return false;
    AValue = form->dtpValue->DateTime();
    return true;
}
