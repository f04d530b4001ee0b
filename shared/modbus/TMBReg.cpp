/*
 * Keeps the bytes of one register, decodes them into a value and reports changes to the owning
 * collection, if there is one. The unit count is not stored but follows from the byte length and
 * the unit size, so resizing either one resizes the data. Address, read function and unit size
 * report through LayoutChanged, which also advances the collection's layout version. Storing bytes
 * does not itself refresh the value; that takes a call of DataToValue.
 */
#include "TMBReg.h"

#include "Exception.h"
#include "MBExceptions.h"
#include "SysUtils.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"

#include <cmath>
#include <limits>

namespace {

// QByteArray::resize leaves added bytes uninitialized, so the grown part is filled here; existing
// bytes keep their positions.
void ResizeWithZeros(TBytes& data, qsizetype size)
{
    const qsizetype old = data.size();
    data.resize(size);
    if (size > old) std::fill(data.begin() + old, data.end(), '\0');
}

[[noreturn]] void ArrayIndexError()
{
    throw Exception(QStringLiteral("Array index error"), ExceptionKind::ListIndex);
}

} // namespace

TMBReg::TMBReg() : TMBReg(nullptr, 0) {}

TMBReg::TMBReg(TRegNameCollection* Collection, int ID)
    : fCollection(Collection), fID(ID), fName(QStringLiteral("Reg") + QString::number(ID))
{}

TMBReg::~TMBReg() = default;

void TMBReg::TooManyBytes()
{
    throw Exception(QStringLiteral("More then 250 bytes in reg"));
}

void TMBReg::Changed()
{
    if (fCollection) fCollection->NotifyChanged(this);
}

// The version moves before the notification, so a listener that compares versions already sees the
// new one.
void TMBReg::LayoutChanged()
{
    if (fCollection) ++fCollection->fLayoutVersion;
    Changed();
}

void TMBReg::SetName(const QString& Value)
{
    if (Value == fName) return;
    // The index is told while fName still holds the old name, which it can then look up through
    // the register.
    if (fCollection) fCollection->RenameInIndex(this, Value);
    fName = Value;
}

void TMBReg::SetAdress(std::uint32_t Value)
{
    if (Value == fAdress) return;
    fAdress = Value;
    LayoutChanged();
}

void TMBReg::SetMBFuncRead(std::uint8_t Value)
{
    if (Value == fMBFuncRead) return;
    fMBFuncRead = Value;
    LayoutChanged();
}

void TMBReg::SetMBFuncWrite(std::uint8_t Value)
{
    if (Value == fMBFuncWrite) return;
    fMBFuncWrite = Value;
    Changed();
}

void TMBReg::SetCaption(const QString& Value)
{
    if (Value == fCaption) return;
    fCaption = Value;
    Changed();
}

void TMBReg::SetBytesInOneReg(std::uint8_t Value)
{
    // The count is taken under the old unit size and kept: 3 units going from 1 to 2 bytes grow
    // the data from 3 to 6 bytes. The old bytes stay at the front and are not spread over the
    // wider units.
    const int count = Count();
    if (Value * count > MaxDataBytes) TooManyBytes();
    if (Value == fBytesInOneReg) return;
    ResizeWithZeros(fData, qsizetype(Value) * count);
    fBytesInOneReg = Value;
    LayoutChanged();
}

void TMBReg::SetCount(int Value)
{
    // With 2-byte units 125 is the largest count accepted (250 bytes); 126 raises before anything
    // is changed.
    if (Value < 0 || fBytesInOneReg * Value > MaxDataBytes) TooManyBytes();
    const qsizetype size = qsizetype(fBytesInOneReg) * Value;
    if (size == fData.size()) return;
    ResizeWithZeros(fData, size);
    Changed();
}

std::uint8_t TMBReg::GetData(int Index) const
{
    if (Index < 0 || Index >= fData.size()) ArrayIndexError();
    return std::uint8_t(fData[Index]);
}

void TMBReg::SetData(int Index, std::uint8_t Value)
{
    if (Index < 0 || Index > fData.size()) ArrayIndexError();
    if (Index == fData.size())
        fData.append(char(Value));
    else
        fData[Index] = char(Value);
    // Both notifications run for every stored byte, even when it equals the old one.
    if (OnDataChange) OnDataChange(this);
    Changed();
}

TMBTypeInfo* TMBReg::TypeInfo() const
{
    return fTypeInfo.data();
}

void TMBReg::SetTypeInfo(TMBTypeInfo* Value)
{
    fTypeInfo = Value;
}

