/*
 * Opens the logic-output dialog modally and fills its list first. The captions and items come from
 * the model's own tables or, failing that, from the language texts. The list builds its rows from
 * those tables in Init, so they must be set before it runs.
 */
#include "uKV610LNb_LogicOut.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_LogicOutLst.h"

#include <memory>

namespace KV610Pattern {

QPointer<TfrmLogicOut> frmLogicOut;

TfrmLogicOut::TfrmLogicOut(QObject* AOwner) : TRelayListDialog(AOwner)
{
    SetName(QStringLiteral("frmLogicOut"));
    frmLogicOutList = new TfrmLogicOutLst(this);
    frmLogicOutList->SetParent(this);
    frmLogicOutList->SetBounds(0, 0, 600, 360);
}

TfrmFunctionLst* TfrmLogicOut::List() const
{
    return frmLogicOutList;
}

void ShowLogicOut(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access)
{
    // The dialog lives until this function returns; its deletion then clears the global QPointer.
    const auto dlg = std::make_unique<TfrmLogicOut>(Owner);
    frmLogicOut = dlg.get();
    const QString lst = QStringLiteral("TfrmLogicOutLst");
    TfrmLogicOutLst* list = dlg->frmLogicOutList;
    if (!ModelRelayList(Info, true, dlg->CaptionMask, list->CaptionAr, list->Items, list->GroupCaptions)) {
        dlg->CaptionMask = RelayLangText(Info, QStringLiteral("TfrmLogicOut"), QStringLiteral("CaptionMask"),
                                         QStringLiteral("Value"));
        list->CaptionAr =
            RelayLangText(Info, lst, QStringLiteral("CaptionAr"), QStringLiteral("Items")).split(u'|');
        // Items come before the group captions, which are looked up for the groups these items
        // use.
        list->Items = LNbLogicOutItems(RelayMasks(Info, QStringLiteral("KLLogicOut")));
        list->GroupCaptions = RelayGroupCaptions(Info, lst, list->Items);
    }
    list->ChanelID = DM ? DM->DBAutoFill->ChanelID() : 0;
    list->KVAccess(Access);
    // Init creates the page, so the page's access can be set only afterwards. Without Info no rows
    // are built.
    if (Info) list->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    if (list->frmFunctionPage()) list->frmFunctionPage()->KVAccess(Access);
    TBasicLib::SetAccessToAllCntrl(dlg.get(), Access);
    if (Info) list->KVPassword = Info->KVPassword;
    dlg->ShowModal();
}

} // namespace KV610Pattern
