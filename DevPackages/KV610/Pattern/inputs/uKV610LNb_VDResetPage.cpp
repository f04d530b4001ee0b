/*
 * Holds the page with the LED reset settings and writes them to the device on saving, taking the
 * registers by their position in the data module's name list.
 */
#include "uKV610LNb_VDResetPage.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"

#include <algorithm>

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
    // The reset input and OFF_PuskDF, then the shared reset registers the model has (one to three).
    if (names.size() < 3) return;
    // Positions follow the masks: 0 is the input on pnlMain, 1 the function bits in grp, and 2 to
    // 4 the shared registers. Reordering the masks would write controls to the wrong register.
    TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, {names[0]}, 0);
    TBasicLib::WriteBinRegToDev(grp, names[1], {}, 0);
    // With three names the loop runs once, with five or more three times.
    for (int i = 2; i < std::min(5, int(names.size())); ++i) {
        if (SharedByControl)
            TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, {names[i]}, 0);
        else
            TBasicLib::WriteBinRegToDev(pnlMain, names[i], {}, 0);
    }
    KVUpdate();
}

} // namespace KV610Pattern
