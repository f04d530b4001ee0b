#pragma once

// The settings tab of the KV61-RK5 device window: one tab per setting group, each holding the page
// control of that group's stages. The window reopens on the group last shown.

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61RK5_Info;
class TKV_ModBusMap;
class TTabSheet;
class TfrmSubSettingsRK5Ust;

class TfrmSettingsRK5 : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsRK5(QObject* AOwner = nullptr);
    // The group shown goes into the placement storage.
    ~TfrmSettingsRK5() override;

    TTabSheet* tsSettings1Ust;
    TTabSheet* tsSettings2Ust;
    TfrmSubSettingsRK5Ust* frmSettings1Ust = nullptr; // owned as a component, from the first activation
    TfrmSubSettingsRK5Ust* frmSettings2Ust = nullptr;
    TKV61RK5_Info* fInfoRK5 = nullptr; // not owned

    void Init(TKV61RK5_Info* Info) { fInfoRK5 = Info; }
    // Where the window keeps the group last shown (the model's settings store); the device window sets it.
    void SetPlacementStorage(TKV_ModBusMap* Storage) { fStorage = Storage; }
    // The access flag goes down to every page and register control below the window.
    void KVAccess(bool Value) override;
    // Makes the page controls of the two groups, each placed and given the device object.
    void FirstActive() override;

protected:
    // Makes the page control of setting group 1 or 2, owned by this control; a sister model gives its own.
    virtual TfrmSubSettingsRK5Ust* CreateGroup(int Group);

private:
    // Reopens on the stored group, then activates and reads the page on it.
    void LoadWindow();

    bool fApplyingAccess = false;
    QPointer<TKV_ModBusMap> fStorage;
};
