#include "uPropUtils.h"

#include "Classes.h"
#include "Controls.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ObjectHandles.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "Variants.h"
#include "uStringFuncs.h"

#include <cstring>
#include <limits>

namespace {

bool IsStringKind(TTypeKind kind)
{
    return kind == tkString || kind == tkLString || kind == tkUString || kind == tkWString;
}

// The segments of a path; a path walks them in order and knows which one is the last.
QStringList PathSegments(const QString& path)
{
    QStringList segments;
    int pos = 1;
    while (pos <= path.size())
        segments << ExtractParamField(path, pos, u'.');
    return segments;
}

QObject* ClassPropObject(const QObject* obj, const PPropInfo& prop)
{
    // A string list is a class property that a path cannot walk into.
    return IsStringsProp(prop) ? nullptr : GetObjectProp(obj, prop);
}

QString QuoteText(const QString& text, QChar quote)
{
    return quote.isNull() ? text : quote + text + quote;
}

} // namespace

// --- path access ---

QVariant GetExtraPropValue(const QObject* Obj, const QString& PropName)
{
    if (!Obj) return VarNull();
    QObject* obj = const_cast<QObject*>(Obj);
    if (PropName == QLatin1String("Type")) return QString::fromLatin1(Obj->metaObject()->className());
    if (PropName == QLatin1String("Self")) return ObjectHandleText(obj);
    if (PropName == QLatin1String("Parent")) {
        auto* control = qobject_cast<TControl*>(obj);
        if (!control) throw Exception::InvalidCast();
        return ObjectHandleText(control->Parent());
    }
    if (PropName == QLatin1String("Owner")) {
        if (!AsComponent(obj)) throw Exception::InvalidCast();
        return ObjectHandleText(OwnerOf(obj));
    }
    return VarNull();
}

QVariant GetObjPropValue(const QObject* Instance, const QString& PropName, QChar Quote, bool PreferStrings)
{
    QVariant result = VarNull();
    TTypeKind lastKind = tkUnknown;
    const QStringList segments = PathSegments(PropName);
    const QObject* current = Instance;
    for (int i = 0; i < segments.size() && current; ++i) {
        const bool last = i == segments.size() - 1;
        const PPropInfo prop = GetPropInfo(current, segments[i]);
        if (!prop.isValid()) {
            result = GetExtraPropValue(current, segments[i]);
            break;
        }
        lastKind = PropKind(prop);
        if (lastKind == tkClass) {
            current = ClassPropObject(current, prop);
            continue;
        }
        if (!last) continue;
        result = GetPropValue(current, prop, PreferStrings);
        if (!PreferStrings && lastKind == tkEnumeration && IsBooleanType(PropEnumType(prop)))
            result = QVariant::fromValue<qint8>(result.toBool() ? 1 : 0);
    }
    if (PreferStrings || lastKind == tkString || lastKind == tkWChar || lastKind == tkLString ||
        lastKind == tkWString) {
        if (PreferStrings || !VarIsNull(result)) result = QuoteText(VarToStr(result), Quote);
    }
    return result;
}

bool TryGetObjPropValue(QVariant& Value, const QObject* Instance, const QString& PropName, QChar Quote,
                        bool PreferStrings)
{
    Value = GetObjPropValue(Instance, PropName, Quote, PreferStrings);
    return !VarIsNull(Value);
}

QString GetObjPropString(const QObject* Instance, const QString& PropName)
{
    return VarToStr(GetObjPropValue(Instance, PropName, QChar(), true));
}

int GetObjPropInt(const QObject* Instance, const QString& PropName, int DefValue)
{
    const QVariant v = GetObjPropValue(Instance, PropName, QChar(), false);
    return VarType(v) == varInteger ? v.toInt() : DefValue;
}

