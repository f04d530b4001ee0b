#include "KV61RT/Lib/Procs.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "Menus.h"
#include "TKeybdUtils.h"
#include "TVclUtils.h"
#include "TWinUtils.h"
#include "TreeView.h"
#include "uPropUtils.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace KV61RT {

namespace Procs_Controls_impl {

QString ClassNameOf(const QObject* Obj)
{
    if (const auto* c = dynamic_cast<const TComponentBase*>(Obj)) return c->ClassName();
    return QString::fromLatin1(Obj->metaObject()->className());
}

// 1-based place of the item in its menu, 0 without one: what a control remembers of its choice.
std::intptr_t MenuItemTag(TMenuItem* Item)
{
    TMenuItem* menu = Item->Parent();
    for (int i = 0; menu && i < menu->Count(); ++i)
        if (menu->Items(i) == Item) return i + 1;
    return 0;
}

} // namespace Procs_Controls_impl

bool EnumNestedControlsWithFunc(TControl* Control, const TControlFunc& Func)
{
    return TVclUtils::EnumNestedControlsWithFunc(Control, Func);
}

TControl* FindControlByClass(TControl* Parent, const QMetaObject* Class)
{
    return TVclUtils::FindControlByClass(Parent, Class);
}

TControl* FindControlByClassName(TControl* Parent, const QString& ClassName)
{
    const TClass cls = GetClass(ClassName);
    return cls ? TVclUtils::FindControlByClass(Parent, cls) : nullptr;
}

TControl* FindControlByName(TControl* Parent, const QString& Name)
{
    return TVclUtils::FindControlByName(Parent, Name);
}

TControl* FirstChildOfClass(TWinControl* Parent, const QMetaObject* Class)
{
    return TVclUtils::FirstChildOfClass(Parent, Class);
}

TControl* FirstChildOfName(TWinControl* Parent, const QString& Name)
{
    return TVclUtils::FirstChildOfName(Parent, Name);
}

TControl* GetChildByIndex(TWinControl* Parent, int Index)
{
    if (!Parent || Index < 0 || Index >= Parent->ControlCount()) return nullptr;
    return Parent->Controls(Index);
}

namespace Procs_Controls_impl {

bool Supports(const QObject* Obj, const QByteArray& IID)
{
    return Obj && const_cast<QObject*>(Obj)->qt_metacast(IID.constData()) != nullptr;
}

} // namespace Procs_Controls_impl

TControl* FindControlByInterface(TControl* Parent, const QByteArray& IID)
{
    TControl* found = nullptr;
    EnumNestedControlsWithFunc(Parent, [&](TControl* c) {
        if (Procs_Controls_impl::Supports(c, IID)) found = c;
        return found != nullptr;
    });
    return found;
}

TControl* FindParentByInterface(TControl* Control, const QByteArray& IID)
{
    for (TControl* c = Control; c; c = c->Parent())
        if (Procs_Controls_impl::Supports(c, IID)) return c;
    return nullptr;
}

TControl* FirstChildOfInterface(TWinControl* Parent, const QByteArray& IID)
{
    for (int i = 0; Parent && i < Parent->ControlCount(); ++i)
        if (Procs_Controls_impl::Supports(Parent->Controls(i), IID)) return Parent->Controls(i);
    return nullptr;
}

QObject* GetFirstInterface(TWinControl* Parent, const QByteArray& IID)
{
    return FirstChildOfInterface(Parent, IID);
}

TWinControl* FirstParentOfClass(TControl* Control, const QList<const QMetaObject*>& Classes, QObject* Owner)
{
    return TVclUtils::FirstParentOfClass(Control, Classes, Owner);
}

QString GetNameAndClassStr(const QObject* Component, bool OneLine)
{
    if (!Component) return QStringLiteral("Component is NIL");
    const QString name = Component->objectName();
    const QString cls = Procs_Controls_impl::ClassNameOf(Component);
    return OneLine ? QStringLiteral("%1: %2").arg(name, cls)
                   : QStringLiteral("Name: %1\nType: %2").arg(name, cls);
}

