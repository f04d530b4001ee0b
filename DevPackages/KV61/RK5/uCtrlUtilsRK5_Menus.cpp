// The menu item with which an engineer gives an emulated relay another type code.

#include "uCtrlUtilsRK5.h"

#include "Menus.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uLanguage.h"

#include <QPointer>
#include <QVariant>

namespace {

// The device object rides on the item as a guarded pointer: a click after the object went finds none.
constexpr const char* cSpecInfoProperty = "KV61RK5SpecInfo";

// The window's texts are kept under its class name, without the namespace a sister model's class has.
QString WindowForm(const QObject* Window)
{
    // A menu outside a device window takes this package's window texts.
    if (!Window || !Window->isWidgetType()) return QStringLiteral("TfrmKV61RK5");
    const QString name = QString::fromLatin1(Window->metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

QString ItemCaption(const QObject* Window, const QString& Name, const QString& Caption)
{
    QString text;
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang)
        text = KV61RK5_ModBusMap->Lang->LangReadStr(QString(), WindowForm(Window), Name, QStringLiteral("Caption"),
                                                    QString());
    return text.isEmpty() ? Caption : text;
}

} // namespace

namespace KV61RK5 {

TMenuItem* CreateMenuForSpecValueAssignment(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                            TKV61RK5_Info* Info, const TNotifyEvent& OnClick)
{
    if (!Parent) return nullptr;
    auto* item = new TMenuItem(Parent->Owner());
    Parent->Add(item);
    item->SetName(Name);
    item->SetCaption(ItemCaption(Parent->Owner(), Name, Caption));
    item->setProperty(cSpecInfoProperty, QVariant::fromValue(QPointer<QObject>(Info)));
    if (OnClick.Assigned())
        item->SetOnClick(OnClick);
    else
        item->SetOnClick(TNotifyEvent([](QObject* Sender) { AssignSpecValueFunc(Sender); }));
    return item;
}

bool AssignSpecValueFunc(QObject* Sender)
{
    if (!Sender) return false;
    auto* info = qobject_cast<TKV61RK5_Info*>(Sender->property(cSpecInfoProperty).value<QPointer<QObject>>().data());
    if (!info) return false;
    QString code = info->Spec();
    if (KV61::ShowCustomInputQueryDlg(QStringLiteral("AssignSpecValue"), code) <= 0) return false;
    info->SetVirtualSpec(code);
    return true;
}

void AssignSpecValue(QObject* Sender)
{
    AssignSpecValueFunc(Sender);
}

} // namespace KV61RK5
