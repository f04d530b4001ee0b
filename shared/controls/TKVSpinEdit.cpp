#include "TKVSpinEdit.h"

#include "MBExceptions.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uKVCaptionLabel.h"
#include "uKVEditorState.h"

#include <cmath>

namespace TKVSpinEdit_impl {

const TMBRegTypeNumber* NumberTypeOf(const TMBReg& Reg)
{
    const TMBTypeInfo* info = Reg.TypeInfo();
    return info ? info->TypeNumbers()->GetItemByName(Reg.RegTypeName()) : nullptr;
}

int WholeDigits(double Value)
{
    return QString::number(std::trunc(std::fabs(Value)), 'f', 0).size();
}

// Decimals of a float editor: the digits after "0." of the increment's fraction, 1 without a fraction.
int DecimalsOf(double Increment)
{
    const double frac = std::fabs(Increment - std::trunc(Increment));
    if (frac == 0) return 1;
    const QString text = FloatToStr(frac);
    const int sep = text.indexOf(FormatSettings.DecimalSeparator);
    return sep < 0 ? 1 : int(text.size()) - sep - 1;
}

// Whether n is written as IntPart bytes and read back as the same n: 1, 2 and 4 bytes are read as two's
// complement, other widths unsigned.
bool FitsBytes(qint64 n, int IntPart)
{
    if (IntPart <= 0) return false;
    const int bits = std::min(IntPart, 8) * 8;
    const qint64 maxUnsigned = bits >= 63 ? std::numeric_limits<qint64>::max() : (qint64(1) << bits) - 1;
    const bool signedWidth = IntPart == 1 || IntPart == 2 || IntPart == 4;
    const qint64 minValue = signedWidth ? -(qint64(1) << (bits - 1)) : 0;
    return n >= minValue && n <= maxUnsigned;
}

} // namespace TKVSpinEdit_impl

TKVSpinEdit::TKVSpinEdit(QObject* AOwner) : TKVRegEditor<TJvSpinEdit>(AOwner)
{
    SetCheckMinValue(true);
    SetCheckMaxValue(true);
}

void TKVSpinEdit::ApplyNumberType(const TMBReg& Reg)
{
    using namespace TKVSpinEdit_impl;
    const TMBRegTypeNumber* type = NumberTypeOf(Reg);
    if (!type) return;
    const double mult = type->Multiplier;
    const double inc = type->Step() * mult;
    const bool isFloat = type->RealPart != 0 || inc != std::trunc(inc);
    if (isFloat)
        SetValueType(vtFloat);
    else if (ValueType() != vtHex)
        SetValueType(vtInteger);
    SetMinValue(type->MinValue * mult);
    SetMaxValue(type->MaxValue * mult);
    SetIncrement(inc);
    const int sign = type->MinValue < 0 ? 1 : 0;
    if (isFloat) {
        SetDecimal(DecimalsOf(inc));
        SetMaxLength(WholeDigits(MaxValue()) + Decimal() + sign + 1);
    } else {
        SetMaxLength(WholeDigits(MaxValue()) + sign);
    }
    fRegValue = Value();
}

void TKVSpinEdit::SetRegTypeInfo(const TMBReg& Reg)
{
    if (Reg.RegType() == rtNum) {
        fCheck = false;
        try {
            ApplyNumberType(Reg);
        } catch (...) {
            fCheck = true;
            throw;
        }
        fCheck = true;
    }
    QString caption = TKVControlsLib::SpinEditMaskToStr(Reg.Caption(), MinValue(), MaxValue(), Increment());
    if (fAddValueRange)
        caption += QLatin1Char(' ') + Trim(TKVControlsLib::SpinEditMaskToStr(fRegCaptionRangeMask, MinValue(),
                                                                             MaxValue(), Increment()));
    CaptionLabel()->SetText(caption);
    if (OnRegTypeInfo) OnRegTypeInfo(this, Reg);
}

void TKVSpinEdit::ShowValue(double Value, bool Error)
{
    if (!Error) {
        KVEditorState::ClearError(this);
        SetValue(Value);
        return;
    }
    // The limits widen so the device's value is shown as it is.
    if (Value < MinValue()) SetMinValue(Value - 1);
    if (Value > MaxValue()) SetMaxValue(Value + 1);
    SetValue(Value);
    KVEditorState::SetError(this, FloatToStr(Value));
}

