// Controls, menus and layout of the family's utility module: finding components, controls and menu
// items, and simple arrangements of a control's children.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Classes.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "Format.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uKVControlsLib.h"

#include <QMetaObject>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace KV61 {

namespace {

bool IsOf(const QObject* Obj, const QMetaObject* AClass)
{
    return Obj && AClass && Obj->metaObject()->inherits(AClass);
}

// Visible and not client-aligned: the children the layout routines arrange.
bool Counts(const TControl* c)
{
    return c->Visible() && c->Align() != alClient;
}

std::vector<TControl*> ChildrenOf(TWinControl* Parent)
{
    return Parent ? Parent->ControlList() : std::vector<TControl*>{};
}

} // namespace

QObject* FirstCompOfClass(QObject* Owner, const QMetaObject* AClass)
{
    const TComponentBase* owner = Owner ? AsComponent(Owner) : nullptr;
    if (!owner) return nullptr;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (QObject* c = owner->Components(i); IsOf(c, AClass)) return c;
    return nullptr;
}

QObject* FirstOwnerOfClass(QObject* Component, const QMetaObject* AClass)
{
    const TComponentBase* comp = Component ? AsComponent(Component) : nullptr;
    for (QObject* owner = comp ? comp->Owner() : nullptr; owner;) {
        if (IsOf(owner, AClass)) return owner;
        const TComponentBase* base = AsComponent(owner);
        owner = base ? base->Owner() : nullptr;
    }
    return nullptr;
}

TControl* FirstChildOfClass(TWinControl* Parent, const QMetaObject* AClass)
{
    for (TControl* c : ChildrenOf(Parent))
        if (IsOf(c, AClass)) return c;
    return nullptr;
}

TControl* GetChildByIndex(TWinControl* Parent, int Index, const QMetaObject* AClass)
{
    if (!Parent || Index < 0 || Index >= Parent->ControlCount()) return nullptr;
    TControl* c = Parent->Controls(Index);
    return !AClass || IsOf(c, AClass) ? c : nullptr;
}

TControl* FindChildByName(TWinControl* Parent, const QString& Name, bool ByCaption)
{
    for (TControl* c : ChildrenOf(Parent)) {
        if (c->Name() == Name) return c;
        if (ByCaption) {
            const QVariant caption = c->property("Caption");
            if (caption.isValid() && caption.toString() == Name) return c;
        }
    }
    return nullptr;
}

TControl* FindControlByName(TWinControl* Parent, const QString& Name)
{
    TControl* found = nullptr;
    if (!Parent) return found;
    TKVControlsLib::ChildProcControl(Parent, [&](TControl* c) {
        if (c->Name().compare(Name, Qt::CaseInsensitive) == 0) found = c;
    });
    return found;
}

QString FindTextOfControlByName(TWinControl* Parent, const QString& Name, const QString& Default)
{
    TControl* c = FindControlByName(Parent, Name);
    return c ? GetTextOfControl(c) : Default;
}

int FindIndexOfComboByName(TWinControl* Parent, const QString& Name, int Default)
{
    auto* combo = qobject_cast<TCustomCombo*>(FindControlByName(Parent, Name));
    return combo ? combo->ItemIndex() : Default;
}

QString GetTextOfControl(TControl* Control)
{
    return TVclUtils::GetTextOfControl(Control);
}

TWinControl* GetGroupControlByLevel(int Level, TWinControl* Control)
{
    TWinControl* result = Control;
    TControl* current = Control;
    for (int i = 0; i < Level; ++i) {
        auto* win = qobject_cast<TWinControl*>(current);
        if (!win || win->ControlCount() == 0) break;
        current = win->Controls(0);
        if (auto* next = qobject_cast<TWinControl*>(current)) result = next;
    }
    return result;
}

