/*
 * Builds a device window in which the model record decides whether the configuration, measurement,
 * journal and oscillogram frames exist. CreateFrames leaves the pointer of a skipped frame null,
 * and InitFrames reads those pointers to hide tabs, so it has to run afterwards. The constructor
 * calls AfterConstruction itself, so a subclass only has to pass its record.
 */
#include "ufrmKV610W4.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "uFrmPageControl.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_frmInfo.h"
#include "uKV610LNb_frmMeasurement.h"
#include "ufrmKV610LNb_OscilRead.h"
#include "ufrmKV610LNb_pgcLog.h"

TfrmKV610W4::TfrmKV610W4(const TKV610PatternModel& Model, QObject* AOwner, QObject* Info)
    : TfrmDevMain(AOwner, Info), actmgr(new TActionManager(this)), fModel(Model)
{
    actmgr->SetName(QStringLiteral("actmgr"));
    setMinimumSize(600, 400);
    // Runs before any subclass constructor body, so a CreateFrames or InitFrames overridden in a
    // subclass would not be reached from here.
    AfterConstruction();
}

TfrmKV610W4::~TfrmKV610W4()
{
    if (QPointer<QWidget>* emul = fModel.EmulWindow) *emul = nullptr;
}

void TfrmKV610W4::CreateFrames()
{
    TfrmDevMain::CreateFrames();
    frmInfo = new KV610Pattern::TfrmInfo(this);
    // An empty ConfigFrames leaves frmConfig null, which hides tsConfig in InitFrames and makes
    // frmModelConfig return null.
    if (!fModel.ConfigFrames.empty()) frmConfig = new KV610Pattern::TfrmConfig(fModel, this);
    frmSettings = new KV610Pattern::TfrmSettings(fModel, this);
    if (fModel.Meas.InWindow) frmMeasurement = new KV610Pattern::TfrmMeasurement(this, &fModel);
    if (fModel.Log.InWindow) frmpgcLog = new TfrmKV610LNb_pgcLog(this, &fModel);
    if (fModel.Osc.InWindow) frmGetOscil = new TfrmKV610LNb_OscilRead(this, &fModel);
}

void TfrmKV610W4::InitFrames()
{
    TfrmDevMain::InitFrames();
    if (!frmMainPgc) return;
    const std::pair<bool, TTabSheet*> pages[] = {
        {frmConfig != nullptr, frmMainPgc->tsConfig},
        {frmSettings != nullptr, frmMainPgc->tsSetting},
        {frmMeasurement != nullptr, frmMainPgc->tsMeasurements},
        {frmpgcLog != nullptr, frmMainPgc->tsLog},
        {frmGetOscil != nullptr, frmMainPgc->tsOscil},
    };
    for (const auto& [built, tab] : pages)
        if (!built && tab) tab->SetTabVisible(false);
    frmMainPgc->pgc->SetActivePage(frmMainPgc->tsInfo);
}

KV610Pattern::TfrmConfig* TfrmKV610W4::frmModelConfig() const
{
    return qobject_cast<KV610Pattern::TfrmConfig*>(frmConfig);
}
