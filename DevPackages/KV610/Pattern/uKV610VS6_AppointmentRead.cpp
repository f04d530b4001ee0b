// The assignment read-back of the models with a fixed input module (VS6): the module holds the inputs
// of the whole device and the DF input registers of every setting group; a global read asks the group
// first, then the registers of that group; an input's, relay's or LED's list follows the rules below.

#include "uKV610LNb_Appointment.h"

#include "Exception.h"
#include "Format.h"
#include "MBRegTypeItems.h"
#include "TMBLib.h"
#include "TStrings.h"
#include "uChnlAppoint.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_AppointRules.h"
#include "uKV610Pattern_Model.h"

#include <QSet>
#include <utility>

using namespace KV610AppointRules;

namespace {

const QString cFixedUstInfo = QStringLiteral("INFO_UstInfo");
const QString cFixedGroupMode = QStringLiteral("UST_CGroup_GRP");
// The inputs after which a breaker-position value names an input inverted (value = input + 44).
constexpr int cFixedInverted = 44;

// Bit b of the data counted from the last byte: bit b mod 8 of the byte b div 8 from the end.
bool BitFromLast(const TBytes& Data, int Bit)
{
    if (Bit < 0 || Bit / 8 >= Data.size()) return false;
    return (std::uint8_t(Data[Data.size() - 1 - Bit / 8]) >> (Bit % 8)) & 1;
}

} // namespace

bool TKV610Pattern_Appointment::Fixed() const
{
    return fModel.Appoint.ReadBack == TKV610AppointTables::TReadBack::Fixed;
}

void TKV610Pattern_Appointment::InitDIFixed()
{
    if (DIAppoint->IsInited()) return;
    fdmDI->ClearAll();
    fdmDI->Init(fMBClient, fMBTypeInfo, fDBCon);
    // Every group's names once each; the group register last. Names the model database does not hold
    // are left out rather than failing the whole read.
    const QSet<QString> known = KnownRegNames();
    QStringList names;
    QSet<QString> seen;
    for (int g = 1; g <= fModel.SettingsGroupCount; ++g)
        for (const QString& n : TMBLib::RegStrDynArDecode(fModel.Appoint.GlobalDI, g, QStringLiteral("%.2d")))
            if (known.contains(n) && !seen.contains(n)) {
                seen.insert(n);
                names << n;
            }
    if (known.contains(cFixedUstInfo)) names << cFixedUstInfo;
    fdmDI->DBAutoFill->RegNameList()->AddStrings(names);
    fdmDI->DBAutoFill->FillRegs();
    TStringList masks;
    masks.AddStrings(fModel.Appoint.DI);
    DIAppoint->Init(fMBClient, fMBTypeInfo, fDBCon, fModel.Appoint.DIChannels, QStringLiteral("%.2d"), &masks);
}

