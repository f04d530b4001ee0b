/*
 * Builds the relay list on the tab's first activation, one register data module per relay, and
 * shows the selected relay in a single mode frame shared by all. Init has to come first, since the
 * relay count, the number format and the access rights are taken from the device it stores.
 */
#include "uKV610LNb_KL.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_KLMode.h"
#include "uKV610Pattern_Model.h"
#include "uKVPassword.h"

#include <QScopeGuard>

namespace KV610Pattern {

TfrmKL::TfrmKL(QObject* AOwner) : TlstFrame(AOwner)
{
    SetName(QStringLiteral("frmKL"));
}

void TfrmKL::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    if (Info) TlstFrame::Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    SetVisible(false);
}

void TfrmKL::FirstActive()
{
    TlstFrame::FirstActive();
    // Runs on every way out, an exception included, so the list hidden by Init appears even if
    // building it fails.
    const auto show = qScopeGuard([this] {
        SetVisible(true);
        if (fDevInfo && fDevInfo->KVPassword) fDevInfo->KVPassword->UpdatePageAccessInList();
    });
    const int relays = fDevInfo ? fDevInfo->MaxKLCount() : RelayCount;
    // How the model writes a relay's number in its register names ("UST_KL07_…" or "UST_KL7_…").
    const auto* pattern = qobject_cast<TKV610Pattern_Info*>(fDevInfo.data());
    const QString mask = pattern ? pattern->Model().Appoint.KLChannelMask : QStringLiteral("%.2d");
    for (int k = 1; k <= relays; ++k) {
        Tdm* dm = AddItem(QStringLiteral("KL%1").arg(k));
        for (const char* mask :
             {"UST_KL!_MODE", "UST_KL!_TPulse", "UST_KL!_TSRB", "UST_KL!_TOff", "UST_KL!_LOGIC"})
            dm->DBAutoFill->RegNameList()->Add(QString::fromLatin1(mask));
        // The relay number and its format replace the "!" of the masks, so both are set before the
        // registers are filled in.
        dm->DBAutoFill->SetChanelID(k);
        dm->DBAutoFill->SetChanelIDMask(mask);
        FillItemRegs(dm);
    }
    frmKLMode = new TfrmKLMode(this);
    frmKLMode->SetParent(this);
    frmKLMode->SetAlign(alClient);
    frmKLMode->SetInfo(fDevInfo);
    frmKLMode->KVAccess(Access());
    SetChnlFrame(frmKLMode);
    SetPage(frmKLMode);
    // A relay register the model database lacks is reported, not carried out of the tab's activation.
    Guarded([this] { SetSelectIndex(0); });
}

} // namespace KV610Pattern
