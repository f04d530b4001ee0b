/*
 * Edits the mode and colour of one LED and copies its settings to others. The mode combo sits in
 * the top panel; the colour combos and drawings are in the configuration page, which gets its
 * device object, LED number and Tdm through this frame. Changing the mode switches the drawings,
 * and either kind of edit ends in ChekChange. Copying has two parts: the LED's bits in shared
 * registers go by CopyDMBit, its separate registers by CopyAddidionData.
 */
#include "uKV610LNb_VDMode.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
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
#include "uKV610LNb_VDConfig.h"
#include "uKV610Pattern_Tables.h"
#include "uKVControlsLib.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include <QFont>

namespace KV610Pattern {

namespace {

void MakeLabelBold(TLabel* Label)
{
    QFont f = Label->font();
    f.setBold(true);
    Label->setFont(f);
}

} // namespace

TfrmVDMode::TfrmVDMode(QObject* AOwner) : TChnlFrame(AOwner)
{
    SetName(QStringLiteral("frmVDMode"));
    lblChnlName->SetCaption(QStringLiteral("VD!"));
    // A template, not a finished text: SetChanelId replaces its "!" with the LED number.
    CopyMask = TKV610_RootInfo::DB_KV610_Connected() ? DB_KV610Forms->getLangValue(85) : QStringLiteral("VD!");
    MakeLabelBold(lblNameCopy);
    MakeLabelBold(lblChnlName);
    cbbMode = new TKVComboBox(this);
    cbbMode->SetName(QStringLiteral("cbbMode"));
    cbbMode->SetParent(pnlTop);
    cbbMode->SetStyle(csDropDownList);
    cbbMode->SetRegName(QStringLiteral("UST_VDs_ModeVD"));
    cbbMode->SetUseMask(true);
    cbbMode->SetRegCaptionMask(QStringLiteral("@RegStr @BitStr"));
    cbbMode->SetShowRegCaption(true);
    cbbMode->SetBounds(200, 7, 160, 22);
    cbbMode->SetOnChange(TNotifyEvent([this](QObject* s) { Guarded([&] { cbbModeChange(s); }); }));
    frmVDConfig = new TfrmVDConfig(this);
    frmVDConfig->SetParent(pnlMain);
    frmVDConfig->SetAlign(alClient);
    frmVDConfig->SetOnCntrlChange(TNotifyEvent([this](QObject* s) { OnEdtChange(s); }));
}

void TfrmVDMode::SetInfo(TKV610_RootInfo* Value)
{
    fDevInfo = Value;
    // A model with numbered texts loads no class captions: the copy label is its text.
    const TKV610ModelTables* tables = ModelTablesOf(Value);
    // The model's own text wins over the caption loaded from the database, and then no class
    // captions are loaded for this frame.
    if (tables && tables->LedCopyLabel.IsSet()) {
        CopyMask = tables->LedCopyLabel.Text();
    } else if (Value && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang) {
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Value->DevIdentName(), this);
        // Read straight after loading, while the label still holds the loaded text; SetChanelId
        // later overwrites the label with the numbered one.
        CopyMask = lblNameCopy->Caption();
    }
    // A model with literal function buttons takes the copy label by number.
    if (tables && tables->LedFunctionButton.Literal)
        CopyMask = TKV610Caption(85).Text();
    cbbMode->SetRegName(ModeRegName());
    KVPassword = Value ? Value->KVPassword : nullptr;
    frmVDConfig->SetInfo(Value);
}

// The mode register is the first of the model's LED registers; the colour register is the second,
// taken by the configuration page. The built-in name serves when the model gives no list.
QString TfrmVDMode::ModeRegName() const
{
    if (fDevInfo)
        if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(fDevInfo->Appointment); a && !a->VDRegNameAr().isEmpty())
            return a->VDRegNameAr().first();
    return QStringLiteral("UST_VDs_ModeVD");
}

void TfrmVDMode::SetChanelId(int Value)
{
    TChnlFrame::SetChanelId(Value);
    const QString n = QString::number(Value + 1);
    lblChnlName->SetCaption(QStringLiteral("VD!").replace(QLatin1Char('!'), n));
    // Replaced in a copy, so CopyMask keeps its "!" for the next LED.
    lblNameCopy->SetCaption(QString(CopyMask).replace(QLatin1Char('!'), n));
    lblTo->SetLeft(lblNameCopy->Left() + lblNameCopy->Width() + 6);
    cbbCopy->SetLeft(lblTo->Left() + lblTo->Width() + 6);
    btnCopy->SetLeft(cbbCopy->Left() + cbbCopy->Width() + 10);
    frmVDConfig->SetLedNumber(Value + 1);
}