// Input a's list: its own functions switched on, then every register of the input module naming it; the
// DF inputs of a group not active are passed over (all of them for a group no database holds), those of
// the active group say whether the DF inverts them.
QStringList TKV610Pattern_Appointment::DIListFixed(std::uint8_t Input, const QList<TMBReg*>& Own) const
{
    const int a = Input;
    QStringList lines;
    for (const TMBReg* reg : Own)
        if (reg->RegTypeName() == u"pstsOffONpONn" && (reg->ValueInt() == 1 || reg->ValueInt() == 2))
            lines << reg->Caption() + u' ' + reg->ValueStr();

    const TMBRegs& regs = *fdmDI->DBLetter->Regs();
    const int g = GroupOf(regs.GetItemByName(cFixedUstInfo));
    const QString skipped = g == 1   ? QStringLiteral("UST_GRP02_DF")
                            : g == 2 ? QStringLiteral("UST_GRP01_DF")
                                     : QStringLiteral("UST_GRP");
    const QString ownDF = QStringLiteral("UST_GRP") + TwoDigits(g) + QStringLiteral("_DF");
    const TMBReg* mode = regs.GetItemByName(cFixedGroupMode);
    const bool byInputs = mode && !mode->DataAr().isEmpty() && std::uint8_t(mode->DataAr()[0]) == 0;
    for (const TMBReg* reg : RegsOf(fdmDI)) {
        const QString& name = reg->Name();
        // Passed over: another group's, and what was never read.
        if (name.contains(skipped) || reg->DataAr().isEmpty()) continue;
        const QString& type = reg->RegTypeName();
        const bool list = reg->RegType() == rtList;
        if (list && type == u"lstsOffDIs") {
            if (reg->ValueInt() != a) continue;
            if (!name.contains(ownDF)) {
                lines << reg->Caption();
                continue;
            }
            // The DF's input is the name's last two digits; the DF is the register's channel index. A DF
            // without its inversion word lists the input as direct.
            const int input = LastTwoDigits(name);
            const TMBReg* inv =
                regs.GetItemByName(Format(QStringLiteral("UST_GRP%.2d_DF%d_not"), {g, int(reg->ChanelIndex())}));
            const bool inverted = inv && input >= 1 && Bit(inv->DataAr(), input - 1);
            lines << FormatDF(LangText(inverted ? 1 : 2), reg->ChanelIndex(), reg->Caption());
        } else if (name == u"UST_CGroup_Inp_A") {
            if (byInputs && reg->ValueInt() + 1 == a) lines << LangText(3);
        } else if (reg->RegType() == rtBin && type == u"Osc_bfsDIs_State") {
            if (Bit(reg->DataAr(), a - 1)) lines << LangText(4);
        } else if (list && (type == u"lstsOffDIsPN" || type == u"lstsRPO")) {
            const int v = reg->ValueInt();
            if (v == a)
                lines << reg->Caption() + LangText(614);
            else if (v == a + cFixedInverted)
                lines << reg->Caption() + LangText(615);
        }
    }
    if (lines.isEmpty()) lines << LangText(5);
    return lines;
}

// --- LEDs ---

void TKV610Pattern_Appointment::InitVD()
{
    if (VDAppoint->IsInited()) return;
    TStringList masks;
    masks.AddStrings(fModel.Appoint.VDToOn);
    VDAppoint->Init(fMBClient, fMBTypeInfo, fDBCon, fModel.Appoint.VDChannels, QStringLiteral("%.2d"), &masks);
}

void TKV610Pattern_Appointment::GetVDAppoint(std::uint8_t Index, const TAppointIndexProc& Proc)
{
    if (fModel.Appoint.VDChannels <= 0) return;
    InitVD();
    if (!Proc) return;
    // A refused query (a channel out of range or still being read) leaves the pending one its receiver.
    TAppointIndexProc previous = std::exchange(fVDProc, Proc);
    try {
        VDAppoint->GetChnlAppoint(Index, [this](std::uint8_t Chanel, const QList<TMBReg*>& Regs) {
            Deliver(fVDProc, Chanel, VDList(Chanel, Regs));
        });
    } catch (...) {
        fVDProc = std::move(previous);
        throw;
    }
}

void TKV610Pattern_Appointment::GetVDAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc)
{
    GetVDAppoint(Index, Proc);
}

// LED a's list. The registers shared by all LEDs name it by bit a - 1, the first byte first; an LED's own
// switch-on registers list every signal set, their bits counted from the last byte.
QStringList TKV610Pattern_Appointment::VDList(std::uint8_t Led, const QList<TMBReg*>& Own) const
{
    QStringList lines;
    for (const TMBReg* reg : Own) {
        if (reg->RegType() == rtBin) {
            const auto* bin = dynamic_cast<const TMBRegTypeBin*>(reg->GetRegTypeItem());
            if (!bin) throw Exception(QStringLiteral("Bin type not assign"));
            if (reg->Name() == u"UST_VDs_OnByAPV" || reg->Name() == u"UST_VDs_OnByReadiAPV") {
                if (Bit(reg->DataAr(), Led - 1)) lines << reg->Caption();
                continue;
            }
            for (int i = 0; i < bin->Bits().Count(); ++i)
                if (BitFromLast(reg->DataAr(), i)) lines << bin->GetBitName(i);
        } else if (reg->RegType() == rtList && !reg->DataAr().isEmpty() && reg->ValueInt() == 1) {
            lines << reg->Caption();
        }
    }
    if (lines.isEmpty()) lines << LangText(5);
    return lines;
}
