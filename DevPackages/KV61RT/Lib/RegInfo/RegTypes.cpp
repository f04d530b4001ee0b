#include "KV61RT/Lib/RegInfo/RegTypes.h"

#include "Format.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/Str.h"
#include "QuotedStrings.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "Variants.h"

#include <atomic>
#include <cmath>
#include <mutex>

namespace KV61RT {

namespace uRegTypes_impl {

std::atomic<bool> gRangeExceptions{false};
std::mutex gRangeEventLock;
TObjStrValueEvent gRangeErrorEvent;

double RoundToDigits(double value, int digits)
{
    if (digits <= 0) return value;
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

// A whole number of any variant the model hands around: Booleans, integers, rounded floats.
qint64 VariantToWhole(const QVariant& v)
{
    if (VarIsFloat(v)) return qint64(std::nearbyint(v.toDouble()));
    return VarToInt64(v);
}

bool IsUnsignedInteger(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace uRegTypes_impl

// --- TDataCaption ---

void TDataCaption::Reset()
{
    fMask = CommonLangValue(QStringLiteral("Значение"));
    fDesc = fMask;
    fIndex = 0;
}

void TDataCaption::Init(const QString& sCaption, const QString& sDesc, const QString& sCaptionName,
                        int AIndex, const QString& ANumFormat)
{
    fMask = sCaption;
    fDesc = sDesc;
    if (!sCaptionName.isEmpty()) fCaptionName = sCaptionName;
    if (!ANumFormat.isEmpty()) fNumFormat = ANumFormat;
    fUseIndexInCaption = AIndex < 0;
    if (fIndex == 0 && AIndex > 0) fIndex = AIndex;
}

QString TDataCaption::GetCaptionWithIndex(int AIndex) const
{
    if (AIndex <= 0) return fMask;
    if (fMask.contains(u'%')) {
        // Masks come from databases: one that does not take a number keeps its text.
        try {
            return Format(fMask, {AIndex});
        } catch (const Exception&) {
        }
    }
    return fMask + QString::number(AIndex);
}

void TDataCaption::SetMask(const QString& AMask)
{
    fOldMask = fMask;
    fMask = AMask;
}

// --- range errors ---

void EnableRangeException(bool Enable)
{
    uRegTypes_impl::gRangeExceptions.store(Enable);
}

bool RangeExceptionEnabled()
{
    return uRegTypes_impl::gRangeExceptions.load();
}

void SetRangeErrorEvent(const TObjStrValueEvent& Event)
{
    std::lock_guard lock(uRegTypes_impl::gRangeEventLock);
    uRegTypes_impl::gRangeErrorEvent = Event;
}

// --- TRegType ---

TRegType::TRegType(const QString& dName) : Name(dName)
{
    if (dName.isEmpty()) throw TKV61RT_Exception(this, QStringLiteral("DataType name is empty"));
}

QVariant TRegType::DataToValue(const TBytes& Data, qint8 BitNumber) const
{
    (void)Data;
    (void)BitNumber;
    return VarNull();
}

QString TRegType::DataToStr(const TBytes& Data, qint8 BitNumber) const
{
    (void)Data;
    (void)BitNumber;
    return cErrorText;
}

TBytes TRegType::ValueToData(const QVariant& Value, quint8 ByteCount) const
{
    return TLib_Num::CardinalToByteAr(quint32(uRegTypes_impl::VariantToWhole(Value)),
                                      qMin<int>(ByteCount, 4));
}

TBytes TRegType::StrToData(const QString& Str, quint8 ByteCount) const
{
    return ValueToData(StrToVar(Str), ByteCount);
}

TTypeIdent TRegType::GetTypeIdentByTypeNameStr(const QString& Value)
{
    for (int i = 1; i < int(TypeIdentNames.size()); ++i)
        if (TypeIdentNames[i] == Value) return TTypeIdent(i);
    return tiUnknown;
}

bool TRegType::TryStrToVar(const QString& Str, QVariant& V) const
{
    (void)Str;
    (void)V;
    return false;
}

quint8 TRegType::TryStrToHex(const QString& Source, QString& Dest, quint8 ByteCount) const
{
    if (TypeIdent() == tiStr) {
        Dest = Source;
        return 0;
    }
    double minValue = 0;
    double maxValue = 0;
    if (!GetMinMaxValues(minValue, maxValue)) return 3;
    quint8 status = 0;
    double value = 0;
    qint64 whole = 0;
    if (TryStrToInt64(Source, whole))
        value = double(whole);
    else if (!TLib_Num::ConvertStrToValue(Source, &value)) {
        value = minValue;
        status = 4;
    }
    if (value < minValue || value > maxValue) {
        value = qBound(minValue, value, maxValue);
        status = 5;
    }
    const QVariant v = TypeIdent() == tiNum ? QVariant(value) : QVariant(qint64(std::nearbyint(value)));
    if (TypeIdent() == tiBin)
        Dest = QString::number(v.toLongLong());
    else
        Dest = TKV61RT_Lib_Str::DataToHexStr(ValueToData(v, ByteCount));
    return status;
}

void TRegType::ReportRangeError(const QString& Message, const QString& Str) const
{
    if (RangeExceptionEnabled()) throw TRangeException(Message);
    TObjStrValueEvent event;
    {
        std::lock_guard lock(uRegTypes_impl::gRangeEventLock);
        event = uRegTypes_impl::gRangeErrorEvent;
    }
    if (event) event(const_cast<TRegType*>(this), Str);
}

// --- TRegTypeNumber ---

void TRegTypeNumber::Init(double dMinValue, double dMaxValue, quint8 bIntPart, quint8 bRealPart, double dStep,
                          double dMultiplier, int iExtraKey, const QString& sFormat)
{
    // Longer parts are not a layout of the devices; such a type would misread every value.
    if (bIntPart > 4)
        throw TKV61RT_Exception(
            this, QStringLiteral("Number type %1: IntPart %2 out of range 0..4").arg(Name).arg(bIntPart));
    if (bRealPart > 4)
        throw TKV61RT_Exception(
            this, QStringLiteral("Number type %1: RealPart %2 out of range 0..4").arg(Name).arg(bRealPart));
    fMinValue = dMinValue;
    fMaxValue = dMaxValue;
    fIntPart = bIntPart;
    fRealPart = bRealPart;
    fStep = dStep;
    fMultiplier = dMultiplier;
    fExtraKey = iExtraKey;
    fFloatDigits = 0;
    if (sFormat.contains(u'%'))
        fFormatStr = sFormat;
    else if (fRealPart > 0) {
        fFloatDigits = quint8(TLib_Num::NumberCountAfterPoint(fStep));
        fFormatStr = QStringLiteral("%.") + QString::number(fFloatDigits) + u'f';
    } else
        fFormatStr = QStringLiteral("%d");
}

QString TRegTypeNumber::ConstraintStr() const
{
    return Format(QStringLiteral("Min: %g; Max: %g"), {fMinValue * fMultiplier, fMaxValue * fMultiplier});
}

bool TRegTypeNumber::GetMinMaxValues(double& AMin, double& AMax) const
{
    AMin = fMinValue * fMultiplier;
    AMax = fMaxValue * fMultiplier;
    return true;
}

QVariant TRegTypeNumber::DataToValue(const TBytes& Data, qint8 BitNumber) const
{
    (void)BitNumber;
    if (Data.size() != fIntPart + fRealPart || Data.isEmpty()) return VarNull();
    const bool allFF = std::all_of(Data.begin(), Data.end(), [](char b) { return quint8(b) == 0xFF; });
    double value = TLib_Num::ByteArToReal(Data, fIntPart, fRealPart, 0, false);
    if (!allFF && value > fMaxValue) value = TLib_Num::ByteArToReal(Data, fIntPart, fRealPart, 0, true);
    if (fRealPart == 0) return QVariant(qint64(std::nearbyint(value)));
    return QVariant(uRegTypes_impl::RoundToDigits(value, fFloatDigits));
}

QString TRegTypeNumber::DataToStr(const TBytes& Data, qint8 BitNumber) const
{
    const QVariant value = DataToValue(Data, BitNumber);
    return VarIsNull(value) ? cErrorText : ValueToStr(value);
}

QVariant TRegTypeNumber::StrToVar(const QString& Str) const
{
    double value = fRealPart > 0 ? StrToFloat(Str) : double(StrToInt(Str));
    if (value < fMinValue || value > fMaxValue) {
        ReportRangeError(QStringLiteral("TRegTypeNumber.StrToVar: Invalid value: ") + Str, Str);
        value = EnsureRange(value);
    }
    return QVariant(value);
}

TBytes TRegTypeNumber::ValueToData(const QVariant& Value, quint8 ByteCount) const
{
    (void)ByteCount;
    double value = 0;
    if (!VarIsClear(Value)) value = VarToDouble(Value);
    return TLib_Num::RealToByteAr(value, fIntPart, fRealPart, 0, fMinValue < 0);
}

QString TRegTypeNumber::ValueToStr(const QVariant& V) const
{
    if (VarIsOrdinal(V) && V.typeId() != QMetaType::Bool) return QString::number(V.toLongLong());
    if (!VarIsFloat(V)) return {};
    const double value = uRegTypes_impl::RoundToDigits(V.toDouble(), fFloatDigits);
    try {
        return Format(fFormatStr, {value});
    } catch (const Exception&) {
        // "%d" of a whole-number type given a float.
        return Format(fFormatStr, {qint64(std::nearbyint(value))});
    }
}

QString TRegTypeNumber::FloatValueToStr(double F) const
{
    if (fRealPart > 0) return ValueToStr(QVariant(F));
    return ValueToStr(QVariant(qint64(std::nearbyint(F))));
}

QString TRegTypeNumber::RangeStr(const QString& FormatStr) const
{
    const QString numberFormat =
        QStringLiteral("%.") + QString::number(TLib_Num::NumberCountAfterPoint(fStep)) + u'f';
    QString result = FormatStr;
    result.replace(QStringLiteral("{Min}"), Format(numberFormat, {fMinValue}), Qt::CaseInsensitive);
    result.replace(QStringLiteral("{Max}"), Format(numberFormat, {fMaxValue}), Qt::CaseInsensitive);
    result.replace(QStringLiteral("{Step}"), Format(numberFormat, {fStep}), Qt::CaseInsensitive);
    result.replace(QStringLiteral("{Units}"), fUnits, Qt::CaseInsensitive);
    return result;
}

QString TRegTypeNumber::CaptionStr(const QString& AFormat) const
{
    if (AFormat.isEmpty()) return QStringLiteral("-");
    QString result = AFormat;
    auto replaceFirst = [&result](const QString& what, double value) {
        const qsizetype pos = result.indexOf(what);
        if (pos >= 0) result.replace(pos, what.size(), Format(QStringLiteral("%g"), {value}));
    };
    replaceFirst(QStringLiteral("$A"), fMinValue);
    replaceFirst(QStringLiteral("$B"), fMaxValue);
    replaceFirst(QStringLiteral("$C"), fStep);
    return result;
}

double TRegTypeNumber::EnsureRange(double X) const
{
    return X < fMinValue ? fMinValue : (X > fMaxValue ? fMaxValue : X);
}

// --- TRegTypeList ---

void TRegTypeList::AddItem(TListInfo* Value)
{
    if (!Value) throw TKV61RT_Exception(this, QStringLiteral("List value not assigned: ") + QuotedStr(Name));
    for (const auto& item : fItems)
        if (item.get() == Value)
            throw TKV61RT_Exception(this, QStringLiteral("RegTypeList. Duplicate not allow. ") +
                                              QuotedStr(Value->Caption.GetCaption()));
    std::unique_ptr<TListInfo> owned(Value);
    if (Dic.contains(Value->Value)) RaiseDuplicateKey(QString::number(Value->Value));
    Dic.insert(Value->Value, Value);
    fItems.push_back(std::move(owned));
}

TListInfo* TRegTypeList::Items(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return fItems[index].get();
}

void TRegTypeList::SetItems(int index, TListInfo* Value)
{
    std::unique_ptr<TListInfo> owned(Value);
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    if (!Value) throw TKV61RT_Exception(this, QStringLiteral("List value not assigned: ") + QuotedStr(Name));
    TListInfo* old = fItems[index].get();
    if (Value->Value != old->Value && Dic.contains(Value->Value))
        RaiseDuplicateKey(QString::number(Value->Value));
    Dic.remove(old->Value);
    Dic.insert(Value->Value, Value);
    fItems[index] = std::move(owned);
}

void TRegTypeList::EnumItems(const std::function<void(TListInfo*)>& Proc) const
{
    for (const auto& item : fItems)
        Proc(item.get());
}

int TRegTypeList::IndexOfCaption(const QString& Text) const
{
    for (int i = 0; i < Count(); ++i)
        if (fItems[i]->Caption.GetCaption() == Text) return i;
    return -1;
}

int TRegTypeList::IndexOfValue(quint32 Value) const
{
    for (int i = 0; i < Count(); ++i)
        if (fItems[i]->Value == Value) return i;
    return -1;
}

QString TRegTypeList::ConstraintStr() const
{
    QString result;
    for (const auto& item : fItems)
        result += QStringLiteral("%1: %2; ").arg(item->Value).arg(item->Caption.GetCaption());
    result.chop(2);
    return result;
}

bool TRegTypeList::GetMinMaxValues(double& AMin, double& AMax) const
{
    // An empty list has no range to offer.
    if (fItems.empty()) return false;
    AMin = fItems.front()->Value;
    AMax = fItems.back()->Value;
    return true;
}

QVariant TRegTypeList::DataToValue(const TBytes& Data, qint8 BitNumber) const
{
    (void)BitNumber;
    quint32 value = 0;
    if (Data.isEmpty() || !TLib_Num::TryByteArToCardinal(Data, value) || !Dic.contains(value))
        return VarNull();
    return QVariant(int(value));
}

QString TRegTypeList::DataToStr(const TBytes& Data, qint8 BitNumber) const
{
    (void)BitNumber;
    quint32 value = 0;
    if (Data.isEmpty() || !TLib_Num::TryByteArToCardinal(Data, value)) return cErrorText;
    const TListInfo* item = Dic.value(value);
    return item ? item->Caption.GetCaption() : cErrorText;
}

QVariant TRegTypeList::StrToVar(const QString& Str) const
{
    if (uRegTypes_impl::IsUnsignedInteger(Str)) {
        const quint32 value = Str.toUInt();
        if (!Dic.contains(value))
            ReportRangeError(
                QStringLiteral("Error in TRegTypeList.StrToVar: Int Value %1 is not found").arg(Str), Str);
        return QVariant(value);
    }
    const int index = IndexOfCaption(Str);
    if (index >= 0) return QVariant(fItems[index]->Value);
    ReportRangeError(QStringLiteral("Error in TRegTypeList.StrToVar: Str Value %1 is not found").arg(Str),
                     Str);
    return QVariant(quint32(0));
}

// --- TRegTypeBinary ---

void TRegTypeBinary::AddBitInfo(TBitInfo* Value)
{
    std::unique_ptr<TBitInfo> owned(Value);
    if (!Value) throw TKV61RT_Exception(this, QStringLiteral("Bit info not assigned: ") + QuotedStr(Name));
    if (BitsDic.contains(Value->Name)) RaiseDuplicateKey(Value->Name);
    if (Value->Number < fBits.size() && fBits[Value->Number])
        RaiseDuplicateKey(QStringLiteral("%1[%2]").arg(Name).arg(Value->Number));
    if (Value->Number >= fBits.size()) fBits.resize(Value->Number + 1);
    BitsDic.insert(Value->Name, Value);
    fBits[Value->Number] = std::move(owned);
}

QString TRegTypeBinary::GetBitName(int BitNumber) const
{
    if (BitNumber == -1) return QString::number(Count() - 1);
    const TBitInfo* info = SafeBitsInfo(BitNumber);
    return info ? info->Name : QString();
}

int TRegTypeBinary::GetBitIndex(const QString& BitName) const
{
    for (const auto& bit : fBits)
        if (bit && bit->Name == BitName) return bit->Number;
    return -1;
}

void TRegTypeBinary::SaveBitNames(TStrings& BitNames) const
{
    BitNames.Clear();
    for (const auto& bit : fBits)
        if (bit) BitNames.AddIntObject(bit->Name, bit->Number);
}

TBitInfo* TRegTypeBinary::BitsInfo(int index) const
{
    if (index < 0 || index >= Count())
        throw TBitIndexException(QStringLiteral("Bit index not allowed: ") +
                                 QStringLiteral("%1[%2]").arg(Name).arg(index));
    return fBits[index].get();
}

TBitInfo* TRegTypeBinary::SafeBitsInfo(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return fBits[index].get();
}

bool TRegTypeBinary::GetMinMaxValues(double& AMin, double& AMax) const
{
    AMin = 0;
    AMax = 1;
    return true;
}

QVariant TRegTypeBinary::DataToValue(const TBytes& Data, qint8 BitNumber) const
{
    if (BitNumber < 0) return VarNull();
    return QVariant(TLib_Num::BitFromAr(Data, BitNumber, HiFirst));
}

QString TRegTypeBinary::DataToStr(const TBytes& Data, qint8 BitNumber) const
{
    const QVariant value = DataToValue(Data, BitNumber);
    if (value.typeId() != QMetaType::Bool) return cErrorText;
    const TBitInfo* info = BitsInfo(BitNumber);
    if (!info || !info->TypeList) return cErrorText;
    const TListInfo* item = info->TypeList->FindValue(value.toBool() ? 1 : 0);
    return item ? item->Caption.GetCaption() : cErrorText;
}

QVariant TRegTypeBinary::StrToVar(const QString& Str) const
{
    if (Str == QStringLiteral("0") || Str == QStringLiteral("1")) return QVariant(quint32(Str.toUInt()));
    ReportRangeError(QStringLiteral("Error in TRegTypeBinary.StrToVar: Value %1 is not found").arg(Str), Str);
    return QVariant(quint32(0));
}

// --- TRegTypeString ---

bool TRegTypeString::GetMinMaxValues(double& AMin, double& AMax) const
{
    AMin = -1;
    AMax = -1;
    return false;
}

QVariant TRegTypeString::DataToValue(const TBytes& Data, qint8 BitNumber) const
{
    return QVariant(DataToStr(Data, BitNumber));
}

QString TRegTypeString::DataToStr(const TBytes& Data, qint8 BitNumber) const
{
    (void)BitNumber;
    return Trim(TKV61RT_Lib_Str::ByteArToANSIStr(Data));
}

TBytes TRegTypeString::ValueToData(const QVariant& Value, quint8 ByteCount) const
{
    TBytes bytes = TKV61RT_Lib_Str::ANSIStrToByteAr(Trim(VarToStr(Value)));
    if (bytes.size() > ByteCount)
        bytes.truncate(ByteCount);
    else
        bytes.append(QByteArray(ByteCount - bytes.size(), ' '));
    return bytes;
}

} // namespace KV61RT
