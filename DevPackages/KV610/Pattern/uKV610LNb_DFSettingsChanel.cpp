#include "uKV610LNb_DFSettingsChanel.h"

namespace KV610Pattern {

TfrmDFSettingsChanel::TfrmDFSettingsChanel(QObject* AOwner) : TSettingsChanel(AOwner)
{
    SetName(QStringLiteral("frmDFSettingsChanel"));
    SetMasks(RegsName());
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

} // namespace KV610Pattern
