/*
 * Gathers what a window shows about one relay: the status text, the passwords, the serial number
 * and, for each input and output relay, the functions assigned to it. The assignment lists are
 * built from the registers of a letter passed in, while the Enable mark comes in most cases from
 * this object's own work registers. So UpdateProtectStatus has to bring those registers in before
 * the lists are filled; a work register that is not held counts as off.
 */
#include "uKV24_SQZ_Info.h"

#include "Exception.h"
#include "KV61/KV61Forms/Units/uKV61_DevStatus.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uIO.h"
#include "uKV24_Common.h"
#include "uMBLetters.h"

#include <array>
#include <cstdint>

namespace {

// Bit j of an output relay's function register: the work register that switches that function on.
const std::array<const char*, 16> cF18Work = {
    "MTZ1_Work", "MTZ2_Work", nullptr,    nullptr,     nullptr,   nullptr,     "ZNZ2_Work", "MTZ2_Work",
    "MTZ1_Work", "TO1_Work",  "TO2_Work", "ZNZ1_Work", "VZ_Work", "AChR_Work", "APV_Work",  nullptr};
// The same table for type F18A. Bits 0, 1 and 14 have no work register here, so an entry for them
// is listed with Enable false.
const std::array<const char*, 16> cF18AWork = {
    nullptr,     nullptr,    nullptr,    nullptr,     nullptr,   nullptr,     "ZNZ2_Work", "MTZ2_Work",
    "MTZ1_Work", "TO1_Work", "TO2_Work", "ZNZ1_Work", "VZ_Work", "AChR_Work", nullptr,     nullptr};

// The register's bytes as one unsigned number, first byte highest.
quint64 RegNumber(const TMBReg* Reg)
{
    quint64 value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits. The
    // bytes 01 2C give 0x012C = 300; beyond eight bytes the first ones are shifted out.
    for (const char byte : Reg->DataAr())
        value = (value << 8) | std::uint8_t(byte);
    return value;
}

// Turns a number counted from 1 into its list and enlarges Items when it is too short, so number 6
// works on an empty destination. The pointer holds only until Items is resized again, so it is
// fetched anew for each use.
QList<TIOValue>* Channel(TdmIODestonation* Dest, int Number)
{
    if (!Dest || Number < 1) return nullptr;
    if (Dest->Items.size() < Number) Dest->Items.resize(Number);
    return &Dest->Items[Number - 1];
}

} // namespace

TKV24_SQZ_Info::TKV24_SQZ_Info(QObject* AOwner) : TKV61Common_Info(AOwner)
{
    // The window's caption names the station and the feeder.
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Station"));
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Fider"));
}

QString TKV24_SQZ_Info::DevStatus(bool& Halth)
{
    return KV61::DecodeDevStatus(FindReg(QStringLiteral("Dev_Status")), GetTypeInfo(), Halth);
}

void TKV24_SQZ_Info::CreateKVPassword()
{
    KV24::CreatePasswords(*this);
}

QString TKV24_SQZ_Info::SerialByReg(const TMBReg* Reg) const
{
    // A missing register is passed on as an empty byte array.
    return KV24::SerialText(Reg ? Reg->DataAr() : TBytes(), 7);
}

QStringList TKV24_SQZ_Info::ProtectStatusRegNames()
{
    // Each pattern stands for numbered names: "MTZ%_Work|1|2" covers MTZ1_Work and MTZ2_Work. The
    // names must match those in the relay bit tables, which WorkEnabled looks up.
    return TMBLib::RegStrDynArDecode(
        {QStringLiteral("MTZ%_Work|1|2"), QStringLiteral("TO%_Work|1|2"), QStringLiteral("ZNZ%_Work|1|2"),
         QStringLiteral("AChR_Work"), QStringLiteral("APV_Work"), QStringLiteral("VZ_Work")},
        QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), -1, QStringLiteral("%d"));
}

void TKV24_SQZ_Info::UpdateProtectStatus()
{
    const QStringList names = ProtectStatusRegNames();
    // The identity group holds only what the window shows until the wiring view needs the work registers.
    bool missing = false;
    // A name is added only when the group has no such register and the list does not hold it yet,
    // so repeated calls make no duplicates and refill the group only for something new.
    for (const QString& name : names)
        if (!FindReg(name) && DBAutoFill->RegNameList()->IndexOf(name) < 0) {
            DBAutoFill->RegNameList()->Add(name);
            missing = true;
        }
    // The refill comes before the read, so that the names just added have registers for the values
    // to go to.
    if (missing) DBAutoFill->FillRegs();
    DBLetter->ReadRegsByName(names);
}

QStringList TKV24_SQZ_Info::IONameRegNames()
{
    return {QStringLiteral("DI1_Name"), QStringLiteral("DI2_Name"), QStringLiteral("DI3_Name"),
            QStringLiteral("DI4_Name"), QStringLiteral("KL1_Name"), QStringLiteral("KL2_Name"),
            QStringLiteral("KL3_Name"), QStringLiteral("KL4_Name"), QStringLiteral("KL5_Name")};
}

void TKV24_SQZ_Info::ReadIONames()
{
    // Works in the same order as UpdateProtectStatus: extend the name list, refill the group if
    // needed, then read. RegText has the names to show only after this.
    const QStringList names = IONameRegNames();
    bool missing = false;
    for (const QString& name : names)
        if (!FindReg(name) && DBAutoFill->RegNameList()->IndexOf(name) < 0) {
            DBAutoFill->RegNameList()->Add(name);
            missing = true;
        }
    if (missing) DBAutoFill->FillRegs();
    DBLetter->ReadRegsByName(names);
}

