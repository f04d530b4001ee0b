/*
 * Keeps three process-wide lists that form reading and writing consult: properties handled by
 * registered code, handlers tying child objects to parents, and integer-to-identifier converters.
 * The lists start with built-in entries and grow through the Register functions; nothing is
 * removed, so pointers returned by the lookups outlive the lock. Lookups with a single winner
 * search from the newest entry back, which lets a later registration override an earlier or
 * built-in one. Each lookup takes the lock itself, and handler callbacks run only after it is
 * released.
 */
#include "ComCtrls.h"
#include "FormStreamingPrivate.h"
#include "Graphics.h"
#include "Menus.h"

#include <QMetaMethod>
#include <QMutex>
#include <QWidget>
#include <deque>
#include <utility>

namespace FormStreamingDetail {
namespace {

struct TDefinedEntry
{
    TClass cls;
    TDefinedProperty prop;
};

// Deques, so the entries handed out stay where they are when later ones are registered.
struct TRegistry
{
    std::deque<TDefinedEntry> defined;
    std::deque<TFormChildHandler> children;
    std::deque<TIntegerIdents> idents;
};

// Accepts any kind of value and does nothing with it, so a known but meaningless property reads
// without an error.
void IgnoreValue(QObject*, const TFormValue&) {}

// Searched by name without regard to case, and by number: "default_charset" gives 1, and 1 gives
// back "DEFAULT_CHARSET".
const std::pair<const char*, int> Charsets[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

// Works on the registry passed in and must not call Registry() or the public Register functions:
// it runs while Registry()'s static is still being initialised and the caller already holds the
// non-recursive lock. Order matters for the child handlers, because FindInsertHandler prefers
// later entries; specific pairs therefore follow general ones.
void RegisterBuiltIns(TRegistry& r)
{
    // Texts saved by the platform's designer carry the designer's own bookkeeping on every control;
    // it means nothing here, so it is read and dropped, and never written.
    for (const char* name : {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight", "DesignSize"})
        r.defined.push_back({&TControl::staticMetaObject, {QString::fromLatin1(name), IgnoreValue, nullptr}});

    // The unchecked casts in these callbacks rely on the lookups: Insert is reached after both
    // classes matched, Children after ParentClass matched, and ParentOf after ChildClass matched.
    r.children.push_back(
        {&TWinControl::staticMetaObject, &TControl::staticMetaObject,
         [](QObject* parent, QObject* child) {
             static_cast<TControl*>(child)->SetParent(static_cast<TWinControl*>(parent));
         },
         [](const QObject* parent) {
             std::vector<QObject*> list;
             for (TControl* c : static_cast<const TWinControl*>(parent)->ControlList())
                 list.push_back(c);
             return list;
         },
         [](const QObject* child) -> QObject* { return static_cast<const TControl*>(child)->Parent(); }});
    // A page joins its page control's pages, not just its children.
    r.children.push_back(
        {&TPageControl::staticMetaObject, &TTabSheet::staticMetaObject,
         [](QObject* parent, QObject* child) {
             // This pair supplies no Children function, so ChildrenOf passes over it and lists
             // only what other matching handlers report.
             static_cast<TTabSheet*>(child)->SetPageControl(static_cast<TPageControl*>(parent));
         },
         nullptr,
         [](const QObject* child) -> QObject* { return static_cast<const TTabSheet*>(child)->Parent(); }});
    // Shared by all three menu handlers, so ContainerOf gets the same answer from whichever it
    // asks first.
    auto menuItemParent = [](const QObject* child) -> QObject* {
        return static_cast<const TMenuItem*>(child)->Parent();
    };
    auto addMenuItem = [](TMenuItem* menu, QObject* child) {
        auto* item = static_cast<TMenuItem*>(child);
        // An item already in this menu is left alone, which keeps its position and avoids a second
        // entry when a text is read again. An item held elsewhere is removed there before it is
        // added here.
        if (item->Parent() != menu) {
            if (item->Parent()) item->Parent()->Remove(item);
            menu->Add(item);
        }
    };
    auto menuItems = [](const TMenuItem* menu) {
        std::vector<QObject*> list;
        for (int i = 0; i < menu->Count(); ++i)
            list.push_back(menu->Items(i));
        return list;
    };
    // Items of a popup or main menu hang under the menu's own Items() object, so both handlers go
    // through it. The helper lambdas are captured by copy because the stored callbacks outlive
    // this function.
    r.children.push_back({&TPopupMenu::staticMetaObject, &TMenuItem::staticMetaObject,
                          [addMenuItem](QObject* parent, QObject* child) {
                              addMenuItem(static_cast<TPopupMenu*>(parent)->Items(), child);
                          },
                          [menuItems](const QObject* parent) {
                              return menuItems(static_cast<const TPopupMenu*>(parent)->Items());
                          },
                          menuItemParent});
    r.children.push_back({&TMainMenu::staticMetaObject, &TMenuItem::staticMetaObject,
                          [addMenuItem](QObject* parent, QObject* child) {
                              addMenuItem(static_cast<TMainMenu*>(parent)->Items(), child);
                          },
                          [menuItems](const QObject* parent) {
                              return menuItems(static_cast<const TMainMenu*>(parent)->Items());
                          },
                          menuItemParent});
    r.children.push_back(
        {&TMenuItem::staticMetaObject, &TMenuItem::staticMetaObject,
         [addMenuItem](QObject* parent, QObject* child) {
             addMenuItem(static_cast<TMenuItem*>(parent), child);
         },
         [menuItems](const QObject* parent) { return menuItems(static_cast<const TMenuItem*>(parent)); },
         menuItemParent});

    // The converters write to value only on success, so a failed lookup leaves the caller's number
    // untouched.
    r.idents.push_back({QStringLiteral("Color"),
                        [](const QString& ident, qint64& value) {
                            TColor c;
                            if (!IdentToColor(ident, c)) return false;
                            value = c;
                            return true;
                        },
                        [](qint64 value) { return ColorToIdent(TColor(value)); }});
    r.idents.push_back({QStringLiteral("Cursor"),
                        [](const QString& ident, qint64& value) {
                            TCursor c;
                            if (!IdentToCursor(ident, c)) return false;
                            value = c;
                            return true;
                        },
                        [](qint64 value) { return CursorToIdent(TCursor(value)); }});
    r.idents.push_back({QStringLiteral("Charset"),
                        [](const QString& ident, qint64& value) {
                            for (const auto& [name, code] : Charsets)
                                if (ident.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                                    value = code;
                                    return true;
                                }
                            return false;
                        },
                        [](qint64 value) {
                            for (const auto& [name, code] : Charsets)
                                if (code == value) return QString::fromLatin1(name);
                            return QString();
                        }});
}

// Registration happens from static initialisers of other libraries and reading from the main
// thread; the lock keeps the lists whole.
QMutex& Lock()
{
    // Function-local, so the mutex exists as soon as the first static initialiser asks for it,
    // whatever order libraries are initialised in.
    static QMutex m;
    return m;
}

TRegistry& Registry()
{
    // Built-ins go in on the first call, ahead of any outside registration, which is why
    // registered entries can override them.
    static TRegistry r = [] {
        TRegistry init;
        RegisterBuiltIns(init);
        return init;
    }();
    return r;
}

// A class counts as inheriting from itself; a null on either side is no match.
bool Inherits(const QMetaObject* mo, TClass cls)
{
    return mo && cls && mo->inherits(cls);
}

// Gives the index of the first method declared below QWidget or QObject, whichever is nearer.
// methodCount() includes inherited methods, so if that base reports 30, indexes 0 to 29 belong to
// it and its ancestors and the search starts at 30.
int PublishedMethodOffset(const QMetaObject* mo)
{
    for (const QMetaObject* m = mo; m; m = m->superClass())
        if (m == &QWidget::staticMetaObject || m == &QObject::staticMetaObject) return m->methodCount();
    return 0;
}

} // namespace

const TDefinedProperty* FindDefinedProperty(const QMetaObject* mo, const QString& name)
{
    QMutexLocker lock(&Lock());
    const auto& list = Registry().defined;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Inherits(mo, it->cls) && it->prop.Name.compare(name, Qt::CaseInsensitive) == 0) return &it->prop;
    return nullptr;
}

// Entries come in registration order, and those without Write are left out, so read-only names
// such as "DesignSize" never reach the result.
std::vector<const TDefinedProperty*> DefinedProperties(const QMetaObject* mo)
{
    QMutexLocker lock(&Lock());
    std::vector<const TDefinedProperty*> result;
    for (const auto& e : Registry().defined)
        if (e.prop.Write && Inherits(mo, e.cls)) result.push_back(&e.prop);
    return result;
}

// Both objects must be non-null. A tab sheet going into a page control can match the general
// control pair as well as the page pair; searching backwards finds the page pair first.
const TFormChildHandler* FindInsertHandler(const QObject* parent, const QObject* child)
{
    QMutexLocker lock(&Lock());
    const auto& list = Registry().children;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->Insert && Inherits(parent->metaObject(), it->ParentClass) &&
            Inherits(child->metaObject(), it->ChildClass))
            return &*it;
    return nullptr;
}

std::vector<QObject*> ChildrenOf(const QObject* parent)
{
    // Handlers are only collected under the lock and called after it is released, since a callback
    // that used the registry would otherwise deadlock. The pointers stay valid because the deque
    // only grows at its end.
    std::vector<const TFormChildHandler*> handlers;
    {
        QMutexLocker lock(&Lock());
        for (const auto& h : Registry().children)
            if (h.Children && Inherits(parent->metaObject(), h.ParentClass)) handlers.push_back(&h);
    }
    std::vector<QObject*> result;
    // An object listed by several handlers keeps its first position: lists a, b and b, c join to
    // a, b, c.
    for (const TFormChildHandler* h : handlers)
        for (QObject* c : h->Children(parent))
            if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
    return result;
}

// Only the child's class can be tested, as the parent is what is being sought. Handlers are asked
// in registration order and the first non-null answer wins.
QObject* ContainerOf(const QObject* child)
{
    std::vector<const TFormChildHandler*> handlers;
    {
        QMutexLocker lock(&Lock());
        for (const auto& h : Registry().children)
            if (h.ParentOf && Inherits(child->metaObject(), h.ChildClass)) handlers.push_back(&h);
    }
    for (const TFormChildHandler* h : handlers)
        if (QObject* p = h->ParentOf(child)) return p;
    return nullptr;
}

// Matches on the end of the name, so "Font.Color" and "BorderColor" both reach the "Color" entry.
// Among several matching suffixes the latest registered wins, not the longest.
const TIntegerIdents* FindIntegerIdents(const QString& propName)
{
    QMutexLocker lock(&Lock());
    const auto& list = Registry().idents;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (propName.endsWith(it->NameSuffix, Qt::CaseInsensitive)) return &*it;
    return nullptr;
}

bool IsComponentClass(const QMetaObject* mo)
{
    return Inherits(mo, &TComponent::staticMetaObject) || Inherits(mo, &TControl::staticMetaObject);
}

bool IsPublishedMethod(const QObject* obj, const QString& name)
{
    if (!obj || name.isEmpty()) return false;
    const QMetaObject* mo = obj->metaObject();
    const QByteArray n = name.toLatin1();
    // Signals and constructors are skipped. Names compare without case and without parameters, so
    // any overload satisfies the test.
    for (int i = PublishedMethodOffset(mo); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if ((m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot) &&
            m.name().compare(n, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::vector<QObject*> LookupChain(const QObject* root)
{
    std::vector<QObject*> chain;
    // The limit of 64 objects, root included, ends the walk even if ownership forms a loop. A null
    // root gives an empty chain.
    for (QObject* o = const_cast<QObject*>(root); o && chain.size() < 64; o = OwnerOf(o))
        chain.push_back(o);
    return chain;
}

} // namespace FormStreamingDetail

void RegisterDefinedProperty(TClass cls, const TDefinedProperty& prop)
{
    using namespace FormStreamingDetail;
    // Incomplete registrations are dropped silently. Write may be absent, which makes a property
    // that is read but never written.
    if (!cls || prop.Name.isEmpty() || !prop.Read) return;
    QMutexLocker lock(&Lock());
    Registry().defined.push_back({cls, prop});
}

void RegisterFormChildHandler(const TFormChildHandler& handler)
{
    using namespace FormStreamingDetail;
    // Only the two classes are required; lookups test each function before using it, so a handler
    // may supply just some of them.
    if (!handler.ParentClass || !handler.ChildClass) return;
    QMutexLocker lock(&Lock());
    Registry().children.push_back(handler);
}

bool InsertFormChild(QObject* parent, QObject* child)
{
    if (!parent || !child) return false;
    const TFormChildHandler* h = FormStreamingDetail::FindInsertHandler(parent, child);
    if (!h) return false;
    // Called with the lock already released, so Insert may use the registry itself.
    h->Insert(parent, child);
    return true;
}

void RegisterIntegerIdents(const TIntegerIdents& idents)
{
    using namespace FormStreamingDetail;
    // An empty suffix would match the end of every property name and so capture them all.
    if (idents.NameSuffix.isEmpty() || !idents.ToInt) return;
    QMutexLocker lock(&Lock());
    Registry().idents.push_back(idents);
}