void TKVSpinEdit::SetRegValue(const TMBReg& Reg)
{
    using namespace TKVSpinEdit_impl;
    bool isChange = false;
    if (OnRegValue) OnRegValue(this, Reg, isChange);
    if (!fShowRegValue || isChange) return;
    if (ValueType() == vtFloat) {
        if (Reg.ValueRe() != TRegValue::NoReal) {
            ShowValue(Reg.ValueRe(), false);
            SetRegTypeInfo(Reg);
        } else {
            const TMBRegTypeNumber* type = NumberTypeOf(Reg);
            if (!type) return;
            ShowValue(TMBLib::ByteArToReal(Reg.DataAr(), type->IntPart, type->RealPart, 0) * type->Multiplier, true);
        }
    } else {
        if (Reg.ValueInt() != TRegValue::NoInt) {
            ShowValue(Reg.ValueInt(), false);
            SetRegTypeInfo(Reg);
        } else {
            const TMBRegTypeNumber* type = NumberTypeOf(Reg);
            if (!type) return;
            qint64 raw = TMBLib::ByteArToCardinal(Reg.DataAr());
            if (type->RealPart == 0 && type->IntPart == 1) raw = qint8(quint8(raw));
            if (type->RealPart == 0 && type->IntPart == 2) raw = qint16(quint16(raw));
            const double v = double(raw);
            ShowValue(v, v < MinValue() || v > MaxValue());
        }
    }
    fRegValue = Value();
    KVEditorState::SetBold(this, IsValueChange());
}

bool TKVSpinEdit::IsValueChange() const
{
    return fCheck && Value() != fRegValue;
}

void TKVSpinEdit::AdoptShownValue()
{
    fValueBeforeWrite = fRegValue;
    fRegValue = Value();
    KVEditorState::SetBold(this, IsValueChange());
}

void TKVSpinEdit::RestoreDeviceValue()
{
    fRegValue = fValueBeforeWrite;
    KVEditorState::SetBold(this, IsValueChange());
}

void TKVSpinEdit::Change()
{
    TJvSpinEdit::Change();
    KVEditorState::SetBold(this, IsValueChange());
}

TBytes TKVSpinEdit::ValueToBytes(const TMBReg& Reg) const
{
    using namespace TKVSpinEdit_impl;
    const TMBRegTypeNumber* type = NumberTypeOf(Reg);
    if (!type) throw Exception(QStringLiteral("Type %1 not in TypeCollection").arg(Reg.RegTypeName()));
    const double mult = type->Multiplier != 0 ? type->Multiplier : 1;
    const double inc = Increment();
    // Snapped to the grid of the limits; ties go to the even step.
    const double steps = inc != 0 ? std::nearbyint((Value() - MinValue()) / inc) : 0;
    const double v = (inc != 0 ? MinValue() + inc * steps : Value()) / mult;
    if (ValueType() == vtFloat) return TMBLib::RealToByteAr(v, type->IntPart, type->RealPart);
    if (type->RealPart != 0) return {};
    const double whole = std::trunc(v);
    const bool representable = std::fabs(whole) < 9.2e18;
    const qint64 n = representable ? qint64(whole) : 0;
    if (!representable || !FitsBytes(n, type->IntPart))
        throw TOutBoundException(QStringLiteral("WriteToDev: %1 does not fit %2 byte(s)")
                                     .arg(FloatToStr(whole))
                                     .arg(type->IntPart));
    TBytes bytes(type->IntPart, '\0');
    for (int i = 0; i < type->IntPart; ++i) {
        const int shift = 8 * (type->IntPart - 1 - i);
        bytes[i] = char(shift < 64 ? (quint64(n) >> shift) & 0xFF : 0);
    }
    return bytes;
}

TBytes TKVSpinEdit::RegBytes(const TMBReg& Reg)
{
    return Reg.RegType() == rtNum ? ValueToBytes(Reg) : TBytes();
}
