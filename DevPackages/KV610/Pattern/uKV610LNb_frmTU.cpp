/*
 * Turns button clicks into register writes, and completed reads into button pictures, the breaker
 * position and the recording time. The constructor lists the register names, FirstActive has the
 * base fill the group, KVUpdate and KVAutoUpdate request reads, and the letter's callback passes
 * each register to ApplyReg. The picture indexes set there are what the relay and breaker commands
 * later test, so a command follows the state last read.
 */
#include "uKV610LNb_frmTU.h"

#include "ButtonGroup.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MBRegTypes.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

namespace {

const QString cQOn = QStringLiteral("TU_Q_On");
const QString cQOff = QStringLiteral("TU_Q_Off");
const QString cKvit = QStringLiteral("TU_Kvit");
const QString cOscilStart = QStringLiteral("TU_OscilStart");
const QString cBreaker = QStringLiteral("STATUS_DI_33_44_RPO");
const QString cRecordTime = QStringLiteral("UST_OSC_TZAP");

// Bit b counted from the least significant bit of the register's last data byte.
bool BitFromLastByte(const TBytes& Data, int Bit)
{
    // With two data bytes, bit 5 lies in Data[1] and bit 8 is the lowest bit of Data[0]; a bit
    // beyond the data reads clear.
    const int index = int(Data.size()) - 1 - Bit / 8;
    if (index < 0) return false;
    return (std::uint8_t(Data[index]) >> (Bit % 8)) & 1u;
}

// The low byte of the register's value: its last data byte (the command registers have no type that
// would decode them).
std::uint8_t LowByte(const TMBReg* Reg)
{
    const TBytes& data = Reg->DataAr();
    // Empty data counts as 0, the same as a command that is off.
    return data.isEmpty() ? 0 : std::uint8_t(data.back());
}

} // namespace

namespace KV610Pattern {

TKV610LNb_frmTU::TKV610LNb_frmTU(QObject* AOwner) : TKV610_frmTU(AOwner)
{
    SetName(QStringLiteral("frmTU"));
    TStrings* names = DBAutoFill->RegNameList();
    names->Clear();
    // The relay mask has to cover the names AutoUpdateNames formats, TU_KL01 to TU_KL40. TU_Kvit
    // is listed for writing only; no refresh reads it.
    for (const QString& name : {QStringLiteral("TU_KL%|1|40|2"), cQOn, cQOff, cKvit, cOscilStart, cBreaker, cRecordTime})
        names->Add(name);
    // Stays disabled until a read of TU_OscilStart gives a low byte other than 1.
    btnOscilStart->SetEnabled(false);
    // The recording time is one text; the base's value and unit labels stay empty.
    lblOscilInfo->SetWidth(pnlOscilInfo->Width());
    lblOscilInfo->SetCaption(QString());
    lblOscilRecTime->SetVisible(false);
    lblOscilRecUnit->SetVisible(false);
    DBLetter->OnReadAllRegs = [this](TMBLetter* L) { Guarded([&] { DBLetterReadAllRegs(L); }); };
    btnKvit->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnKvitClick(); }); }));
    btnOscilStart->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SendComandOscilStart(); }); }));
    SetKLCount(cRelays);
}

TKV610LNb_frmTU::~TKV610LNb_frmTU()
{
    // The handler captures this window, so it is detached before the derived part is gone.
    DBLetter->OnReadAllRegs = nullptr;
}

void TKV610LNb_frmTU::FirstActive()
{
    // A group that already has registers is kept, so a later activation does not fill it again.
    if (DBLetter->Regs()->Count() == 0) TKV610_frmTU::FirstActive();
}

void TKV610LNb_frmTU::KVUpdate()
{
    // The recording time is requested only here; the names KVAutoUpdate reads leave it out.
    if (DBLetter->Client()) DBLetter->ReadRegsByName({cRecordTime});
    KVAutoUpdate();
}

void TKV610LNb_frmTU::HideBreaker()
{
    // The flag keeps AutoUpdateNames from requesting the breaker registers and ApplyReg from
    // applying them.
    fBreaker = false;
    grpQ->SetVisible(false);
    // A model without breaker commands need not have their registers (Y5): they are not bound either.
    TStrings* names = DBAutoFill->RegNameList();
    // The search is repeated after each deletion, so duplicates go too. The list feeds the group's
    // fill, so this belongs before FirstActive.
    for (const QString& name : {cQOn, cQOff, cBreaker})
        for (int i = names->IndexOf(name); i >= 0; i = names->IndexOf(name)) names->Delete(i);
}

void TKV610LNb_frmTU::SetDeviceRelays(int Count)
{
    // From here on the relay count limits both what a refresh reads and which states ApplyReg
    // accepts.
    fByDevice = true;
    SetKLCount(Count);
}

void TKV610LNb_frmTU::KVAutoUpdate()
{
    if (DBLetter->Client()) DBLetter->ReadRegsByName(AutoUpdateNames());
}

