#include "TypInfo.h"

#include "Classes.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "Variants.h"

#include <QWidget>
#include <limits>

int PublishedPropertyOffset(const QMetaObject* mo)
{
    // Our classes derive straight from QObject or QWidget; what those declare is Qt's, not ours.
    for (const QMetaObject* m = mo; m; m = m->superClass())
        if (m == &QWidget::staticMetaObject || m == &QObject::staticMetaObject) return m->propertyCount();
    return 0;
}

PPropInfo GetPropInfo(const QMetaObject* mo, const QString& name)
{
    if (!mo || name.isEmpty()) return {};
    const int first = PublishedPropertyOffset(mo);
    // Most derived first, so a redeclared property wins.
    for (int i = mo->propertyCount() - 1; i >= first; --i)
        if (QLatin1String(mo->property(i).name()) == name) return mo->property(i);
    for (int i = mo->propertyCount() - 1; i >= first; --i)
        if (SameText(QLatin1String(mo->property(i).name()), name)) return mo->property(i);
    return {};
}

PPropInfo GetPropInfo(const QObject* obj, const QString& name)
{
    return obj ? GetPropInfo(obj->metaObject(), name) : PPropInfo();
}

std::vector<PPropInfo> GetPropList(const QMetaObject* mo)
{
    std::vector<PPropInfo> list;
    if (!mo) return list;
    for (int i = PublishedPropertyOffset(mo); i < mo->propertyCount(); ++i)
        list.push_back(mo->property(i));
    return list;
}

bool IsPublishedProp(const QObject* obj, const QString& name)
{
    return GetPropInfo(obj, name).isValid();
}

bool IsStringsProp(const PPropInfo& prop)
{
    return prop.metaType() == QMetaType::fromType<TStrings*>();
}

TTypeKind PropKind(const PPropInfo& prop)
{
    if (!prop.isValid()) return tkUnknown;
    const QMetaType t = prop.metaType();
    if (FindEventType(t)) return tkMethod;
    if ((t.flags() & QMetaType::PointerToQObject) || IsStringsProp(prop)) return tkClass;
    if (prop.isFlagType()) return tkSet;
    if (prop.isEnumType()) return tkEnumeration;
    switch (t.id()) {
    case QMetaType::Bool:
        return tkEnumeration;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return tkInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return tkInt64;
    case QMetaType::Char:
        return tkChar;
    case QMetaType::QChar:
        return tkWChar;
    case QMetaType::Float:
    case QMetaType::Double:
        return tkFloat;
    case QMetaType::QByteArray:
        return tkLString;
    case QMetaType::QString:
        return tkUString;
    case QMetaType::QVariant:
        return tkVariant;
    default:
        return tkUnknown;
    }
}

QMetaEnum BooleanTypeInfo()
{
    return QMetaEnum::fromType<Vcl::Boolean>();
}

QMetaEnum PropEnumType(const PPropInfo& prop)
{
    if (prop.isEnumType()) return prop.enumerator();
    if (prop.metaType().id() == QMetaType::Bool) return BooleanTypeInfo();
    return {};
}

QString GetEnumName(const QMetaEnum& type, int value)
{
    const char* key = type.isValid() ? type.valueToKey(value) : nullptr;
    return key ? QString::fromLatin1(key) : QString();
}

int GetEnumValue(const QMetaEnum& type, const QString& name)
{
    if (!type.isValid()) return -1;
    const QString n = Trim(name);
    for (int i = 0; i < type.keyCount(); ++i)
        if (SameText(QLatin1String(type.key(i)), n)) return type.value(i);
    return -1;
}

QString SetToString(const QMetaEnum& type, int value, bool brackets)
{
    QStringList names;
    for (int i = 0; i < type.keyCount(); ++i) {
        const int bit = type.value(i);
        if (bit != 0 && (value & bit) == bit) names << QString::fromLatin1(type.key(i));
    }
    const QString text = names.join(u',');
    return brackets ? u'[' + text + u']' : text;
}

