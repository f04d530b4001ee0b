/*
 * Keeps registries that lead from names and classes to conversion functions, property accessors,
 * classes and event names, and wraps objects and tree nodes in one type for scripts. Registry
 * entries are strings with a small holder in the object slot; a lookup finds the string, checks
 * the holder's type and hands out its content, or an empty result. TRegFuncIntLists puts four such
 * lists behind one interface and turns a lookup followed by a call into a code: 0 for success, 1
 * for no function, 2 for a function that refused. The remaining lists store plain integers in the
 * slots.
 */
#include "uCommonObj.h"

#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "SysUtils.h"
#include "TreeView.h"
#include "Variants.h"
#include "uPropUtils.h"

#include <QObject>

namespace {

// What the registry lists keep in their object slots.
class TClassHolder : public TObject
{
public:
    explicit TClassHolder(TClass c) : Class(c) {}
    const TClass Class;
};

class TStrToIntFuncHolder : public TObject
{
public:
    explicit TStrToIntFuncHolder(TStrToIntFunc f) : Func(std::move(f)) {}
    const TStrToIntFunc Func;
};

class TPropIntFuncHolder : public TObject
{
public:
    explicit TPropIntFuncHolder(TryPropToIntFunc f) : Func(std::move(f)) {}
    const TryPropToIntFunc Func;
};

// Adds S with a new holder unless the key is present; the first registration stays.
template <class Holder, class Value> int AddOnce(TUpCaseStringList& list, const QString& S, Value&& v)
{
    int index;
    // Returns before a holder is made: AddSlot ignores the slot for a key already present, so a
    // holder created earlier would not enter the list.
    if (list.Find(S, index)) return index;
    return list.AddObject(S, new Holder(std::forward<Value>(v)));
}

} // namespace

// ================================================================ script objects

TClass TScriptObject::Class() const
{
    // The object is asked first, then the node; with neither there is no class, and callers have
    // to expect nullptr.
    if (fObj) return fObj->metaObject();
    return fNode ? &TTreeNode::staticMetaObject : nullptr;
}

bool TScriptObject::InheritsFrom(TClass AClass) const
{
    const TClass c = Class();
    // True for the class itself as well as for its descendants; a missing class on either side
    // gives false.
    return c && AClass && c->inherits(AClass);
}

std::uint32_t TScriptObject::Handle() const
{
    if (fObj) return ObjectHandle(fObj);
    return NodeHandle(fNode);
}

TScriptObject TScriptObject::FromHandle(std::uint32_t Handle)
{
    // Zero stands for no object. Other handles must be tested for being a node's first, because
    // the number alone decides which conversion applies.
    if (Handle == 0) return {};
    if (IsNodeHandle(Handle)) return TScriptObject(NodeFromHandle(Handle));
    return TScriptObject(ObjectFromHandle(Handle));
}

// A node is remembered by its handle, not its address, and Get looks it up anew at each call.
TScriptObjectRef::TScriptObjectRef(const TScriptObject& obj)
    : fObj(obj.Object()), fNode(obj.Node() ? NodeHandle(obj.Node()) : 0)
{}

TScriptObject TScriptObjectRef::Get() const
{
    if (fObj) return TScriptObject(fObj.data());
    return fNode ? TScriptObject(NodeFromHandle(fNode)) : TScriptObject();
}

// ================================================================ keyed lists

TObject* TObjStringList::GetObject(const QString& S) const
{
    const int i = IndexOf(S);
    return i >= 0 ? Objects(i) : nullptr;
}

TObject* TObjStringList::GetObject(int Index) const
{
    // An index out of range gives nullptr instead of an error.
    return Index >= 0 && Index < Count() ? Objects(Index) : nullptr;
}

TSortedStringList::TSortedStringList(bool AOwnsObjects) : TObjStringList(AOwnsObjects)
{
    SetSorted(true);
}

