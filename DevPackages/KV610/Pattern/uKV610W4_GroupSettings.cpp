/*
 * Shows the setting-group selector and its input selectors, and lets the inputs be edited only
 * while the group value is 0. Two paths end in UpdateInputEditor: a completed read judges the
 * stored register bytes, a user's change judges the combo box's item index. The register names are
 * settled by PrepareRegNames from the model's record, and the same list later finds the editors to
 * switch.
 */
#include "uKV610W4_GroupSettings.h"

#include "ExtCtrls.h"
#include "TKVComboBox.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

namespace KV610W4 {

namespace {

const QString cW4GroupReg = QStringLiteral("UST_CGroup_GRP");
const QString cW4GroupInputReg = QStringLiteral("UST_CGroup_Inp_A");

} // namespace

TfrmGroupSettings::TfrmGroupSettings(QObject* AOwner) : TConfigFrame({cW4GroupReg, cW4GroupInputReg}, -1, AOwner)
{
    SetName(QStringLiteral("frmGroupSettings"));
}

void TfrmGroupSettings::Init(TKV610_RootInfo* Info)
{
    TConfigFrame::Init(Info);
    // After the base's handling of a completed read, the input follows the group value read.
    TLetterEvent previous = DBLetter->OnReadAllRegs;
    DBLetter->OnReadAllRegs = [this, previous](TMBLetter* Letter) {
        if (previous) previous(Letter);
        const TMBReg* reg = DBLetter->Regs()->GetItemByName(cW4GroupReg);
        const TBytes data = reg ? reg->DataAr() : TBytes();
        // Bytes 00 00 enable the inputs, 00 01 disables them; an empty value counts as zero.
        bool zero = true;
        for (char b : data) zero = zero && b == 0;
        UpdateInputEditor(zero);
    };
}

TKVComboBox* TfrmGroupSettings::Editor(const QString& RegName) const
{
    TKVComboBox* found = nullptr;
    TKVControlsLib::ChildProcControl(pnlMain, [&](TControl* c) {
        auto* box = qobject_cast<TKVComboBox*>(c);
        if (box && box->RegName() == RegName) found = box;
    });
    return found;
}

TNotifyEvent TfrmGroupSettings::EditorChangeEvent()
{
    return TNotifyEvent([this](QObject* Sender) { OnControlChange(Sender); });
}

// No group value has been read yet, so the inputs start disabled.
void TfrmGroupSettings::AfterBuild()
{
    UpdateInputEditor(false);
}

void TfrmGroupSettings::OnControlChange(QObject* Sender)
{
    // The base's handler sees every editor's change; only the group selector also switches the
    // inputs.
    ControlChangeEvent()(Sender);
    auto* box = qobject_cast<TKVComboBox*>(Sender);
    if (box && box->RegName() == cW4GroupReg) UpdateInputEditor(box->ItemIndex() == 0);
}

QStringList TfrmGroupSettings::InputRegs() const
{
    const TKV610PatternModel* model = KV610Pattern::PatternModelOf(fDevInfo);
    return model && !model->GroupInputRegs.isEmpty() ? model->GroupInputRegs : QStringList{cW4GroupInputReg};
}

void TfrmGroupSettings::PrepareRegNames()
{
    SetNames(QStringList{cW4GroupReg} + InputRegs());
}

void TfrmGroupSettings::UpdateInputEditor(bool ByInput)
{
    for (const QString& reg : InputRegs())
        if (TKVComboBox* input = Editor(reg)) input->SetEnabled(ByInput);
}

} // namespace KV610W4
