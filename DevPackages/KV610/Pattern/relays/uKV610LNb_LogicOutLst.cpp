#include "uKV610LNb_LogicOutLst.h"
#include "uKV610LNb_KLListDialog.h"

#include "uKV610LNb_LogicOutPage.h"

namespace KV610Pattern {

TfrmLogicOutLst::TfrmLogicOutLst(QObject* AOwner) : TfrmFunctionLst(AOwner)
{
    SetName(QStringLiteral("frmLogicOutList"));
}

void TfrmLogicOutLst::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TfrmFunctionLst::Init(MBClient, MBTypeInfo, DBCon);
    if (!frmFunctionPage()) SetfrmKLPage(new TfrmLogicOutPage(this));
    // A language text with fewer captions than items leaves the rest empty rather than reading past it.
    for (int i = 0; i < Items.size(); ++i)
        AddRelayListItem(this, CaptionAr.value(i), GroupCaptions.value(Items[i].GroupKey), Items[i]);
}

void TfrmLogicOutLst::ItemChange(TlstFrame* Sender, int ItemIndex)
{
    TfrmFunctionLst::ItemChange(Sender, ItemIndex);
    if (auto* dialog = qobject_cast<TRelayListDialog*>(window())) dialog->FitToList();
}

} // namespace KV610Pattern