int TSortedStringList::AddSlot(const QString& S, const TListSlot& slot)
{
    int index;
    // Find sets index in both outcomes: to the match, or to the place that keeps the order. For a
    // key already present the new slot is dropped and the old entry stays.
    if (!Find(S, index)) InsertItem(index, S, slot);
    return index;
}

int TUpCaseStringList::AddSlot(const QString& S, const TListSlot& slot)
{
    // Keys are stored in upper case, and Find converts in the same way; the two must agree, or
    // entries would be sorted and searched by different texts.
    return TSortedStringList::AddSlot(UpperCase(S), slot);
}

bool TUpCaseStringList::Find(const QString& S, int& Index) const
{
    return TSortedStringList::Find(UpperCase(S), Index);
}

TObject* TUpCaseStringList::GetObject(const QString& S) const
{
    return TObjStringList::GetObject(UpperCase(S));
}

// ================================================================ registry lists

void TObjClassList::RegisterClass(TClass AClass)
{
    // A null class is ignored. TLabel is stored as TLABEL, so GetClass finds it in any spelling of
    // case.
    if (AClass) AddOnce<TClassHolder>(*this, QString::fromLatin1(AClass->className()), AClass);
}

TClass TObjClassList::GetClass(const QString& Name) const
{
    // The cast gives null for an unknown name as well as for an object of another type, so both
    // end as nullptr.
    const auto* holder = dynamic_cast<const TClassHolder*>(GetObject(Name));
    return holder ? holder->Class : nullptr;
}

TStrToIntFunc TStrToIntFuncList::GetFuncPtr(const QString& FuncName) const
{
    const auto* holder = dynamic_cast<const TStrToIntFuncHolder*>(GetObject(FuncName));
    return holder ? holder->Func : TStrToIntFunc();
}

bool TStrToIntFuncList::TryStrToInt(const TStrToIntFunc& Func, const QString& S, int& Value)
{
    // An empty function raises, which keeps false for a function that ran and refused the text.
    if (!Func) throw EInvalidFuncPointer();
    return Func(S, Value);
}

int TRegStrToIntFuncList::RegisterFunction(const QString& FuncName, const TStrToIntFunc& Func)
{
    return AddOnce<TStrToIntFuncHolder>(*this, FuncName, Func);
}

QString TObjPropIntFuncList::EncodeClassPropName(TClass AClass, const QString& PropName)
{
    // For TLabel and Width the key is TLabel@Width. The @ cannot occur in a C++ class name, so the
    // class part always ends at the first one.
    return (AClass ? QString::fromLatin1(AClass->className()) : QString()) + u'@' + PropName;
}

TryPropToIntFunc TObjPropIntFuncList::GetFuncPtr(TClass AClass, const QString& PropName) const
{
    // The key holds the exact class name, so an accessor registered for an ancestor is not found
    // for a descendant.
    const auto* holder =
        dynamic_cast<const TPropIntFuncHolder*>(GetObject(EncodeClassPropName(AClass, PropName)));
    return holder ? holder->Func : TryPropToIntFunc();
}

bool TObjPropIntFuncList::TryPropToInt(const TryPropToIntFunc& Func, TScriptObject Obj, int& Value, bool DoGet)
{
    if (!Func) throw EInvalidFuncPointer();
    return Func(Obj, Value, DoGet);
}

int TRegObjPropIntFuncList::RegisterFunction(TClass AClass, const QString& PropName,
                                             const TryPropToIntFunc& Func)
{
    return AddOnce<TPropIntFuncHolder>(*this, EncodeClassPropName(AClass, PropName), Func);
}

// ================================================================ events

