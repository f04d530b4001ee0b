/*
 * Turns the captions and items set by the opener into list entries, and refits the surrounding
 * dialog when the selection changes.
 */
#include "uKV610LNb_KLFunctionLst.h"
#include "uKV610LNb_KLListDialog.h"

#include "uKV610LNb_KLFunctionPage.h"

namespace KV610Pattern {

TfrmKLFunctionLst::TfrmKLFunctionLst(QObject* AOwner) : TfrmFunctionLst(AOwner)
{
    SetName(QStringLiteral("frmKLList"));
    SetfrmKLPage(new TfrmKLFunctionPage(this));
}

void TfrmKLFunctionLst::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TfrmFunctionLst::Init(MBClient, MBTypeInfo, DBCon);
    // Captions and items are paired by index, so a wrong count leaves the list empty instead of
    // mislabelling entries.
    if (RequiredCaptionCount >= 0 && CaptionAr.size() != RequiredCaptionCount) return;
    for (int i = 0; i < Items.size(); ++i)
        AddRelayListItem(this, CaptionAr.value(i), GroupCaptions.value(Items[i].GroupKey), Items[i]);
}

void TfrmKLFunctionLst::ItemChange(TlstFrame* Sender, int ItemIndex)
{
    TfrmFunctionLst::ItemChange(Sender, ItemIndex);
    // In any other window the cast gives null and nothing is resized.
    if (auto* dialog = qobject_cast<TRelayListDialog*>(window())) dialog->FitToList();
}

} // namespace KV610Pattern