QString TKV24_SQZ_Info::RegText(const QString& Name) const
{
    const TMBReg* reg = FindReg(Name);
    return reg ? reg->ValueStr() : QString();
}

bool TKV24_SQZ_Info::WorkEnabled(const QString& Name) const
{
    const TMBReg* reg = FindReg(Name);
    return reg && RegNumber(reg) != 0;
}

void TKV24_SQZ_Info::DI_Destination_ReadAllRegs(TdmIODestonation* DI_Destination, TMBLetter* Letter)
{
    if (!Letter) return;
    TMBRegs& regs = *Letter->Regs();
    for (int i = 0; i < regs.Count(); ++i) {
        TMBReg* reg = regs.Items(i);
        if (reg->RegTypeName() != u"F22A" && reg->RegTypeName() != u"F22") continue;
        const quint64 v = RegNumber(reg);
        // Zero means that no input is assigned, so the register adds no entry.
        if (v == 0) continue;
        int channel = 0;
        // Two ranges lead to the same four inputs: 3 and 103 both give channel 3. Any other value
        // ends the whole pass with an exception, and entries appended before it stay in the lists.
        if (v >= 1 && v <= 4)
            channel = int(v);
        else if (v >= 101 && v <= 104)
            channel = int(v - 100);
        else
            throw Exception(
                QStringLiteral(
                    "TKV24_SQZ_Info.DI_Destination_ReadAllRegs - Error of F22A format in the register: %1")
                    .arg(reg->Name()));
        const QString value = reg->ValueStr();
        // Only the text after the first blank is kept behind the caption; a value without a blank
        // is taken whole.
        const int blank = value.indexOf(u' ');
        TIOValue item;
        item.Srt = reg->Caption() + u' ' + (blank < 0 ? value : value.mid(blank + 1));
        // The work register is found by the part of the name before the first underscore: a
        // register starting with "MTZ1_" asks MTZ1_Work. DI_ForKvit has no such switch and counts
        // as enabled.
        item.Enable = reg->Name() == u"DI_ForKvit" ||
                      WorkEnabled(reg->Name().section(u'_', 0, 0) + QStringLiteral("_Work"));
        if (QList<TIOValue>* list = Channel(DI_Destination, channel)) list->append(item);
    }
}

void TKV24_SQZ_Info::KL_Destination_ReadAllRegs(TdmIODestonation* KL_Destination, TMBLetter* Letter)
{
    if (!Letter) return;
    TMBTypeInfo* types = GetTypeInfo();
    TMBRegs& regs = *Letter->Regs();
    for (int i = 0; i < regs.Count(); ++i) {
        TMBReg* reg = regs.Items(i);
        const QString type = reg->RegTypeName();
        // The channel comes from the name: "KL3_..." leaves "3", and "KLD_..." leaves "D", which
        // is channel 6. Registers whose first part leaves anything else are skipped.
        QString part = reg->Name().section(u'_', 0, 0);
        part.remove(QStringLiteral("KL"));
        bool isNumber = false;
        const int channel = part == u"D" ? 6 : part.toInt(&isNumber);
        if (part != u"D" && !isNumber) continue;
        QList<TIOValue>* list = Channel(KL_Destination, channel);
        if (!list) continue;
        const quint64 value = RegNumber(reg);
        // These two types give an entry only at value 1, and it is enabled without asking a work
        // register.
        if ((type == u"TKL_TU" || type == u"TKL_Work_ON_Of") && value == 1) {
            QString text = reg->ValueStr();
            if (type == u"TKL_Work_ON_Of" && !text.isEmpty()) text[0] = text[0].toUpper();
            list->append(TIOValue{text, true});
        } else if ((type == u"F18" || type == u"F18A") && reg->RegType() == rtBin) {
            const TMBRegTypeBin* bits = types ? types->TypeBins()->GetItemByName(type) : nullptr;
            if (!bits) throw Exception(type + QStringLiteral(" not found in type collection"));
            // A relay switched on for good shows that alone.
            const QString onOffName = QStringLiteral("KL%1_Work_On_Off").arg(channel);
            const TMBReg* onOff = Letter->Regs()->GetItemByName(onOffName);
            // The letter's own register goes first, as it belongs to the values being listed; the
            // object's group is the fallback.
            if (!onOff) onOff = FindReg(onOffName);
            if (onOff && RegNumber(onOff) == 1) continue;
            const auto& work = type == u"F18" ? cF18Work : cF18AWork;
            // The value holds 64 bits, and a shift by 64 or more would be undefined.
            const int bitCount = std::min(8 * reg->CountInByte(), 64);
            for (int j = 0; j < bitCount; ++j) {
                // Each set bit becomes one entry. For F18 the value 0x0300 has bits 8 and 9 set,
                // so the entries take their Enable from MTZ1_Work and TO1_Work.
                if (!((value >> j) & 1u)) continue;
                const char* workReg = j < int(work.size()) ? work[std::size_t(j)] : nullptr;
                const QString* name = bits->Bits().Lookup(j);
                list->append(
                    TIOValue{name ? *name : QString(), workReg && WorkEnabled(QString::fromLatin1(workReg))});
            }
        }
    }
    bool halth = false;
    const QStringList parts = DevStatus(halth).split(u',');
    // This follows the register loop so that the status parts end the fifth list. An empty status
    // text still splits into one empty part and adds one entry without text.
    if (QList<TIOValue>* status = Channel(KL_Destination, 5))
        for (const QString& part : parts)
            status->append(TIOValue{part, true});
}
