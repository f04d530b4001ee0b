#include "ufrmKV610VS6.h"

#include "ActnList.h"
#include "uKV610LNb_frmInfo.h"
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
}
