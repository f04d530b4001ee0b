#include "TKVRegLable.h"

#include "MBRegTypeCollections.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"

TKVRegLable::TKVRegLable(QObject* AOwner) : TLabel(AOwner), fBinding(this) {}

TKVRegLable::~TKVRegLable()
{
    fBinding.Unbind();
}

void TKVRegLable::SetAutoFont(bool Value)
{
    fAutoFont = Value;
    Invalidate();
}

void TKVRegLable::SetRegTypeInfo(const TMBReg& Reg)
{
    if (fShowRegCaption) {
        SetCaption(Reg.Caption());
    } else if (fShowRegBinCaption && fBitNumber >= 0 && Reg.RegType() == rtBin) {
        // The bit names come from the type information of the bound group's registers.
        const TMBLetterAutoFill* letter = MBLetterAutoFill();
        const TMBTypeInfo* info = letter && letter->Regs() ? letter->Regs()->MBTypeInfo() : nullptr;
        if (const TMBRegTypeBin* type = info ? info->TypeBins()->GetItemByName(Reg.RegTypeName()) : nullptr)
            SetCaption(type->GetBitName(fBitNumber));
    }
    if (fShowChanelColor) {
        switch (Reg.ChanelIndex()) {
        case 1:
            SetColor(clYellow);
            SetTransparent(false);
            break;
        case 2:
            SetColor(clGreen);
            SetTransparent(false);
            break;
        case 3:
            SetColor(clRed);
            SetTransparent(false);
            break;
        default:
            break;
        }
    }
    if (OnRegTypeInfo) OnRegTypeInfo(this, Reg);
}

void TKVRegLable::SetRegValue(const TMBReg& Reg)
{
    bool isChange = false;
    if (OnRegValue) OnRegValue(this, Reg, isChange);
    if (fShowRegStrValue && !isChange) SetCaption(Reg.ValueStr());
}

void TKVRegLable::paintEvent(QPaintEvent* Event)
{
    if (fAutoFont && Font()->Height() != ClientHeight()) Font()->SetHeight(ClientHeight());
    TLabel::paintEvent(Event);
}
