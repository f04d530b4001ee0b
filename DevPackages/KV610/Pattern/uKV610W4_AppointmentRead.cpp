// The assignment read-back of the models that bind their input registers by type (W4 and W5): the input
// module holds every register naming an input, the setting-group register and the oscillograph start mask;
// a global read asks the group first, then the registers of that group; an input's list follows the rules
// below.

#include "uKV610LNb_Appointment.h"

#include "MBRegTypeItems.h"
#include "TMBLib.h"
#include "TStrings.h"
#include "uChnlAppoint.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_AppointRules.h"
#include "uKV610Pattern_Model.h"

#include <QSet>

using namespace KV610AppointRules;

namespace {

const QString cW4UstInfo = QStringLiteral("INFO_UstInfo");
const QString cW4GroupMode = QStringLiteral("UST_CGroup_GRP");

// Marks the input module's read of the group register alone.
constexpr int cW4GroupRead = 1;

} // namespace

void TKV610Pattern_Appointment::InitDIByTypes()
{
    if (DIAppoint->IsInited()) return;
    fdmDI->ClearAll();
    fdmDI->Init(fMBClient, fMBTypeInfo, fDBCon);
    TDBMBRegsAutoFill* fill = fdmDI->DBAutoFill;
    const QString name = QStringLiteral("Name");
    for (const char* type : {"lstsOffDIs", "lstsOffDIsPN", "lstsDIs"})
        fill->LoadRegNameFromDBBySQL(
            name, QStringLiteral("SELECT Name FROM AddressMap WHERE TypeName = '%1';").arg(QLatin1String(type)));
    fill->LoadRegNameFromDBBySQL(name, QStringLiteral("SELECT Name FROM AddressMap WHERE Name like 'UST_GRP%_DF%_not';"));
    // The oscillograph start mask joins the group registers: without it no input would ever be listed as
    // starting the oscillograph.
    const QSet<QString> known = KnownRegNames();
    for (const QString& extra : {cW4UstInfo, cW4GroupMode, fModel.Appoint.OscStartDI})
        if (known.contains(extra)) fill->RegNameList()->Add(extra);
    fill->FillRegs();
    TStringList masks;
    masks.AddStrings(fModel.Appoint.DI);
    DIAppoint->Init(fMBClient, fMBTypeInfo, fDBCon, fModel.Appoint.DIChannels, QStringLiteral("%.2d"), &masks);
}

void TKV610Pattern_Appointment::GetGlobalDIByTypes(const TAppointProc& Proc)
{
    InitDI();
    if (!fdmDI->DBLetter->Regs()->GetItemByName(cW4UstInfo))
        throw Exception(QStringLiteral("INFO_UstInfo reg not assigned"));
    fdmDI->Proc = Proc;
    fdmDI->DBLetter->SetTag(cW4GroupRead);
    fdmDI->DBLetter->ReadRegsByName({cW4UstInfo});
}

void TKV610Pattern_Appointment::OnDIReadAllRegByTypes(TMBLetter* Letter)
{
    if (Letter->Tag() == cW4GroupRead) {
        Letter->SetTag(0);
        const TMBReg* reg = Letter->Regs()->GetItemByName(cW4UstInfo);
        if (!reg) throw Exception(QStringLiteral("INFO_UstInfo reg not assigned"));
        fGroupUstNumber = GroupOf(reg);
        QStringList names;
        for (const QString& n : TMBLib::RegStrDynArDecode(fModel.Appoint.GlobalDI, fGroupUstNumber, QStringLiteral("%.2d")))
            if (Letter->Regs()->GetItemByName(n)) names << n;
        if (!names.isEmpty()) {
            Letter->ReadRegsByName(names);
            return;
        }
    }
    if (!fdmDI->Proc) throw Exception(QStringLiteral("Proc not assigned"));
    const TAppointProc proc = fdmDI->Proc;
    proc();
}

// Input a's list: its own registers switched on, then every register of the input module naming it; the
// DF signals of the group not active are passed over, those of the active group say whether the DF
// inverts them.
QStringList TKV610Pattern_Appointment::DIListByTypes(std::uint8_t Input, const QList<TMBReg*>& Own) const
{
    const int a = Input;
    QStringList lines;
    for (const TMBReg* reg : Own)
        if (reg->RegTypeName() == u"pstsOffONpONn" && (reg->ValueInt() == 1 || reg->ValueInt() == 2))
            lines << reg->Caption() + u' ' + reg->ValueStr();

    const TMBRegs& regs = *fdmDI->DBLetter->Regs();
    const int b = GroupOf(regs.GetItemByName(cW4UstInfo));
    const QString skipped = b == 1   ? QStringLiteral("UST_GRP02_DF")
                            : b == 2 ? QStringLiteral("UST_GRP01_DF")
                                     : QStringLiteral("UST_GRP");
    const QString ownDF = QStringLiteral("UST_GRP") + TwoDigits(b) + QStringLiteral("_DF");
    // The group inputs count only while the group is chosen by them: the register's value, not one byte.
    const TMBReg* mode = regs.GetItemByName(cW4GroupMode);
    const bool byInputs = mode && !mode->DataAr().isEmpty() && mode->ValueInt() == 0;
    for (const TMBReg* reg : RegsOf(fdmDI)) {
        const QString& name = reg->Name();
        if (name.contains(skipped) || reg->DataAr().isEmpty()) continue;
        const QString& type = reg->RegTypeName();
        const bool list = reg->RegType() == rtList;
        const int v = reg->ValueInt();
        if (list && type == u"lstsOffDIs") {
            if (v != a) continue;
            if (!name.contains(ownDF)) {
                lines << reg->Caption();
                continue;
            }
            // The DF input is the name's last two digits; a name without one names no input.
            const int input = LastTwoDigits(name);
            if (input < 1 || input > 16) continue;
            const TMBReg* inv =
                regs.GetItemByName(Format(QStringLiteral("UST_GRP%.2d_DF%d_not"), {b, int(reg->ChanelIndex())}));
            const bool inverted = inv && Bit(inv->DataAr(), input - 1);
            lines << FormatDF(LangText(inverted ? 1 : 2), reg->ChanelIndex(), reg->Caption());
        } else if (list && type == u"lstsOffDIsPN") {
            if (v == a) lines << reg->Caption();
        } else if (name == u"UST_CGroup_Inp_A") {
            if (byInputs && v + 1 == a) lines << LangText(3);
        } else if (reg->RegType() == rtBin && type == u"Osc_bfsDIs_State") {
            if (Bit(reg->DataAr(), a - 1)) lines << LangText(4);
        }
    }
    if (lines.isEmpty()) lines << LangText(5);
    return lines;
}
