/*
 * Turns button clicks into writes of command registers, and the letter's events back into button
 * states, messages and the recording time. A relay, acknowledgement or oscillograph command first
 * passes RefusedInEmulation, then WriteCommand settles access and WriteRegister hands the bytes to
 * DBLetter; breaker commands start at WriteCommand. This class updates the buttons only in the
 * DBLetter handlers, which the constructor attaches and the destructor detaches. Registers are
 * found by name throughout, so one that is not loaded leaves its command without effect.
 */
#include "uKV24_SQZ_frmTU.h"

#include "ButtonGroup.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "SysUtils.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

namespace uKV24_SQZ_frmTU_impl {

constexpr int cButtonWidth = 100;
constexpr int cButtonHeight = 32;

// A command register holds its command in its first byte.
bool Operated(const TBytes& Data)
{
    // The bytes 0xFF 0x00 give true, 0x00 0x00 false; a register without data counts as released.
    return !Data.isEmpty() && Data[0] != 0;
}

} // namespace uKV24_SQZ_frmTU_impl

using namespace uKV24_SQZ_frmTU_impl;

TKV24_SQZ_frmTU::TKV24_SQZ_frmTU(QObject* AOwner) : TKV61_frmTU(AOwner)
{
    SetName(QStringLiteral("frmTU"));
    btnOscilStart->SetEnabled(true);
    btnOscilStart->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SendComandOscilStart(); }); }));
    btnKvit->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnKvitClick(); }); }));
    DBLetter->OnWriteReg = [this](TMBLetter* Sender, TMBReg* Reg) { DBLetterWriteReg(Sender, Reg); };
    DBLetter->OnWriteAllRegs = [this](TMBLetter* Sender) { DBLetterWriteAllRegs(Sender); };
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV24_SQZ_frmTU::~TKV24_SQZ_frmTU()
{
    // The handlers capture this object, while the letter comes from the base class and is still
    // there during this destructor. Detaching them keeps a late event from calling into a window
    // that is already partly destroyed.
    DBLetter->OnWriteReg = nullptr;
    DBLetter->OnWriteAllRegs = nullptr;
    DBLetter->OnReadAllRegs = nullptr;
}

const QStringList& TKV24_SQZ_frmTU::RegNames()
{
    static const QStringList names{"TU_KL1", "TU_KL2", "TU_KL3", "TU_KL4",         "TU_D",
                                   "TU_Off", "TU_On",  "TU_Kvit", "TU_Oscil_Start", "Osc_Time_Write"};
    return names;
}

QString TKV24_SQZ_frmTU::GetKLRegName(int Number)
{
    if (Number >= 1 && Number <= 4) return QStringLiteral("TU_KL%1").arg(Number);
    return Number == 5 ? QStringLiteral("TU_D") : QString();
}

void TKV24_SQZ_frmTU::SetInfo(TKV61Common_Info* Info)
{
    fInfo = Info;
}

void TKV24_SQZ_frmTU::Fill_TU_Regs()
{
    if (!DBAutoFill->DBConnection()) return;
    // Emptied first so that a second fill does not list the names twice.
    DBAutoFill->RegNameList()->Clear();
    // Registers the model does not have are left out: their buttons keep the family's caption.
    for (const QString& name : RegNames())
        if (DBAutoFill->DBConnection()
                ->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM AddressMap WHERE Name = ?"), {name})
                .toInt() > 0)
            DBAutoFill->RegNameList()->Add(name);
    DBAutoFill->FillRegs();
    btnGroup->SetButtonWidth(cButtonWidth);
    btnGroup->SetButtonHeight(cButtonHeight);
    // Four relays and the deshunting output; the count has to agree with GetKLRegName and with the
    // five rows of GetKLColRowCount.
    SetKLCount(5);
}

QString TKV24_SQZ_frmTU::GetButtonCaption(int Number)
{
    if (Number >= 1 && Number <= 5)
        if (const TMBReg* reg = DBLetter->Regs()->GetItemByName(GetKLRegName(Number))) return reg->Caption();
    // Used when the register is not loaded or the number is outside 1 to 5: number 3 gives "KL03".
    return Format(QStringLiteral("KL%.2d"), {Number});
}

void TKV24_SQZ_frmTU::KVAutoUpdate()
{
    if (DBLetter->Client()) DBLetter->ReadAllRegs();
}

bool TKV24_SQZ_frmTU::RefusedInEmulation(const QString& Key)
{
    // A window without a device counts as not emulated, so the command goes on. On true the caller
    // must return without writing.
    if (!fInfo || !fInfo->IsEmul()) return false;
    KV61::ShowCustomLangDlg(Key, dlgWarning);
    return true;
}

