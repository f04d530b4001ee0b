#pragma once

// Keyed string lists and the registry through which property expressions reach text-to-integer
// functions, integer accessors of properties, classes by name and the change event of a class.
//
// The lists keep functions and classes in typed holder objects that the list owns; no function or
// class is ever stored as a number.

#include "Events.h"
#include "Exception.h"
#include "TStrings.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

#include <cstddef>
#include <cstdint>

class QObject;
class TTreeNode;

// A class is its meta-object; a descendant test is QMetaObject::inherits.
using TClass = const QMetaObject*;

// What scripts name and accessors work on: a QObject, or a tree node, which is no QObject (its class
// is the node's gadget meta-object). Converts to the QObject it holds (nullptr for a node), so
// accessors of QObject classes take it as a QObject*. Not a watched pointer: keep a
// TScriptObjectRef to hold one.
class TScriptObject
{
public:
    TScriptObject() = default;
    TScriptObject(std::nullptr_t) {}
    TScriptObject(QObject* obj) : fObj(obj) {}
    TScriptObject(TTreeNode* node) : fNode(node) {}

    QObject* Object() const { return fObj; }
    TTreeNode* Node() const { return fNode; }
    operator QObject*() const { return fObj; }
    bool Assigned() const { return fObj || fNode; }
    TClass Class() const; // nullptr for none
    bool InheritsFrom(TClass AClass) const;
    // The handle a 32-bit value carries for it (object or node handle); 0 for none.
    std::uint32_t Handle() const;
    // The live object or node of a handle; none for 0, unknown or dead handles.
    static TScriptObject FromHandle(std::uint32_t Handle);

private:
    QObject* fObj = nullptr;
    TTreeNode* fNode = nullptr;
};

// Holds a script object without keeping it alive: Get() gives none once it has been destroyed.
class TScriptObjectRef
{
public:
    TScriptObjectRef() = default;
    explicit TScriptObjectRef(const TScriptObject& obj);
    TScriptObject Get() const;

private:
    QPointer<QObject> fObj;
    std::uint32_t fNode = 0;
};

// Text to integer: true when S could be converted into Value.
using TStrToIntFunc = std::function<bool(const QString& S, int& Value)>;
// Integer accessor of a pseudo-property: with DoGet it reads into Value, without it writes Value;
// false when Obj is not of the expected class or the direction is not supported. Objects travel in
// Value as handles (see TScriptObject::Handle).
using TryPropToIntFunc = std::function<bool(TScriptObject Obj, int& Value, bool DoGet)>;

// Declared for the registry's users; nothing here raises it.
class EFuncNotFound : public Exception
{
public:
    explicit EFuncNotFound(const QString& message) : Exception(message) {}
};

// A registry call was given an empty function.
class EInvalidFuncPointer : public Exception
{
public:
    EInvalidFuncPointer() : Exception(QStringLiteral("Invalid Function Pointer")) {}
};

// A string list with lookup of the object by key or by index.
class TObjStringList : public TStringList
{
public:
    using TStringList::TStringList;

    virtual TObject* GetObject(const QString& S) const; // first item with key S, nullptr when absent
    TObject* GetObject(int Index) const;                // nullptr out of range
};

// Always sorted; adding a present key adds nothing and keeps its old object.
class TSortedStringList : public TObjStringList
{
public:
    explicit TSortedStringList(bool AOwnsObjects = false);

    int AddSlot(const QString& S, const TListSlot& slot) override;
};

// Keys stored and looked up with their letters A..Z upper-cased (other letters as given). The
// comparison stays the list's case-insensitive one, so any key is found in any letter case.
class TUpCaseStringList : public TSortedStringList
{
public:
    using TSortedStringList::TSortedStringList;

    int AddSlot(const QString& S, const TListSlot& slot) override;
    bool Find(const QString& S, int& Index) const override;
    TObject* GetObject(const QString& S) const override;
    using TObjStringList::GetObject;
};

