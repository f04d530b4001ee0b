#include "MBRegTypeItems.h"

#include "Exception.h"
#include "Format.h"
#include "MBExceptions.h"
#include "SysUtils.h"
#include "TMBLib.h"

#include <cmath>
#include <limits>

namespace {

// Every line as "name: value; ", the last two characters removed.
QString NameValueList(const TStrings& lines)
{
    QString s;
    for (int i = 0; i < lines.Count(); ++i)
        s += lines.Names(i) + QStringLiteral(": ") + lines.ValueFromIndex(i) + QStringLiteral("; ");
    s.chop(2);
    return s;
}

bool FitsInt32(double v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

std::int32_t VariantToInt32(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = std::nearbyint(value.toDouble()); // the platform rounds half to even here
        if (!FitsInt32(d))
            throw TOutBoundException(
                QStringLiteral("Value %1 is out of the integer range").arg(FloatToStr(d)));
        return std::int32_t(d);
    }
    case QMetaType::QString:
        return StrToInt(value.toString());
    default: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (!ok)
            throw Exception::ConvertError(QStringLiteral("Could not convert variant into type (Integer)"));
        return std::int32_t(v);
    }
    }
}

double VariantToDouble(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) return StrToFloat(value.toString());
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok) throw Exception::ConvertError(QStringLiteral("Could not convert variant into type (Double)"));
    return v;
}

