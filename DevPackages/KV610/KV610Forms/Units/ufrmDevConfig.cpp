/*
 * Loads the captions of a tabbed configuration window for its device and carries station and
 * feeder names from a page's registers into the device object, which announces them only when at
 * least one was copied.
 */
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uLanguage.h"
#include "uMBLetters.h"

TfrmDevConfig::TfrmDevConfig(QObject* AOwner) : TfrmPageControl(AOwner)
{
    SetName(QStringLiteral("frmDevConfig"));
    resize(412, 315);
    if (pgc) pgc->SetMultiLine(true);
}

void TfrmDevConfig::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    if (Info && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}

void TfrmDevConfig::UpdateUserCustomInfo(QObject* Obj)
{
    // An emulated device is left out: its names are not overwritten.
    if (!fDevInfo || !Obj || fDevInfo->IsEmul()) return;
    const int copied = fDevInfo->DBLetter->CopyRegValues(Obj, {KV610::cRegStation, KV610::cRegLink});
    if (copied > 0) fDevInfo->UpdateUserInfo();
}
