#include "TRttiUtils.h"

#include "ObjectHandles.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uPropUtils.h"

#include <cstdint>
#include <cstring>
#include <functional>

namespace RttiTypes {
namespace {
constexpr const char* cBooleanNames[] = {"False", "True"};
}
const TRttiType ShortInt{.Kind = tkInteger, .Name = "ShortInt", .Size = 1};
const TRttiType SmallInt{.Kind = tkInteger, .Name = "SmallInt", .Size = 2};
const TRttiType Integer{.Kind = tkInteger, .Name = "Integer", .Size = 4};
const TRttiType Byte{.Kind = tkInteger, .Name = "Byte", .Size = 1, .Unsigned = true};
const TRttiType Word{.Kind = tkInteger, .Name = "Word", .Size = 2, .Unsigned = true};
const TRttiType Cardinal{.Kind = tkInteger, .Name = "Cardinal", .Size = 4, .Unsigned = true};
const TRttiType Int64{.Kind = tkInt64, .Name = "Int64", .Size = 8};
const TRttiType Single{.Kind = tkFloat, .Name = "Single", .Size = 4};
const TRttiType Double{.Kind = tkFloat, .Name = "Double", .Size = 8};
const TRttiType Boolean{
    .Kind = tkEnumeration, .Name = "Boolean", .Size = 1, .Unsigned = true, .EnumNames = cBooleanNames};
const TRttiType String{.Kind = tkUString, .Name = "string", .Size = sizeof(QString)};
} // namespace RttiTypes

namespace uRttiUtils_impl {

QString Indent(int Level)
{
    return Level > 0 ? QString(Level, u'\t') : QString();
}

// Integers and enumerations of 1, 2, 4 or 8 bytes, signed or not.
std::int64_t ReadOrdinal(const TRttiType* T, const void* P)
{
    switch (T->Size) {
    case 1:
        return T->Unsigned ? std::int64_t(*static_cast<const std::uint8_t*>(P))
                           : std::int64_t(*static_cast<const std::int8_t*>(P));
    case 2:
        return T->Unsigned ? std::int64_t(*static_cast<const std::uint16_t*>(P))
                           : std::int64_t(*static_cast<const std::int16_t*>(P));
    case 4:
        return T->Unsigned ? std::int64_t(*static_cast<const std::uint32_t*>(P))
                           : std::int64_t(*static_cast<const std::int32_t*>(P));
    case 8:
        return *static_cast<const std::int64_t*>(P);
    default:
        return 0;
    }
}

// Stores with the truncation of the part's own type.
void WriteOrdinal(const TRttiType* T, void* P, std::int64_t V)
{
    switch (T->Size) {
    case 1:
        *static_cast<std::uint8_t*>(P) = std::uint8_t(V);
        break;
    case 2:
        *static_cast<std::uint16_t*>(P) = std::uint16_t(V);
        break;
    case 4:
        *static_cast<std::uint32_t*>(P) = std::uint32_t(V);
        break;
    case 8:
        *static_cast<std::int64_t*>(P) = V;
        break;
    default:
        break;
    }
}

TValue ReadValue(const TRttiType* T, const void* P)
{
    switch (T->Kind) {
    case tkInteger:
    case tkInt64:
        return QVariant::fromValue(qint64(ReadOrdinal(T, P)));
    case tkEnumeration:
        return TRttiUtils::IndexToTypeName(T, int(ReadOrdinal(T, P)), 0);
    case tkFloat:
        return T->Size == 4 ? double(*static_cast<const float*>(P)) : *static_cast<const double*>(P);
    default:
        return *static_cast<const QString*>(P); // the text kinds
    }
}

QString ValueText(const TValue& V)
{
    if (V.typeId() == QMetaType::Double) return FloatToStr(V.toDouble());
    return V.toString();
}

QString QuoteText(const QString& S)
{
    QString r = S;
    r.replace(u'\'', QStringLiteral("''"));
    return u'\'' + r + u'\'';
}

QString UnquoteText(const QString& S)
{
    QString r = S;
    if (r.startsWith(u'\'')) r.remove(0, 1);
    if (r.endsWith(u'\'')) r.chop(1);
    return r.replace(QStringLiteral("''"), QStringLiteral("'"));
}

// One walk for writing and processing: names, levels and headers follow the same rules.
struct TWalker
{
    std::function<void(const QString& Indent, const QString& Name, const TRttiType* T, void* P)> OnPart;
    std::function<void(const QString& Indent, const QString& Name, const TRttiType* T)> OnHeader;
    bool VisitArrays = true;

