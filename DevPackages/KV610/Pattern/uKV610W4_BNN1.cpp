/*
 * Gives the LNb page thirteen BNN1 register names at construction and leaves all other behaviour
 * to it.
 */
#include "uKV610W4_BNN1.h"

namespace KV610W4 {

TfrmBNN1::TfrmBNN1(QObject* AOwner) : KV610Pattern::TfrmBNN1(AOwner)
{
    // Each mode bit stands directly before the thresholds listed with it: Mode[1] before Uds, Imin
    // and Imax.
    SetNames({QStringLiteral("UST_ToAI_BNN1_DI"), QStringLiteral("UST_ToAI_BNN1_Mode[0]"),
              QStringLiteral("UST_ToAI_BNN1_Ubnn"), QStringLiteral("UST_ToAI_BNN1_Mode[1]"),
              QStringLiteral("UST_ToAI_BNN1_Uds"), QStringLiteral("UST_ToAI_BNN1_Imin"),
              QStringLiteral("UST_ToAI_BNN1_Imax"), QStringLiteral("UST_ToAI_BNN1_Mode[2]"),
              QStringLiteral("UST_ToAI_BNN1_Uis"), QStringLiteral("UST_ToAI_BNN1_Iis"),
              QStringLiteral("UST_ToAI_BNN1_Mode[3]"), QStringLiteral("UST_ToAI_BNN1_Uzs"),
              QStringLiteral("UST_ToAI_BNN1_Izs")});
}

} // namespace KV610W4
