/*
 * Builds the LNb device window: its action manager, its size and the six pages that CreateFrames
 * adds to the base window's frames.
 */
#include "ufrmKV610LNb.h"

#include "ActnList.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_frmInfo.h"
#include "ufrmKV610LNb_OscilRead.h"
#include "ufrmKV610LNb_pgcLog.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610Pattern_Model.h"

TfrmKV610LNb::TfrmKV610LNb(QObject* AOwner, QObject* Info) : TfrmDevMain(AOwner, Info), actmgr(new TActionManager(this))
{
    actmgr->SetName(QStringLiteral("actmgr"));
    setMinimumSize(384, 256);
    // Comes last, when the action manager that GetActionManager returns exists and has its name.
    AfterConstruction();
}

TfrmKV610LNb::~TfrmKV610LNb()
{
    if (QPointer<QWidget>* emul = KV610Pattern::ModelLNb().EmulWindow) *emul = nullptr;
}

void TfrmKV610LNb::CreateFrames()
{
    TfrmDevMain::CreateFrames();
    frmInfo = new KV610Pattern::TfrmInfo(this);
    frmConfig = new KV610Pattern::TfrmConfig(KV610Pattern::ModelLNb(), this);
    frmSettings = new KV610Pattern::TfrmSettings(KV610Pattern::ModelLNb(), this);
    frmpgcLog = new TfrmKV610LNb_pgcLog(this);
    frmGetOscil = new TfrmKV610LNb_OscilRead(this);
    frmMeasurement = new KV610Pattern::TfrmMeasurement(this);
}

KV610Pattern::TfrmConfig* TfrmKV610LNb::frmLNbConfig() const
{
    // The cast gives null when frmConfig holds a frame of another type, so a caller has to test
    // the result.
    return qobject_cast<KV610Pattern::TfrmConfig*>(frmConfig);
}