int TObjPropEvents::RegisterEvent(TClass AClass, const QString& EventName)
{
    // Empty names are refused because AssignEventToObject takes an empty name to mean that nothing
    // is registered.
    if (EventName.isEmpty()) return -1;
    // One event for each class: a second registration returns the existing index and its name is
    // ignored. Only the exact class is compared, so a subclass can have an entry beside its
    // ancestor's.
    const int index = IndexOfClass(AClass, false);
    if (index >= 0) return index;
    return AddObject(EventName, new TClassHolder(AClass));
}

TClass TObjPropEvents::ClassAt(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    const auto* holder = dynamic_cast<const TClassHolder*>(Objects(Index));
    return holder ? holder->Class : nullptr;
}

QString TObjPropEvents::GetEventName(TClass AClass) const
{
    const int index = IndexOfClass(AClass, false);
    return index >= 0 ? Get(index) : QString();
}

int TObjPropEvents::IndexOfClass(TClass AClass, bool Inherited) const
{
    if (!AClass) return -1;
    for (int i = 0; i < Count(); ++i) {
        const TClass c = ClassAt(i);
        // The first match in list order wins, even if a closer class follows. With TComboBox ahead
        // of its subclass TMyCombo, an inherited lookup for TMyCombo stops at the entry of
        // TComboBox.
        if (c == AClass || (Inherited && c && AClass->inherits(c))) return i;
    }
    return -1;
}

QString TObjPropEvents::EventNameForObject(const QObject* Obj, bool Inherited) const
{
    if (!Obj) return {};
    const int index = IndexOfClass(Obj->metaObject(), Inherited);
    return index >= 0 ? Get(index) : QString();
}

bool TObjPropEvents::AssignEventToObject(QObject* Obj, const TNotifyEvent& Event, QObject* EventOwner) const
{
    // The lookup includes ancestors. True at the end means that an event name was registered for
    // the object's class; the result of SetCustomEvent has no part in it.
    const QString name = EventNameForObject(Obj, true);
    if (name.isEmpty()) return false;
    SetCustomEvent(Obj, name, Event, EventOwner);
    return true;
}

bool TObjPropEvents::ClearEventOfObject(QObject* Obj) const
{
    const QString name = EventNameForObject(Obj, true);
    if (name.isEmpty()) return false;
    // An unassigned event without an owner is what clears the handler.
    SetCustomEvent(Obj, name, TNotifyEvent(), nullptr);
    return true;
}

// ================================================================ TRegFuncIntLists

TRegFuncIntLists::TRegFuncIntLists()
    : StrToIntFuncs(std::make_unique<TRegStrToIntFuncList>()),
      ObjPropIntFuncs(std::make_unique<TRegObjPropIntFuncList>()),
      ObjPropEvents(std::make_unique<TObjPropEvents>()), ObjClasses(std::make_unique<TObjClassList>())
{}

TRegFuncIntLists::~TRegFuncIntLists() = default;

int TRegFuncIntLists::RegisterFunction(const QString& FuncName, const TStrToIntFunc& Func)
{
    return StrToIntFuncs->RegisterFunction(FuncName, Func);
}

int TRegFuncIntLists::RegisterFunction(TClass AClass, const QString& PropName, const TryPropToIntFunc& Func)
{
    return ObjPropIntFuncs->RegisterFunction(AClass, PropName, Func);
}

int TRegFuncIntLists::RegisterEvent(TClass AClass, const QString& EventName)
{
    return ObjPropEvents->RegisterEvent(AClass, EventName);
}

void TRegFuncIntLists::RegisterClass(TClass AClass)
{
    ObjClasses->RegisterClass(AClass);
}

void TRegFuncIntLists::RegisterClasses(std::initializer_list<TClass> Classes)
{
    for (TClass c : Classes)
        ObjClasses->RegisterClass(c);
}

TClass TRegFuncIntLists::GetClass(const QString& AClassName) const
{
    return ObjClasses->GetClass(AClassName);
}

TStrToIntFunc TRegFuncIntLists::GetFuncPtr(const QString& FuncName) const
{
    return StrToIntFuncs->GetFuncPtr(FuncName);
}

