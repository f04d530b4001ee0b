/*
 * Supplies a fixed list of register names and leaves reading, building and saving to the base
 * page.
 */
#include "uKV610LNb_ConfigBK.h"

namespace KV610Pattern {

// The names reach the editor builder in this order, so the fourth mode bit comes after the steps
// and times, apart from bits 0 to 2. A bracketed entry stands for one bit, an entry without
// brackets for a whole register.
TfrmConfigBK::TfrmConfigBK(QObject* AOwner)
    : TConfigFrame({
                         QStringLiteral("UST_ToAI_BK_Mode[0]"),
                         QStringLiteral("UST_ToAI_BK_Mode[1]"),
                         QStringLiteral("UST_ToAI_BK_Mode[2]"),
                         QStringLiteral("UST_ToAI_BK_dI0sns"),
                         QStringLiteral("UST_ToAI_BK_dI1sns"),
                         QStringLiteral("UST_ToAI_BK_dI2sns"),
                         QStringLiteral("UST_ToAI_BK_dI0rgh"),
                         QStringLiteral("UST_ToAI_BK_dI1rgh"),
                         QStringLiteral("UST_ToAI_BK_dI2rgh"),
                         QStringLiteral("UST_ToAI_BK_Tsns"),
                         QStringLiteral("UST_ToAI_BK_Trgh"),
                         QStringLiteral("UST_ToAI_BK_Tslow"),
                         QStringLiteral("UST_ToAI_BK_Mode[3]")},
                   -1, AOwner)
{
    SetName(QStringLiteral("frmConfigBK"));
}

} // namespace KV610Pattern
