#pragma once

// The protection settings window of a KV610-pattern device: the setting-group strip on top, the list of
// protection functions on the left and the page of the selected function beside it. A package derives
// its own window, answers its number of setting groups and adds one settings channel per function.

#include "uFrmPage.h"
#include "TMBClient.h"
#include "uKV610_FormStorage.h"

#include <QPointer>

class TKV610_RootInfo;
class TKV_ModBusMap;
class TfrmLstPage;
class TfrmSettingsGroupBtn;

class TfrmDevSettings : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmDevSettings(QObject* AOwner = nullptr);
    ~TfrmDevSettings() override;

    TMBClient* MBClient() const { return fMBClient; }
    TfrmLstPage* frmLstPage = nullptr;
    TfrmSettingsGroupBtn* GroupBtn;
    TKV610_FormStorage FrmStoreg;

    // The base has none (-1): a package must answer 2, 4 or 16.
    virtual int GetGroupCount() { return -1; }
    // Raises "GroupCount < 0" for a negative count; the window then has no list.
    virtual void Init(TMBClient* MBClient, TKV_ModBusMap* Storage, int GroupCount);
    virtual void Init(TKV610_RootInfo* Info);
    // A package adds one settings channel per protection function to frmLstPage.
    virtual void CreatelstPages() {}

    void SetPageIndex(int Value) override;
    void KVUpdate() override;
    bool IsChange() override;
    void SaveChange() override;
    void KVActive() override;
    void KVDeActive() override;

    // The settings store's name of this window.
    QString FormName() const;

protected:
    QPointer<TKV610_RootInfo> fDevInfo;

private:
    QPointer<TMBClient> fMBClient;
};
