/*
 * Gives one register a typed view of the byte block its cluster holds. Reads cut out the bytes at
 * the register's offset and let its register type decode them; writes encode a value and put the
 * bytes back at the same place. A pending value sits beside the bytes in fNewValue, null from the
 * start, and reaches the block only through WriteNewValue, which leaves it set. Both kinds of
 * change end in FireChange, whose source tells the handlers whether the bytes or the pending value
 * changed.
 */
#include "KV61RT/Lib/RegInfo/RegWithData.h"

#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/Str.h"
#include "SysUtils.h"
#include "Variants.h"

namespace KV61RT {

TRegWithData::TRegWithData(TCluster* rCluster, TRegInfo* rRegInfo)
    : fCluster(rCluster), fRegInfo(rRegInfo), fNewValue(VarNull())
{}

// A missing cluster or description raises, while a cluster that has no data block yet just gives
// empty bytes.
TBytes TRegWithData::Data() const
{
    if (!fCluster || !fRegInfo)
        throw TKV61RT_Exception(this, QStringLiteral("Get data error. Cluster or RegInfo not assigned"));
    const TStructurData* data = fCluster->Data();
    return data ? data->GetDataRange(fRegInfo) : TBytes();
}

void TRegWithData::SetData(const TBytes& Value)
{
    if (!fCluster || !fRegInfo || !fCluster->Data())
        throw TKV61RT_Exception(this, QStringLiteral("Set data error. Cluster or RegInfo is not assigned"));
    // A value shorter than fCount is padded with zeros in front; a longer one raises here, before
    // a handler runs.
    fCluster->Data()->TrySetDataRange(Value, int(fRegInfo->fOffset), int(fRegInfo->fCount));
    FireChange(csData);
}

QVariant TRegWithData::Value() const
{
    if (!fRegInfo || !fRegInfo->fRegType) return VarNull();
    return fRegInfo->fRegType->DataToValue(Data(), fRegInfo->fBitNumber);
}

QVariant TRegWithData::SafeValue() const
{
    // A pending value hides the stored one until it is set back to null.
    return VarIsNull(fNewValue) ? Value() : fNewValue;
}

QString TRegWithData::ValueAsString() const
{
    if (!fRegInfo || !fRegInfo->fRegType) return cErrorText;
    return fRegInfo->fRegType->DataToStr(Data(), fRegInfo->fBitNumber);
}

// Number registers show the pending value when there is one; the other types go through
// ValueAsString and so show the stored bytes.
QString TRegWithData::FormatValueAsString() const
{
    if (fRegInfo && fRegInfo->IsNumReg()) {
        const QVariant v = SafeValue();
        if (VarIsNull(v)) return cErrorText;
        return static_cast<TRegTypeNumber*>(fRegInfo->fRegType)->FloatValueToStr(VarToDouble(v));
    }
    return ValueAsString();
}

QString TRegWithData::GetBitName(int BitNumber) const
{
    if (!fRegInfo || !fRegInfo->fRegType || fRegInfo->fRegType->TypeIdent() != tiBin) return cErrorText;
    // The asked bit takes the place of the register's own fBitNumber, so one bit set register can
    // describe its bits one by one.
    return fRegInfo->fRegType->DataToStr(Data(), qint8(BitNumber));
}

bool TRegWithData::IsBitReg() const
{
    return fRegInfo && fRegInfo->IsBitReg();
}

bool TRegWithData::BitHiFirst() const
{
    const TRegType* type = fRegInfo ? fRegInfo->fRegType : nullptr;
    // The cast is valid only because TypeIdent() was compared with tiBin first.
    return type && type->TypeIdent() == tiBin && static_cast<const TRegTypeBinary*>(type)->HiFirst;
}

QString TRegWithData::DataToHexStr() const
{
    if (IsBitReg()) return Value().toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return TKV61RT_Lib_Str::DataToHexStr(Data());
}

QString TRegWithData::DataToValue() const
{
    if (!fRegInfo || !fRegInfo->fRegType) return cErrorText;
    switch (fRegInfo->fRegType->TypeIdent()) {
    case tiNum: {
        const QVariant v = SafeValue();
        return VarIsNull(v)
                   ? cErrorText
                   : static_cast<TRegTypeNumber*>(fRegInfo->fRegType)->FloatValueToStr(VarToDouble(v));
    }
    case tiBin:
        return Value().toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case tiList:
        return TKV61RT_Lib_Str::DataToStr(Data());
    case tiStr:
        return ValueAsString();
    default:
        return cErrorText;
    }
}

// Needs a description, which is used here without a check. A bit register whose bit is set gives
// its full path followed by "=1".
QString TRegWithData::StrForSave() const
{
    return fRegInfo->FullPath() + u'=' + DataToHexStr();
}

void TRegWithData::SetNewValue(const QVariant& V)
{
    // QVariant compares numbers across types, so an integer 1 equals a double 1.0; the extra type
    // test lets such a swap count as a change. Setting the same value again fires nothing.
    if (V == fNewValue && V.typeId() == fNewValue.typeId()) return;
    fNewValue = V;
    FireChange(csNewData);
}

// Compares the encoded bytes rather than the values, so two values that encode to the same bytes
// do not count as a change. For a bit register only zero or non-zero matters, and a stored bit
// that reads as null gives false.
bool TRegWithData::IsNewValue(const QVariant& AValue) const
{
    if (VarIsClear(AValue) || !fRegInfo) return false;
    if (IsBitReg()) {
        const QVariant current = Value();
        return !VarIsNull(current) && (VarToInt64(AValue) != 0) != current.toBool();
    }
    return fRegInfo->ValueToData(AValue) != fRegInfo->ValueToData(Value());
}

void TRegWithData::WriteNewValue()
{
    if (VarIsClear(fNewValue) || !fRegInfo) return;
    TBytes bytes;
    // A bit shares its bytes with its neighbours, so the current bytes are read, one bit is
    // changed and the whole range is written back.
    if (IsBitReg())
        bytes = TLib_Num::BitToAr(Data(), fRegInfo->fBitNumber, VarToInt64(fNewValue) != 0, BitHiFirst());
    else
        bytes = fRegInfo->ValueToData(fNewValue);
    // Stops an encoding of the wrong length before SetData, which would pad a short one with zeros
    // without complaint.
    if (bytes.size() != qsizetype(fRegInfo->fCount))
        throw TKV61RT_Exception(this, QStringLiteral("Error while writing new data. Reg name: ") +
                                          fRegInfo->FullPath());
    SetData(bytes);
}

void TRegWithData::LoadDataFromHexBinStr(const QString& HexData)
{
    if (!fRegInfo) return;
    // A bit register is loaded from a number, the "0" or "1" that DataToHexStr gives for it;
    // non-zero sets the bit.
    if (IsBitReg()) {
        SetData(TLib_Num::BitToAr(Data(), fRegInfo->fBitNumber, StrToInt(HexData) != 0, BitHiFirst()));
        return;
    }
    const TBytes bytes = TKV61RT_Lib_Str::HexStrToByteAr(HexData, true);
    // A text that is no data text would otherwise zero the register.
    if (!bytes.isEmpty()) SetData(bytes);
}

bool TRegWithData::IsBooleanType() const
{
    if (!IsBitReg()) return false;
    const TBitInfo* bit = fRegInfo->SafeBitInfo();
    return bit && bit->TypeList && bit->TypeList->Name == QStringLiteral("lsOffOn");
}

bool TRegWithData::ReplaceValue(QVariant& V, QString* P) const
{
    if (!fCluster || !fRegInfo) return false;
    return fCluster->ReplaceValue(fRegInfo->fRegType, fRegInfo->FullPath(), V, P);
}

// Null asks for the stored value. Otherwise V is copied, so the caller's value stays as it was,
// and the copy is offered to the cluster for replacement; without a cluster or description it
// comes back unchanged.
QVariant TRegWithData::CorrectValue(const QVariant& V, QString* P) const
{
    if (VarIsNull(V)) return Value();
    QVariant copy = V;
    ReplaceValue(copy, P);
    return copy;
}

void TRegWithData::FireChange(TChangeSource Source)
{
    // The loop runs over a copy because a handler may add or remove events, which would invalidate
    // iterators into the member list. A handler removed during the round is therefore still called
    // in it.
    const std::vector<TChangeEvent> handlers = fOnValueChangeList;
    for (const TChangeEvent& handler : handlers)
        handler(this, Source);
}

} // namespace KV61RT