namespace {

// Which value types a property kind takes, and the value to write for an accepted one.
bool AcceptValue(TTypeKind kind, int type, const QVariant& value, QVariant& out)
{
    switch (kind) {
    case tkInteger:
    case tkInt64:
        if (type != varInteger) return false;
        out = value;
        return true;
    case tkEnumeration:
        if (type != varString && type != varInteger && type != varBoolean) return false;
        out = type == varString ? QVariant(VarToStr(value)) : value;
        return true;
    case tkFloat:
        if (type != varDouble && type != varDate) return false;
        out = value;
        return true;
    case tkString:
    case tkLString:
    case tkUString:
        if (type != varString && type != varUString && type != varInteger && type != varDouble &&
            type != varDate)
            return false;
        out = VarToStr(value);
        return true;
    case tkSet:
        if (type != varString) return false;
        out = VarToStr(value);
        return true;
    default:
        return false;
    }
}

} // namespace

bool SetObjPropValue(QObject* Instance, const QString& PropName, const QVariant& Value, bool DetectVarType,
                     int VarTypeHint, bool* Written)
{
    if (Written) *Written = false;
    const QStringList segments = PathSegments(PropName);
    QObject* current = Instance;
    for (int i = 0; i < segments.size() && current; ++i) {
        const bool last = i == segments.size() - 1;
        const PPropInfo prop = GetPropInfo(current, segments[i]);
        if (!prop.isValid()) continue;
        const TTypeKind kind = PropKind(prop);
        if (kind == tkClass) {
            current = ClassPropObject(current, prop);
            continue;
        }
        if (!last) continue;
        int type = VarTypeHint;
        QVariant value = Value;
        if (VarTypeHint == varUnknown) {
            if (DetectVarType) {
                type = varString;
                const QString text = VarToStr(Value);
                if (IsQuotedStr(text, QStringLiteral("'")))
                    value = DequoteStr(text, QStringLiteral("'"));
                else
                    type = DetectDataTypeVar(text, value);
            } else {
                type = VarType(Value);
            }
        }
        QVariant out;
        if (AcceptValue(kind, type, value, out)) {
            SetPropValue(current, prop, out);
            if (Written) *Written = true;
        }
        return true;
    }
    return false;
}

bool SetObjPropString(QObject* Instance, const QString& PropName, const QString& Value)
{
    return SetObjPropValue(Instance, PropName, Value, false, varString);
}

bool SetObjPropInt(QObject* Instance, const QString& PropName, int Value)
{
    return SetObjPropValue(Instance, PropName, Value, false, varInteger);
}

namespace {

QObject* ChildOf(const QObject* Comp, const QString& PropName, QString& rest)
{
    int pos = 1;
    const QString name = ExtractParamField(PropName, pos, u'.');
    rest = PropName.mid(pos - 1);
    return FindOwnedComponent(Comp, name);
}

} // namespace

QVariant GetChildPropValue(const QObject* Comp, const QString& PropName, QChar Quote, bool PreferStrings)
{
    QString rest;
    QObject* child = ChildOf(Comp, PropName, rest);
    return child ? GetObjPropValue(child, rest, Quote, PreferStrings) : VarNull();
}

bool SetChildPropValue(QObject* Comp, const QString& PropName, const QVariant& Value, bool DetectVarType)
{
    QString rest;
    QObject* child = ChildOf(Comp, PropName, rest);
    return child && SetObjPropValue(child, rest, Value, DetectVarType, varUnknown);
}

QObject* GetObjectPropLong(QObject* Instance, const QString& PropName, bool GetLastObj,
                           const TGetPropValueFunc& CustomFunc)
{
    QObject* result = nullptr;
    QObject* current = Instance;
    for (const QString& segment : PathSegments(PropName)) {
        if (!current) break;
        const PPropInfo prop = GetPropInfo(current, segment);
        if (!prop.isValid() && CustomFunc) {
            int handle = 0;
            if (CustomFunc(segment, current, handle) == 0) current = ObjectFromHandle(TObjectHandle(handle));
        } else if (prop.isValid() && PropKind(prop) == tkClass) {
            current = ClassPropObject(current, prop);
        } else {
            current = nullptr;
        }
        if (current) result = current;
    }
    return GetLastObj ? current : result;
}