int StringToSet(const QMetaEnum& type, const QString& text)
{
    QString s = Trim(text);
    if (s.startsWith(u'[')) s.remove(0, 1);
    if (s.endsWith(u']')) s.chop(1);
    int result = 0;
    for (const QString& part : s.split(u',')) {
        const QString name = Trim(part);
        if (name.isEmpty()) continue;
        const int v = GetEnumValue(type, name);
        if (v < 0)
            throw Exception(QStringLiteral("Invalid property element: %1").arg(name), ExceptionKind::Convert);
        result |= v;
    }
    return result;
}

namespace {

[[noreturn]] void InvalidPropertyType(const PPropInfo& prop)
{
    throw Exception(QStringLiteral("Invalid property type: %1").arg(QLatin1String(prop.typeName())),
                    ExceptionKind::Convert);
}

QVariant IntegerVariant(qint64 v)
{
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return QVariant(int(v));
    return QVariant(qlonglong(v));
}

QVariant ReadRaw(const QObject* obj, const PPropInfo& prop)
{
    return prop.read(obj);
}

void WriteRaw(QObject* obj, const PPropInfo& prop, QVariant v)
{
    if (!prop.isWritable())
        throw Exception(QStringLiteral("Property %1 is read-only").arg(QLatin1String(prop.name())));
    if (v.metaType() != prop.metaType() && !v.convert(prop.metaType())) InvalidPropertyType(prop);
    if (!prop.write(obj, v))
        throw Exception(QStringLiteral("Could not write property %1").arg(QLatin1String(prop.name())));
}

} // namespace

