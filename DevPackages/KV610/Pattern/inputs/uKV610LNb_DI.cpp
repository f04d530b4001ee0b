/*
 * Builds the list of discrete inputs on the tab's first activation and connects it to one shared
 * frame for the selected input. Init only binds the device and hides the list, so it has to run
 * before FirstActive, which adds an item per input, attaches the frame and finally selects the
 * first item.
 */
#include "uKV610LNb_DI.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_DIMode.h"
#include "uKV610Pattern_Tables.h"
#include "uKVPassword.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include <QScopeGuard>

namespace KV610Pattern {

TfrmDI::TfrmDI(QObject* AOwner) : TlstFrame(AOwner)
{
    SetName(QStringLiteral("frmDI"));
}

void TfrmDI::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    if (Info) TlstFrame::Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    SetVisible(false);
}

void TfrmDI::FirstActive()
{
    TlstFrame::FirstActive();
    // Runs on every way out, so an exception while the items are built still leaves the list
    // visible with its page access updated.
    const auto show = qScopeGuard([this] {
        SetVisible(true);
        if (fDevInfo && fDevInfo->KVPassword) fDevInfo->KVPassword->UpdatePageAccessInList();
    });
    const TKV610PatternModel* model = PatternModelOf(fDevInfo);
    // A model with DIChannels = 16 gives DI1 to DI16; a missing model or a count of 0 gives 44
    // items.
    const int inputs = model && model->Appoint.DIChannels > 0 ? model->Appoint.DIChannels : InputCount;
    for (int n = 1; n <= inputs; ++n) {
        Tdm* dm = AddItem(QStringLiteral("DI%1").arg(n));
        dm->DBAutoFill->SetChanelID(n);
        dm->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
        dm->DBAutoFill->RegNameList()->Add(QStringLiteral("UST_DI!_TDEMP"));
        FillItemRegs(dm);
    }
    frmDIMode = new TfrmDIMode(this);
    frmDIMode->SetParent(this);
    frmDIMode->SetAlign(alClient);
    frmDIMode->SetInfo(fDevInfo);
    frmDIMode->KVAccess(Access());
    SetChnlFrame(frmDIMode);
    SetPage(frmDIMode);
    // A register the model database lacks is reported, not carried out of the tab's activation.
    Guarded([this] { SetSelectIndex(0); });
}

void TfrmDI::KVUpdate()
{
    TlstFrame::KVUpdate();
    if (frmDIMode) frmDIMode->frmDIFunctionLst->KVUpdate();
}

} // namespace KV610Pattern