bool SetObjectPropLong(QObject* Instance, const QString& PropName, QObject* Value)
{
    const QStringList segments = PathSegments(PropName);
    QObject* holder = Instance;
    for (int i = 0; i < segments.size(); ++i) {
        if (!holder) return false;
        const PPropInfo prop = GetPropInfo(holder, segments[i]);
        if (!prop.isValid() || PropKind(prop) != tkClass || IsStringsProp(prop)) return false;
        if (i == segments.size() - 1) {
            SetPropValue(holder, prop, QVariant::fromValue(Value));
            return true;
        }
        holder = GetObjectProp(holder, prop);
    }
    return false;
}

PPropInfo GetPropInfoByName(QObject* Instance, const QString& PropName, bool AcceptClass)
{
    const QStringList segments = PathSegments(PropName);
    QObject* current = Instance;
    for (int i = 0; i < segments.size() && current; ++i) {
        const PPropInfo prop = GetPropInfo(current, segments[i]);
        if (!prop.isValid()) continue;
        if (PropKind(prop) == tkClass && !AcceptClass) {
            current = ClassPropObject(current, prop);
            continue;
        }
        if (i == segments.size() - 1) return prop;
    }
    return {};
}

TSimplePropType GetSimplePropTypeObj(QObject* Instance, const QString& PropName, PPropInfo& PropInfo,
                                     QObject*& PropObj, bool AcceptClass)
{
    PropObj = nullptr;
    PropInfo = GetPropInfoByName(Instance, PropName, AcceptClass);
    if (!PropInfo.isValid()) return sptNone;
    switch (PropKind(PropInfo)) {
    case tkInteger:
        return sptInt;
    case tkEnumeration:
        return IsBooleanType(PropEnumType(PropInfo)) ? sptBoolean : sptEnum;
    case tkFloat:
        return sptFloat;
    case tkString:
    case tkLString:
    case tkUString:
        return sptString;
    case tkSet:
        return sptSet;
    case tkClass:
        PropObj = GetObjectPropLong(Instance, PropName, false);
        return sptObject;
    default:
        return sptNone;
    }
}

TSimplePropType GetSimplePropType(QObject* Instance, const QString& PropName, PPropInfo& PropInfo,
                                  bool AcceptClass)
{
    QObject* obj = nullptr;
    const TSimplePropType t = GetSimplePropTypeObj(Instance, PropName, PropInfo, obj, AcceptClass);
    return t == sptObject && IsStringsProp(PropInfo) ? sptList : t;
}

// --- one property through its record ---

bool GetSetPropValue(QObject* Instance, const QString& PropName, QVariant& Value, PPropInfo& PropInfo,
                     TValueOption Option)
{
    if ((!PropInfo.isValid() || Option == voFind) && !PropName.isEmpty())
        PropInfo = GetPropInfo(Instance, PropName);
    if (!PropInfo.isValid()) return false;
    if (Option == voGet)
        Value = GetPropValue(Instance, PropInfo, false);
    else if (Option == voSet)
        SetPropValue(Instance, PropInfo, Value);
    return true;
}

bool ReplacePropValue(QObject* Instance, const QString& PropName, const std::function<void(QVariant*)>& Proc)
{
    PPropInfo info;
    QVariant value;
    if (!GetSetPropValue(Instance, PropName, value, info, voGet)) return false;
    if (Proc) Proc(&value);
    GetSetPropValue(Instance, PropName, value, info, voSet);
    return true;
}

void GetSetObjPropValueInt(QObject* Instance, const PPropInfo& PropInfo, int& Value, bool DoGet)
{
    if (DoGet)
        Value = VarToInt(GetPropValue(Instance, PropInfo, false));
    else
        SetPropValue(Instance, PropInfo, QVariant(int(Value)));
}

// --- ordinal type names ---

namespace {

// The ordinal range of a type: its smallest to its largest value.
bool OrdinalRange(const QMetaEnum& type, int& lo, int& hi)
{
    if (!type.isValid() || type.keyCount() == 0) return false;
    lo = hi = type.value(0);
    for (int i = 1; i < type.keyCount(); ++i) {
        lo = std::min(lo, type.value(i));
        hi = std::max(hi, type.value(i));
    }
    return true;
}

} // namespace