QVariant GetPropValue(const QObject* obj, const PPropInfo& prop, bool preferStrings)
{
    if (!obj || !prop.isValid()) return VarNull();
    const QVariant raw = ReadRaw(obj, prop);
    switch (PropKind(prop)) {
    case tkInteger:
    case tkInt64:
        return IntegerVariant(raw.toLongLong());
    case tkEnumeration:
        if (prop.metaType().id() == QMetaType::Bool)
            return preferStrings ? QVariant(raw.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                 : QVariant(raw.toBool());
        {
            const int v = raw.toInt();
            return preferStrings ? QVariant(GetEnumName(prop.enumerator(), v)) : QVariant(v);
        }
    case tkSet: {
        const int v = raw.toInt();
        return preferStrings ? QVariant(SetToString(prop.enumerator(), v)) : QVariant(v);
    }
    case tkFloat:
        return QVariant(raw.toDouble());
    case tkChar:
    case tkWChar:
        return QVariant(raw.toString());
    case tkLString:
    case tkUString:
    case tkString:
    case tkWString:
        return QVariant(raw.toString());
    case tkClass:
        if (IsStringsProp(prop)) return raw;
        return QVariant::fromValue(raw.value<QObject*>());
    case tkVariant:
        return raw;
    default:
        InvalidPropertyType(prop);
    }
}

void SetPropValue(QObject* obj, const PPropInfo& prop, const QVariant& value)
{
    if (!obj || !prop.isValid()) return;
    switch (PropKind(prop)) {
    case tkInteger:
    case tkInt64:
        WriteRaw(obj, prop, QVariant(qlonglong(VarToInt64(value))));
        return;
    case tkEnumeration: {
        const QMetaEnum type = PropEnumType(prop);
        int v;
        if (VarIsStr(value)) {
            v = GetEnumValue(type, value.toString());
            if (v < 0)
                throw Exception(QStringLiteral("Invalid property element: %1").arg(value.toString()),
                                ExceptionKind::Convert);
        } else {
            const qint64 n = VarToInt64(value);
            if (GetEnumName(type, int(n)).isEmpty() && !(prop.metaType().id() == QMetaType::Bool))
                throw Exception(QStringLiteral("Range check error"), ExceptionKind::Convert);
            v = int(n);
        }
        if (prop.metaType().id() == QMetaType::Bool)
            WriteRaw(obj, prop, QVariant(v != 0));
        else
            WriteRaw(obj, prop, QVariant(v));
        return;
    }
    case tkSet: {
        const int v =
            VarIsStr(value) ? StringToSet(prop.enumerator(), value.toString()) : int(VarToInt64(value));
        WriteRaw(obj, prop, QVariant(v));
        return;
    }
    case tkFloat:
        WriteRaw(obj, prop, QVariant(VarToDouble(value)));
        return;
    case tkChar:
    case tkWChar: {
        const QString s = VarToStr(value);
        WriteRaw(obj, prop, s.isEmpty() ? QVariant(QChar()) : QVariant(s[0]));
        return;
    }
    case tkLString:
    case tkUString:
    case tkString:
    case tkWString:
        WriteRaw(obj, prop, QVariant(VarToStr(value)));
        return;
    case tkClass: {
        if (IsStringsProp(prop)) {
            WriteRaw(obj, prop, value);
            return;
        }
        QObject* o = VarIsClear(value) ? nullptr : value.value<QObject*>();
        if (!VarIsClear(value) && !(value.metaType().flags() & QMetaType::PointerToQObject))
            throw Exception::InvalidCast();
        const QMetaObject* want = prop.metaType().metaObject();
        if (o && want && !o->metaObject()->inherits(want)) throw Exception::InvalidCast();
        WriteRaw(obj, prop, QVariant(prop.metaType(), &o));
        return;
    }
    case tkMethod: {
        const TEventTypeInfo* info = FindEventType(prop.metaType());
        TMethod m;
        if (const TEventTypeInfo* given = FindEventType(value.metaType()))
            m = given->toMethod(value);
        else if (value.metaType() == QMetaType::fromType<TMethod>())
            m = value.value<TMethod>();
        else if (!VarIsClear(value))
            InvalidPropertyType(prop);
        WriteRaw(obj, prop, info->fromMethod(m));
        return;
    }
    case tkVariant:
        WriteRaw(obj, prop, value);
        return;
    default:
        InvalidPropertyType(prop);
    }
}

QVariant GetPropValue(const QObject* obj, const QString& name, bool preferStrings)
{
    const PPropInfo prop = GetPropInfo(obj, name);
    if (!prop.isValid()) throw Exception(QStringLiteral("Property %1 does not exist").arg(name));
    return GetPropValue(obj, prop, preferStrings);
}

void SetPropValue(QObject* obj, const QString& name, const QVariant& value)
{
    const PPropInfo prop = GetPropInfo(obj, name);
    if (!prop.isValid()) throw Exception(QStringLiteral("Property %1 does not exist").arg(name));
    SetPropValue(obj, prop, value);
}

QObject* GetObjectProp(const QObject* obj, const PPropInfo& prop)
{
    if (!obj || !prop.isValid() || !(prop.metaType().flags() & QMetaType::PointerToQObject)) return nullptr;
    return prop.read(obj).value<QObject*>();
}

TStrings* GetStringsProp(const QObject* obj, const PPropInfo& prop)
{
    if (!obj || !IsStringsProp(prop)) return nullptr;
    return prop.read(obj).value<TStrings*>();
}

TMethod GetMethodProp(const QObject* obj, const PPropInfo& prop)
{
    const TEventTypeInfo* info = obj && prop.isValid() ? FindEventType(prop.metaType()) : nullptr;
    return info ? info->toMethod(prop.read(obj)) : TMethod();
}

void SetMethodProp(QObject* obj, const PPropInfo& prop, const TMethod& method)
{
    const TEventTypeInfo* info = obj && prop.isValid() ? FindEventType(prop.metaType()) : nullptr;
    if (info) WriteRaw(obj, prop, info->fromMethod(method));
}
