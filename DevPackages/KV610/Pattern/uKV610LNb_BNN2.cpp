/*
 * Sets up a settings page from its register list and tells the base frame which mode register a
 * save has to compose.
 */
#include "uKV610LNb_BNN2.h"

namespace KV610Pattern {

TfrmBNN2::TfrmBNN2(QObject* AOwner)
    : TConfigFrame({
                         QStringLiteral("UST_ToAI_BNN2_DI"),
                         QStringLiteral("UST_ToAI_BNN2_Mode[1]"),
                         QStringLiteral("UST_ToAI_BNN2_3Uoi"),
                         QStringLiteral("UST_ToAI_BNN2_Mode[2]"),
                         QStringLiteral("UST_ToAI_BNN2_3Uo3g")},
                   2, AOwner)
{
    SetName(QStringLiteral("frmBNN2"));
}

void TfrmBNN2::SaveAndConfirm()
{
    // Only bits 1 and 2 of this register have entries in the constructor's list.
    SaveModeRegisterThenConfirm(QStringLiteral("UST_ToAI_BNN2_Mode"));
}

} // namespace KV610Pattern
