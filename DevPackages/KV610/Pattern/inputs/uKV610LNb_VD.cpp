/*
 * Builds the LED list on first activation: one item per LED, each given the same register names
 * and its own LED number, then the frame that shows the selected item. Init has to run before
 * FirstActive, which takes the model's tables and register names from the stored device object.
 */
#include "uKV610LNb_VD.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_VDMode.h"
#include "uKV610Pattern_Tables.h"
#include "uKVPassword.h"

#include <QScopeGuard>

namespace KV610Pattern {

TfrmVD::TfrmVD(QObject* AOwner) : TlstFrame(AOwner)
{
    SetName(QStringLiteral("frmVD"));
}

void TfrmVD::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    if (Info) TlstFrame::Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    SetVisible(false);
}

void TfrmVD::FirstActive()
{
    TlstFrame::FirstActive();
    // Runs on every way out of the rest of this method, so the tab hidden by Init appears even if
    // building it throws.
    const auto show = qScopeGuard([this] {
        SetVisible(true);
        repaint();
        if (fDevInfo && fDevInfo->KVPassword) fDevInfo->KVPassword->UpdatePageAccessInList();
    });
    QStringList shared;
    if (fDevInfo)
        if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(fDevInfo->Appointment)) {
            for (const QString& n : a->VDRegNameAr())
                if (!n.isEmpty()) shared << n;
            // Takes entries 2, 3 and 4 of the reset names; entries 0 and 1 are left out of the
            // items.
            shared += a->VDResetRegNameAr().mid(2, 3);
        }
    const TKV610ModelTables* tables = ModelTablesOf(fDevInfo);
    const int count = tables ? tables->LedCount : LedCount;
    for (int n = 1; n <= count; ++n) {
        Tdm* dm = AddItem(QStringLiteral("VD%1").arg(n));
        dm->DBAutoFill->RegNameList()->Clear();
        for (const QString& name : std::as_const(shared))
            dm->DBAutoFill->RegNameList()->Add(name);
        // LED numbers start at 1; the frames subtract 1 to get the LED's bit.
        dm->DBAutoFill->SetChanelID(n);
        FillItemRegs(dm);
    }
    frmVDMode = new TfrmVDMode(this);
    frmVDMode->SetParent(this);
    frmVDMode->SetAlign(alClient);
    frmVDMode->SetInfo(fDevInfo);
    frmVDMode->KVAccess(Access());
    SetChnlFrame(frmVDMode);
    SetPage(frmVDMode);
    Guarded([this] { SetSelectIndex(0); });
}

} // namespace KV610Pattern
