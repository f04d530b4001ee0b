#include "ufrmKV610_OscilRead.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Classes.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "uLanguage.h"

TfrmKV610_OscilRead::TfrmKV610_OscilRead(QObject* AOwner) : TfrmOscilRead(AOwner)
{
    lblTotal->SetVisible(false);
}

void TfrmKV610_OscilRead::KVUpdate()
{
    TfrmOscilRead::KVUpdate();
    TStrings* captions = grd->FixedColCaptions();
    while (captions && captions->Count() > 1)
        captions->Delete(captions->Count() - 1);
}

void TfrmKV610_OscilRead::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    if (DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmKV610_OscilRead"),
                                                  this);
}
