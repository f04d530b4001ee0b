/*
 * Edits one input: a spin editor bound to the input's own register, with the function list under
 * it. SetInfo keeps the device object and hands it to the list; SetDM then rebuilds the list and
 * rebinds the editor for the input number held by the given Tdm. SetDM takes the register type
 * information from the device object, so SetInfo has to come first. Edits in the spin editor and
 * on the list's page both end in ChekChange.
 */
#include "uKV610LNb_DIMode.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include <QFont>

namespace KV610Pattern {

namespace {

void MakeBold(TLabel* Label)
{
    // The label's font can't be edited in place, so a copy is changed and set back.
    QFont f = Label->font();
    f.setBold(true);
    Label->setFont(f);
}

} // namespace

TfrmDIMode::TfrmDIMode(QObject* AOwner) : TChnlFrame(AOwner)
{
    SetName(QStringLiteral("frmDIMode"));
    lblChnlName->SetCaption(QStringLiteral("DI!"));
    MakeBold(lblNameCopy);
    MakeBold(lblChnlName);
    edtTDemf = new TKVSpinEdit(this);
    edtTDemf->SetName(QStringLiteral("edtTDemf"));
    edtTDemf->SetParent(pnlTop);
    edtTDemf->SetRegName(QStringLiteral("UST_DI!_TDEMP"));
    edtTDemf->SetShowRegCaption(true);
    edtTDemf->SetBounds(260, 7, 70, 22);
    edtTDemf->SetOnChange(TNotifyEvent([this](QObject*) { ChekChange(); }));
    frmDIFunctionLst = new TfrmDIFunctionLst(this);
    frmDIFunctionLst->SetParent(pnlMain);
    frmDIFunctionLst->SetAlign(alClient);
    // The list's page reports its edits through this handler, so an edit there counts as a change
    // of this frame.
    if (frmDIFunctionLst->frmFunctionPage())
        frmDIFunctionLst->frmFunctionPage()->OnChekChange =
            TNotifyEvent([this](QObject* Sender) { ChekPageChange(Sender); });
}

void TfrmDIMode::SetInfo(TKV610_RootInfo* Value)
{
    fDevInfo = Value;
    const TKV610ModelTables* tables = ModelTablesOf(Value);
    const bool numbered = tables && tables->NumberedInputFrame;
    // Models flagged NumberedInputFrame skip the captions stored per form class.
    if (Value && !numbered && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Value->DevIdentName(), this);
    KVPassword = Value ? Value->KVPassword : nullptr;
    frmDIFunctionLst->SetInfo(Value);
}

void TfrmDIMode::SetChanelId(int Value)
{
    TChnlFrame::SetChanelId(Value);
    // Value counts from 0 and the labels from 1: Value 4 gives "DI5".
    const QString n = QString::number(Value + 1);
    lblChnlName->SetCaption(QStringLiteral("DI!").replace(QLatin1Char('!'), n));
    const QString copy = TKV610_RootInfo::DB_KV610_Connected() ? DB_KV610Forms->getLangValue(31)
                                                               : QStringLiteral("DI!");
    lblNameCopy->SetCaption(QString(copy).replace(QLatin1Char('!'), n));
    // The copy row follows the input's name, whatever its length.
    lblTo->SetLeft(lblNameCopy->Left() + lblNameCopy->Width() + 6);
    // Each control is placed from the left edge and width of the one before it, so the order of
    // these calls matters.
    cbbCopy->SetLeft(lblTo->Left() + lblTo->Width() + 6);
    btnCopy->SetLeft(cbbCopy->Left() + cbbCopy->Width() + 10);
}

void TfrmDIMode::SetDM(Tdm* Value)
{
    TChnlFrame::SetDM(Value);
    // Cleared before the null check, so the previous input's items go even when no Tdm follows.
    frmDIFunctionLst->ClearAll();
    if (!Value) return;
    const int input = Value->DBAutoFill->ChanelID();
    frmDIFunctionLst->ChanelID = input;
    frmDIFunctionLst->Init(Value->DBLetter->Client(), fDevInfo ? fDevInfo->GetMBTypeInfo() : nullptr,
                           Value->DBAutoFill->DBConnection());
    edtTDemf->SetMBRegsAutoFill(Value->DBAutoFill);
    edtTDemf->SetMBLetterAutoFill(Value->DBLetter);
    // The number is padded to two digits: input 7 gives "UST_DI07_TDEMP".
    const QString name = QStringLiteral("UST_DI%1_TDEMP").arg(input, 2, 10, QLatin1Char('0'));
    // A model without the input's register leaves the editor unbound, not on the input shown before.
    if (TMBReg* reg = Value->DBLetter->Regs()->GetItemByName(name)) {
        edtTDemf->SetRegName(reg->Name());
        edtTDemf->SetRegTypeInfo(*reg);
    } else {
        edtTDemf->SetRegName(QString());
    }
    // Selected last, once Init has run for the new input.
    frmDIFunctionLst->SetSelectIndex(0);
}

void TfrmDIMode::SaveChange()
{
    TChnlFrame::SaveChange();
    if (TfrmFunctionPage* page = frmDIFunctionLst->frmFunctionPage()) page->SaveChange();
}

void TfrmDIMode::CopyChnlData()
{
    // The password is asked for only when access is not already granted; a refusal ends the copy
    // before anything is written.
    if (!Access() && KVPassword && !KVPassword->EnterPassword()) return;
    TChnlFrame::CopyChnlData();
}

void TfrmDIMode::CopyAddidionData(int ChanelID)
{
    // A negative number means no destination; 0 is reserved for copying to the whole combo list.
    if (ChanelID < 0 || !DM()) return;
    QVector<int> dest;
    if (ChanelID > 0) {
        dest << ChanelID;
    } else {
        // Entries that carry no Tdm fail the cast and add no destination.
        for (int i = 0; i < cbbCopy->Items()->Count(); ++i)
            if (auto* dm = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(i))) dest << dm->DBAutoFill->ChanelID();
    }
    QStringList masks;
    if (fDevInfo)
        if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(fDevInfo->Appointment)) masks = a->DIRegNameAr();
    TBasicLib::CopyRegDataByMask(DM(), masks, DM()->DBAutoFill->ChanelID(), dest, DM()->DBAutoFill->ChanelIDMask());
}

void TfrmDIMode::ChekPageChange(QObject*)
{
    ChekChange();
}

} // namespace KV610Pattern
