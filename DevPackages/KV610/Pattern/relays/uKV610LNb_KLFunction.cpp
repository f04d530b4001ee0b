/*
 * Opens the function-assignment dialog for one relay and fills its list before showing it. The
 * texts and items come from the model's own dialog tables if it has them, otherwise from the
 * language database and the fixed LNb table. Captions, items, group captions and the relay number
 * must be set before Init, which builds the list from them.
 */
#include "uKV610LNb_KLFunction.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "StdCtrlsExt.h"
#include "uKV610LNb_KLFunctionLst.h"
#include "uKV610Pattern_Model.h"

#include <QListWidget>
#include <memory>

namespace KV610Pattern {

QPointer<TfrmKLFunction> frmKLFunction;

TfrmKLFunction::TfrmKLFunction(QObject* AOwner) : TRelayListDialog(AOwner)
{
    SetName(QStringLiteral("frmKLFunction"));
    SetCaption(QStringLiteral("Назначение на физ. реле"));
    frmKLList = new TfrmKLFunctionLst(this);
    frmKLList->SetParent(this);
    frmKLList->SetBounds(0, 0, 600, 360);
    // The confirmation's answer goes straight into CanClose, so a refusal keeps the dialog open.
    OnCloseQuery = [this](QObject*, bool& CanClose) {
        CanClose = TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmKLList), QString());
    };
}

TfrmFunctionLst* TfrmKLFunction::List() const
{
    return frmKLList;
}

void ShowKLFunction(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access)
{
    if (!Info) throw Exception(QStringLiteral("Info not assigned"));
    const auto dlg = std::make_unique<TfrmKLFunction>(Owner);
    // The unique_ptr owns the dialog; the global QPointer only watches it and turns null when the
    // dialog is destroyed, also after an exception.
    frmKLFunction = dlg.get();
    const QString lst = QStringLiteral("TfrmKLFunctionLst");
    TfrmKLFunctionLst* list = dlg->frmKLList;
    // A model's own items are added whatever their count.
    if (ModelRelayList(Info, false, dlg->CaptionMask, list->CaptionAr, list->Items, list->GroupCaptions)) {
        list->RequiredCaptionCount = -1;
        if (const TKV610PatternModel* model = PatternModelOf(Info); model && model->RelayDialogs.FunctionListScrollBarShown)
            list->lst->ListWidget()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        dlg->CaptionMask = RelayLangText(Info, QStringLiteral("TfrmKLFunction"), QStringLiteral("CaptionMask"),
                                         QStringLiteral("Value"));
        // RequiredCaptionCount keeps its default of 15 on this path. Without a language database
        // the text is "Error", which splits into one caption, and Init then adds no items.
        list->CaptionAr =
            RelayLangText(Info, lst, QStringLiteral("CaptionAr"), QStringLiteral("Items")).split(u'|');
        list->Items = LNbFunctionItems(RelayMasks(Info, QStringLiteral("KLToOn")));
        list->GroupCaptions = RelayGroupCaptions(Info, lst, list->Items);
    }
    // This number replaces the "!" in the title and in the register masks; without a DM it is 0.
    list->ChanelID = DM ? DM->DBAutoFill->ChanelID() : 0;
    list->KVAccess(Access);
    if (list->frmFunctionPage()) list->frmFunctionPage()->KVAccess(Access);
    list->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    TBasicLib::SetAccessToAllCntrl(dlg.get(), Access);
    list->KVPassword = Info->KVPassword;
    dlg->ShowModal();
}

} // namespace KV610Pattern