// Class name -> class.
class TObjClassList : public TUpCaseStringList
{
public:
    TObjClassList() : TUpCaseStringList(true) {}

    void RegisterClass(TClass AClass);
    TClass GetClass(const QString& Name) const; // any letter case; nullptr when absent
};

// Function name -> text-to-integer function.
class TStrToIntFuncList : public TUpCaseStringList
{
public:
    TStrToIntFuncList() : TUpCaseStringList(true) {}

    TStrToIntFunc GetFuncPtr(const QString& FuncName) const; // empty when absent
    // Calls Func; an empty Func raises EInvalidFuncPointer.
    static bool TryStrToInt(const TStrToIntFunc& Func, const QString& S, int& Value);
};

class TRegStrToIntFuncList : public TStrToIntFuncList
{
public:
    // A name already present keeps its first function.
    int RegisterFunction(const QString& FuncName, const TStrToIntFunc& Func);
};

// "ClassName@PropName" -> integer accessor. Only the registered class itself finds its accessor.
class TObjPropIntFuncList : public TUpCaseStringList
{
public:
    TObjPropIntFuncList() : TUpCaseStringList(true) {}

    static QString EncodeClassPropName(TClass AClass, const QString& PropName);
    TryPropToIntFunc GetFuncPtr(TClass AClass, const QString& PropName) const; // empty when absent
    // Calls Func; an empty Func raises EInvalidFuncPointer.
    static bool TryPropToInt(const TryPropToIntFunc& Func, TScriptObject Obj, int& Value, bool DoGet);
};

class TRegObjPropIntFuncList : public TObjPropIntFuncList
{
public:
    // A name already present keeps its first accessor.
    int RegisterFunction(TClass AClass, const QString& PropName, const TryPropToIntFunc& Func);
};

// Event property names in registration order, each with the class it belongs to.
class TObjPropEvents : public TStringList
{
public:
    TObjPropEvents() : TStringList(true) {}

    // -1 for an empty name; a class already registered keeps its first name and gives its index.
    int RegisterEvent(TClass AClass, const QString& EventName);
    QString GetEventName(TClass AClass) const; // exactly that class; "" when none
    // The first registered item of that class or, with Inherited, of an ancestor of it; -1 when none.
    int IndexOfClass(TClass AClass, bool Inherited) const;
    QString EventNameForObject(const QObject* Obj, bool Inherited) const;
    TClass ClassAt(int Index) const; // nullptr out of range
    // Binds Event's code, run on EventOwner, to the event registered for Obj's class or an ancestor
    // (the first registered wins); false when none is registered.
    bool AssignEventToObject(QObject* Obj, const TNotifyEvent& Event, QObject* EventOwner) const;
    bool ClearEventOfObject(QObject* Obj) const;
};

// The abstract function registry that property-expression compilers are given.
class TFuncIntLists : public TObject
{
public:
    virtual TStrToIntFunc GetFuncPtr(const QString& FuncName) const = 0;
    virtual TryPropToIntFunc GetFuncPtr(TClass AClass, const QString& PropName) const = 0;
    virtual bool TryGetValue(const TryPropToIntFunc& Func, TScriptObject Obj, int& Value, bool DoGet) const = 0;
    virtual bool TryGetValue(const TStrToIntFunc& Func, const QString& S, int& Value) const = 0;
};

// The registry. Value operations answer 0 (success), 1 (no function or accessor found) or
// 2 (the function or accessor returned false); they never raise for a missing name.
class TRegFuncIntLists : public TFuncIntLists
{
public:
    TRegFuncIntLists();
    ~TRegFuncIntLists() override;

    const std::unique_ptr<TRegStrToIntFuncList> StrToIntFuncs;
    const std::unique_ptr<TRegObjPropIntFuncList> ObjPropIntFuncs;
    const std::unique_ptr<TObjPropEvents> ObjPropEvents;
    const std::unique_ptr<TObjClassList> ObjClasses;
    TClass FromClass = nullptr;

