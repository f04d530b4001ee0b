/*
 * Builds a device window whose pages depend on the model record it is given. CreateFrames skips
 * the measurement, journal and oscillogram frames whose InWindow flag is off, and InitFrames then
 * hides the tabs of frames left null. The record is held by reference and handed on to frames, so
 * it must outlive the window.
 */
#include "ufrmKV610VS6.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "uFrmPageControl.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmInfo.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610Pattern_Model.h"
#include "ufrmKV610LNb_OscilRead.h"
#include "ufrmKV610LNb_pgcLog.h"

TfrmKV610_VS6::TfrmKV610_VS6(QObject* AOwner, QObject* Info) : TfrmKV610_VS6(KV610Pattern::ModelVS6(), AOwner, Info)
{
    // Kept out of the delegated constructor, because a virtual call made while a base constructor
    // runs does not reach a derived class's override.
    AfterConstruction();
}

TfrmKV610_VS6::TfrmKV610_VS6(const TKV610PatternModel& Model, QObject* AOwner, QObject* Info)
    : TfrmDevMain(AOwner, Info), actmgr(new TActionManager(this)), fModel(Model)
{
    actmgr->SetName(QStringLiteral("actmgr"));
    setMinimumSize(600, 400);
}

TfrmKV610_VS6::~TfrmKV610_VS6()
{
    // Only the shared pointer is emptied here; the window it refers to is not deleted.
    if (QPointer<QWidget>* emul = fModel.EmulWindow) *emul = nullptr;
}

void TfrmKV610_VS6::CreateFrames()
{
    TfrmDevMain::CreateFrames();
    frmInfo = new KV610Pattern::TfrmInfo(this);
    frmConfig = new KV610Pattern::TfrmConfig(fModel, this);
    frmSettings = new KV610Pattern::TfrmSettings(fModel, this);
    if (fModel.Meas.InWindow) frmMeasurement = new KV610Pattern::TfrmMeasurement(this, &fModel);
    if (fModel.Log.InWindow) frmpgcLog = new TfrmKV610LNb_pgcLog(this, &fModel);
    if (fModel.Osc.InWindow) frmGetOscil = new TfrmKV610LNb_OscilRead(this, &fModel);
}

void TfrmKV610_VS6::InitFrames()
{
    TfrmDevMain::InitFrames();
    // The table below reads its tabs through frmMainPgc, so this test has to come first.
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