    static int NextLevel(int Level, const QString& VarName)
    {
        return Level < 0 || VarName.isEmpty() ? Level : Level + 1;
    }

    void Header(const TRttiType* T, const QString& VarName, int Level) const
    {
        if (Level >= 0 && !VarName.isEmpty() && OnHeader) OnHeader(Indent(Level), VarName, T);
    }

    void Elements(const TRttiType* Elem, std::uint8_t* First, std::size_t Count, const QString& VarName,
                  int Level) const
    {
        if (!Elem || !First) return;
        const QString prefix = Level < 0 ? VarName : QString();
        const int next = NextLevel(Level, VarName);
        for (std::size_t i = 0; i < Count; ++i)
            Walk(Elem, First + i * Elem->Size, prefix + QStringLiteral("[%1]").arg(i), next);
    }

    void Fields(std::uint8_t* Base, const QString& ParentName, std::span<const TRttiField> Fs,
                int Level) const
    {
        for (const TRttiField& f : Fs) {
            if (!f.FieldType) continue;
            const QString own = QString::fromUtf8(f.Name);
            const QString name = Level < 0 && !ParentName.isEmpty() ? ParentName + u'.' + own : own;
            Walk(f.FieldType, Base + f.Offset, name, Level);
        }
    }

    void Walk(const TRttiType* T, void* Ptr, const QString& VarName, int Level) const
    {
        if (!T) return;
        auto* base = static_cast<std::uint8_t*>(Ptr);
        if (TRttiUtils::IsSimpleKind(T->Kind)) {
            OnPart(Indent(Level), VarName, T, Ptr);
        } else if (T->Kind == tkRecord) {
            Header(T, VarName, Level);
            Fields(base, VarName, T->Fields, NextLevel(Level, VarName));
        } else if (T->Kind == tkArray && VisitArrays) {
            Header(T, VarName, Level);
            Elements(T->ElemType, base, T->ElemCount, VarName, Level);
        } else if (T->Kind == tkDynArray && VisitArrays && T->DynCount && T->DynData) {
            Header(T, VarName, Level);
            const std::size_t count = T->DynCount(Ptr);
            if (count > 0)
                Elements(T->ElemType, static_cast<std::uint8_t*>(T->DynData(Ptr)), count, VarName, Level);
        }
    }
};

TWalker ValueWalker(const TVariableWriteProcTypeNameRef& WriteProc)
{
    TWalker w;
    w.OnPart = [&WriteProc](const QString& Ind, const QString& Name, const TRttiType* T, void* P) {
        WriteProc(Ind, Name, QString::fromUtf8(T->Name), ReadValue(T, P));
    };
    w.OnHeader = [&WriteProc](const QString& Ind, const QString& Name, const TRttiType* T) {
        WriteProc(Ind, Name, QString::fromUtf8(T->Name), TValue());
    };
    return w;
}

// A query list keeps the parts under key paths separated by "."; a key that is no path (tree mode)
// is a key of the list itself.
TQueryList* PathOwner(TQueryList* Root, const QString& Key, bool DoCreate, QString& Last)
{
    const QStringList steps = Key.split(u'.');
    TQueryList* list = Root;
    for (qsizetype i = 0; list && i + 1 < steps.size(); ++i)
        list = list->FindItemList(steps[i].trimmed(), DoCreate);
    Last = steps.last().trimmed();
    return list;
}

void StoreText(TStrings* List, const QString& Key, const QString& Value)
{
    if (auto* q = dynamic_cast<TQueryList*>(List)) {
        QString last;
        if (TQueryList* owner = PathOwner(q, Key, true, last)) owner->SetValueByKey(last, Value);
    } else {
        List->SetValue(Key, Value);
    }
}

QString LoadText(TStrings* List, const QString& Key)
{
    if (auto* q = dynamic_cast<TQueryList*>(List)) {
        QString last;
        TQueryList* owner = PathOwner(q, Key, false, last);
        return owner ? owner->GetValueByKey(last, QString()) : QString();
    }
    return List->Values(Key);
}

QString StoredText(const TRttiType* T, const void* P)
{
    if (TRttiUtils::IsStringKind(T->Kind)) return QuoteText(*static_cast<const QString*>(P));
    return ValueText(ReadValue(T, P));
}

void ReadPart(const TRttiType* T, void* P, const QString& Text)
{
    switch (T->Kind) {
    case tkInteger:
    case tkInt64: {
        bool ok = false;
        const qlonglong v = Text.trimmed().toLongLong(&ok);
        WriteOrdinal(T, P, ok ? v : StrToIntDef(Text, 0));
        break;
    }
    case tkEnumeration: {
        const int index = TRttiUtils::TypeNameToIndex(T, Text, 0);
        if (index >= 0) WriteOrdinal(T, P, index);
        break;
    }
    case tkFloat: {
        const double v = StrToFloat(Text);
        if (T->Size == 4)
            *static_cast<float*>(P) = float(v);
        else
            *static_cast<double*>(P) = v;
        break;
    }
    default:
        *static_cast<QString*>(P) = UnquoteText(Text);
        break;
    }
}

} // namespace uRttiUtils_impl

