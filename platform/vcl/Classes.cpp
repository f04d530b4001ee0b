/*
 * Provides component ownership, free notifications, the class registry, the global component list
 * and collections. TComponentBase sits beside QObject in a component: fSelf leads to the QObject,
 * AsComponent leads back. An owner lists its components and frees them in BeforeDestruction, which
 * a concrete destructor calls while the component part is still whole. Free notifications are
 * linked on both sides, so either end may go first. A collection owns its items, which pass
 * changes up to OnChange unless an update is open.
 */
#include "Classes.h"

#include "Exception.h"
#include "SysUtils.h"

#include <QHash>
#include <algorithm>
#include <iterator>

TComponentBase::TComponentBase(QObject* self) : fSelf(self) {}

TComponentBase::~TComponentBase()
{
    // Normally done already by the concrete base; kept here so a half-built object still unlinks.
    if (fOwner || !fComponents.empty() || !fFreeNotifies.empty()) BeforeDestruction();
}

QString TComponentBase::ClassName() const
{
    return QString::fromLatin1(fSelf->metaObject()->className());
}

QString TComponentBase::Name() const
{
    return fSelf->objectName();
}

// Plain ASCII identifiers: a letter or underscore, then letters, digits or underscores. "Button1"
// passes; "1st" and the empty string fail.
bool IsValidIdent(const QString& name)
{
    if (name.isEmpty()) return false;
    auto isAlpha = [](QChar c) { return c == u'_' || (c.unicode() < 128 && c.isLetter()); };
    if (!isAlpha(name[0])) return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](QChar c) { return isAlpha(c) || (c >= u'0' && c <= u'9'); });
}

void TComponentBase::SetName(const QString& name)
{
    if (name == Name()) return;
    if (!name.isEmpty()) {
        if (!IsValidIdent(name))
            throw Exception(QStringLiteral("'%1' is not a valid component name").arg(name));
        if (auto* owner = OwnerComponent()) {
            QObject* other = owner->FindComponent(name);
            // FindComponent compares with SameText and may find this very component under its
            // present name; that is no clash.
            if (other && other != fSelf)
                throw Exception(QStringLiteral("A component named %1 already exists").arg(name));
        }
    }
    fSelf->setObjectName(name);
}

TComponentBase* TComponentBase::OwnerComponent() const
{
    return AsComponent(fOwner);
}

QObject* TComponentBase::Components(int index) const
{
    if (index < 0 || index >= ComponentCount()) throw Exception::ListIndexError(index);
    return fComponents[size_t(index)];
}

int TComponentBase::ComponentIndex() const
{
    auto* owner = OwnerComponent();
    if (!owner) return -1;
    // The index is the position in the owner's list, so it shifts when an earlier component
    // leaves.
    auto it = std::find(owner->fComponents.begin(), owner->fComponents.end(), fSelf);
    return it == owner->fComponents.end() ? -1 : int(it - owner->fComponents.begin());
}

QObject* TComponentBase::FindComponent(const QString& name) const
{
    if (name.isEmpty()) return nullptr;
    for (QObject* c : fComponents)
        if (SameText(c->objectName(), name)) return c;
    return nullptr;
}

void TComponentBase::InsertComponent(QObject* component)
{
    TComponentBase* c = AsComponent(component);
    // Null, an object that is no component, or one already owned here changes nothing and sends no
    // notification.
    if (!c || c->fOwner == fSelf) return;
    // The old owner drops it from its list first, so a component is not listed by two owners,
    // which would both delete it.
    if (auto* old = c->OwnerComponent()) old->RemoveComponent(component);
    if (!c->Name().isEmpty() && FindComponent(c->Name()))
        throw Exception(QStringLiteral("A component named %1 already exists").arg(c->Name()));
    c->fOwner = fSelf;
    // The Qt parent follows the owner only where the component asks for it; otherwise the parent
    // is left as it is.
    if (c->OwnerIsQtParent()) component->setParent(fSelf);
    fComponents.push_back(component);
    Notification(component, TOperation::opInsert);
}

