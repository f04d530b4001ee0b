#pragma once

#include "Classes.h"
#include "Events.h"
#include "Forms.h"
#include "MBSensitiveReads.h"
#include "TObject.h"

#include <QList>
#include <QPointer>
#include <functional>

class TButton;
class TEdit;
class TFDConnection;
class TGroupBox;
class TLabel;
class TMBClient;
class TMBLetter;
class TMBTypeInfo;
class TPanel;
class Tdm;
class TfrmPage;

// A minimal base for access objects: access state, password entry and a change event.
class TPasswordRoot : public TObject
{
public:
    std::function<void()> OnAfterPasswordChange;

    bool Access() { return GetAccess(); }
    void SetAccessValue(bool Value) { SetAccess(Value); }
    // Without access asks for the password; answers what was entered, or True when access was given.
    bool CheckAccess();

    virtual bool GetAccess() { return true; }
    virtual void SetAccess(bool)
    {
        if (OnAfterPasswordChange) OnAfterPasswordChange();
    }
    virtual bool EnterPassword() { return false; }
};

// The four-digit password dialog. "Да" closes it only with the right password; a wrong one shows the
// error text and empties the edit.
class TfrmPassword : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPassword(QObject* AOwner = nullptr);

    TGroupBox* gbxPassword;
    TEdit* edtPassword;
    TLabel* lblStatus;
    TPanel* pnlBtn;
    TButton* btnOk;
    TButton* btnCancel;

    QString Password() const { return fPassword; }
    // Also limits the edit to the password's length.
    void SetPassword(const QString& Value);
    QString PasEnterErrorString;
    TNotifyEvent UpdateEvent;
    void Init(bool* PResult) { fResult = PResult; }
    bool CheckPassword();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OkClick();

    QString fPassword;
    bool* fResult = nullptr;
    bool fUpdateCalled = false;
};

// Reads the device's password register, asks the engineer for it and grants edit access to the pages
// registered with it. A convenience that keeps settings from being changed by accident, not a security
// boundary: the password travels in the clear on the line and the check happens on this computer.
class TKVPassword : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVPassword(QObject* AOwner = nullptr);
    ~TKVPassword() override;

    Tdm* DM() const { return fDM; }
    bool IsFirst() const { return fIsFirst; }
    bool Access() const { return fAccess; }
    void SetAccess(bool Value);

    TNotifyEvent OnPasswordUpdate;
    TNotifyEvent OnPasswordChange;

    void Init(const QString& PassRegName, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // Re-reads the register; AfterUpdate runs once the read has completed normally.
    void UpdatePassword(const std::function<void()>& AfterUpdate);
    // False without a password read; raises "Read password error" for one that is not four digits.
    bool EnterPassword();
    bool CheckAccess();
    void AddPage(TfrmPage* Page);
    int PageIndex(TfrmPage* Page) const;
    int PageCount() const { return int(fPages.size()); }
    void SetAccessAllPages(bool Value);
    void UpdatePageAccessInList() { SetAccessAllPages(fAccess); }
    void ShowEnterPasswordForm();
    // Answers the access at the call; the entry follows the read.
    bool EnterAndCheckPassword(const std::function<void(TKVPassword*)>& AfterEnterProc);
    void FirstPassEnter(TfrmPage* Page);

    // Whether a password has been read (its text is never handed out).
    bool HasPassword() const { return !fPassword.isEmpty(); }

protected:
    virtual TNotifyEvent GetUpdateEvent() { return TNotifyEvent(); }
    // Forgets the registered pages.
    void ClearPages() { fPages.clear(); }

private:
    void ReadDone(TMBLetter* Sender);
    // The step after a read; a request that came while it ran (its dialog open) runs after it.
    void RunStep();

    Tdm* fDM;
    bool fIsFirst = true;
    bool fAccess = false;
    QString fPassword;
    std::function<void()> fAfterUpdate;
    bool fStepQueued = false; // a read is done and its step waits in the event loop or runs
    QList<QPointer<TfrmPage>> fPages;
    bool fSensitiveEntered = false;
    TMBSensitiveRead fSensitive;
};