QString TRttiUtils::IndexToTypeName(const TRttiType* TypeInfo, int Index, int Start)
{
    if (!TypeInfo || Index < 0 || std::size_t(Index) >= TypeInfo->EnumNames.size()) return QString();
    return QString::fromUtf8(TypeInfo->EnumNames[std::size_t(Index)]).mid(qMax(Start, 0));
}

int TRttiUtils::TypeNameToIndex(const TRttiType* TypeInfo, const QString& Name, int Start)
{
    if (!TypeInfo) return -1;
    for (std::size_t i = 0; i < TypeInfo->EnumNames.size(); ++i)
        if (QString::fromUtf8(TypeInfo->EnumNames[i]).mid(qMax(Start, 0)) == Name) return int(i);
    return -1;
}

QString TRttiUtils::GetPropStr(QObject* Instance, const QString& PropName, bool* PFound)
{
    if (PropName == QLatin1String("Hash")) {
        if (PFound) *PFound = Instance != nullptr;
        return ObjectHandleText(Instance);
    }
    const QVariant v = Instance ? GetObjPropValue(Instance, PropName) : QVariant();
    const bool found = v.isValid() && !v.isNull();
    if (PFound) *PFound = found;
    return found ? GetObjPropString(Instance, PropName) : QString();
}

bool TRttiUtils::IsSimpleKind(TTypeKind Kind)
{
    return Kind == tkInteger || Kind == tkEnumeration || Kind == tkFloat || Kind == tkInt64 ||
           IsStringKind(Kind);
}

bool TRttiUtils::IsStringKind(TTypeKind Kind)
{
    return Kind == tkString || Kind == tkLString || Kind == tkWString || Kind == tkUString;
}

void TRttiUtils::WriteVariable(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                               const TVariableWriteProcTypeNameRef& WriteProc, int Level, bool BasePtrAsValue)
{
    WriteVariableByType(TypeInfo, BasePtr, VarName, WriteProc, Level, BasePtrAsValue);
}

