/*
 * Turns button clicks and relay commands into two-byte register writes through the inherited
 * DBLetter, and shows what the registers report back. The constructor names the registers to fill,
 * hooks the letter's two callbacks and the buttons, and the destructor unhooks the callbacks.
 * Commands meet in WriteCommand; read values return through DBLetterReadAllRegs, and a finished
 * acknowledgement write through DBLetterWriteReg.
 */
#include "uKV61_E5P_frmTU.h"

#include "ButtonGroup.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uMBLetters.h"

namespace {

// Hi goes to index 0 whatever the byte order of the machine, so Word(0xFF, 0x00) yields the bytes
// FF 00.
TBytes Word(std::uint8_t Hi, std::uint8_t Lo)
{
    TBytes b(2, '\0');
    b[0] = char(Hi);
    b[1] = char(Lo);
    return b;
}

const QString cKvit = QStringLiteral("TU_Kvit");
const QString cOscilStart = QStringLiteral("TU_Oscil_Start");
const QString cOscilTime = QStringLiteral("Osc_Time_Write");

} // namespace

TKV61_E5P_frmTU::TKV61_E5P_frmTU(QObject* AOwner) : TKV61_E5P_frmTU(AOwner, 16, 329) {}

TKV61_E5P_frmTU::TKV61_E5P_frmTU(QObject* AOwner, int Relays, int ClientHeight)
    : TKV61_frmTU(AOwner), fClientHeight(ClientHeight)
{
    SetName(QStringLiteral("frmTU"));
    SetCaption(QStringLiteral("ТУ"));
    SetHint(QStringLiteral("Телеуправление"));
    grpQ->SetVisible(false);
    pnlLeft->SetWidth(200);
    // The record time below the tall start button, both groups as wide as the panel allows.
    grpOscil->SetBounds(grpOscil->Left(), grpOscil->Top(), 190, 112);
    btnOscilStart->SetBounds(7, 20, 176, 51);
    // The button stays off until DBLetterReadAllRegs has seen the start register, so no start can
    // be clicked before its state is known.
    btnOscilStart->SetEnabled(false);
    pnlOscilInfo->SetBounds(10, 78, 170, 20);
    grpKvit->SetWidth(190);
    btnGroup->SetButtonWidth(100);
    btnGroup->SetButtonHeight(32);
    for (TGroupBox* g : {grpKL, grpKvit, grpOscil}) {
        TFont* font = g->Font();
        font->SetSize(9);
    }
    // Clearing first drops names already in the list. With 16 relays the first entry becomes
    // "TU_KL%|1|16".
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : {QStringLiteral("TU_KL%|1|") + QString::number(Relays), cKvit, cOscilStart, cOscilTime})
        DBAutoFill->RegNameList()->Add(name);
    DBLetter->OnReadAllRegs = [this](TMBLetter* L) { Guarded([&] { DBLetterReadAllRegs(L); }); };
    DBLetter->OnWriteReg = [this](TMBLetter* L, TMBReg* R) { Guarded([&] { DBLetterWriteReg(L, R); }); };
    btnKvit->SetOnClick(TNotifyEvent([this](QObject*) { btnKvitClick(); }));
    btnOscilStart->SetOnClick(TNotifyEvent([this](QObject*) { SendComandOscilStart(); }));
    SetKLCount(Relays);
    SetClientHeight(fClientHeight);
}

TKV61_E5P_frmTU::~TKV61_E5P_frmTU()
{
    // Both handlers capture this. The letter comes from the base class, whose destructor runs
    // later, so a late callback would otherwise reach a window already partly destroyed.
    DBLetter->OnReadAllRegs = nullptr;
    DBLetter->OnWriteReg = nullptr;
}

// Without a client the answer is false, so callers go on as with a real connection.
bool TKV61_E5P_frmTU::InEmulation() const
{
    // An emulation connection answers its activity with a negative value.
    return DBLetter->Client() && DBLetter->Client()->Active() < 0;
}

void TKV61_E5P_frmTU::WriteCommand(const QString& RegName, bool On)
{
    // A relay without a command register, such as relay 8, ends here and nothing is written.
    if (!DBLetter->Regs()->GetItemByName(RegName)) return;
    DBLetter->WriteRegByName(RegName, 0, On ? Word(0xFF, 0x00) : Word(0x00, 0x00));
}

void TKV61_E5P_frmTU::SendComandKLMode(int Relay, int Mode)
{
    if (Mode != 0 && Mode != 1) return;
    // Mode 0 means on: SendComandKLMode(3, 0) writes FF 00 to TU_KL3. SendComandKL passes Off as
    // mode 1 to match.
    WriteCommand(Format(QStringLiteral("TU_KL%d"), {Relay}), Mode == 0);
}

void TKV61_E5P_frmTU::btnKvitClick()
{
    if (InEmulation()) {
        ::MessageBox(QStringLiteral("Квитирование недоступно в режиме эмуляции!"), QString(), MB_ICONINFORMATION);
        return;
    }
    WriteCommand(cKvit, true);
}

void TKV61_E5P_frmTU::SendComandOscilStart()
{
    if (InEmulation()) {
        ::MessageBox(QStringLiteral("Старт осциллографа недоступен в режиме эмуляции!"), QString(), MB_ICONINFORMATION);
        return;
    }
    WriteCommand(cOscilStart, true);
    KV61::ShowCustomMessageDlg(QStringLiteral("RemoteControl\\OscRunReady"), QString(), MB_ICONINFORMATION);
}

void TKV61_E5P_frmTU::KVUpdate()
{
    // The record time is requested by name when a client and the register exist; the inherited
    // update runs in either case.
    if (DBLetter->Client() && DBLetter->Regs()->GetItemByName(cOscilTime)) DBLetter->ReadRegsByName({cOscilTime});
    TKV61_frmTU::KVUpdate();
}

void TKV61_E5P_frmTU::DBLetterReadAllRegs(TMBLetter* Letter)
{
    TMBRegs* regs = Letter ? Letter->Regs() : nullptr;
    for (int i = 0; regs && i < regs->Count(); ++i) {
        TMBReg* reg = regs->Items(i);
        if (!reg || reg->Name().startsWith(QStringLiteral("TU_KL"))) continue;
        if (reg->Name() == cOscilStart) {
            // A start still pending (low byte 1) keeps the button off.
            const std::uint32_t value = std::uint32_t(reg->DataToValue().Int);
            // The XOR gives zero for the value 1 alone: 1 disables the button, 0 enables it.
            btnOscilStart->SetEnabled((value ^ 1u) != 0);
        } else if (reg->Name() == cOscilTime) {
            lblOscilRecTime->SetCaption(Format(QStringLiteral("%.2f"), {reg->DataToValue().R}));
        }
    }
}

void TKV61_E5P_frmTU::DBLetterWriteReg(TMBLetter*, TMBReg* Reg)
{
    // Writes of relay commands and of the oscillograph start also arrive here and pass without a
    // message. Reg is tested before its name is used.
    if (InEmulation() || !Reg || Reg->Name() != cKvit) return;
    ::MessageBox(QStringLiteral("Квитирование выполнено!"), QString(), MB_ICONINFORMATION);
}
