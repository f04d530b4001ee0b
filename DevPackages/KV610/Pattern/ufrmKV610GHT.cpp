#include "ufrmKV610GHT.h"

#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_frmInfo.h"
#include "uKV610LNb_frmMeasurement.h"
#include "ufrmKV610LNb_OscilRead.h"

void TfrmKV610GHT::CreateFrames()
{
    TfrmDevMain::CreateFrames();
    frmInfo = new KV610Pattern::TfrmInfo(this);
    frmConfig = new KV610Pattern::TfrmConfig(Model(), this);
    frmSettings = new KV610Pattern::TfrmSettings(Model(), this);
    frmMeasurement = new KV610Pattern::TfrmMeasurement(this, &Model());
    frmGetOscil = new TfrmKV610LNb_OscilRead(this, &Model());
}
