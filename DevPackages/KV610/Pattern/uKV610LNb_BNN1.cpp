/*
 * Lists the registers a settings page shows and leaves reading, showing and writing them to the
 * base frame, adding only the name of the mode register to save.
 */
#include "uKV610LNb_BNN1.h"

namespace KV610Pattern {

TfrmBNN1::TfrmBNN1(QObject* AOwner)
    : TConfigFrame({
                         QStringLiteral("UST_ToAI_BNN1_Mode[0]"),
                         QStringLiteral("UST_ToAI_BNN1_Mode[1]"),
                         QStringLiteral("UST_ToAI_BNN1_DI"),
                         QStringLiteral("UST_ToAI_BNN1_Unb"),
                         QStringLiteral("UST_ToAI_BNN1_Mode[2]"),
                         QStringLiteral("UST_ToAI_BNN1_U1"),
                         QStringLiteral("UST_ToAI_BNN1_I1min"),
                         QStringLiteral("UST_ToAI_BNN1_I1max"),
                         QStringLiteral("UST_ToAI_BNN1_Mode[3]"),
                         QStringLiteral("UST_ToAI_BNN1_I2"),
                         QStringLiteral("UST_ToAI_BNN1_U2")},
                   1, AOwner)
{
    SetName(QStringLiteral("frmBNN1"));
}

void TfrmBNN1::SaveAndConfirm()
{
    // The name carries no bit index: the constructor's entries "[0]" to "[3]" are all bits of this
    // one register.
    SaveModeRegisterThenConfirm(QStringLiteral("UST_ToAI_BNN1_Mode"));
}

} // namespace KV610Pattern