void TComponentBase::RemoveComponent(QObject* component)
{
    TComponentBase* c = AsComponent(component);
    if (!c || c->fOwner != fSelf) return;
    // An owner being destroyed gets no opRemove: its derived part may be gone already, and
    // Notification could not reach it.
    if (!IsDestroying()) Notification(component, TOperation::opRemove);
    // A component is listed once; the latest are the ones most often freed first, so the search starts
    // at the end and stops where it finds it.
    const auto at = std::find(fComponents.rbegin(), fComponents.rend(), component);
    // The base of a reverse iterator is the element after the one it shows, so it is advanced once
    // to erase the component itself and not its neighbour.
    if (at != fComponents.rend()) fComponents.erase(std::next(at).base());
    c->fOwner = nullptr;
    // The parent link is cut only if it still leads here; a parent set elsewhere in the meantime
    // stays.
    if (c->OwnerIsQtParent() && component->parent() == fSelf) component->setParent(nullptr);
}

void TComponentBase::AttachOwner(QObject* owner)
{
    if (auto* o = AsComponent(owner)) {
        o->InsertComponent(fSelf);
    } else if (owner && OwnerIsQtParent()) {
        // A plain QObject as owner still frees the component through Qt's parent link.
        fSelf->setParent(owner);
    }
}

void TComponentBase::DestroyComponents()
{
    // Last first, as the platform does; an owned widget may take owned children down with it,
    // and those leave this list on their own.
    while (!fComponents.empty()) {
        QObject* c = fComponents.back();
        fComponents.pop_back();
        // Taken off the list and cut from its owner before the delete, so its own destructor does
        // not come back to RemoveComponent.
        if (auto* comp = AsComponent(c)) comp->fOwner = nullptr;
        delete c;
    }
}

void TComponentBase::SetComponentStateFlag(TComponentStateFlag flag, bool on)
{
    fState = on ? (fState | flag) : (fState & ~flag);
}

void TComponentBase::FreeNotification(QObject* component)
{
    TComponentBase* c = AsComponent(component);
    if (!c || c == this) return;
    // Each side lists the other once, however often this is called. The one that dies first finds
    // the other in its own list and strikes itself out there.
    if (std::find(fFreeNotifies.begin(), fFreeNotifies.end(), component) == fFreeNotifies.end())
        fFreeNotifies.push_back(component);
    if (std::find(c->fFreeNotifies.begin(), c->fFreeNotifies.end(), fSelf) == c->fFreeNotifies.end())
        c->fFreeNotifies.push_back(fSelf);
}

void TComponentBase::RemoveFreeNotification(QObject* component)
{
    auto drop = [](std::vector<QObject*>& v, QObject* o) {
        v.erase(std::remove(v.begin(), v.end(), o), v.end());
    };
    drop(fFreeNotifies, component);
    if (auto* c = AsComponent(component)) drop(c->fFreeNotifies, fSelf);
}

void TComponentBase::Loaded()
{
    SetComponentStateFlag(csLoading, false);
}

void TComponentBase::Notification(QObject* component, TOperation operation)
{
    (void)component;
    (void)operation;
}

void TComponentBase::NotifyFreed()
{
    std::vector<QObject*> notifies;
    // The list is moved aside first, so a Notification handler that adds or removes links does not
    // disturb the loop.
    notifies.swap(fFreeNotifies);
    for (QObject* o : notifies) {
        if (auto* c = AsComponent(o)) {
            // Struck out before the call, so the other side keeps no pointer to the dying
            // component.
            c->fFreeNotifies.erase(std::remove(c->fFreeNotifies.begin(), c->fFreeNotifies.end(), fSelf),
                                   c->fFreeNotifies.end());
            c->Notification(fSelf, TOperation::opRemove);
        }
    }
}

void TComponentBase::BeforeDestruction()
{
    // The order matters. The flag goes first, so that components leaving during the teardown send
    // no opRemove here. Linked components are told next, while the owned ones still exist; the
    // owner's list is left last. A second run finds empty lists and no owner and does nothing
    // more.
    fState |= csDestroying;
    RemoveGlobalComponent(fSelf);
    NotifyFreed();
    DestroyComponents();
    if (auto* owner = OwnerComponent()) owner->RemoveComponent(fSelf);
    fOwner = nullptr;
}

