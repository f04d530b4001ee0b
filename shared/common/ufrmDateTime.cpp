/*
 * Asks for one date or time value in a small modal window built in code, and hands the value back
 * through the caller's variable when OK is pressed.
 */
#include "ufrmDateTime.h"

#include "StdCtrls.h"
#include "uDialogControls.h"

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
    OKBtn =
        uDialogControls::AddButton(this, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), 79, 72, 75, 25);
    uDialogControls::MakeOkButton(OKBtn);
    CancelBtn = uDialogControls::AddButton(this, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                                           172, 72, 75, 25);
    uDialogControls::MakeCancelButton(CancelBtn);
}

bool InputDateTime(const QString& ACaption, TDateTime& AValue, TDateTimeKind Kind)
{
    auto form = std::make_unique<TfrmDateTime>(nullptr);
    form->SetCaption(ACaption);
    // The kind is set first, so the picker is already in its date or time mode when it receives
    // the value.
    form->dtpValue->SetKind(Kind);
    form->dtpValue->SetDateTime(AValue);
    // Leaving without OK returns before the assignment, so AValue keeps what the caller passed in.
    if (form->ShowModal() != mrOk) return false;
    AValue = form->dtpValue->DateTime();
    return true;
}
