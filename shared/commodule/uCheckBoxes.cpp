/*
 * A check box that loads and saves one bit of a block and can pass its state on to a linked
 * control. Loading goes through SetChecked, so it also updates that control, but only a click
 * raises OnChange.
 */
#include "uCheckBoxes.h"

#include "TBitUtils.h"
#include "TVclUtils.h"

TBitCheckBox::TBitCheckBox(QObject* AOwner) : TCheckBox(AOwner)
{
    SetCaption(QString());
}

bool TBitCheckBox::HasBit(std::size_t Size) const
{
    // A block of 2 bytes accepts bits 0 to 15; the unset number -1 is refused.
    return FBitNum >= 0 && std::size_t(FBitNum) < Size * 8;
}

bool TBitCheckBox::Checked() const
{
    if (!FSource.empty() && HasBit(FSource.size())) return TBitUtils::GetBit(FSource, FBitNum);
    return TCheckBox::Checked();
}

void TBitCheckBox::FollowLinkedControl(bool Value)
{
    // A missing, destroyed or unsuitable control gives null here, and nothing happens.
    if (auto* control = qobject_cast<TControl*>(FControl.data())) control->SetEnabled(Value);
}

void TBitCheckBox::SetChecked(bool Value)
{
    TCheckBox::SetChecked(Value);
    FollowLinkedControl(Value);
}

void TBitCheckBox::Click()
{
    TCheckBox::Click();
    if (!qobject_cast<TControl*>(FControl.data())) return;
    // Reads the box itself, because Checked() would answer from a bound block.
    FollowLinkedControl(TCheckBox::Checked());
    if (FOnChange.Assigned()) FOnChange(this);
}

int TBitCheckBox::LoadBinData(TConstMemBlock Source, int Value)
{
    if (Source.empty() || !HasBit(Source.size())) return 0;
    SetChecked(Value >= 0 ? Value != 0 : TBitUtils::GetBit(Source, FBitNum));
    return 1;
}

int TBitCheckBox::SaveBinData(TMemBlock Source, int Value)
{
    if (Source.empty() || !HasBit(Source.size())) return 0;
    // With a bound block, Checked() takes the saved state from that block, not from the box.
    TBitUtils::SetBit(Source, FBitNum, Value >= 0 ? Value != 0 : Checked());
    return 1;
}

TAutoCheckBox::TAutoCheckBox(QObject* AOwner) : TBitCheckBox(AOwner) {}

void TAutoCheckBox::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    if (Value) TVclUtils::AutoSizeControl(this, 0, Caption(), cctCheckBox);
}