QString GetControlSizeStr(TControl* Control, bool OneLine)
{
    if (!Control) return QStringLiteral("Control is NIL");
    const int w = Control->Width(), h = Control->Height();
    const int cw = Control->ClientWidth(), ch = Control->ClientRect().height();
    if (OneLine) return QStringLiteral("Size: %1x%2 (%3x%4)").arg(w).arg(h).arg(cw).arg(ch);
    return QStringLiteral("Width: %1\nHeight: %2\nCWidth: %3\nCHeight: %4").arg(w).arg(h).arg(cw).arg(ch);
}

QString GetControlText(TControl* Control)
{
    return TVclUtils::GetControlText(Control);
}

int SetPropValueForAllControls(TControl* Parent, const QString& PropName, const QVariant& Value,
                               bool DetectVarType, int VarTypeHint)
{
    int count = 0;
    const QByteArray name = PropName.toLatin1();
    EnumNestedControlsWithFunc(Parent, [&](TControl* c) {
        // Only published properties: the name comes from stored text.
        if (c->metaObject()->indexOfProperty(name.constData()) >= 0 &&
            SetObjPropValue(c, PropName, Value, DetectVarType, VarTypeHint))
            ++count;
        return false;
    });
    return count;
}

void IntProgressEvent(int Value, TProgressBar* Bar)
{
    TVclUtils::IntProgressEvent(Value, Bar);
}

bool Ctrl_Is_Down()
{
    return TKeybdUtils::Ctrl_Is_Down();
}

bool Shift_Is_Down()
{
    return TKeybdUtils::Shift_Is_Down();
}

int IndexOfCheckedItem(TMenuItem* Menu)
{
    if (!Menu) return -1;
    for (int i = 0; i < Menu->Count(); ++i)
        if (Menu->Items(i)->Checked()) return i;
    return -1;
}

bool ExecuteMenuItem(TMenuItem* Item)
{
    if (!Item || !Item->OnClick().Assigned()) return false;
    Item->Click();
    return true;
}

void ApplyMenuItemInfo(TMenuItem* Item, TControl* Control)
{
    if (!Item || !Control) return;
    Control->SetTag(Procs_Controls_impl::MenuItemTag(Item));
    Control->SetHint(Item->Caption());
    Item->SetChecked(true);
}

bool ExecuteCheckedMenuItem(TMenuItem* Menu, TControl* Control, bool Execute)
{
    if (!Menu) return false;
    int index = -1;
    // The control remembers the chosen item by its index among the menu's items.
    if (Control && Control->Tag() > 0 && Control->Tag() <= Menu->Count()) index = int(Control->Tag()) - 1;
    if (index < 0) index = IndexOfCheckedItem(Menu);
    if (index < 0) return false;
    TMenuItem* item = Menu->Items(index);
    ApplyMenuItemInfo(item, Control);
    return Execute && ExecuteMenuItem(item);
}

TStringDynArray GetParentIndexStringArray(TTreeNode* Node, bool WithText, bool TopAsN)
{
    TStringDynArray path;
    for (TTreeNode* n = Node; n; n = n->Parent()) {
        QString index = (TopAsN && !n->Parent()) ? QStringLiteral("$N") : QString::number(n->Index());
        if (WithText) index = QStringLiteral("%1(%2)").arg(index, n->Text());
        path.prepend(index);
    }
    return path;
}

TTreeNode* FirstLevelParent(TTreeNode* Node)
{
    while (Node && Node->Parent())
        Node = Node->Parent();
    return Node;
}

void ExecuteProcInThread(std::function<void()> Proc, unsigned DelayMs)
{
    TWinUtils::ExecuteProcInThread(std::move(Proc), DelayMs);
}

void ExecuteEventInThread(const std::function<void(QObject*)>& Event, QObject* Sender)
{
    if (!Event) return;
    ExecuteProcInThread([Event, Sender] { Event(Sender); }, 0);
}

void CloseHandleInThread(QObject* Window, unsigned DelayMs)
{
    auto* widget = qobject_cast<QWidget*>(Window);
    if (!widget || !QCoreApplication::instance()) return;
    // A timer on the main thread, and the window guarded: one freed meanwhile is not touched.
    QTimer::singleShot(std::chrono::milliseconds(DelayMs), QCoreApplication::instance(),
                       [window = QPointer<QWidget>(widget)] {
                           Guarded([&] {
                               if (!window) return;
                               if (auto* form = qobject_cast<TForm*>(window.data()))
                                   form->Close();
                               else
                                   window->close();
                           });
                       });
}

} // namespace KV61RT
