#pragma once

#include "TStrings.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TComponentBase;

enum class TOperation
{
    opInsert,
    opRemove
};

// States a component passes through; the form-text reader sets csLoading while it fills properties
// and calls Loaded() once every reference in the text is resolved.
enum TComponentStateFlag
{
    csLoading = 0x01,
    csReading = 0x02,
    csDestroying = 0x04,
    csDesigning = 0x08,
};

// The component of the platform, whether it is a plain QObject (datasets, connections, data modules)
// or a widget. It keeps the owner link, the list of owned components in creation order, the Tag and
// the free notifications; the QObject side keeps the Name as its object name.
//
// Ownership: an owner frees what it owns when it is destroyed, before its QObject part goes. For a
// non-visual component the owner is also its Qt parent; a widget's Qt parent is its visual parent,
// so a widget can die with its parent first, and then it leaves its owner's list.
class TComponentBase
{
public:
    TComponentBase(const TComponentBase&) = delete;
    TComponentBase& operator=(const TComponentBase&) = delete;
    virtual ~TComponentBase();

    QObject* Self() const { return fSelf; }
    QString ClassName() const;

    QString Name() const;
    // Raises "'<name>' is not a valid component name" or "A component named <name> already exists"
    // (names are unique among the components of one owner, without regard to case); "" is allowed.
    void SetName(const QString& name);

    QObject* Owner() const { return fOwner; }
    TComponentBase* OwnerComponent() const;
    int ComponentCount() const { return int(fComponents.size()); }
    QObject* Components(int index) const; // raises the list index error out of range
    int ComponentIndex() const;           // position in the owner's list, -1 without owner
    // The owned component of that name, without regard to case; nullptr for "" or none.
    QObject* FindComponent(const QString& name) const;
    // Moves a component under this owner (removing it from its old one).
    void InsertComponent(QObject* component);
    void RemoveComponent(QObject* component);
    void DestroyComponents();

    std::intptr_t Tag() const { return fTag; }
    void SetTag(std::intptr_t value) { fTag = value; }

    int ComponentState() const { return fState; }
    void SetComponentStateFlag(TComponentStateFlag flag, bool on);
    bool IsLoading() const { return fState & csLoading; }
    bool IsDestroying() const { return fState & csDestroying; }

    // Asks to be told (Notification with opRemove) when component is destroyed; both ways.
    void FreeNotification(QObject* component);
    void RemoveFreeNotification(QObject* component);

    // Called once after the form-text reader has set every property of the component.
    virtual void Loaded();

protected:
    explicit TComponentBase(QObject* self);
    // Every concrete base (TComponent, TControl) calls this first in its destructor, while the
    // QObject part is whole: frees owned components, tells the free notifications, leaves the owner.
    void BeforeDestruction();
    // Told when a component this one owns is inserted or removed, or one it asked about is freed.
    virtual void Notification(QObject* component, TOperation operation);
    // Links the owner without touching the Qt parent (widgets); non-visual components set both.
    void AttachOwner(QObject* owner);
    virtual bool OwnerIsQtParent() const = 0;

private:
    friend TComponentBase* AsComponent(QObject* obj);
    void NotifyFreed();

    QObject* fSelf;
    QObject* fOwner = nullptr;
    std::vector<QObject*> fComponents;
    std::vector<QObject*> fFreeNotifies;
    std::intptr_t fTag = 0;
    int fState = 0;
};

// The component side of an object, or nullptr for a QObject that is not a component.
TComponentBase* AsComponent(QObject* obj);
inline const TComponentBase* AsComponent(const QObject* obj)
{
    return AsComponent(const_cast<QObject*>(obj));
}
// The owner of a component, nullptr for anything else.
QObject* OwnerOf(const QObject* obj);
// Searches the components owned by owner (which may be any object; non-components own nothing).
QObject* FindOwnedComponent(const QObject* owner, const QString& name);
bool IsValidIdent(const QString& name);

// A non-visual component: its owner is its Qt parent.
class TComponent : public QObject, public TComponentBase
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(std::intptr_t Tag READ Tag WRITE SetTag)
public:
    Q_INVOKABLE explicit TComponent(QObject* AOwner = nullptr);
    ~TComponent() override;

protected:
    bool OwnerIsQtParent() const override { return true; }
};

// A module of non-visual components; a global component of the application like a form.
class TDataModule : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDataModule(QObject* AOwner = nullptr);
    ~TDataModule() override;
};

// String-list properties (Items, Lines) are published as TStrings pointers; the list belongs to
// the component.
Q_DECLARE_METATYPE(TStrings*)

class TCollection;

// An item of a collection (status-bar panels, list columns): published properties, no name.
class TCollectionItem : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCollectionItem(TCollection* collection = nullptr);
    ~TCollectionItem() override;
    TCollection* Collection() const { return fCollection; }
    int Index() const;
    void SetIndex(int value);

protected:
    // Tells the collection (and through it the component) that the item changed.
    void Changed();

private:
    friend class TCollection;
    TCollection* fCollection = nullptr;
};

// An owned, ordered list of items of one class; form texts write it as "< item ... end >".
class TCollection : public QObject
{
    Q_OBJECT
public:
    TCollection(QObject* owner, const QMetaObject* itemClass);
    ~TCollection() override;

    const QMetaObject* ItemClass() const { return fItemClass; }
    int Count() const { return int(fItems.size()); }
    TCollectionItem* Items(int index) const; // raises the list index error out of range
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    void BeginUpdate() { ++fUpdateCount; }
    void EndUpdate();
    int IndexOf(const TCollectionItem* item) const;
    void Move(int from, int to);

    // Told after items were added, removed, moved or changed (not inside an update bracket).
    std::function<void()> OnChange;

protected:
    virtual void Update();

private:
    friend class TCollectionItem;
    void Changed();

    const QMetaObject* fItemClass;
    std::vector<TCollectionItem*> fItems;
    int fUpdateCount = 0;
};
Q_DECLARE_METATYPE(TCollection*)

// --- the class registry: form texts and descriptions name classes, the registry makes them ---

// A class is its meta-object; "is an instance of a class or a descendant" is QMetaObject::inherits.
using TClass = const QMetaObject*;
using TComponentFactory = std::function<QObject*(QObject* owner)>;

// Registers a class under its class name; a second registration of the same name keeps the first.
// Without a factory the class is made through its invokable constructor taking the owner
// (Q_INVOKABLE T(QObject* AOwner)).
void RegisterClass(TClass cls, TComponentFactory factory = nullptr);
template <class T> void RegisterClass()
{
    RegisterClass(&T::staticMetaObject, [](QObject* owner) -> QObject* { return new T(owner); });
}
void UnRegisterClass(TClass cls);
// The registered class of that name (without regard to case), nullptr when none.
TClass GetClass(const QString& className);
// Creates an instance of a registered class with its owner; nullptr for an unregistered class.
QObject* CreateComponent(TClass cls, QObject* owner);
bool InheritsFrom(const QObject* obj, TClass cls);
bool ClassInheritsFrom(TClass cls, TClass ancestor);

// --- the application's global components (forms and data modules) ---
// Name checks without an owner consult them (a new form must not reuse a live form's name).
const std::vector<QObject*>& GlobalComponents();
QObject* FindGlobalComponent(const QString& name);
void AddGlobalComponent(QObject* component);
void RemoveGlobalComponent(QObject* component);