// Halves away from zero, the same everywhere a shown value is rounded.
double RoundToDecimals(double value, int decimals)
{
    if (decimals <= 0) return std::round(value);
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

bool AllFF(const TBytes& bytes)
{
    for (char c : bytes)
        if (std::uint8_t(c) != 0xFF) return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------- TTypeDictionary

const QString* TTypeDictionary::Lookup(std::int64_t Key) const
{
    if (!fValid) {
        fByKey.clear();
        for (int i = 0; i < Count(); ++i) {
            const QString line = Get(i);
            const qsizetype p = line.indexOf(NameValueSeparator());
            if (p <= 0) continue;
            bool ok = false;
            const qint64 k = QStringView(line).left(p).toLongLong(&ok);
            // Only the plain decimal text of a number names it ("03" is no name of 3).
            if (ok && !fByKey.contains(k) && QString::number(k) == QStringView(line).left(p))
                fByKey.insert(k, line.mid(p + 1));
        }
        fValid = true;
    }
    const auto it = fByKey.constFind(Key);
    return it == fByKey.constEnd() ? nullptr : &it.value();
}

void TTypeDictionary::Changing()
{
    fValid = false;
    TStringList::Changing();
}

// ---------------------------------------------------------------- TMBRegTypeColItem

TMBRegTypeColItem::TMBRegTypeColItem(TRegType Type, const QString& NamePrefix)
    : fName(NamePrefix + u'1'), fRegType(Type), fNamePrefix(NamePrefix)
{}

void TMBRegTypeColItem::SetCollectionID(int ID)
{
    fID = ID;
    fName = fNamePrefix + QString::number(ID + 1);
}

TRegValue TMBRegTypeColItem::DataToValue(const TBytes&) const
{
    return {};
}

TBytes TMBRegTypeColItem::ValueToData(const QVariant& Value, std::uint8_t ByteCount) const
{
    const auto v = std::uint32_t(VariantToInt32(Value));
    TBytes bytes(ByteCount, '\0');
    for (int i = 0; i < ByteCount && i < 4; ++i)
        bytes[i] = char(TMBLib::ByteFromCardinal(v, i));
    return bytes;
}

TBytes TMBRegTypeColItem::StrToData(const QString& Str, std::uint8_t ByteCount) const
{
    return ValueToData(StrToVar(Str), ByteCount);
}

void TMBRegTypeColItem::Assign(const TMBRegTypeColItem& Source)
{
    CheckAssignable(Source);
    fName = Source.fName;
    fRegType = Source.fRegType;
}

void TMBRegTypeColItem::CheckAssignable(const TMBRegTypeColItem& Source) const
{
    if (Source.ClassName() != ClassName())
        throw Exception::ConvertError(
            QStringLiteral("Cannot assign a %1 to a %2").arg(Source.ClassName(), ClassName()));
}

// ---------------------------------------------------------------- TMBRegTypeList

TMBRegTypeList::TMBRegTypeList() : TMBRegTypeColItem(rtList, QStringLiteral("TypeList")) {}

QString TMBRegTypeList::GetValue(std::int64_t Key) const
{
    const QString* text = fDictionary.Lookup(Key);
    return text ? *text : QString();
}

void TMBRegTypeList::SetValue(std::int64_t Key, const QString& Text)
{
    fDictionary.SetValue(QString::number(Key), Text);
}

TRegValue TMBRegTypeList::DataToValue(const TBytes& Data) const
{
    TRegValue v;
    if (Data.size() > 4) return v;
    const std::uint32_t key = TMBLib::ByteArToCardinal(Data);
    v.Int = std::int32_t(key);
    v.Srt = GetValue(key);
    return v;
}

QVariant TMBRegTypeList::StrToVar(const QString& Str) const
{
    int key;
    if (!TryStrToInt(Str, key) || key < 0)
        throw TListIndexException(
            QStringLiteral("Error in TMBRegTypeList.StrToVar: Str Value %1 is not found").arg(Str));
    if (GetValue(key).isEmpty())
        throw TListBoundException(
            QStringLiteral("Error in TMBRegTypeList.StrToVar: Int Value %1 is not found").arg(Str));
    return key;
}

QString TMBRegTypeList::ConstraintStr() const
{
    return NameValueList(fDictionary);
}

void TMBRegTypeList::Assign(const TMBRegTypeColItem& Source)
{
    TMBRegTypeColItem::Assign(Source);
    fDictionary.Assign(static_cast<const TMBRegTypeList&>(Source).fDictionary);
}

// ---------------------------------------------------------------- TMBRegTypeBin

TMBRegTypeBin::TMBRegTypeBin() : TMBRegTypeColItem(rtBin, QStringLiteral("TypeBin")) {}

QStringView TMBRegTypeBin::Word(int Key, bool BinValue) const
{
    const QString* words = fDictionary.Lookup(Key);
    if (!words) return {};
    const QStringView all(*words);
    const qsizetype bar = all.indexOf(u'|');
    if (!BinValue) return bar < 0 ? all : all.left(bar);
    if (bar < 0) return {};
    const qsizetype next = all.indexOf(u'|', bar + 1);
    return next < 0 ? all.mid(bar + 1) : all.mid(bar + 1, next - bar - 1);
}

QString TMBRegTypeBin::GetValue(int Key, bool BinValue) const
{
    return Word(Key, BinValue).toString();
}

void TMBRegTypeBin::SetValue(int Key, bool BinValue, const QString& Text)
{
    QString line;
    if (fDictionary.Lookup(Key)) {
        const QString falseWord = BinValue ? GetValue(Key, false) : Text;
        const QString trueWord = BinValue ? Text : GetValue(Key, true);
        line = falseWord + u'|' + trueWord;
    } else {
        line = BinValue ? u'|' + Text : Text + u'|';
    }
    fDictionary.SetValue(QString::number(Key), line);
}

QString TMBRegTypeBin::GetBitName(int BitNum) const
{
    const QString* name = fBits.Lookup(BitNum);
    return name ? *name : QString();
}

void TMBRegTypeBin::SetBitName(int BitNum, const QString& Name)
{
    fBits.SetValue(QString::number(BitNum), Name);
}

TRegValue TMBRegTypeBin::DataToValue(const TBytes& Data) const
{
    TRegValue v;
    if (Data.size() <= 4) v.Int = std::int32_t(TMBLib::ByteArToCardinal(Data));
    const qsizetype size = Data.size();
    v.Srt.reserve(size * 8 * 8);
    for (qsizetype k = 0; k < size * 8; ++k) {
        const bool bit = (std::uint8_t(Data[size - 1 - k / 8]) >> (k % 8)) & 1u;
        v.Srt += Word(int(k), bit);
        v.Srt += u'|';
    }
    v.Srt.chop(1);
    return v;
}

QVariant TMBRegTypeBin::StrToVar(const QString& Str) const
{
    if (Str == u"0") return 0;
    if (Str == u"1") return 1;
    throw TBitBoundException(
        QStringLiteral("Error in TMBRegTypeBin.StrToVar: Value %1 is not found").arg(Str));
}

QString TMBRegTypeBin::ConstraintStr() const
{
    return NameValueList(fBits);
}

QString TMBRegTypeBin::BitValues(int Key) const
{
    return QStringLiteral("0: ") + GetValue(Key, false) + QStringLiteral("; 1: ") + GetValue(Key, true);
}

TRegValue TMBRegTypeBin::BitNumToValue(const TBytes& Data, int BitNum, bool GetStr) const
{
    TRegValue v;
    v.Int = TMBLib::BitFromAr(Data, BitNum, true);
    if (GetStr) v.Srt = GetValue(BitNum, v.Int);
    return v;
}

QStringList TMBRegTypeBin::TrueBitNameAr(const TBytes& Data) const
{
    QStringList names;
    for (int k = 0; k < int(Data.size()) * 8; ++k)
        if (TMBLib::BitFromAr(Data, k, true))
            if (const QString name = GetBitName(k); !name.isEmpty()) names << name;
    return names;
}

QString TMBRegTypeBin::DataToString(const TBytes& Data, const QString& DelimStr, const QString& TrueVal,
                                    const QString& FalseVal, bool HiFirst) const
{
    // Lines whose name is no bit number take no part.
    const auto bitOfLine = [this](int i, int& bit) {
        const QString name = fDictionary.Names(i);
        return !name.isEmpty() && TryStrToInt(name, bit);
    };
    int highest = -1;
    bool named = false;
    for (int i = 0, bit; i < fDictionary.Count(); ++i)
        if (bitOfLine(i, bit)) {
            highest = bit;
            named = true;
        }
    if (!named) return {};
    QString s;
    const qsizetype lines = std::min<qsizetype>(fDictionary.Count(), Data.size() * 8);
    for (int i = 0, bit; i < lines; ++i) {
        if (!bitOfLine(i, bit)) continue;
        if (bit > highest) break;
        s += TMBLib::BitFromAr(Data, bit, HiFirst) ? TrueVal : FalseVal;
        s += DelimStr;
    }
    s.chop(1);
    return s;
}

void TMBRegTypeBin::Assign(const TMBRegTypeColItem& Source)
{
    TMBRegTypeColItem::Assign(Source);
    const auto& source = static_cast<const TMBRegTypeBin&>(Source);
    fDictionary.Assign(source.fDictionary);
    fBits.Assign(source.fBits);
}

// ---------------------------------------------------------------- TMBRegTypeNumber

TMBRegTypeNumber::TMBRegTypeNumber() : TMBRegTypeColItem(rtNum, QStringLiteral("TypeNumber")) {}

void TMBRegTypeNumber::SetStep(double Value)
{
    fStep = Value;
    fPrecision = std::int8_t(-NumAfterPoint(Value));
}

int TMBRegTypeNumber::NumAfterPoint(double Value)
{
    // Counted on the decimal digits the value was written with, so 0.7 has one decimal even though
    // its binary fraction never becomes zero.
    const double v = std::fabs(Value);
    if (!std::isfinite(v)) return 0;
    for (int n = 0; n < 6; ++n) {
        const double scaled = v * std::pow(10.0, n);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled) return n;
    }
    return 6;
}

TRegValue TMBRegTypeNumber::DataToValue(const TBytes& Data) const
{
    TRegValue v;
    const TBytes bytes =
        FromIndex >= 0 && FromIndex < Data.size() ? Data.mid(FromIndex, IntPart + RealPart) : Data;
    if (bytes.size() > 1 && AllFF(bytes)) { // a blank or unset number on the device
        v.Srt = QStringLiteral("-");
        return v;
    }
    const double raw = MinValue < 0 ? TMBLib::ByteArToSignedReal(bytes, IntPart, RealPart, 0)
                                    : TMBLib::ByteArToReal(bytes, IntPart, RealPart, 0);
    double value = Multiplier * raw;
    if (Multiplier == 1) value = RoundToDecimals(value, -fPrecision);
    if (!(MinValue * Multiplier <= value && value <= MaxValue * Multiplier)) return v;
    if (!DisplayFormat.isEmpty())
        v.Srt = Format(DisplayFormat, {value});
    else if (value == std::trunc(value) && std::fabs(value) < 1e15)
        v.Srt = QString::number(qint64(value)); // what FloatToStr gives for whole numbers, far cheaper
    else
        v.Srt = FloatToStr(value);
    v.R = value;
    if (value == std::trunc(value) && FitsInt32(value)) v.Int = std::int32_t(value);
    return v;
}

QVariant TMBRegTypeNumber::StrToVar(const QString& Str) const
{
    return StrToFloat(Str);
}

TBytes TMBRegTypeNumber::ValueToData(const QVariant& Value, std::uint8_t) const
{
    double raw = VariantToDouble(Value) / Multiplier;
    if (RealPart == 0) raw = std::trunc(raw);
    return TMBLib::RealToByteAr(raw, IntPart, RealPart);
}

QString TMBRegTypeNumber::ConstraintStr() const
{
    return Format(QStringLiteral("Min: %g; Max: %g"), {MinValue * Multiplier, MaxValue * Multiplier});
}

void TMBRegTypeNumber::Assign(const TMBRegTypeColItem& Source)
{
    TMBRegTypeColItem::Assign(Source);
    const auto& source = static_cast<const TMBRegTypeNumber&>(Source);
    MinValue = source.MinValue;
    RealPart = source.RealPart;
    Multiplier = source.Multiplier;
    MaxValue = source.MaxValue;
    IntPart = source.IntPart;
    SetStep(source.fStep);
    DisplayFormat = source.DisplayFormat;
    FromIndex = source.FromIndex;
}

// ---------------------------------------------------------------- TMBRegTypeStructure

TMBRegTypeStructure::TMBRegTypeStructure() : TMBRegTypeColItem(rtNone, QStringLiteral("TypeStructur")) {}

TRegValue TMBRegTypeStructure::DataToValue(const TBytes& Data) const
{
    return MBRegTypeItem ? MBRegTypeItem->DataToValue(Data) : TRegValue{};
}

QVariant TMBRegTypeStructure::StrToVar(const QString& Str) const
{
    if (!MBRegTypeItem) throw Exception(QStringLiteral("Structure item %1 has no type").arg(Name()));
    return MBRegTypeItem->StrToVar(Str);
}

QString TMBRegTypeStructure::ConstraintStr() const
{
    return MBRegTypeItem ? MBRegTypeItem->ConstraintStr() : QString();
}

void TMBRegTypeStructure::Assign(const TMBRegTypeColItem& Source)
{
    TMBRegTypeColItem::Assign(Source);
    const auto& source = static_cast<const TMBRegTypeStructure&>(Source);
    StructurName = source.StructurName;
    RegTypeName = source.RegTypeName;
    Offset = source.Offset;
    Size = source.Size;
    Caption = source.Caption;
    MBRegTypeItem = source.MBRegTypeItem;
    Code = source.Code;
}
