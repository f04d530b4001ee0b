#include "uKV610LNb_VDResetPage.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"

namespace KV610Pattern {

TfrmVDResetPage::TfrmVDResetPage(QObject* AOwner) : TfrmFunctionPage(AOwner)
{
    SetName(QStringLiteral("frmVDResetPage"));
    grp = new TGroupBox(this);
    grp->SetName(QStringLiteral("grp"));
    grp->SetParent(pnlMain);
    grp->SetCaption(QStringLiteral("Сброс по доп. функциям"));
}

void TfrmVDResetPage::SaveChange()
{
    if (!DM()) return;
    const QStringList names = TMBLib::RegStrDynArDecode(DM()->DBAutoFill->RegNameList()->ToStringList(),
                                                        DM()->DBAutoFill->ChanelID(), QStringLiteral("%.2d"));
    if (names.size() < 5) return;
    TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, {names[0]}, 0);
    TBasicLib::WriteBinRegToDev(grp, names[1], {}, 0);
    for (int i = 2; i < 5; ++i)
        TBasicLib::WriteBinRegToDev(pnlMain, names[i], {}, 0);
    KVUpdate();
}

} // namespace KV610Pattern
