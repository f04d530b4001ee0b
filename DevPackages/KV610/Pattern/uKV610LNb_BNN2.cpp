#include "uKV610LNb_BNN2.h"

#include "ExtCtrls.h"
#include "uBasicLib.h"
#include "uKVControlsLib.h"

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
    const QString modeReg = QStringLiteral("UST_ToAI_BNN2_Mode");
    TBasicLib::WriteBinRegToDev(pnlMain, modeReg, TBytes(), 0);
    QStringList others;
    for (const QString& name : Names())
        if (!name.contains(QLatin1Char('['))) others << name;
    TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, others, 0);
    Confirm();
    KVUpdate();
}

} // namespace KV610Pattern
