// Menu items of the device windows and the dialogs whose texts come from the language tables.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Classes.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KeyState.h"
#include "Menus.h"
#include "ObjectHandles.h"
#include "TDialogUtils.h"
#include "TVclUtils.h"
#include "uKVLib.h"

#include <QPointer>

namespace KV61 {

namespace {

QString LangText(const QString& Key)
{
    return KVLib ? KVLib->LangStrFunc(Key) : QString();
}

TStrStrFunc LangFunc()
{
    return [](const QString& Key) { return LangText(Key); };
}

QObject* OwnerOf(QObject* Obj)
{
    const TComponentBase* comp = Obj ? AsComponent(Obj) : nullptr;
    return comp ? comp->Owner() : nullptr;
}

TNotifyEvent BoundTo(const TMethod& Event, QObject* Object)
{
    TNotifyEvent bound;
    if (!Event.Assigned()) return bound;
    bound.Code = Event.Code;
    bound.Data = Object;
    return bound;
}

TMenuItem* NewItem(TMenuItem* Parent, const QString& Name, const QString& Caption)
{
    auto* item = new TMenuItem(OwnerOf(Parent));
    item->SetName(Name);
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
}

} // namespace

TMenuItem* CopyCustomMenuItem(TMenuItem* Source, TMenuItem* Dest, const QString& Name, const QString& NewName,
                              const QString& Caption)
{
    TMenuItem* from = FindMenuItemByName(Source, Name, false);
    if (!from || !Dest || !from->OnClick().Assigned()) return nullptr;
    TMenuItem* item = NewItem(Dest, NewName, Caption.isEmpty() ? from->Caption() : Caption);
    item->SetOnClick(BoundTo(from->OnClick(), OwnerOf(Source)));
    return item;
}

TMenuItem* CreateCustomMenuItem(TMenuItem* Parent, const QString& Name, const QString& Caption, bool AutoCheck,
                                const TNotifyEvent& Event)
{
    if (!Parent) return nullptr;
    TMenuItem* item = FindMenuItemByName(Parent, Name, false);
    if (!item) item = NewItem(Parent, Name, Caption);
    item->SetCaption(Caption);
    item->SetAutoCheck(AutoCheck);
    item->SetOnClick(BoundTo(Event, OwnerOf(Parent)));
    return item;
}

TMenuItem* CreateMenuForSpecValueAssignment(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                            TKV61Common_Info* Info, const TNotifyEvent& Event)
{
    if (!Parent) return nullptr;
    TMenuItem* item = NewItem(Parent, Name, Caption);
    // The device is kept as its object handle: a freed device then answers no object.
    item->SetTag(ObjectHandle(Info));
    if (Event.Assigned())
        item->SetOnClick(Event);
    else
        item->SetOnClick(TNotifyEvent([](QObject* Sender) { AssignSpecValueFunc(Sender); }));
    return item;
}

int AssignSpecValueFunc(QObject* Sender)
{
    const TComponentBase* sender = Sender ? AsComponent(Sender) : nullptr;
    const auto handle = sender ? static_cast<TObjectHandle>(sender->Tag()) : TObjectHandle(0);
    auto* info = qobject_cast<TKV61Common_Info*>(ObjectFromHandle(handle));
    if (!info) return -2;
    QString spec = info->Spec();
    const int answer = ShowCustomInputQueryDlg(QStringLiteral("AssignSpecValue"), spec);
    if (answer > 0) {
        info->WriteLastVirtualSpec();
        info->SetVirtualSpec(spec);
    }
    return answer;
}

bool InvokePopupMenu(TControl* Control, TPopupMenu* Menu, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y, bool UseCtrlKey)
{
    return TVclUtils::InvokePopupMenu(Control, Menu, Button, Shift, X, Y, UseCtrlKey);
}

bool Ctrl_Is_Down()
{
    return KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
}

bool Shift_Is_Down()
{
    return KeyState::HeldModifiers().testFlag(Qt::ShiftModifier);
}

void ShowCustomMessageDlg(const QString& Key, const QString& Arg, int Flags)
{
    const QStringList parts = LangText(Key).split(u'|');
    if (parts.size() != 2) return;
    QString text = parts[1];
    if (const int at = text.indexOf(QStringLiteral("\\n")); at >= 0) text.replace(at, 2, QStringLiteral("\n"));
    if (!Arg.isEmpty() && text.contains(QStringLiteral("%s"))) text = ::Format(text, {Arg});
    TVclUtils::ShowCustomTypeDialog(parts[0], text, Flags);
}

void ShowLangErrorDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                         const std::vector<TVarRec>& Args)
{
    if (!KVLib) return;
    TVclUtils::ShowErrorDialog(KVLib->LangStrFunc(Section, CaptionKey),
                               KVLib->FormatLangStrFunc(Section, TextKey, Args));
}

void ShowLangCustomDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                          const std::vector<TVarRec>& Args, int Flags)
{
    if (!KVLib) return;
    TVclUtils::ShowCustomTypeDialog(KVLib->LangStrFunc(Section, CaptionKey),
                                    KVLib->FormatLangStrFunc(Section, TextKey, Args), Flags);
}

int ShowCustomInputQueryDlg(const QString& Key, QString& Value)
{
    return TDialogUtils::CustomInputQuery(Key, LangFunc(), Value);
}

int ShowCustomLangDlg(const QString& Key, TCustomDialogType DlgType)
{
    return TDialogUtils::ShowCustomLangDialog(Key, LangFunc(), DlgType);
}

int ShowCustomInfoDialogFast(const QString& Caption, const QString& Text, TCustomDialogType DlgType)
{
    return TDialogUtils::ShowCustomInfoDialog(Caption, Text, DlgType);
}

} // namespace KV61
