/*
 * Holds the box for the additional functions and writes the reset settings back; the other
 * controls are put on the page by the dialog.
 */
#include "uKV610LNb_KLResetPage.h"

#include "ExtCtrls.h"
#include "Format.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"

namespace KV610Pattern {

TfrmKLResetPage::TfrmKLResetPage(QObject* AOwner) : TfrmFunctionPage(AOwner)
{
    SetName(QStringLiteral("KLResetPage"));
    grp = new TGroupBox(this);
    grp->SetName(QStringLiteral("grp"));
    grp->SetParent(pnlMain);
    grp->SetCaption(QStringLiteral("Сброс по доп. функциям"));
}

// The three registers are named here, independently of the masks the controls were built from, so
// a further register needs its own write. For relay 3 with the default format the first is
// UST_KL03_OffKL_DI.
void TfrmKLResetPage::SaveChange()
{
    if (!DM()) return;
    const int relay = DM()->DBAutoFill->ChanelID();
    const QString mask = DM()->DBAutoFill->ChanelIDMask().isEmpty() ? QStringLiteral("%.2d")
                                                                     : DM()->DBAutoFill->ChanelIDMask();
    const QString chanel = Format(mask, {relay});
    const auto name = [&](const char* Mask) {
        return QString::fromLatin1(Mask).replace(QLatin1Char('!'), chanel);
    };
    TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, {name("UST_KL!_OffKL_DI")}, 0);
    TBasicLib::WriteBinRegToDev(pnlMain, name("UST_KL!_LOGIC"), {}, 0);
    TBasicLib::WriteBinRegToDev(grp, name("UST_KL!_OffKL_DF"), {}, 0);
    KVUpdate();
}

} // namespace KV610Pattern