QStringList TKV610LNb_frmTU::AutoUpdateNames() const
{
    QStringList names;
    // A device with 16 relays reads TU_KL01 to TU_KL16; a count of zero or less adds no relay
    // name.
    const int relays = fByDevice ? KLCount() : cRelays;
    for (int n = 1; n <= relays; ++n) names << Format(QStringLiteral("TU_KL%.2d"), {n});
    if (fBreaker) names << cQOn << cQOff;
    names << cOscilStart;
    if (fBreaker) names << cBreaker;
    return names;
}

void TKV610LNb_frmTU::WriteCommand(const QString& RegName, bool On)
{
    // Without a client or the bound register the command is dropped silently.
    if (!DBLetter->Client() || !DBLetter->Regs()->GetItemByName(RegName)) return;
    TBytes data(2, '\0');
    if (On) data[0] = char(0xFF);
    DBLetter->WriteRegByName(RegName, 0, data);
}

void TKV610LNb_frmTU::SendComandKL(int Number, bool)
{
    const TGrpButtonItem* item = btnGroup->Item(Number - 1);
    // Relay numbers start at 1 and button items at 0. A picture other than 0 or 1 gives no known
    // state to toggle, so nothing is sent.
    if (!item || (item->ImageIndex() != 0 && item->ImageIndex() != 1)) return;
    WriteCommand(Format(QStringLiteral("TU_KL%.2d"), {Number}), item->ImageIndex() == 0);
}

void TKV610LNb_frmTU::SendComandQ(int Index, bool)
{
    const TGrpButtonItem* item = btnQGroup->Item(Index);
    if (!item) return;
    const int image = item->ImageIndex();
    if (image > 1) return;
    // Item 0 opens the breaker, item 1 closes it.
    WriteCommand(Index == 0 ? cQOff : cQOn, image != 1);
}

void TKV610LNb_frmTU::btnKvitClick()
{
    WriteCommand(cKvit, true);
}

void TKV610LNb_frmTU::SendComandOscilStart()
{
    // The button is not changed here; it goes disabled when a later read returns 1.
    WriteCommand(cOscilStart, true);
}

QString TKV610LNb_frmTU::RecordTimeText(double Seconds) const
{
    const QString format = DB_KV610_Connected() ? DB_KV610Forms->getLangValue(146) : QStringLiteral("-");
    // "-" stands for a text that is not available; 1.5 seconds then shows as "1.50".
    if (format == QStringLiteral("-")) return Format(QStringLiteral("%.2f"), {Seconds});
    try {
        return Format(format, {Seconds});
    } catch (const Exception&) {
        // A stored text that does not take one number is shown as it stands.
        return format;
    }
}

void TKV610LNb_frmTU::DBLetterReadAllRegs(TMBLetter* Letter)
{
    TMBRegs* regs = Letter ? Letter->Regs() : nullptr;
    for (int i = 0; regs && i < regs->Count(); ++i)
        if (TMBReg* reg = regs->Items(i)) ApplyReg(reg);
}

void TKV610LNb_frmTU::ApplyReg(TMBReg* Reg)
{
    const QString& name = Reg->Name();
    if (name.contains(QLatin1String("TU_KL"))) {
        const int number = Reg->ChanelIndex();
        // With 16 device relays a state for number 17 is skipped here; without the device count it
        // would go on to SetKLStatus.
        if (fByDevice && number > KLCount()) return;
        SetKLStatus(number, LowByte(Reg) == 1); // raises for a number without a button
        // The raw byte becomes the picture that SendComandKL tests: after 0 the next click sends
        // FF 00, after 1 it sends 00 00.
        if (TGrpButtonItem* item = btnGroup->Item(number - 1)) item->SetImageIndex(LowByte(Reg));
    } else if (!fBreaker && (name == cQOn || name == cQOff || name == cBreaker)) {
        return;
    } else if (name == cQOn) {
        if (TGrpButtonItem* item = btnQGroup->Item(1)) item->SetImageIndex(LowByte(Reg));
    } else if (name == cQOff) {
        if (TGrpButtonItem* item = btnQGroup->Item(0)) item->SetImageIndex(LowByte(Reg));
    } else if (name == cBreaker) {
        // A register of another type leaves the position picture as it was.
        if (Reg->RegType() != rtBin) return;
        const bool off = BitFromLastByte(Reg->DataAr(), 5);
        const bool on = BitFromLastByte(Reg->DataAr(), 6);
        // The two contacts must disagree to give a position: a last byte of 0x40 shows on, 0x20
        // off, and 0x00 or 0x60 neither.
        ShowQStatus(on == off ? QNone : (on ? QOn : QOff));
    } else if (name == cOscilStart) {
        btnOscilStart->SetEnabled(LowByte(Reg) != 1);
    } else if (name == cRecordTime) {
        // The register counts milliseconds: 2500 is passed on as 2.5 seconds.
        lblOscilInfo->SetCaption(RecordTimeText(Reg->ValueRe() / 1000.0));
    }
}

} // namespace KV610Pattern
