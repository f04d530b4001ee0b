#pragma once

// The device window of the KV610-W4 and KV610-W5 relays: the family window with the model's information
// page, configuration and settings windows, measurement page, journals and oscillograms.
// One class over the model's record; W5 is the same window under its own class name. A model whose
// record gives no configuration frames, or no measurement, journal or oscillogram page, goes without them.

#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uKV610Pattern_Model.h"

class TActionManager;
struct TKV610PatternModel;

namespace KV610Pattern {
class TfrmConfig;
}

class TfrmKV610W4 : public TfrmDevMain
{
    Q_OBJECT
public:
    TfrmKV610W4(QObject* AOwner, QObject* Info) : TfrmKV610W4(KV610Pattern::ModelW4(), AOwner, Info) {}
    // Clears the model's emulation window, whichever window of the model goes.
    ~TfrmKV610W4() override;

    TActionManager* actmgr;
    TfrmDevInfo* frmDevInfo() const { return frmInfo; }
    KV610Pattern::TfrmConfig* frmModelConfig() const;
    const TKV610PatternModel& Model() const { return fModel; }

protected:
    TfrmKV610W4(const TKV610PatternModel& Model, QObject* AOwner, QObject* Info);
    TActionManager* GetActionManager() override { return actmgr; }
    // Creates the pages the model's record gives.
    void CreateFrames() override;
    // Hides the tab of every page not created, so that no tab shows its title alone; the information
    // page is shown.
    void InitFrames() override;

private:
    const TKV610PatternModel& fModel;
};

class TfrmKV610W5 : public TfrmKV610W4
{
    Q_OBJECT
public:
    TfrmKV610W5(QObject* AOwner, QObject* Info) : TfrmKV610W4(KV610Pattern::ModelW5(), AOwner, Info) {}
};