void TfrmVDMode::SetDM(Tdm* Value)
{
    TChnlFrame::SetDM(Value);
    if (!Value) return;
    cbbMode->SetMBRegsAutoFill(Value->DBAutoFill);
    cbbMode->SetMBLetterAutoFill(Value->DBLetter);
    // LED 1 uses bit 0 of the shared mode register, LED 16 bit 15.
    cbbMode->SetBitNumber(Value->DBAutoFill->ChanelID() - 1);
    cbbMode->SetRegName(ModeRegName());
    if (TMBReg* reg = Value->DBLetter->Regs()->GetItemByName(ModeRegName())) {
        cbbMode->SetRegTypeInfo(*reg);
        cbbMode->SetRegValue(*reg);
        // Makes room for the register caption between the LED name and the combo. With the name at
        // 10 and 30 wide and a caption 50 wide, the combo starts at 10 + 30 + 50 + 40 = 130.
        if (cbbMode->RegCaption())
            cbbMode->SetLeft(lblChnlName->Left() + lblChnlName->Width() + cbbMode->RegCaption()->Width() + 40);
    }
    frmVDConfig->SetDM(Value);
}

void TfrmVDMode::OnReadAllRegs(TMBLetter* Letter)
{
    TChnlFrame::OnReadAllRegs(Letter);
    // Called directly to refresh the colour numbers and the change state after the read; the
    // handler ignores its sender, so null will do.
    OnEdtChange(nullptr);
    // The drawings follow the mode combo as it stands after the read.
    frmVDConfig->SetActiveDiagram(cbbMode->ItemIndex());
}

void TfrmVDMode::SaveChange()
{
    frmVDConfig->SaveChange();
    TChnlFrame::SaveChange();
}

void TfrmVDMode::cbbModeChange(QObject*)
{
    // The drawings switch at once, before anything is saved.
    frmVDConfig->SetActiveDiagram(cbbMode->ItemIndex());
    ChekChange();
}

void TfrmVDMode::OnEdtChange(QObject*)
{
    frmVDConfig->ShowColourValues();
    ChekChange();
}

void TfrmVDMode::CopyChnlData()
{
    Tdm* own = DM();
    const int selected = cbbCopy->ItemIndex();
    // Nothing is copied without a source or with no entry selected.
    if (!own || selected < 0) return;
    const int s = own->DBAutoFill->ChanelID();
    QStringList skipped;
    // An entry that carries a Tdm is a single LED; one without stands for all of them.
    if (auto* target = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(selected))) {
        const int t = target->DBAutoFill->ChanelID();
        // The LED numbers become bit numbers: copying LED 3 to LED 5 takes bit 2 to bit 4.
        skipped = CopyDMBit(own, target, s - 1, t - 1);
        target->DBLetter->WriteAllRegs();
        CopyAddidionData(t);
    } else {
        // The bits gather in the selected LED's letter, written once for every target.
        for (int i = 0; i < cbbCopy->Items()->Count(); ++i) {
            auto* dest = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(i));
            // Passes over the entry without a Tdm and the source LED itself.
            if (!dest || dest == own) continue;
            skipped += CopyDMBit(own, dest, s - 1, dest->DBAutoFill->ChanelID() - 1);
        }
        own->DBLetter->WriteAllRegs();
        CopyAddidionData(0);
    }
    // The names gathered by all CopyDMBit calls are reported together, after the writes.
    WarnSkipped(skipped);
}

void TfrmVDMode::CopyAddidionData(int ChanelID)
{
    if (ChanelID < 0 || !DM()) return;
    auto* a = fDevInfo ? dynamic_cast<TKV610Pattern_Appointment*>(fDevInfo->Appointment) : nullptr;
    if (!a) return;
    QStringList masks = a->VDToOnRegNameAr();
    QVector<int> dest;
    if (ChanelID > 0) {
        // For one target only the first two reset masks go along. The next three belong to the
        // registers that every LED's item shares.
        masks += a->VDResetRegNameAr().mid(0, 2);
        dest << ChanelID;
    } else {
        // For all targets the complete reset list is added to the switch-on masks.
        masks += a->VDResetRegNameAr();
        for (int i = 0; i < cbbCopy->Items()->Count(); ++i)
            if (auto* dm = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(i))) dest << dm->DBAutoFill->ChanelID();
    }
    // The masks are filled in with two-digit numbers, so LED 3 is written as "03".
    TBasicLib::CopyRegDataByMask(DM(), masks, DM()->DBAutoFill->ChanelID(), dest, QStringLiteral("%.2d"));
}

} // namespace KV610Pattern
