#include "ufrmKV610VS6.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "uFrmPageControl.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmInfo.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610Pattern_Model.h"

TfrmKV610_VS6::TfrmKV610_VS6(QObject* AOwner, QObject* Info)
    : TfrmDevMain(AOwner, Info), actmgr(new TActionManager(this))
{
    actmgr->SetName(QStringLiteral("actmgr"));
    setMinimumSize(600, 400);
    AfterConstruction();
}

TfrmKV610_VS6::~TfrmKV610_VS6()
{
    if (QPointer<QWidget>* emul = KV610Pattern::ModelVS6().EmulWindow) *emul = nullptr;
}

void TfrmKV610_VS6::CreateFrames()
{
    TfrmDevMain::CreateFrames();
    frmInfo = new KV610Pattern::TfrmInfo(this);
    frmConfig = new KV610Pattern::TfrmConfig(KV610Pattern::ModelVS6(), this);
    frmSettings = new KV610Pattern::TfrmSettings(KV610Pattern::ModelVS6(), this);
    frmMeasurement = new KV610Pattern::TfrmMeasurement(this, &KV610Pattern::ModelVS6());
}

void TfrmKV610_VS6::InitFrames()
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