void TKV24_SQZ_frmTU::WriteCommand(const QString& RegName, bool Operate)
{
    TKV61_Password* password = KV61::GetPasswordObjByPage(this, fInfo);
    if (!password || password->Access()) {
        WriteRegister(RegName, Operate);
        return;
    }
    // Without access the relay's password is read first (it may have changed), then asked.
    const QPointer<TKV24_SQZ_frmTU> self = this;
    const QPointer<TKV61_Password> guard = password;
    // The callback may run after this method has returned, so it holds copies of the name and the
    // flag, and pointers that turn null if the window or the password object is destroyed
    // meanwhile. If CheckAccess fails, the command is dropped.
    password->UpdatePassword([self, guard, RegName, Operate] {
        if (self && guard && guard->CheckAccess()) self->WriteRegister(RegName, Operate);
    });
}

void TKV24_SQZ_frmTU::WriteRegister(const QString& RegName, bool Operate)
{
    TMBReg* reg = DBLetter->Regs()->GetItemByName(RegName);
    // The command ends here without a message, although the password step has already been passed.
    if (!reg) return;
    TBytes data(2, '\0');
    // Only the first byte tells operate from release, and Operated reads the same byte back.
    if (Operate) data[0] = char(0xFF);
    DBLetter->WriteReg(reg, 0, data);
}

void TKV24_SQZ_frmTU::SendComandKL(int Number, bool State)
{
    if (RefusedInEmulation(QStringLiteral("RemoteControl\\RelayDisabled"))) return;
    // State is the button's present state, so the command is its opposite: relay 3 with State
    // false writes 0xFF 0x00 to "TU_KL3", with State true 0x00 0x00.
    WriteCommand(GetKLRegName(Number), !State);
}

// Any Index other than 0 addresses "TU_On"; Index 0 with State false writes 0xFF 0x00 to "TU_Off".
void TKV24_SQZ_frmTU::SendComandQ(int Index, bool State)
{
    // The first switch button opens the breaker, the second closes it; a button showing its checked
    // picture releases the command.
    WriteCommand(Index == 0 ? QStringLiteral("TU_Off") : QStringLiteral("TU_On"), !State);
}

void TKV24_SQZ_frmTU::btnKvitClick()
{
    if (RefusedInEmulation(QStringLiteral("RemoteControl\\AckRunDisabled"))) return;
    // A one-way command: this button sends operate only and has no release.
    WriteCommand(QStringLiteral("TU_Kvit"), true);
}

void TKV24_SQZ_frmTU::SendComandOscilStart()
{
    if (RefusedInEmulation(QStringLiteral("RemoteControl\\OscRunDisabled"))) return;
    WriteCommand(QStringLiteral("TU_Oscil_Start"), true);
}

void TKV24_SQZ_frmTU::DBLetterWriteReg(TMBLetter*, TMBReg* Reg)
{
    if (!Reg) return;
    Guarded([&] {
        const QString name = Reg->Name();
        if (name.contains(u"TU_KL")) {
            // The number starts after the five characters of "TU_KL", so "TU_KL3" gives 3; a rest
            // that is not a number gives 0.
            SetKLStatus(StrToIntDef(name.mid(5), 0), Operated(Reg->DataAr()));
        } else if (name == u"TU_On") {
            SetQStatus(QOn);
        } else if (name == u"TU_Off") {
            SetQStatus(QOff);
        } else if (name == u"TU_Kvit") {
            KV61::ShowCustomLangDlg(QStringLiteral("RemoteControl\\AckRunReady"), dlgInfo);
        } else if (name == u"TU_Oscil_Start") {
            KV61::ShowCustomLangDlg(QStringLiteral("RemoteControl\\OscRunReady"), dlgInfo);
        }
    });
}

// After a write of the whole list, each relay and breaker button takes its state from its own
// register's data. The breaker buttons use the indexes of SendComandQ: 0 for "TU_Off", 1 for
// "TU_On".
void TKV24_SQZ_frmTU::DBLetterWriteAllRegs(TMBLetter*)
{
    Guarded([this] {
        for (const auto& item : *DBLetter->Regs()) {
            TMBReg* reg = item.get();
            const QString name = reg->Name();
            if (name.contains(u"TU_KL"))
                SetKLStatus(StrToIntDef(name.mid(5), 0), Operated(reg->DataAr()));
            else if (name == u"TU_On")
                SetBtnQOnOffState(1, Operated(reg->DataAr()));
            else if (name == u"TU_Off")
                SetBtnQOnOffState(0, Operated(reg->DataAr()));
            else if (name == u"TU_Oscil_Start")
                KV61::ShowCustomLangDlg(QStringLiteral("RemoteControl\\OscRunReady"), dlgInfo);
            else if (name == u"Osc_Time_Write")
                lblOscilRecTime->SetCaption(Format(QStringLiteral("%.2f"), {reg->DataToValue().R}));
        }
    });
}

// A full read, such as the one KVAutoUpdate starts, refreshes only the recording time here and
// leaves the button states alone. If the register is not loaded, the label keeps its text.
void TKV24_SQZ_frmTU::DBLetterReadAllRegs(TMBLetter*)
{
    if (TMBReg* reg = DBLetter->Regs()->GetItemByName(QStringLiteral("Osc_Time_Write")))
        lblOscilRecTime->SetCaption(Format(QStringLiteral("%.1f"), {reg->DataToValue().R}));
}
