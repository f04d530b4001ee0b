/*
 * Runs TfrmDevMain's own frame step directly, then adds the information page and the model's
 * configuration and settings pages.
 */
#include "ufrmKV610GHT.h"

#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_frmInfo.h"

void TfrmKV610GHT::CreateFrames()
{
    TfrmDevMain::CreateFrames();
    frmInfo = new KV610Pattern::TfrmInfo(this);
    frmConfig = new KV610Pattern::TfrmConfig(Model(), this);
    frmSettings = new KV610Pattern::TfrmSettings(Model(), this);
}