TryPropToIntFunc TRegFuncIntLists::GetFuncPtr(TClass AClass, const QString& PropName) const
{
    return ObjPropIntFuncs->GetFuncPtr(AClass, PropName);
}

bool TRegFuncIntLists::TryGetValue(const TryPropToIntFunc& Func, TScriptObject Obj, int& Value, bool DoGet) const
{
    return TObjPropIntFuncList::TryPropToInt(Func, Obj, Value, DoGet);
}

bool TRegFuncIntLists::TryGetValue(const TStrToIntFunc& Func, const QString& S, int& Value) const
{
    return TStrToIntFuncList::TryStrToInt(Func, S, Value);
}

int TRegFuncIntLists::GetSetValue(const QString& PropName, TScriptObject Obj, int& Value, bool DoGet) const
{
    // Goes by the object's own class. An object without a class leads to the key of an empty class
    // name, and to code 1 unless an accessor was registered under it.
    const TryPropToIntFunc func = GetFuncPtr(Obj.Class(), PropName);
    if (!func) return 1;
    return TryGetValue(func, Obj, Value, DoGet) ? 0 : 2;
}

int TRegFuncIntLists::GetValueByClass(TClass AClass, const QString& PropName, TScriptObject Obj, int& Value) const
{
    // The class comes from the caller, so an accessor registered for an ancestor can be used by
    // naming that ancestor.
    const TryPropToIntFunc func = GetFuncPtr(AClass, PropName);
    if (!func) return 1;
    return TryGetValue(func, Obj, Value, true) ? 0 : 2;
}

int TRegFuncIntLists::GetValue(const QString& PropName, TScriptObject Obj, int& Value) const
{
    // FromClass, when set, takes precedence over the object's own class; it applies to this
    // overload only, not to GetSetValue.
    TClass c = FromClass;
    if (!c) c = Obj.Class();
    return GetValueByClass(c, PropName, Obj, Value);
}

int TRegFuncIntLists::GetValue(const QString& FuncName, const QString& S, int& Value) const
{
    const TStrToIntFunc func = GetFuncPtr(FuncName);
    if (!func) return 1;
    return TryGetValue(func, S, Value) ? 0 : 2;
}

int TRegFuncIntLists::GetVarValueByClass(TClass AClass, const QString& PropName, QObject* Obj,
                                         QVariant& Value) const
{
    // Set first, so that Value never keeps what the caller had in it.
    Value = VarNull();
    int v = 0;
    int code = GetValueByClass(AClass, PropName, Obj, v);
    if (code == 0) {
        Value = QVariant(qint32(v));
        return code;
    }
    // No accessor answered: the published property of that name, when there is one.
    Value = GetObjPropValue(Obj, PropName, QChar(), false);
    // A property that was found turns code 1 or 2 into 0; otherwise the accessor's code stays and
    // Value is Null. A label of width 33 without an accessor goes from 1 to 0 with the value 33.
    if (!VarIsNull(Value)) code = 0;
    return code;
}

bool TRegFuncIntLists::AssignEventToObject(QObject* Obj, const TNotifyEvent& Event, QObject* EventOwner) const
{
    return ObjPropEvents->AssignEventToObject(Obj, Event, EventOwner);
}

bool TRegFuncIntLists::ClearEventOfObject(QObject* Obj) const
{
    return ObjPropEvents->ClearEventOfObject(Obj);
}

// ================================================================ TConvertStringList

TConvertStringList::TConvertStringList(bool KeySorted) : FConvList(std::make_unique<TStringList>())
{
    SetSorted(KeySorted);
}

TConvertStringList::~TConvertStringList() = default;

int TConvertStringList::AddConverion(const QString& From, const QString& Conv)
{
    // Each conversion text is stored once and shared by all keys that map to it.
    int pos = FConvList->IndexOf(Conv);
    if (pos < 0) pos = FConvList->Add(Conv);
    // The slot holds the position plus 1, so the first text is stored as 1 and 0 is left to mean
    // no conversion.
    return AddIntObject(From, pos + 1);
}