QString GoodObjTypeName(const QMetaEnum& ATypeInfo, int Value, int Start)
{
    return GetEnumName(ATypeInfo, Value).mid(std::max(0, Start));
}

int GoodObjTypeIndex(const QMetaEnum& ATypeInfo, const QString& Value, int Skip)
{
    int lo, hi;
    if (!OrdinalRange(ATypeInfo, lo, hi)) return -1;
    for (int v = lo; v <= hi; ++v)
        if (ATypeInfo.valueToKey(v) && GoodObjTypeName(ATypeInfo, v, Skip) == Value) return v;
    return -1;
}

int FillObjTypeItems(TStrings* Items, const QMetaEnum& ATypeInfo, int Start)
{
    if (!Items) return 0;
    Items->BeginUpdate();
    Items->Clear();
    int lo, hi;
    if (OrdinalRange(ATypeInfo, lo, hi))
        for (int v = lo; v <= hi; ++v)
            if (ATypeInfo.valueToKey(v)) Items->AddIntObject(GoodObjTypeName(ATypeInfo, v, Start), v);
    Items->EndUpdate();
    return Items->Count();
}

void GetTypeInfoForOrdinal(const QMetaEnum& OrdTypeInfo, TStrings* AStrings)
{
    if (!AStrings || !OrdTypeInfo.isValid()) return;
    AStrings->Clear();
    if (OrdTypeInfo.isFlag()) {
        for (int i = 0; i < OrdTypeInfo.keyCount(); ++i)
            AStrings->Add(QString::fromLatin1(OrdTypeInfo.key(i)));
        return;
    }
    int lo, hi;
    if (OrdinalRange(OrdTypeInfo, lo, hi))
        for (int v = lo; v <= hi; ++v)
            if (const char* key = OrdTypeInfo.valueToKey(v)) AStrings->Add(QString::fromLatin1(key));
}

void AddOrdTypeNames(const QMetaEnum& TypeInfo, TStrings* TypeNames, quint8 CutFirstCount)
{
    GetTypeInfoForOrdinal(TypeInfo, TypeNames);
    if (!TypeNames || CutFirstCount == 0) return;
    for (int i = 0; i < TypeNames->Count(); ++i)
        TypeNames->Put(i, TypeNames->Get(i).mid(CutFirstCount));
}

bool IsBooleanType(const QMetaEnum& ATypeInfo)
{
    int lo, hi;
    if (!OrdinalRange(ATypeInfo, lo, hi) || lo != 0 || hi != 1) return false;
    return GetEnumName(ATypeInfo, 0).toUpper() == QLatin1String("FALSE") &&
           GetEnumName(ATypeInfo, 1).toUpper() == QLatin1String("TRUE");
}

// --- texts and values ---

QString ExtractParamField(const QString& Fields, int& Pos, QChar Delimiter)
{
    return ExtractToken(Fields, Pos, Delimiter);
}

bool IsQuotedStr(const QString& S, const QString& Quotes)
{
    if (S.size() < 2 || Quotes.isEmpty()) return false;
    const QChar open = Quotes[0];
    const QChar close = Quotes.size() > 1 ? Quotes[1] : open;
    return S.front() == open && S.back() == close;
}

QString DeleteFirstChar(const QString& S, QChar Ch)
{
    if (!S.isEmpty() && S.front().toCaseFolded() == Ch.toCaseFolded()) return S.mid(1);
    return S;
}

QString DequoteStr(const QString& S, const QString& Quotes)
{
    if (S.isEmpty() || Quotes.isEmpty()) return S;
    const QChar open = Quotes[0];
    const QChar close = Quotes.size() > 1 ? Quotes[1] : open;
    QString r = S;
    if (r.startsWith(open)) r.remove(0, 1);
    if (r.endsWith(close)) r.chop(1);
    return r;
}

namespace {

// A date only in the full fixed form dd.mm.yyyy.
bool TryFixedDate(const QString& s, TDateTime& value)
{
    if (s.size() != 10 || s[2] != u'.' || s[5] != u'.') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!s[i].isDigit() || s[i].unicode() > '9') return false;
    return TryEncodeDate(s.mid(6, 4).toInt(), s.mid(3, 2).toInt(), s.mid(0, 2).toInt(), value);
}