// A type container takes precedence over the text and callback decoding. The text branch sets only
// Srt, and with no way to decode, the previous value is returned unchanged.
const TRegValue& TMBReg::DataToValue()
{
    if (TMBTypeInfo* typeInfo = fTypeInfo.data())
        fValue = typeInfo->DataToValue(fRegType, fRegTypeName, fData, fName, -1);
    else if (fRegType == rtStr)
        fValue.Srt = DataToStr();
    else if (OnDataToValue)
        OnDataToValue(fData, fValue);
    return fValue;
}

QString TMBReg::DataToStr() const
{
    return Trim(TMBLib::ByteArToStr(fData));
}

// Writes straight into fData, so neither OnDataChange nor Changed fires. Without a type container
// the data stays as it is.
void TMBReg::DataToMin()
{
    TMBTypeInfo* typeInfo = fTypeInfo.data();
    if (!typeInfo) return;
    if (fRegType == rtStr) {
        fData.fill(' ');
        return;
    }
    if (fRegType != rtNum) {
        ClearData();
        return;
    }
    const TMBRegTypeNumber* type = typeInfo->TypeNumbers()->GetItemByName(fRegTypeName);
    if (!type) throw Exception(QStringLiteral("Type ") + fRegTypeName + QStringLiteral("not in DB"));
    if (type->Multiplier == 0)
        throw TOutBoundException(QStringLiteral("Type %1 has the multiplier 0").arg(fRegTypeName));
    const double minimum = type->MinValue / type->Multiplier;
    if (type->RealPart > 0) {
        fData = TMBLib::RealToByteAr(minimum, type->IntPart, type->RealPart);
        return;
    }
    const double whole = std::trunc(minimum);
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well; converting such a value to an integer would be undefined.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throw TOutBoundException(
            QStringLiteral("Minimum %1 of type %2 is out of range").arg(FloatToStr(minimum), fRegTypeName));
    // Big-endian into the bytes there are; bytes before the last four take the sign.
    const auto v = std::int32_t(whole);
    // Fills from the last byte backwards: 300 in two bytes becomes 01 2C, and -2 in three bytes
    // becomes FF FF FE.
    for (qsizetype i = fData.size() - 1, shift = 0; i >= 0; --i, shift += 8)
        fData[i] = char(shift < 32 ? (v >> shift) & 0xFF : (v < 0 ? 0xFF : 0));
}

void TMBReg::ClearData()
{
    fData.fill('\0');
}

// An empty array counts as zero.
bool TMBReg::IsDataZero() const
{
    for (char c : fData)
        if (c != '\0') return false;
    return true;
}

TMBRegTypeColItem* TMBReg::GetRegTypeItem() const
{
    const TMBTypeInfo* typeInfo = fTypeInfo.data();
    if (!typeInfo) return nullptr;
    switch (fRegType) {
    case rtList:
        return typeInfo->TypeLists()->GetItemByName(fRegTypeName);
    case rtBin:
        return typeInfo->TypeBins()->GetItemByName(fRegTypeName);
    case rtNum:
        return typeInfo->TypeNumbers()->GetItemByName(fRegTypeName);
    case rtStructur:
        // Structures are looked up by register name as well as type name.
        return typeInfo->TypeStructurs()->GetItemByName(fName, fRegTypeName);
    default:
        return nullptr;
    }
}

void TMBReg::Assign(const TMBReg& Source)
{
    if (&Source == this) return;
    // Bytes and value are copied up front because the setters below run notifications, whose
    // handlers could alter Source.
    const TBytes data = Source.fData;
    const TRegValue value = Source.fValue;
    SetName(Source.fName);
    SetAdress(Source.fAdress);
    fChanelIndex = Source.fChanelIndex;
    SetCaption(Source.fCaption);
    SetMBFuncRead(Source.fMBFuncRead);
    SetMBFuncWrite(Source.fMBFuncWrite);
    // Refilling a long register from one with wider units must not fail on the old size.
    if (Source.fBytesInOneReg * Count() > MaxDataBytes) SetCount(0);
    // For example, 200 one-byte units taking a 2-byte unit size would need 400 bytes. The unit
    // size has to be set before the count, since SetCount multiplies by it.
    SetBytesInOneReg(Source.fBytesInOneReg);
    SetCount(Source.Count());
    fRegType = Source.fRegType;
    fRegTypeName = Source.fRegTypeName;
    fTypeInfo = Source.fTypeInfo;
    // SetData appends at the end, so bytes beyond whole units survive: 5 bytes in 2-byte units
    // give count 2, and the fifth is appended.
    for (int i = 0; i < data.size(); ++i)
        SetData(i, std::uint8_t(data[i]));
    // Set last, so a value decoded by an OnDataChange handler during the loop does not remain.
    fValue = value;
}