bool TConvertStringList::TryGetValue(const QString& Key, QString& Value) const
{
    Value.clear();
    const int i = IndexOf(Key);
    if (i < 0) return false;
    const std::intptr_t pos = IntObjects(i);
    // Rejects 0, which marks a key without a conversion, and positions beyond the end of the list.
    if (pos < 1 || pos > FConvList->Count()) return false;
    Value = FConvList->Get(int(pos - 1));
    return true;
}

QString TConvertStringList::GetConversion(const QString& From, const QString& DefConv) const
{
    QString v;
    return TryGetValue(From, v) ? v : DefConv;
}

QString TConvertStringList::GetSource(const QString& Conv, const QString& DefSrc) const
{
    const int pos = FConvList->IndexOf(Conv);
    if (pos < 0) return DefSrc;
    // Several keys can share a conversion; the first one in list order is returned.
    for (int i = 0; i < Count(); ++i)
        if (IntObjects(i) == pos + 1) return Get(i);
    return DefSrc;
}

void TConvertStringList::Clear()
{
    TStringList::Clear();
    // The slots are positions in this list, so both have to be emptied together.
    FConvList->Clear();
}

void TConvertStringList::Delete(int Index)
{
    // The conversion text stays in FConvList: other keys may use it, and removing it would shift
    // the positions they hold.
    TStringList::Delete(Index);
}

// ================================================================ TSortedStrIntList

void TSortedStrIntList::AddValue(const QString& Key, int Value)
{
    int index;
    // Unlike SetItem, which overwrites, adding an existing key raises, and the stored value is
    // unchanged.
    if (Find(Key, index))
        throw Exception(QStringLiteral("TSortedStrIntList.AddValue: Duplicate keys are not allowed!"));
    // After a failed Find, index is the place that keeps the keys sorted.
    InsertItem(index, Key, TListSlot(std::intptr_t(Value)));
}

void TSortedStrIntList::SetItem(const QString& Key, int Value)
{
    int index;
    if (Find(Key, index))
        PutSlot(index, TListSlot(std::intptr_t(Value)));
    else
        InsertItem(index, Key, TListSlot(std::intptr_t(Value)));
}

int TSortedStrIntList::GetItem(const QString& Key) const
{
    int v = 0;
    // A missing key reads as 0, the same as a stored 0; use TryGetValue or ContainsKey where the
    // difference matters.
    return TryGetValue(Key, v) ? v : 0;
}

bool TSortedStrIntList::TryGetValue(const QString& Key, int& Value) const
{
    int index;
    // Value is left untouched when the key is missing.
    if (!Find(Key, index)) return false;
    Value = int(IntObjects(index));
    return true;
}

bool TSortedStrIntList::ContainsKey(const QString& Key) const
{
    int index;
    return Find(Key, index);
}

bool TSortedStrIntList::ContainsValue(int Value) const
{
    // The list is ordered by key, so finding a value means going through the items.
    for (int i = 0; i < Count(); ++i)
        if (IntObjects(i) == Value) return true;
    return false;
}

void TSortedStrIntList::Remove(const QString& Key)
{
    int index;
    // A missing key is ignored.
    if (Find(Key, index)) Delete(index);
}

TStrIntPair TSortedStrIntList::ExtractByIndex(int Index) const
{
    // An index out of range gives a default pair instead of an error.
    if (Index < 0 || Index >= Count()) return {};
    return {Get(Index), int(IntObjects(Index))};
}

TStrIntPair TSortedStrIntList::ExtractPair(const QString& Key) const
{
    int index;
    if (!Find(Key, index)) return {};
    // The pair is a copy; the item stays in the list.
    return {Get(index), int(IntObjects(index))};
}
