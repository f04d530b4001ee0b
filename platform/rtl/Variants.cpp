#include "Variants.h"

#include "Exception.h"
#include "SysUtils.h"

#include <cmath>
#include <limits>

QVariant VarNull()
{
    return QVariant::fromValue(nullptr);
}

bool VarIsNull(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<std::nullptr_t>();
}

bool VarIsEmpty(const QVariant& v)
{
    return !v.isValid();
}

QVariant VarFromDateTime(TDateTime value)
{
    return QVariant::fromValue(TVarDate{value});
}

int VarType(const QVariant& v)
{
    if (!v.isValid()) return varEmpty;
    if (VarIsNull(v)) return varNull;
    if (v.metaType() == QMetaType::fromType<TVarDate>()) return varDate;
    switch (v.metaType().id()) {
    case QMetaType::Short:
        return varSmallint;
    case QMetaType::Int:
        return varInteger;
    case QMetaType::Float:
        return varSingle;
    case QMetaType::Double:
        return varDouble;
    case QMetaType::Bool:
        return varBoolean;
    case QMetaType::SChar:
    case QMetaType::Char:
        return varShortInt;
    case QMetaType::UChar:
        return varByte;
    case QMetaType::UShort:
        return varWord;
    case QMetaType::UInt:
        return varLongWord;
    case QMetaType::Long:
    case QMetaType::LongLong:
        return varInt64;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return varUInt64;
    case QMetaType::QString:
    case QMetaType::QChar:
        return varUString;
    case QMetaType::QByteArray:
        return varString;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return varDate;
    default:
        return varUnknown;
    }
}

bool VarIsOrdinal(const QVariant& v)
{
    switch (VarType(v)) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64:
        return true;
    default:
        return false;
    }
}

bool VarIsFloat(const QVariant& v)
{
    const int t = VarType(v);
    return t == varSingle || t == varDouble || t == varCurrency || t == varDate;
}

bool VarIsStr(const QVariant& v)
{
    const int t = VarType(v);
    return t == varString || t == varUString;
}

namespace {

TDateTime DateOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<TVarDate>()) return v.value<TVarDate>().Value;
    if (v.metaType().id() == QMetaType::QDate) return QDateTimeToDateTime(v.toDate().startOfDay());
    return QDateTimeToDateTime(v.toDateTime());
}

QString DateText(TDateTime value)
{
    int y, m, d, h, n, s, ms;
    DecodeDateTime(value, y, m, d, h, n, s, ms);
    // The system's fixed date form, whatever the machine's locale.
    const QChar ds = u'.';
    const QChar ts = u':';
    QString text = QStringLiteral("%1%2%3%4%5")
                       .arg(d, 2, 10, QChar(u'0'))
                       .arg(ds)
                       .arg(m, 2, 10, QChar(u'0'))
                       .arg(ds)
                       .arg(y, 4, 10, QChar(u'0'));
    if (h || n || s)
        text += QStringLiteral(" %1%2%3%4%5")
                    .arg(h, 2, 10, QChar(u'0'))
                    .arg(ts)
                    .arg(n, 2, 10, QChar(u'0'))
                    .arg(ts)
                    .arg(s, 2, 10, QChar(u'0'));
    return text;
}

[[noreturn]] void CastError(const QVariant& v, int target)
{
    throw Exception(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                        .arg(VarTypeName(VarType(v)), VarTypeName(target)),
                    ExceptionKind::Convert);
}

} // namespace

QString VarToStr(const QVariant& v)
{
    switch (VarType(v)) {
    case varEmpty:
    case varNull:
        return {};
    case varBoolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case varSingle:
    case varDouble:
        return FloatToStr(v.toDouble());
    case varDate:
        return DateText(DateOf(v));
    default:
        return v.toString();
    }
}

bool VarTryToInt64(const QVariant& v, qint64& out)
{
    if (VarIsOrdinal(v)) {
        out = v.toLongLong();
        return true;
    }
    switch (VarType(v)) {
    case varBoolean:
        // The platform converts True to -1; the property code here always asks for 1/0 explicitly,
        // so a Boolean converts as the number it stands for.
        out = v.toBool() ? 1 : 0;
        return true;
    case varSingle:
    case varDouble:
    case varDate: {
        const double d = VarType(v) == varDate ? DateOf(v) : v.toDouble();
        if (!std::isfinite(d) || std::abs(d) > 9.2e18) return false;
        out = qint64(std::nearbyint(d)); // banker's rounding, as the platform rounds
        return true;
    }
    case varString:
    case varUString:
        return TryStrToInt64(v.toString(), out);
    default:
        return false;
    }
}

bool VarTryToDouble(const QVariant& v, double& out)
{
    if (VarIsOrdinal(v)) {
        out = double(v.toLongLong());
        return true;
    }
    switch (VarType(v)) {
    case varBoolean:
        out = v.toBool() ? 1 : 0;
        return true;
    case varSingle:
    case varDouble:
        out = v.toDouble();
        return true;
    case varDate:
        out = DateOf(v);
        return true;
    case varString:
    case varUString:
        return TryStrToFloat(v.toString(), out);
    default:
        return false;
    }
}

qint64 VarToInt64(const QVariant& v)
{
    qint64 out = 0;
    if (!VarTryToInt64(v, out)) CastError(v, varInt64);
    return out;
}

int VarToInt(const QVariant& v)
{
    qint64 out = 0;
    if (!VarTryToInt64(v, out) || out < std::numeric_limits<int>::min() ||
        out > std::numeric_limits<int>::max())
        CastError(v, varInteger);
    return int(out);
}

double VarToDouble(const QVariant& v)
{
    double out = 0;
    if (!VarTryToDouble(v, out)) CastError(v, varDouble);
    return out;
}

QString VarTypeName(int varType)
{
    switch (varType) {
    case varEmpty:
        return QStringLiteral("Empty");
    case varNull:
        return QStringLiteral("Null");
    case varSmallint:
        return QStringLiteral("Smallint");
    case varInteger:
        return QStringLiteral("Integer");
    case varSingle:
        return QStringLiteral("Single");
    case varDouble:
        return QStringLiteral("Double");
    case varCurrency:
        return QStringLiteral("Currency");
    case varDate:
        return QStringLiteral("Date");
    case varBoolean:
        return QStringLiteral("Boolean");
    case varShortInt:
        return QStringLiteral("ShortInt");
    case varByte:
        return QStringLiteral("Byte");
    case varWord:
        return QStringLiteral("Word");
    case varLongWord:
        return QStringLiteral("LongWord");
    case varInt64:
        return QStringLiteral("Int64");
    case varUInt64:
        return QStringLiteral("UInt64");
    case varString:
        return QStringLiteral("String");
    case varUString:
        return QStringLiteral("UnicodeString");
    default:
        return QStringLiteral("Unknown");
    }
}