TComponentBase* AsComponent(QObject* obj)
{
    // A cast across from the QObject base to the component base beside it. It gives null for null,
    // for a plain QObject, and for a component whose destruction has already reached ~QObject.
    return dynamic_cast<TComponentBase*>(obj);
}

QObject* OwnerOf(const QObject* obj)
{
    const TComponentBase* c = AsComponent(obj);
    return c ? c->Owner() : nullptr;
}

QObject* FindOwnedComponent(const QObject* owner, const QString& name)
{
    const TComponentBase* c = AsComponent(owner);
    return c ? c->FindComponent(name) : nullptr;
}

// --- TComponent ---

TComponent::TComponent(QObject* AOwner) : QObject(nullptr), TComponentBase(this)
{
    // QObject starts without a parent; the link is made here, once the component base exists and
    // can be entered in the owner's list.
    AttachOwner(AOwner);
}

TComponent::~TComponent()
{
    // Runs before ~QObject deletes the Qt children, so owned components go in the order
    // DestroyComponents sets.
    BeforeDestruction();
}

TDataModule::TDataModule(QObject* AOwner) : TComponent(AOwner)
{
    AddGlobalComponent(this);
}

TDataModule::~TDataModule()
{
    // Taken out before ~TComponent starts, so a search by name no longer finds the module while
    // its components are freed.
    RemoveGlobalComponent(this);
}

// --- class registry ---

namespace {

struct TRegisteredClass
{
    TClass cls;
    TComponentFactory factory;
};

QHash<QString, TRegisteredClass>& ClassTable()
{
    // Built on first use, so classes registered during the start-up of other source files find the
    // table ready.
    static QHash<QString, TRegisteredClass> table;
    return table;
}

QString ClassKey(const QString& name)
{
    return UpperCase(name);
}

} // namespace

void RegisterClass(TClass cls, TComponentFactory factory)
{
    if (!cls) return;
    auto& table = ClassTable();
    const QString key = ClassKey(QString::fromLatin1(cls->className()));
    // The first registration of a name stays; a later one under the same key is ignored, its
    // factory included.
    if (!table.contains(key)) table.insert(key, {cls, std::move(factory)});
}

void UnRegisterClass(TClass cls)
{
    if (!cls) return;
    auto& table = ClassTable();
    const QString key = ClassKey(QString::fromLatin1(cls->className()));
    auto it = table.find(key);
    // Compares the class as well as the name, so a class that lost the name to another cannot
    // remove that other's entry.
    if (it != table.end() && it->cls == cls) table.erase(it);
}

TClass GetClass(const QString& className)
{
    auto& table = ClassTable();
    auto it = table.constFind(ClassKey(className));
    return it == table.constEnd() ? nullptr : it->cls;
}

QObject* CreateComponent(TClass cls, QObject* owner)
{
    if (!cls) return nullptr;
    auto& table = ClassTable();
    auto it = table.constFind(ClassKey(QString::fromLatin1(cls->className())));
    // A factory is used only if the entry is for this very class. Otherwise newInstance needs an
    // invokable constructor that takes a QObject*, and gives null if there is none.
    if (it != table.constEnd() && it->cls == cls && it->factory) return it->factory(owner);
    return cls->newInstance(Q_ARG(QObject*, owner));
}

bool InheritsFrom(const QObject* obj, TClass cls)
{
    return obj && cls && obj->metaObject()->inherits(cls);
}

bool ClassInheritsFrom(TClass cls, TClass ancestor)
{
    return cls && ancestor && cls->inherits(ancestor);
}

// --- global components ---

namespace {

std::vector<QObject*>& GlobalList()
{
    static std::vector<QObject*> list;
    return list;
}

} // namespace

const std::vector<QObject*>& GlobalComponents()
{
    return GlobalList();
}

