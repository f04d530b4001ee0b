/*
 * Guards the family's settings pages with one password object per level, built on TKVPassword.
 * GetPagePassword asks a page for its level and gets the matching object from the device info, and
 * the page is then entered through that object.
 */
#include "KV61/KV61Forms/Units/uKV61_Password.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "uKVLib.h"
#include "uPropUtils.h"

#include <QVariant>

TKV61_Password::TKV61_Password(QObject* AOwner) : TKVPassword(AOwner) {}

void TKV61_Password::First_Pass_Enter(TfrmPage* Page)
{
    FirstPassEnter(Page);
}

void TKV61_Password::Second_Pass_Enter(TfrmPage* Page)
{
    // Does nothing before the first entry has happened, nor once access is granted.
    if (IsFirst() || Access()) return;
    FirstPassEnter(Page);
}

void TKV61_Password::ResetAccess()
{
    // Access first, while the pages are still known, so that they are locked again.
    SetAccess(false);
    ClearPages();
}

void TKV61_Password::SetFormCaption(QObject* Form)
{
    if (!Form || !KVLib) return;
    const QString caption = KVLib->LangStrFunc(QStringLiteral("PasswordForm"), QString::number(PasswordKey));
    if (caption.isEmpty()) return;
    QVariant value(caption);
    PPropInfo info{};
    GetSetPropValue(Form, QStringLiteral("Caption"), value, info, voSet);
}

TNotifyEvent TKV61_Password::GetUpdateEvent()
{
    return TNotifyEvent(this, &TKV61_Password::SetFormCaption);
}

TfrmKV61_Page::TfrmKV61_Page(QObject* AOwner) : TfrmPage(AOwner) {}

TKV61_Password* GetPagePassword(QObject* Page, TKV61Common_Info* Info)
{
    auto* page = qobject_cast<IKV61_Pswd_interface*>(Page);
    if (!page || !Info) return nullptr;
    // GetKVPassword takes no argument, so the level reaches it through this field and must be
    // stored first. Info keeps the new level afterwards.
    Info->KVPasswordKey = page->GetKVPasswordKey();
    return Info->GetKVPassword();
}
