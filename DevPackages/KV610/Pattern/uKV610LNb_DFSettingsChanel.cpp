#include "uKV610LNb_DFSettingsChanel.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "uKV610LNb_DFSettingsPage.h"

namespace KV610Pattern {

TfrmDFSettingsChanel::TfrmDFSettingsChanel(QObject* AOwner) : TfrmSettingsChanel(AOwner)
{
    SetName(QStringLiteral("frmDFSettingsChanel"));
}

QStringList TfrmDFSettingsChanel::RegsName()
{
    QStringList names;
    for (int c = 1; c <= 16; ++c)
        names << QStringLiteral("UST_GRP!_DF%_VS%1").arg(c, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("UST_GRP!_DF%_not01_06") << QStringLiteral("UST_GRP!_DF%_not09_16")
          << QStringLiteral("UST_GRP!_DF%_MODE") << QStringLiteral("UST_GRP!_DF%_TSRB");
    return names;
}

void TfrmDFSettingsChanel::Init(TKV610_RootInfo* Info, int GroupCount, int ChanelCount, const QString& ChanelMask)
{
    fDevInfo = Info;
    if (!Info) return;
    TfrmSettingsChanel::Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon(), GroupCount, ChanelCount,
                             ChanelMask, Info->KVPassword);
}

int AddDFFunction(TfrmLstPage* List, QObject* Owner, TKV610_RootInfo* Info, int GroupCount, const QString& Caption)
{
    if (!List || !Info) return -1;
    auto* page = new TfrmDFSettingsPage(Owner);
    page->Init(Info);
    auto* chanel = new TfrmDFSettingsChanel(Owner);
    chanel->Init(Info, GroupCount, 8, Caption + QStringLiteral(" !"));
    chanel->SetfrmPage(page);
    return List->AddItem(Caption, chanel);
}

} // namespace KV610Pattern
