#pragma once

// The device window of the KV610-VS6 relays: the family window with the model's information page; the
// settings, configuration, measurement, journal and oscillogram pages join it as they are built.

#include "KV610/KV610Forms/ufrmDevMain.h"

class TActionManager;

class TfrmKV610_VS6 : public TfrmDevMain
{
    Q_OBJECT
public:
    TfrmKV610_VS6(QObject* AOwner, QObject* Info);
    // Clears the model's emulation window, whichever window of the model goes.
    ~TfrmKV610_VS6() override;

    TActionManager* actmgr;
    TfrmDevInfo* frmDevInfo() const { return frmInfo; }

protected:
    TActionManager* GetActionManager() override { return actmgr; }
    void CreateFrames() override;
    // The tabs of the pages not built yet are hidden; the information page is shown.
    void InitFrames() override;
};
