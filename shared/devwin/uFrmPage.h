#pragma once

#include "Forms.h"
#include "uBasicLib.h"

#include <QPointer>

class TButton;
class TDBMBRegsAutoFill;
class TFDConnection;
class TMBClient;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;
class Tdm;

// The base of every page of a device window. The window and its page controls drive pages only through
// the virtual operations below; IKVFrame and IKVActive hand on to them, so descendants override only
// these.
class TfrmPage : public TFrame, public IKVFrame, public IKVActive
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame IKVActive)
public:
    Q_INVOKABLE explicit TfrmPage(QObject* AOwner = nullptr);

    Tdm* DM() const { return fDM; }
    virtual void SetDM(Tdm* Value) { fDM = Value; }
    int PageIndex() const { return fPageIndex; }
    virtual void SetPageIndex(int Value) { fPageIndex = Value; }
    bool IsFirstActive() const { return fIsFirstActive; }
    bool Access() const { return fAccess; }

    virtual void FirstActive() {}
    void KVUpdate() override {}
    void KVAccess(bool Value) override { fAccess = Value; }
    bool IsChange() override { return false; }
    void SaveChange() override {}
    // The first call runs FirstActive and applies the page's access to every control in it.
    void KVActive() override;
    void KVDeActive() override {}

private:
    Tdm* fDM = nullptr; // not owned
    int fPageIndex = -1;
    bool fIsFirstActive = true;
    bool fAccess = false;
};

// A panel page with a save button that is enabled exactly while a control holds a value to save.
class TPnlFrame : public TfrmPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPnlFrame(QObject* AOwner = nullptr);

    TPanel* pnlMain;
    TPanel* pnlBtn;
    TButton* btnSave;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    virtual void InitFrame(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);

    void KVActive() override;
    void KVUpdate() override;
    bool IsChange() override;
    void SaveChange() override;

    // Hand this to the controls as their change event.
    TNotifyEvent ControlChangeEvent();
    // Centres pnlMain when it is narrower than the frame and the save button in its strip.
    void Recenter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateSaveButton();
};
