/*
 * Lets the user choose the active setting group or have discrete inputs select it, and keeps the
 * input combo boxes cleared and enabled to match. The constructor gives the base frame the group
 * register followed by the input registers; later the code finds the boxes again by register name
 * or channel index, walking pnlMain. The event from EditorChangeEvent leads to OnControlChange,
 * which first clears dependent inputs and then works out afresh which inputs are enabled.
 */
#include "uKV610LNb_GroupSettings.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TKVComboBox.h"
#include "TMBRegs.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace KV610Pattern {

namespace {

const QString cGroupReg = QStringLiteral("UST_CGroup_GRP");
const QStringList cInputRegs{QStringLiteral("UST_CGroup_Inp_A"), QStringLiteral("UST_CGroup_Inp_B"),
                             QStringLiteral("UST_CGroup_Inp_C"), QStringLiteral("UST_CGroup_Inp_D")};

} // namespace

TfrmGroupSettings::TfrmGroupSettings(QObject* AOwner) : TfrmGroupSettings(cInputRegs, true, AOwner) {}

TfrmGroupSettings::TfrmGroupSettings(const QStringList& Inputs, bool Chained, QObject* AOwner)
    : TConfigFrame(QStringList{cGroupReg} + Inputs, -1, AOwner), grp(new TGroupBox(this)), mm(new TMemo(this)),
      fInputs(Inputs), fChained(Chained)
{
    SetName(QStringLiteral("frmGroupSettings"));
    grp->SetName(QStringLiteral("grp"));
    grp->SetParent(pnlMain);
    grp->SetAlign(alTop);
    grp->SetHeight(105);
    grp->SetCaption(QStringLiteral("Выбор группы уставок:"));
    mm->SetName(QStringLiteral("mm"));
    mm->SetParent(grp);
    mm->SetAlign(alClient);
    mm->SetReadOnly(true);
    mm->SetBorderStyle(bsNone);
    mm->SetText(QStringLiteral("    При выборе групы уставок по дискретному входу, номер группы задается в \n"
                               "двоичном виде. "));
}

void TfrmGroupSettings::Init(TKV610_RootInfo* Info)
{
    TConfigFrame::Init(Info);
    // The captions set in the constructor stay in place when the database or its language object
    // is absent.
    if (Info && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}

int TfrmGroupSettings::StartTop() const
{
    return grp->Top() + grp->Height();
}

TNotifyEvent TfrmGroupSettings::EditorChangeEvent()
{
    return TNotifyEvent([this](QObject* Sender) { OnControlChange(Sender); });
}

void TfrmGroupSettings::AfterBuild()
{
    // Until the first change only the last input is held back, whatever the values.
    if (fInputs.isEmpty()) return;
    if (TKVComboBox* last = GetCntrlByRegName(fInputs.last())) last->SetEnabled(false);
}

TKVComboBox* TfrmGroupSettings::GetCntrlByChanelIndex(int Index, const QStringList& AcceptRegNames)
{
    TKVComboBox* found = nullptr;
    TKVControlsLib::ChildProcControl(pnlMain, [&](TControl* c) {
        auto* box = qobject_cast<TKVComboBox*>(c);
        if (!box) return;
        const TMBReg* reg = DBLetter->Regs()->GetItemByName(box->RegName());
        // The index alone could also match a box of another register, such as the group's;
        // AcceptRegNames keeps those out. A box whose name has no register in DBLetter is passed
        // over.
        if (reg && AcceptRegNames.contains(reg->Name()) && reg->ChanelIndex() == Index) found = box;
    });
    return found;
}

TKVComboBox* TfrmGroupSettings::GetCntrlByRegName(const QString& RegName)
{
    TKVComboBox* found = nullptr;
    TKVControlsLib::ChildProcControl(pnlMain, [&](TControl* c) {
        auto* box = qobject_cast<TKVComboBox*>(c);
        if (box && box->RegName() == RegName) found = box;
    });
    return found;
}

void TfrmGroupSettings::OnControlChange(QObject* Sender)
{
    ControlChangeEvent()(Sender);
    // Clearing an input (B, C or D) clears every input after it.
    const int last = int(fInputs.size()) - 1;
    auto* box = qobject_cast<TKVComboBox*>(Sender);
    // Item 0 stands for no input chosen, and -1, no selection at all, is treated the same. The
    // group box and input A never start the clearing.
    if (box && box->RegName() != cGroupReg && box->RegName() != cInputRegs[0] && box->ItemIndex() <= 0) {
        const TMBReg* reg = DBLetter->Regs()->GetItemByName(box->RegName());
        // With four inputs last is 3: clearing B, at channel index 1, sets the boxes at 2 and 3, C
        // and D, to item 0. This must come before the enabling pass below, which reads these
        // values.
        if (reg)
            for (int i = reg->ChanelIndex() + 1; i <= last; ++i)
                if (TKVComboBox* next = GetCntrlByChanelIndex(i, fInputs)) next->SetItemIndex(0);
    }
    TKVComboBox* group = GetCntrlByRegName(cGroupReg);
    if (!group) return;
    // Item 0 of the group box means selection by inputs; with a fixed group chosen every input
    // found is disabled but keeps its value.
    const bool byInputs = group->ItemIndex() == 0;
    for (int i = 0; i <= last; ++i) {
        TKVComboBox* input = GetCntrlByChanelIndex(i, fInputs);
        if (!input) continue;
        if (!byInputs || i == 0 || !fChained) {
            input->SetEnabled(byInputs);
            continue;
        }
        TKVComboBox* before = GetCntrlByChanelIndex(i - 1, fInputs);
        // With A and B set and C empty, C is enabled because B has a choice, and D is disabled
        // because C has none. An input whose predecessor has no box is disabled too.
        input->SetEnabled(before && before->ItemIndex() > 0);
    }
}

} // namespace KV610Pattern