QString NewInstanceName(QObject* Component, int Index, const QString& Format)
{
    const TComponentBase* comp = Component ? AsComponent(Component) : nullptr;
    const TComponentBase* owner = comp && comp->Owner() ? AsComponent(comp->Owner()) : nullptr;
    if (!owner) return QString();
    const QString base = comp->ClassName().mid(1);
    for (;; ++Index) {
        const QString name = ::Format(Format, {base, Index});
        if (!owner->FindComponent(name)) return name;
    }
}

bool EnumNestedChildren(TControl* Control, const TControlPredicate& Func)
{
    return Control && TVclUtils::EnumNestedChildren(Control, Func);
}

bool EnumNestedMenuItems(TMenuItem* Item, const TMenuItemPredicate& Func)
{
    return Item && TVclUtils::EnumNestedMenuItems(Item, Func);
}

void ProcessListWithProc(const std::function<void(TStrings*)>& Proc)
{
    TStringList list;
    Proc(&list);
}

int GetTextWidth(const QString& Text, TFont* Font)
{
    return TVclUtils::GetTextWidth(Text, Font);
}

TMenuItem* FindMenuItemByName(TMenuItem* Parent, const QString& Name, bool ByCaption)
{
    if (!Parent) return nullptr;
    for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* item = Parent->Items(i);
        if ((ByCaption ? item->Caption() : item->Name()) == Name) return item;
    }
    return nullptr;
}

void ReplaceTokensInMenu(TMenuItem* Item, const QString& Token, const QString& Value)
{
    if (!Item) return;
    auto replaceFirst = [&](TMenuItem* m) {
        QString caption = m->Caption();
        const int at = caption.indexOf(Token);
        if (at < 0 || Token.isEmpty()) return;
        m->SetCaption(caption.replace(at, Token.size(), Value));
    };
    replaceFirst(Item);
    for (int i = 0; i < Item->Count(); ++i) replaceFirst(Item->Items(i));
}

void IntProgressEvent(TProgressBar* Bar, int Value)
{
    if (!Bar) return;
    if (Value < 0)
        Bar->SetMax(-Value);
    else
        Bar->SetPosition(Value);
}

int GetTotalChildrenHeight(TWinControl* Parent, TControl* Except)
{
    // Controls here carry no margins of their own, so a child adds its height alone.
    int total = 0;
    for (TControl* c : ChildrenOf(Parent))
        if (c != Except && Counts(c)) total += c->Height();
    return total;
}

int GetAutoWidthForParent(TWinControl* Parent)
{
    int width = 0;
    for (TControl* c : ChildrenOf(Parent))
        if (c->Align() == alNone) width = std::max(width, c->Left() + c->Width());
    return width;
}

void SpreadControlsWithEqualIntervals(TWinControl* Parent, bool Horizontal, int Start)
{
    auto pos = [Horizontal](const TControl* c) { return Horizontal ? c->Left() : c->Top(); };
    auto size = [Horizontal](const TControl* c) { return Horizontal ? c->Width() : c->Height(); };
    std::vector<TControl*> placed; // sorted by position; one child per position
    int total = 0;
    for (TControl* c : ChildrenOf(Parent)) {
        if (!Counts(c)) continue;
        total += size(c);
        const auto at = std::lower_bound(placed.begin(), placed.end(), pos(c),
                                         [&](const TControl* p, int v) { return pos(p) < v; });
        if (at != placed.end() && pos(*at) == pos(c)) continue;
        placed.insert(at, c);
    }
    const int n = int(placed.size());
    if (n == 0) return;
    const int free = (Horizontal ? Parent->ClientWidth() : Parent->ClientHeight()) - total;
    int next = Start;
    int gap = 0;
    if (Start < 0 || n < 2) {
        gap = free / (n + 1);
        next = gap;
    } else {
        gap = free / (n - 1);
    }
    for (TControl* c : placed) {
        if (Horizontal)
            c->SetLeft(next);
        else
            c->SetTop(next);
        next += size(c) + gap;
    }
}

} // namespace KV61
