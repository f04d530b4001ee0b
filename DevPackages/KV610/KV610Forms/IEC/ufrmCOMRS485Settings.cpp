#include "ufrmCOMRS485Settings.h"

#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDM.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <cmath>

namespace {

constexpr int cRS485Gap = 5;

// The value a control shows in its register's bytes, high byte first; none without a value.
TBytes ShownBytes(TControl* Control, const TMBReg& Reg)
{
    long long value = -1;
    if (auto* box = qobject_cast<TKVComboBox*>(Control)) value = box->SelectedValue();
    if (auto* spin = qobject_cast<TKVSpinEdit*>(Control)) value = std::llround(spin->Value());
    const int size = Reg.CountInByte();
    if (value < 0 || size <= 0) return {};
    TBytes bytes(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

} // namespace

TfrmCOMRS485Settings::TfrmCOMRS485Settings(QObject* AOwner) : TfrmCOMSettingsFrame(AOwner)
{
    SetName(QStringLiteral("frmCOMRS485Settings"));
    SetBounds(0, 0, 281, 259);
    grpPort = NewGroup(this, QStringLiteral("grpPort"), QStringLiteral("Настройки порта:"));
    grpPort->SetAlign(alClient);
    constexpr int left = 150, width = 115;
    cbbOn = NewCombo(grpPort, QStringLiteral("cbbOn"), 0, left, 20, width);
    cbbProtocol = NewCombo(grpPort, QStringLiteral("cbbProtocol"), 1, left, 48, width);
    cbbSpeed = NewCombo(grpPort, QStringLiteral("cbbSpeed"), 2, left, 76, width);
    cbbParity = NewCombo(grpPort, QStringLiteral("cbbParity"), 3, left, 104, width);
    cbbStopBit = NewCombo(grpPort, QStringLiteral("cbbStopBit"), 4, left, 132, width);
    edtAdresModBus = NewSpin(grpPort, QStringLiteral("edtAdresModBus"), 5, left, 160, width, true);
    edtAdres103 = NewSpin(grpPort, QStringLiteral("edtAdres103"), 6, left, 188, width, true);
    cbbE5h103 = NewCombo(grpPort, QStringLiteral("cbbE5h103"), 7, left, 216, width);
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
}

void TfrmCOMRS485Settings::SetPortNumber(std::uint8_t Value)
{
    if (Value != fPortNumber && Bound()) {
        fPortNumber = Value;
        const QStringList names = TdmCOMInit::Get_COM_RS485_RegNames(Value);
        BindByTag(grpPort, names, false);
        LoadNames(names);
    }
}

bool TfrmCOMRS485Settings::IsChanged()
{
    for (int i = 0; i < grpPort->ControlCount(); ++i)
        if (auto* write = qobject_cast<IMBWrite*>(grpPort->Controls(i)); write && write->IsValueChange()) return true;
    return false;
}

void TfrmCOMRS485Settings::SaveChange()
{
    if (!Bound()) return;
    for (int i = 0; i < grpPort->ControlCount(); ++i) {
        TControl* control = grpPort->Controls(i);
        auto* fill = qobject_cast<IMBAutoFill*>(control);
        TMBReg* reg = fill ? dm->DBLetter->Regs()->GetItemByName(fill->MBRegNames()) : nullptr;
        if (!reg) continue;
        const TBytes bytes = ShownBytes(control, *reg);
        if (!bytes.isEmpty()) dm->DBLetter->WriteReg(reg, 0, bytes);
    }
}

void TfrmCOMRS485Settings::CntrlChange()
{
    Layout();
    Notify();
}

void TfrmCOMRS485Settings::Layout()
{
    const bool on = cbbOn->ItemIndex() == 1;
    const int protocol = cbbProtocol->ItemIndex();
    const std::array<std::pair<TControl*, bool>, 7> rows{{{cbbProtocol, on},
                                                          {cbbSpeed, on},
                                                          {cbbParity, on},
                                                          {cbbStopBit, on},
                                                          {edtAdresModBus, on && protocol == 0},
                                                          {edtAdres103, on && protocol == 1},
                                                          {cbbE5h103, on && protocol == 1}}};
    int top = cbbOn->Top() + cbbOn->Height();
    for (const auto& [control, visible] : rows) {
        control->SetVisible(visible);
        if (!visible) continue;
        control->SetTop(top + cRS485Gap);
        top = control->Top() + control->Height();
    }
}