void TRttiUtils::WriteVariableByType(const TRttiType* RType, void* BasePtr, const QString& VarName,
                                     const TVariableWriteProcTypeNameRef& WriteProc, int Level,
                                     bool BasePtrAsValue)
{
    if (!RType || !WriteProc) return;
    if (BasePtrAsValue) {
        if (IsSimpleKind(RType->Kind))
            WriteProc(uRttiUtils_impl::Indent(Level), VarName, QString::fromUtf8(RType->Name),
                      QVariant::fromValue(qint64(reinterpret_cast<std::intptr_t>(BasePtr))));
        return;
    }
    if (!BasePtr) return;
    uRttiUtils_impl::ValueWalker(WriteProc).Walk(RType, BasePtr, VarName, Level);
}

void TRttiUtils::WriteFields(void* BasePtr, const QString& ParentName, std::span<const TRttiField> Fields,
                             const TVariableWriteProcTypeNameRef& WriteProc, int Level)
{
    if (!BasePtr || !WriteProc) return;
    uRttiUtils_impl::ValueWalker(WriteProc).Fields(static_cast<std::uint8_t*>(BasePtr), ParentName, Fields,
                                                   Level);
}

void TRttiUtils::WriteVariableToList(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                                     TStrings* List, bool UseTypeName, bool UseLevel, bool BasePtrAsValue)
{
    if (!List) return;
    List->BeginUpdate();
    try {
        WriteVariable(
            TypeInfo, BasePtr, VarName,
            [&](const QString& Ind, const QString& Name, const QString& TypeName, const TValue& Value) {
                if (BasePtrAsValue) {
                    List->AddIntObject(Ind + Name, std::intptr_t(Value.toLongLong()));
                    return;
                }
                QString line = Ind + Name;
                if (UseTypeName) line += QStringLiteral(": ") + TypeName;
                if (Value.isValid()) line += QStringLiteral(" = ") + uRttiUtils_impl::ValueText(Value);
                List->AddObject(line, nullptr);
            },
            UseLevel ? 0 : -1, BasePtrAsValue);
    } catch (...) {
        List->EndUpdate();
        throw;
    }
    List->EndUpdate();
}

void TRttiUtils::ProcessVariable(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                                 const TVariableTypeProcRef& Proc, int Level, bool DoRead)
{
    if (!TypeInfo || !BasePtr || !Proc) return;
    uRttiUtils_impl::TWalker w;
    w.VisitArrays = false;
    w.OnPart = [&Proc](const QString& Ind, const QString& Name, const TRttiType* T, void* P) {
        Proc(Ind, Name, T, P);
    };
    if (!DoRead)
        w.OnHeader = [&Proc](const QString& Ind, const QString& Name, const TRttiType* T) {
            if (T->Kind == tkRecord) Proc(Ind, Name, T, nullptr);
        };
    w.Walk(TypeInfo, BasePtr, VarName, Level);
}

void TRttiUtils::ProcessVariableWithList(const TRttiType* TypeInfo, void* BasePtr, const QString& VarName,
                                         TStrings* List, bool UseTypeName, bool UseLevel, bool DoRead)
{
    Q_UNUSED(UseTypeName);
    if (!List) return;
    ProcessVariable(
        TypeInfo, BasePtr, VarName,
        [&](const QString& Ind, const QString& Name, const TRttiType* T, void* P) {
            const QString key = Ind + Name;
            if (!DoRead) {
                uRttiUtils_impl::StoreText(List, key, P ? uRttiUtils_impl::StoredText(T, P) : QString());
                return;
            }
            const QString text = uRttiUtils_impl::LoadText(List, key);
            if (!text.isEmpty()) uRttiUtils_impl::ReadPart(T, P, text);
        },
        UseLevel ? 0 : -1, DoRead);
}