QObject* FindGlobalComponent(const QString& name)
{
    if (name.isEmpty()) return nullptr;
    for (QObject* c : GlobalList())
        if (SameText(c->objectName(), name)) return c;
    return nullptr;
}

void AddGlobalComponent(QObject* component)
{
    auto& list = GlobalList();
    // Null and repeated entries are ignored, so one removal is enough.
    if (component && std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

void RemoveGlobalComponent(QObject* component)
{
    auto& list = GlobalList();
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

// --- collections ---

TCollectionItem::TCollectionItem(TCollection* collection) : QObject(collection)
{
    if (collection) {
        fCollection = collection;
        collection->fItems.push_back(this);
        collection->Changed();
    }
}

TCollectionItem::~TCollectionItem()
{
    // An item deleted directly takes itself off the list; Clear sets fCollection to null
    // beforehand to skip this.
    if (fCollection) {
        auto& items = fCollection->fItems;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        fCollection->Changed();
    }
}

int TCollectionItem::Index() const
{
    return fCollection ? fCollection->IndexOf(this) : -1;
}

void TCollectionItem::SetIndex(int value)
{
    // Goes through Move, which ignores a target outside the list; an item without a collection has
    // no place to change.
    if (fCollection) fCollection->Move(Index(), value);
}

void TCollectionItem::Changed()
{
    if (fCollection) fCollection->Changed();
}

TCollection::TCollection(QObject* owner, const QMetaObject* itemClass) : QObject(owner), fItemClass(itemClass)
{}

TCollection::~TCollection()
{
    OnChange = nullptr;
    // With the count held at 1, the Changed at the end of Clear stays silent, as the owner may be
    // half destroyed by now.
    fUpdateCount = 1;
    Clear();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return fItems[size_t(index)];
}

TCollectionItem* TCollection::Add()
{
    return Insert(Count());
}

TCollectionItem* TCollection::Insert(int index)
{
    if (index < 0 || index > Count()) throw Exception::ListIndexError(index);
    // Made without a collection, so the constructor does not append it. It is linked below at the
    // wanted index, and Changed runs once, on a finished item.
    QObject* made = fItemClass->newInstance(Q_ARG(TCollection*, nullptr));
    auto* item = qobject_cast<TCollectionItem*>(made);
    // Null both when newInstance failed and when the class is no collection item; deleting a null
    // pointer is harmless.
    if (!item) {
        delete made;
        throw Exception(
            QStringLiteral("Invalid collection item class %1").arg(QLatin1String(fItemClass->className())));
    }
    item->setParent(this);
    item->fCollection = this;
    fItems.insert(fItems.begin() + index, item);
    Changed();
    return item;
}

void TCollection::Delete(int index)
{
    delete Items(index);
}

void TCollection::Clear()
{
    if (fItems.empty()) return;
    // Raised so that changes reported while the items go are held back; one Changed follows for
    // them all. An empty collection reports none.
    ++fUpdateCount;
    while (!fItems.empty()) {
        TCollectionItem* item = fItems.back();
        fItems.pop_back();
        item->fCollection = nullptr;
        delete item;
    }
    --fUpdateCount;
    Changed();
}

void TCollection::EndUpdate()
{
    // Only the outermost of nested updates reports, and an EndUpdate too many is ignored.
    if (fUpdateCount > 0 && --fUpdateCount == 0) Changed();
}

int TCollection::IndexOf(const TCollectionItem* item) const
{
    auto it = std::find(fItems.begin(), fItems.end(), item);
    return it == fItems.end() ? -1 : int(it - fItems.begin());
}

void TCollection::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
    TCollectionItem* item = fItems[size_t(from)];
    fItems.erase(fItems.begin() + from);
    // The target counts in the list without the item, so it ends exactly at to: moving 0 to 2 in A
    // B C D gives B C A D.
    fItems.insert(fItems.begin() + to, item);
    Changed();
}

void TCollection::Update()
{
    if (OnChange) OnChange();
}

void TCollection::Changed()
{
    if (fUpdateCount == 0) Update();
}
