#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"

#include "Format.h"
#include "KV61RT/Lib/Common.h"
#include "Variants.h"

namespace KV61RT {

TRegInfo::TRegInfo(const QString& dPath, quint32 dOffset, quint32 dCount, qint8 dBitNumber)
    : fOffset(dOffset), fCount(dCount), fBitNumber(dBitNumber)
{
    fPath.Init(dPath);
}

bool TRegInfo::IsBitReg() const
{
    const bool hasBit = fPath.HasBitName();
    if (hasBit != (fBitNumber >= 0)) throw TKV61RT_Exception(this, QStringLiteral("IsBitReg error"));
    return hasBit;
}

bool TRegInfo::IsNumReg() const
{
    return fRegType && fRegType->TypeIdent() == tiNum;
}

TRegTypeBinary* TRegInfo::BinaryType() const
{
    return fRegType && fRegType->TypeIdent() == tiBin ? static_cast<TRegTypeBinary*>(fRegType) : nullptr;
}

TDataCaption TRegInfo::ShortCaption() const
{
    return IsBitReg() ? BitCaption() : fCaption;
}

TDataCaption TRegInfo::BitCaption() const
{
    TDataCaption caption;
    caption.Reset();
    const TRegTypeBinary* type = BinaryType();
    if (type && fBitNumber >= 0)
        if (const TBitInfo* bit = type->BitsInfo(fBitNumber)) caption = bit->Caption;
    return caption;
}

TDataCaption TRegInfo::SafeBitCaption() const
{
    if (const TBitInfo* bit = SafeBitInfo()) return bit->Caption;
    TDataCaption caption;
    caption.Reset();
    if (BinaryType() && fBitNumber >= 0) {
        caption.fMask.clear();
        caption.fDesc.clear();
    }
    return caption;
}

TBitInfo* TRegInfo::SafeBitInfo() const
{
    const TRegTypeBinary* type = BinaryType();
    return type && fBitNumber >= 0 ? type->SafeBitsInfo(fBitNumber) : nullptr;
}

TDataCaption TRegInfo::RangeCaption() const
{
    TDataCaption caption;
    if (IsNumReg())
        // The range's words in the program's language; the pattern is written in Russian.
        caption.fMask = static_cast<TRegTypeNumber*>(fRegType)->RangeStr(
            CommonLangValue(QStringLiteral("от")) + QStringLiteral(" {Min} {Units} ") +
            CommonLangValue(QStringLiteral("до")) + QStringLiteral(" {Max} {Units} ") +
            CommonLangValue(QStringLiteral("с шагом")) + QStringLiteral(" {Step} {Units}"));
    return caption;
}

TDataCaption TRegInfo::FullCaption() const
{
    if (IsBitReg()) {
        const TDataCaption bit = BitCaption();
        TDataCaption caption = fCaption;
        caption.fMask = bit.GetCaption();
        caption.fDesc = Format(QStringLiteral("%s %s"), {fCaption.fDesc, bit.fDesc});
        return caption;
    }
    if (!IsNumReg()) return fCaption;
    TDataCaption caption = fCaption;
    if (!fCaption.fNumFormat.isEmpty()) {
        caption.fMask = static_cast<TRegTypeNumber*>(fRegType)->CaptionStr(fCaption.fNumFormat);
        caption.fDesc.clear();
        return caption;
    }
    const TDataCaption range = RangeCaption();
    caption.fMask = Format(QStringLiteral("%s %s"), {fCaption.GetCaption(), range.GetCaption()});
    caption.fDesc = Format(QStringLiteral("%s %s"), {fCaption.fDesc, range.fDesc});
    return caption;
}

QString TRegInfo::ConstraintStr() const
{
    if (!fRegType) return {};
    if (fBitNumber >= 0) {
        const TBitInfo* bit = SafeBitInfo();
        return bit && bit->TypeList ? bit->TypeList->ConstraintStr() : QString();
    }
    return fRegType->ConstraintStr();
}

TBytes TRegInfo::ValueToData(const QVariant& Value) const
{
    if (VarIsNull(Value) || !fRegType) return {};
    return fRegType->ValueToData(Value, quint8(fCount));
}

} // namespace KV61RT