// The system's float reading: the first "," becomes "." and "." is the decimal point.
bool TryDecimalCommaFloat(const QString& s, double& value)
{
    QString t = s;
    const int comma = int(t.indexOf(u','));
    if (comma >= 0) t[comma] = u'.';
    TFormatSettings fixed;
    fixed.DecimalSeparator = u'.';
    fixed.ThousandSeparator = QChar();
    return TryStrToFloat(t, value, fixed);
}

} // namespace

int DetectDataTypeVar(const QString& SValue, QVariant& V)
{
    const QString t = Trim(SValue);
    int i = 0;
    if (TryStrToInt(t, i)) {
        V = QVariant(i);
        return varInteger;
    }
    TDateTime d = 0;
    if (TryFixedDate(t, d)) {
        V = VarFromDateTime(d);
        return varDate;
    }
    double f = 0;
    if (TryDecimalCommaFloat(t, f)) {
        V = QVariant(f);
        return varDouble;
    }
    V = QVariant(SValue);
    return varString;
}

double GetNan()
{
    const quint64 bits = ~quint64(0);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

bool IsNan(double X)
{
    quint64 bits;
    std::memcpy(&bits, &X, sizeof bits);
    return bits == ~quint64(0);
}

// --- events by name ---

PPropInfo GetCustomMethod(QObject* Obj, const QString& MethodName, TMethod& Method)
{
    Method.Clear();
    const PPropInfo prop = GetPropInfo(Obj, MethodName);
    if (prop.isValid() && PropKind(prop) == tkMethod) Method = GetMethodProp(Obj, prop);
    return prop;
}

TNotifyEvent GetCustomEvent(QObject* Obj, const QString& MethodName, QObject* EventOwner)
{
    TMethod m;
    const PPropInfo prop = GetCustomMethod(Obj, MethodName, m);
    if (!prop.isValid() || !m.Assigned()) return {};
    if (EventOwner) m.Data = EventOwner;
    return TNotifyEvent(m);
}

bool SetCustomEventWithMethod(QObject* Obj, TMethod& Method, const PPropInfo& PropInfo,
                              const TNotifyEvent& Event, QObject* EventOwner)
{
    if (!PropInfo.isValid()) return false;
    if (Event.Assigned() && EventOwner)
        Method = TMethod{Event.Code, EventOwner};
    else
        Method.Clear();
    SetMethodProp(Obj, PropInfo, Method);
    return true;
}

bool SetCustomEvent(QObject* Obj, const QString& MethodName, const TNotifyEvent& Event, QObject* EventOwner)
{
    TMethod m;
    const PPropInfo prop = GetCustomMethod(Obj, MethodName, m);
    if (!prop.isValid() || PropKind(prop) != tkMethod) return false;
    return SetCustomEventWithMethod(Obj, m, prop, Event, EventOwner);
}

int SetCustomEventFromMethodNames(QObject* Obj, const QStringList& MethodNames, const TNotifyEvent& Event,
                                  QObject* EventOwner, bool OverwriteCode)
{
    for (int i = 0; i < MethodNames.size(); ++i) {
        TMethod m;
        const PPropInfo prop = GetCustomMethod(Obj, MethodNames[i], m);
        if (!prop.isValid() || PropKind(prop) != tkMethod) continue;
        if (!OverwriteCode && m.Assigned()) continue;
        SetCustomEventWithMethod(Obj, m, prop, Event, EventOwner);
        return i;
    }
    return -1;
}

bool SetCustomEventByName(QObject* Obj, const QString& MethodName, const QString& EventName,
                          QObject* EventOwner)
{
    if (!Obj || !EventOwner || !HasPublishedMethod(EventOwner, EventName.toLatin1())) return false;
    const PPropInfo prop = GetPropInfo(Obj, MethodName);
    if (!prop.isValid() || PropKind(prop) != tkMethod) return false;
    SetMethodProp(Obj, prop, TMethod{TMethodCode::Published(EventName.toLatin1()), EventOwner});
    return true;
}
