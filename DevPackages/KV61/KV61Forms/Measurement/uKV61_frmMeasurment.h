#pragma once

// The measurements tab of a KV61 or KV24 device window: small child windows (status, measurements,
// clock, charts) in a work area with a button per window and the "Авто." button. Only the device window
// in front drives the refresh, and only while this tab is shown; the status windows then take turns on
// the line through the model's status queue. Model packages derive their page from this one.

#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"

#include <QPointer>

class TKV61Common_Info;
class TMBLetterAutoFill;
class TStatusQueue;
class TDBMBRegsAutoFill;
class TfrmMDIWithBtn;
class Tfrm61_DBTreePage;

class TKV61_frmMeasurment : public TfrmKV61_Page, public IUpdateGroup
{
    Q_OBJECT
    Q_INTERFACES(IKV61_Pswd_interface IUpdateGroup)
public:
    explicit TKV61_frmMeasurment(QObject* AOwner = nullptr);
    ~TKV61_frmMeasurment() override;

    virtual void Init(TKV61Common_Info* Info);
    void FirstActive() override;
    void KVActive() override;
    void KVDeActive() override;
    void KVUpdate() override;

    // IUpdateGroup
    bool IsTabActive() override { return FIsTabActive; }
    // In emulation, or while the device's line is open.
    bool UpdateIsEnabled() const;
    // Asks for the next status read when this device's window is in front and its line is idle.
    void OnAutoUpdate(QObject* Sender);
    void OnAutoUpdateChange(bool Value);
    // The model's status queue moves on (nothing in the base).
    virtual void UpdateNextUpdatableObject() {}
    // The status queue the model's windows take turns in (none in the base).
    virtual TStatusQueue* StatusQueue() const { return nullptr; }
    // A status window's read was dropped by the client (a queue flush, a port closing): once the line
    // is idle the refresh goes on, while "Авто." is down and the tab shown.
    void StatusReadsDropped();
    // "frmMeasurement\ChildFormPos" of the model's storage: "<form>=left,top,right,bottom" per child.
    virtual void SaveChildFormPos();
    void LoadChildFormPos();
    void Create_MDI_Frame();
    void Free_MDI_Frame();

    TfrmMDIWithBtn* MDIWithBtn() const { return frmMDIWithBtn; }
    TKV61Common_Info* DevInfo() const { return fDevInfo.data(); }
    bool IsUpdating() const { return fIsUpdating; }

protected:
    QPointer<TKV61Common_Info> fDevInfo;
    TfrmMDIWithBtn* frmMDIWithBtn = nullptr;

private:
    void ResumeWhenIdle(int Attempts);

    bool fIsUpdating = false;
    bool FIsTabActive = false;
    bool fWasActivated = false;
};

// A child window that runs FirstActive and KVUpdate at its first show.
class TKV61_SimpleMeasForm : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_SimpleMeasForm(QObject* AOwner = nullptr);

    void KVUpdate() override { KVAutoUpdate(); }
    void KVAutoUpdate() override {}
    virtual void FirstActive() { WasActive = true; }
    bool IsWasActive() const { return WasActive; }

protected:
    void showEvent(QShowEvent* event) override;
    bool WasActive = false;
};

// A child window over a register group of the model database; a refresh reads all its registers.
class TKV61_DBSimpleMeasForm : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_DBSimpleMeasForm(QObject* AOwner = nullptr);

    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    virtual void FirstActive() { KVUpdate(); }
    // Keeps the device; the model binds DBLetter.
    virtual void Init(TKV61Common_Info* Info) { fInfo = Info; }
    bool IsWasActive() const { return WasActive; }

protected:
    void showEvent(QShowEvent* event) override;
    bool WasActive = false;
    QPointer<TKV61Common_Info> fInfo;
};

// A child window holding a database tree page.
class TKV61_DBMeasPages : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_DBMeasPages(QObject* AOwner = nullptr);

    Tfrm61_DBTreePage* frmPages;

    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    virtual void FirstActive() { KVUpdate(); }
    virtual void Init(TKV61Common_Info* Info);
    bool IsWasActive() const { return WasActive; }

protected:
    void showEvent(QShowEvent* event) override;
    bool WasActive = false;
};
