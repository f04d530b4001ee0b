#pragma once

// The device passwords of the KV61 family: one object per level (1 on "SET_PSWD", 2 on "SET_PSWD_C"),
// and the family's base page frame, which names the level that guards a page.

#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "uFrmPage.h"
#include "uKVPassword.h"

class QObject;
class TKV61Common_Info;

// A level's password. The dialog of each level carries its own caption (language section
// "PasswordForm", key the level). Like the framework's password, a convenience against accidental
// changes, not a security boundary.
class TKV61_Password : public TKVPassword
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_Password(QObject* AOwner = nullptr);

    int PasswordKey = 0;

    // The first entry of a registered page: the dialog at the first call, later only for a page without
    // access.
    void First_Pass_Enter(TfrmPage* Page);
    // The same entry once the first has happened, while there is no access.
    void Second_Pass_Enter(TfrmPage* Page);
    // Withdraws the access, locking the registered pages (the change event fires when it had been
    // granted), and forgets the pages.
    void ResetAccess();
    // The level's caption on the dialog Form, when the language table has one.
    void SetFormCaption(QObject* Form);

protected:
    TNotifyEvent GetUpdateEvent() override;
};

// The family's page frame: no password unless a model's page answers a level.
class TfrmKV61_Page : public TfrmPage, public IKV61_Pswd_interface
{
    Q_OBJECT
    Q_INTERFACES(IKV61_Pswd_interface)
public:
    Q_INVOKABLE explicit TfrmKV61_Page(QObject* AOwner = nullptr);
    int GetKVPasswordKey() override { return 0; }
};

// The password that guards Page on the device of Info: the page's level becomes the device object's
// KVPasswordKey and that level's password is answered; nullptr for a page without a level (0), an
// unknown level or a page that names none.
TKV61_Password* GetPagePassword(QObject* Page, TKV61Common_Info* Info);
