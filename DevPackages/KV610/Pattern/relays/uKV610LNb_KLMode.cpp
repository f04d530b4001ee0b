/*
 * Joins a relay's mode combo with the configuration page below it, so that choosing a mode
 * switches the page's diagram. SetInfo supplies the device, its language texts and the copy
 * label's mask; SetChanelId writes the relay number into the captions; SetDM binds the combo to
 * the relay's mode register. Saving and copying cover the page's data as well as the combo's own.
 */
#include "uKV610LNb_KLMode.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVRegLable.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_Info.h"
#include "uKV610Pattern_Model.h"
#include "uKV610LNb_KLConfig.h"
#include "uKV610LNb_KLListItems.h"
#include "uKVControlsLib.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace KV610Pattern {

TfrmKLMode::TfrmKLMode(QObject* AOwner) : TChnlFrame(AOwner)
{
    SetName(QStringLiteral("frmKLMode"));
    lblChnlName->SetCaption(QStringLiteral("KL!"));
    lblNameCopy->SetCaption(QStringLiteral("Реле KL!"));
    CopyMask = lblNameCopy->Caption();
    cbbMode = new TKVComboBox(this);
    cbbMode->SetName(QStringLiteral("cbbMode"));
    cbbMode->SetParent(pnlTop);
    cbbMode->SetStyle(csDropDownList);
    cbbMode->SetShowRegCaption(true);
    cbbMode->SetBounds(200, 7, 160, 22);
    cbbMode->SetOnChange(TNotifyEvent([this](QObject* s) { Guarded([&] { cbbModeChange(s); }); }));
    frmKLConfig = new TfrmKLConfig(this);
    frmKLConfig->SetParent(pnlMain);
    frmKLConfig->SetAlign(alClient);
    // Edits on the page are reported through the same change event as the frame's own controls.
    frmKLConfig->SetOnCntrlChange(CntrlChangeEvent());
}

// Changes the mask of the copy label but does not put a number into it; the label shows the new
// text once SetChanelId has run.
void TfrmKLMode::SetInfo(TKV610_RootInfo* Value)
{
    fDevInfo = Value;
    if (Value && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang) {
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Value->DevIdentName(), this);
        CopyMask = lblNameCopy->Caption();
    }
    // A model with numbered texts names the copy with its own text.
    if (const auto* info = dynamic_cast<TKV610Pattern_Info*>(Value);
        info && info->Model().RelayDialogs.CopyLabelId > 0 && DB_KV610Forms)
        CopyMask = DB_KV610Forms->getLangValue(info->Model().RelayDialogs.CopyLabelId);
    KVPassword = Value ? Value->KVPassword : nullptr;
    frmKLConfig->SetInfo(Value);
}

// The captions count from one: Value 0 is shown as KL1. The exclamation mark is replaced in a copy
// of CopyMask, so the mask can serve the next relay too.
void TfrmKLMode::SetChanelId(int Value)
{
    TChnlFrame::SetChanelId(Value);
    lblChnlName->SetCaption(QStringLiteral("KL%1").arg(Value + 1));
    lblNameCopy->SetCaption(QString(CopyMask).replace(QLatin1Char('!'), QString::number(Value + 1)));
    // The copy row follows the relay's name, whatever its length.
    lblTo->SetLeft(lblNameCopy->Left() + lblNameCopy->Width() + 6);
    cbbCopy->SetLeft(lblTo->Left() + lblTo->Width() + 6);
    btnCopy->SetLeft(cbbCopy->Left() + cbbCopy->Width() + 10);
}

// The combo needs the module's fill and letter objects before it gets its register. With relay 2
// and the default format the name looked up is UST_KL02_MODE; when the letter has no such
// register, the combo stays unbound and the page is still given the module.
void TfrmKLMode::SetDM(Tdm* Value)
{
    TChnlFrame::SetDM(Value);
    if (!Value) return;
    cbbMode->SetMBRegsAutoFill(Value->DBAutoFill);
    cbbMode->SetMBLetterAutoFill(Value->DBLetter);
    const QString mask = Value->DBAutoFill->ChanelIDMask().isEmpty() ? QStringLiteral("%.2d")
                                                                       : Value->DBAutoFill->ChanelIDMask();
    const QString name = QStringLiteral("UST_KL%1_MODE").arg(Format(mask, {Value->DBAutoFill->ChanelID()}));
    if (TMBReg* reg = Value->DBLetter->Regs()->GetItemByName(name)) {
        cbbMode->SetRegName(reg->Name());
        cbbMode->SetRegTypeInfo(*reg);
        if (cbbMode->RegCaption())
            cbbMode->SetLeft(lblChnlName->Width() + cbbMode->RegCaption()->Width() + 30);
    }
    frmKLConfig->SetDM(Value);
}

// The page writes its registers first, then the controls on pnlTop, the mode among them; the
// update comes after both.
void TfrmKLMode::SaveChange()
{
    frmKLConfig->SaveChange();
    TKVControlsLib::WriteToDevAllKVControls(pnlTop);
    KVUpdate();
}

// The item index is used directly as the diagram number, so the order of the mode's values and
// that of the page's diagrams must agree.
void TfrmKLMode::cbbModeChange(QObject*)
{
    frmKLConfig->SetActiveDiagram(cbbMode->ItemIndex());
    ChekChange();
}

// A positive Channel names one target relay, 0 means every relay whose data module hangs on an
// item of cbbCopy, and a negative one copies nothing. Items without a data module are skipped.
void TfrmKLMode::CopyAddidionData(int Channel)
{
    if (Channel < 0 || !DM()) return;
    QVector<int> dest;
    if (Channel > 0) {
        dest << Channel;
    } else {
        for (int i = 0; i < cbbCopy->Items()->Count(); ++i)
            if (auto* dm = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(i)))
                dest << dm->DBAutoFill->ChanelID();
    }
    // The masks stay empty unless the device's Appointment is of the pattern kind.
    QStringList masks;
    if (fDevInfo)
        if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(fDevInfo->Appointment))
            masks = a->KLRegNameAr();
    TBasicLib::CopyRegDataByMask(DM(), masks, DM()->DBAutoFill->ChanelID(), dest,
                                 DM()->DBAutoFill->ChanelIDMask());
}

} // namespace KV610Pattern