    int RegisterFunction(const QString& FuncName, const TStrToIntFunc& Func);
    int RegisterFunction(TClass AClass, const QString& PropName, const TryPropToIntFunc& Func);
    int RegisterEvent(TClass AClass, const QString& EventName);
    void RegisterClass(TClass AClass);
    void RegisterClasses(std::initializer_list<TClass> Classes);
    TClass GetClass(const QString& AClassName) const;

    TStrToIntFunc GetFuncPtr(const QString& FuncName) const override;
    TryPropToIntFunc GetFuncPtr(TClass AClass, const QString& PropName) const override;
    bool TryGetValue(const TryPropToIntFunc& Func, TScriptObject Obj, int& Value, bool DoGet) const override;
    bool TryGetValue(const TStrToIntFunc& Func, const QString& S, int& Value) const override;

    void SetFromClass(TClass AFromClass) { FromClass = AFromClass; }
    // Accessor of (class of Obj, PropName), called with DoGet.
    int GetSetValue(const QString& PropName, TScriptObject Obj, int& Value, bool DoGet) const;
    int GetValueByClass(TClass AClass, const QString& PropName, TScriptObject Obj, int& Value) const;
    // As GetValueByClass with FromClass, or the class of Obj while FromClass is not set.
    int GetValue(const QString& PropName, TScriptObject Obj, int& Value) const;
    // The text function FuncName applied to S.
    int GetValue(const QString& FuncName, const QString& S, int& Value) const;
    // Value starts as null and becomes a 32-bit integer when the accessor of (AClass, PropName)
    // reads it; when no accessor answers, the published property of that name is read instead
    // (code 0 when there is one).
    int GetVarValueByClass(TClass AClass, const QString& PropName, QObject* Obj, QVariant& Value) const;
    bool AssignEventToObject(QObject* Obj, const TNotifyEvent& Event, QObject* EventOwner) const;
    bool ClearEventOfObject(QObject* Obj) const;
};

// Source text -> conversion text; each distinct conversion (letter case aside) is kept once.
class TConvertStringList : public TStringList
{
public:
    explicit TConvertStringList(bool KeySorted = false);
    ~TConvertStringList() override;

    int AddConverion(const QString& From, const QString& Conv);
    bool TryGetValue(const QString& Key, QString& Value) const;
    QString GetConversion(const QString& From, const QString& DefConv) const;
    QString GetSource(const QString& Conv, const QString& DefSrc) const; // the first key using Conv
    void Clear() override;
    // Removes the key only; the conversions of the other keys stay as they were.
    void Delete(int Index) override;

private:
    // The object slot of a key holds the 1-based position of its conversion here (0: none).
    std::unique_ptr<TStringList> FConvList;
};

struct TStrIntPair
{
    QString Key;
    int Value = 0;
};

// Sorted map text -> 32-bit integer, the integer kept in the key's number slot.
class TSortedStrIntList : public TSortedStringList
{
public:
    TSortedStrIntList() : TSortedStringList(false) {}

    // A present key raises "TSortedStrIntList.AddValue: Duplicate keys are not allowed!".
    void AddValue(const QString& Key, int Value);
    void SetItem(const QString& Key, int Value);
    void AddOrSetValue(const QString& Key, int Value) { SetItem(Key, Value); }
    int GetItem(const QString& Key) const; // 0 when absent
    int Items(const QString& Key) const { return GetItem(Key); }
    bool TryGetValue(const QString& Key, int& Value) const;
    bool ContainsKey(const QString& Key) const;
    bool ContainsValue(int Value) const;
    void Remove(const QString& Key);
    TStrIntPair ExtractByIndex(int Index) const; // left in the list; empty key and 0 out of range
    TStrIntPair ExtractPair(const QString& Key) const;
};
