/*
 * Converts field values between the variants a dataset stores and the types callers ask for. A
 * read takes the current record's value through Value() and passes it to one of the VariantTo
 * functions. A write ends in SetValue, which checks the edit state, converts with Coerce and hands
 * the result to the dataset. The field itself holds no value, only its column index and type, so
 * what it returns changes as the dataset moves. The raw buffer methods are built on the same
 * accessors and follow the same rules.
 */
#include "TField.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TDataSet.h"

#include <QDate>
#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <cstring>

// ================================================================ variant conversions

QString VariantToText(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    default:
        return v.toString();
    }
}

static bool TextToDouble(const QString& s, double& value)
{
    // Values read back from SQLite always use '.', whatever the program's decimal separator.
    TFormatSettings dot;
    dot.DecimalSeparator = u'.';
    // The program's separator gets the first try: where that is a comma, "1,5" passes here and
    // "1.5" needs the second call.
    return TryStrToFloat(s, value) || TryStrToFloat(s, value, dot);
}

qint64 VariantToInt64(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float:
        // Rounds instead of cutting off; in the default rounding mode ties go to the even number,
        // so 2.5 gives 2 and 3.5 gives 4.
        return qint64(std::nearbyint(v.toDouble()));
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = VariantToText(v);
        qint64 n;
        if (TryStrToInt64(s, n)) return n;
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    }
    default:
        return v.toLongLong();
    }
}

double VariantToDouble(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = VariantToText(v);
        double d;
        if (TextToDouble(s, d)) return d;
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
    }
    default:
        return v.toDouble();
    }
}

bool VariantToBool(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = Trim(VariantToText(v));
        double d;
        // Numeric text is judged by its value, so "0.0" is false and "2" is true; only other text
        // reaches the first-letter test, where "True" and "yes" are true and "False" is not.
        if (TextToDouble(s, d)) return d != 0;
        return !s.isEmpty() && QStringLiteral("TtYy").contains(s.at(0));
    }
    default:
        return v.toDouble() != 0;
    }
}

// ================================================================ TField

TField::TField(TDataSet* dataSet, int index, const QString& name, TFieldType type, int size)
    : fDataSet(dataSet), fIndex(index), fName(name), fType(type), fSize(size)
{}

QVariant TField::Value() const
{
    return fDataSet->GetFieldValue(fIndex);
}

void TField::SetValue(const QVariant& value)
{
    // The state check comes before the conversion, so bad text outside edit mode reports the state
    // error. If Coerce raises, SetFieldValue is not reached and the buffer keeps its old value.
    fDataSet->CheckEditing();
    fDataSet->SetFieldValue(fIndex, Coerce(value));
}

bool TField::IsNull() const
{
    const QVariant v = Value();
    return v.isNull() || !v.isValid();
}

QVariant TField::Coerce(const QVariant& value) const
{
    // Null leaves before the type tests; further down it would turn into 0, False or empty text,
    // and Clear() relies on it staying null.
    if (value.isNull() || !value.isValid()) return QVariant();
    if (IsIntegerType(fType)) return QVariant(VariantToInt64(value));
    if (IsFloatType(fType)) return QVariant(VariantToDouble(value));
    if (fType == ftBoolean) return QVariant(VariantToBool(value));
    if (IsBlobType(fType)) {
        if (value.typeId() == QMetaType::QByteArray) return value;
        return QVariant(VariantToText(value).toUtf8());
    }
    // Dates and times are kept as text, a QDateTime in the "yyyy-MM-dd hh:mm:ss.zzz" form that
    // VariantToText gives it.
    if (IsStringType(fType) || fType == ftDateTime || fType == ftDate || fType == ftTime)
        return QVariant(VariantToText(value));
    return value;
}

QString TField::AsString() const
{
    return VariantToText(Value());
}

int TField::AsInteger() const
{
    return int(VariantToInt64(Value()));
}

qint64 TField::AsLargeInt() const
{
    return VariantToInt64(Value());
}

double TField::AsFloat() const
{
    return VariantToDouble(Value());
}

bool TField::AsBoolean() const
{
    return VariantToBool(Value());
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    // Stored bytes are returned directly, because a trip through UTF-8 text would alter sequences
    // that are not valid UTF-8.
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    return VariantToText(v).toUtf8();
}

namespace TField_impl {

// Gives the buffer width in bytes; 0 means the type has no integer form, which both callers use as
// their test for taking another branch.
int RawIntegerSize(TFieldType type)
{
    switch (type) {
    case ftShortint:
    case ftByte:
        return 1;
    case ftSmallint:
    case ftWord:
        return 2;
    case ftInteger:
    case ftAutoInc:
    case ftLongWord:
        return 4;
    case ftLargeint:
        return 8;
    default:
        return 0;
    }
}

} // namespace TField_impl

QByteArray TField::RawData() const
{
    const TFieldType type = fType;
    if (const int size = TField_impl::RawIntegerSize(type)) {
        const qint64 v = AsLargeInt();
        char bytes[8];
        // Writes all eight bytes, lowest first, so the first size bytes are the low-order ones:
        // 300 in an ftSmallint becomes 2C 01. A null field reads as 0 and yields zero bytes.
        qToLittleEndian(v, bytes);
        return QByteArray(bytes, size);
    }
    if (type == ftBoolean) return QByteArray(2, AsBoolean() ? '\xFF' : '\0');
    if (IsFloatType(type)) {
        char bytes[8];
        qToLittleEndian(AsFloat(), bytes);
        return QByteArray(bytes, 8);
    }
    if (IsBlob() || type == ftBytes) return AsBytes();
    return AsString().toUtf8();
}

void TField::SetRawData(const QByteArray& Data)
{
    const TFieldType type = fType;
    if (const int size = TField_impl::RawIntegerSize(type)) {
        // The zero fill stands in for missing high-order bytes when Data is shorter than the type;
        // longer input is cut at size. Empty input therefore stores 0, not null.
        char bytes[8] = {};
        std::memcpy(bytes, Data.constData(), size_t(std::min<qsizetype>(Data.size(), size)));
        qint64 v = qFromLittleEndian<qint64>(bytes);
        if (size < 8 &&
            (type == ftShortint || type == ftSmallint || type == ftInteger || type == ftAutoInc)) {
            const int shift = 64 - 8 * size; // sign of the stored size
            // Moves the stored sign bit up to bit 63 and back down. For an ftSmallint holding FE
            // FF the value 65534 is shifted by 48 and returns as -2, while an ftWord skips this
            // and stays 65534. The left shift is done unsigned so that it cannot overflow a signed
            // type.
            v = qint64(quint64(v) << shift) >> shift;
        }
        SetAsLargeInt(v);
    } else if (type == ftBoolean) {
        // One nonzero byte is enough for True; empty or all-zero data is False.
        SetAsBoolean(!Data.isEmpty() && Data.count('\0') != Data.size());
    } else if (IsFloatType(type)) {
        char bytes[8] = {};
        std::memcpy(bytes, Data.constData(), size_t(std::min<qsizetype>(Data.size(), 8)));
        SetAsFloat(qFromLittleEndian<double>(bytes));
    } else if (IsBlob() || type == ftBytes) {
        SetAsBytes(Data);
    } else {
        SetAsString(QString::fromUtf8(Data));
    }
}

