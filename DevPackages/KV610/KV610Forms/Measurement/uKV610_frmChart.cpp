#include "KV610/KV610Forms/Measurement/uKV610_frmChart.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"

TKV610_frmChart::TKV610_frmChart(QObject* AOwner) : KV61::TKV61_frmChart(AOwner)
{
    SetName(QStringLiteral("KV610_frmChart"));
}

void TKV610_frmChart::InitKV610(TKV610_RootInfo* Info)
{
    Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmChart"), this);
}
