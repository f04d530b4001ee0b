/*
 * Runs the modal dialog that assigns functions to one LED. ShowVDFunction creates it, fills the
 * list's captions, masks, tables and LED number, and only then calls the list's Init, which builds
 * the items from those fields. When the dialog is shown, showEvent completes the title and selects
 * the first item; closing first goes through a confirmation of changes.
 */
#include "uKV610LNb_VDFunction.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_VDFunctionLst.h"
#include "uKV610Pattern_Tables.h"
#include "uLanguage.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include <QShowEvent>

#include <memory>

namespace KV610Pattern {

// A QPointer turns null by itself when the dialog is destroyed, so nobody has to reset it.
QPointer<TfrmVDFunction> frmVDFunction;

TfrmVDFunction::TfrmVDFunction(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmVDFunction"));
    SetCaption(QStringLiteral("Назначения на светодиоды"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    frmVDFunctionLst = new TfrmVDFunctionLst(this);
    frmVDFunctionLst->SetParent(this);
    frmVDFunctionLst->SetBounds(0, 0, 600, 360);
    // The answer of the change confirmation decides whether the dialog may close.
    OnCloseQuery = [this](QObject*, bool& CanClose) {
        CanClose = TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmVDFunctionLst), QString());
    };
}

void TfrmVDFunction::showEvent(QShowEvent* event)
{
    // Needs ChanelID to be set already. Once replaced, the title has no "!" left, so a further
    // show event leaves it as it is.
    SetCaption(Caption().replace(QLatin1Char('!'), QString::number(frmVDFunctionLst->ChanelID)));
    // Selecting an item also resizes the dialog, through the list's ItemChange.
    Guarded([this] { frmVDFunctionLst->SetSelectIndex(0); });
    TForm::showEvent(event);
}

void ShowVDFunction(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access)
{
    if (!Info) throw Exception(QStringLiteral("Info not assigned"));
    const auto dlg = std::make_unique<TfrmVDFunction>(Owner);
    frmVDFunction = dlg.get();
    TfrmVDFunctionLst* list = dlg->frmVDFunctionLst;
    const TKV610ModelTables* tables = ModelTablesOf(Info);
    if (tables && tables->LedFunctionTitle.IsSet()) {
        // Numbered texts: the title here, the item texts while the items are built.
        dlg->SetCaption(tables->LedFunctionTitle.Text());
    } else {
        if (TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
            DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), dlg.get());
        const QString form = QStringLiteral("TfrmVDFunctionLst");
        list->CaptionAr = LNbFormText(Info, form, QStringLiteral("CaptionAr"), QStringLiteral("Items")).split(u'|');
        // The group texts are stored under the same keys that Init uses to find them again.
        for (const TVDFunctionItem& i : TfrmVDFunctionLst::ItemTable()) {
            const QString key = QString::fromLatin1(i.GroupKey);
            list->GroupCaptions.insert(key, LNbFormText(Info, form, key, QStringLiteral("Value")));
        }
    }
    if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(Info->Appointment)) list->ToOnMasks = a->VDToOnRegNameAr();
    // Without a Tdm the number is 0, which is no LED, since they count from 1.
    list->ChanelID = DM ? DM->DBAutoFill->ChanelID() : 0;
    list->Tables = tables;
    list->KVAccess(Access);
    if (list->frmFunctionPage()) list->frmFunctionPage()->KVAccess(Access);
    // Has to follow the assignments above: Init reads CaptionAr, GroupCaptions, ToOnMasks, Tables
    // and ChanelID while it builds the items.
    list->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    list->KVPassword = Info->KVPassword;
    TBasicLib::SetAccessToAllCntrl(dlg.get(), Access);
    // Blocks until the dialog closes; the unique_ptr then frees it on return.
    dlg->ShowModal();
}

} // namespace KV610Pattern
