// The read-back of the assignment object: the active setting group, the registers of the whole device
// and of one input or relay read on request, and the lists of texts naming what is assigned.

#include "uKV610LNb_Appointment.h"

#include "Exception.h"
#include "Format.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MBRegTypeItems.h"
#include "ModbusErrors.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uChnlAppoint.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610Pattern_AppointRules.h"
#include "uKV610Pattern_Model.h"

#include "TDataSet.h"
#include "TFDConnection.h"
#include "SQLite.h"

#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <utility>
#include <QTimer>

namespace {

const QString cLNbUstInfo = QStringLiteral("INFO_UstInfo");
// A line gets at most this many registers queued per turn of the event loop.
constexpr int cLNbDISlice = 200;

bool LNbIsList(const TMBReg* Reg)
{
    return Reg->RegType() == rtList;
}

const TMBRegTypeBin* LNbBinType(const TMBReg* Reg)
{
    return Reg->RegType() == rtBin ? dynamic_cast<const TMBRegTypeBin*>(Reg->GetRegTypeItem()) : nullptr;
}

// The group number nn of the first "UST_GRPnn_DF" in a register name (two ASCII digits), if it has one.
// Looked for by hand: it runs for every register of every relay tile.
std::optional<int> LNbDFGroup(const QString& Name)
{
    static constexpr QStringView prefix = u"UST_GRP";
    auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    for (qsizetype at = Name.indexOf(prefix); at >= 0; at = Name.indexOf(prefix, at + 1)) {
        const QStringView rest = QStringView(Name).mid(at + prefix.size());
        if (rest.size() >= 5 && digit(rest[0]) && digit(rest[1]) && rest.mid(2, 3) == u"_DF")
            return rest.left(2).toInt();
    }
    return std::nullopt;
}

} // namespace

using namespace KV610AppointRules;

// --- set-up ---

void TKV610Pattern_Appointment::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TKV610_Appointment::Init(MBClient, MBTypeInfo, DBCon);
    fGroupUstNumber = -1;
    fDBAutoFill->SetMBLetter(fDBLetter);
    fDBAutoFill->SetDBConnection(DBCon);
    fDBLetter->SetClient(MBClient);
    fDBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    fDBLetter->OnReadAllRegs = [this](TMBLetter* Letter) {
        CallModbusHandler("KV610 assignment group read", [&] { OnGroupUstRead(Letter); });
    };
    fDBAutoFill->RegNameList()->Clear();
    fDBLetter->Regs()->Clear();
    fDBAutoFill->RegNameList()->Add(cLNbUstInfo);
    // A model database without the group register leaves the group empty: the reads that need it say so.
    try {
        fDBAutoFill->FillRegs();
    } catch (const Exception&) {
        fDBLetter->Regs()->Clear();
    }
}

bool TKV610Pattern_Appointment::ByTypes() const
{
    return fModel.Appoint.ReadBack == TKV610AppointTables::TReadBack::ByTypes;
}

bool TKV610Pattern_Appointment::IsEmulated() const
{
    return fMBClient && fMBClient->Connection() && fMBClient->Connection()->IsEmul();
}

// --- active group ---

void TKV610Pattern_Appointment::ReadGroupUst(const TAppointProc& AfterRead)
{
    if (!fDBLetter->Regs()->GetItemByName(cLNbUstInfo))
        throw Exception(QStringLiteral("'INFO_UstInfo' reg not assigned"));
    fAfterRead = AfterRead;
    fDBLetter->ReadAllRegs();
}

void TKV610Pattern_Appointment::OnGroupUstRead(TMBLetter* Letter)
{
    TMBReg* reg = Letter->Regs()->GetItemByName(cLNbUstInfo);
    if (!reg) throw Exception(QStringLiteral("'INFO_UstInfo' reg not assigned"));
    fGroupUstNumber = GroupOf(reg);
    if (fAfterRead) fAfterRead();
}

// --- input side ---

void TKV610Pattern_Appointment::InitDI()
{
    if (ByTypes()) {
        InitDIByTypes();
        return;
    }
    if (Fixed()) {
        InitDIFixed();
        return;
    }
    if (!fDIFilled || fDIGroup != fGroupUstNumber) FillGlobalDI();
    if (DIAppoint->IsInited()) return;
    TStringList masks;
    masks.AddStrings(fModel.Appoint.DI);
    DIAppoint->Init(fMBClient, fMBTypeInfo, fDBCon, fModel.Appoint.DIChannels, QStringLiteral("%.2d"),
                    &masks);
}

// The whole-device input registers with "!" as the active group. Built again when another group has become
// active since: the DF signals of the old group would otherwise be listed as plain captions and those of
// the new one never. Names the model database does not hold (a group number no database carries, a
// database of fewer registers) are left out rather than failing the whole read.
void TKV610Pattern_Appointment::FillGlobalDI()
{
    fdmDI->ClearAll();
    fdmDI->Init(fMBClient, fMBTypeInfo, fDBCon);
    fdmDI->DBAutoFill->SetChanelID(fGroupUstNumber);
    fdmDI->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    QStringList masks = fModel.Appoint.GlobalDI;
    if (!fModel.Appoint.GlobalDIByInput.isEmpty())
        masks << TMBLib::RegNameDecode(fModel.Appoint.GlobalDIByInput, QStringLiteral("$"),
                                       QStringLiteral("\\"), QString(), -1, QStringLiteral("%d"));
    masks << fModel.Appoint.GlobalDITail;
    const QSet<QString> known = KnownRegNames();
    QStringList names;
    for (const QString& name : TMBLib::RegStrDynArDecode(masks, fGroupUstNumber, QStringLiteral("%.2d")))
        if (known.contains(name)) names << name;
    fdmDI->DBAutoFill->RegNameList()->AddStrings(names);
    fDIFilled = true;
    fDIGroup = fGroupUstNumber;
    fdmDI->DBAutoFill->FillRegs();
}

QSet<QString> TKV610Pattern_Appointment::KnownRegNames() const
{
    QSet<QString> names;
    if (!fDBCon || !fDBCon->Connected()) return names;
    // Some eighteen thousand names, read straight from the statement rather than through a data set.
    TSQLiteStatementLease rows(fDBCon->Database(), QStringLiteral("SELECT Name FROM AddressMap"));
    while (rows->Step())
        names.insert(rows->Column(0).toString());
    return names;
}

void TKV610Pattern_Appointment::GetGlobalDIAppoint(const TAppointProc& Proc)
{
    if (ByTypes() || Fixed()) {
        GetGlobalDIByTypes(Proc);
        return;
    }
    ReadGroupUst([this, Proc] {
        InitDI();
        fdmDI->Proc = Proc;
        ReadGlobalDI();
    });
}

// Emulation answers at once; a line gets the requests in slices, one slice per turn of the event loop, so
// the window stays live while some two thousand registers are queued.
void TKV610Pattern_Appointment::ReadGlobalDI()
{
    ++fDIGeneration;
    fDIPending.clear();
    if (fdmDI->DBLetter->Regs()->Count() == 0) {
        // Nothing to read (no group register value, no such registers): the read is complete as it stands.
        OnDIReadAllReg(fdmDI->DBLetter);
        return;
    }
    if (IsEmulated()) {
        fdmDI->DBLetter->ReadAllRegs();
        return;
    }
    fDIPending = RegsOf(fdmDI);
    TMBLetter::SortMBRegs(fDIPending);
    ReadGlobalDISlice(fDIGeneration);
}

void TKV610Pattern_Appointment::ReadGlobalDISlice(int Generation)
{
    if (Generation != fDIGeneration || fDIPending.isEmpty()) return;
    TMBRegList slice = fDIPending.mid(0, cLNbDISlice);
    fDIPending.remove(0, slice.size());
    if (!fDIPending.isEmpty())
        QTimer::singleShot(0, this, [this, Generation] {
            CallModbusHandler("KV610 assignment input read", [&] { ReadGlobalDISlice(Generation); });
        });
    fdmDI->DBLetter->ReadRegsByArray(slice);
}

void TKV610Pattern_Appointment::OnDIReadAllReg(TMBLetter* Letter)
{
    if (ByTypes() || Fixed()) {
        OnDIReadAllRegByTypes(Letter);
        return;
    }
    // A slice answered before the next one was queued: the read is not complete yet.
    if (!fDIPending.isEmpty()) return;
    if (!fdmDI->Proc) throw Exception(QStringLiteral("Proc not assigned"));
    const TAppointProc proc = fdmDI->Proc;
    proc();
}

void TKV610Pattern_Appointment::GetDIAppoint(std::uint8_t Index, const TAppointIndexProc& Proc)
{
    InitDI();
    if (!Proc) return;
    // A refused query (a channel out of range or still being read) leaves the pending one its receiver.
    TAppointIndexProc previous = std::exchange(fDIProc, Proc);
    try {
        DIAppoint->GetChnlAppoint(Index, [this](std::uint8_t Chanel, const QList<TMBReg*>& Regs) {
            Deliver(fDIProc, Chanel, DIList(Chanel, Regs));
        });
    } catch (...) {
        fDIProc = std::move(previous);
        throw;
    }
}

QStringList TKV610Pattern_Appointment::DIList(std::uint8_t Input, const QList<TMBReg*>& Own) const
{
    if (ByTypes()) return DIListByTypes(Input, Own);
    if (Fixed()) return DIListFixed(Input, Own);
    const int a = Input;
    QStringList lines;
    for (const TMBReg* reg : Own)
        if (reg->RegTypeName() == u"pstsOffONpONn" && (reg->ValueInt() == 1 || reg->ValueInt() == 2))
            lines << reg->Caption() + u' ' + reg->ValueStr();

    const QString ownDF = QStringLiteral("UST_GRP") + TwoDigits(fGroupUstNumber) + QStringLiteral("_DF");
    const TMBReg* groupMode = fdmDI->DBLetter->Regs()->GetItemByName(QStringLiteral("UST_CGroup_GRP"));
    const bool byInputs = groupMode && groupMode->ValueInt() == 0;
    for (const TMBReg* reg : RegsOf(fdmDI)) {
        const QString& name = reg->Name();
        const QString& type = reg->RegTypeName();
        const int v = reg->ValueInt();
        if (LNbIsList(reg)) {
            if (type == u"lstsOffDIs" && name.contains(ownDF) && v == a) {
                const QString notName = Format(QStringLiteral("UST_GRP%.2d_DF%d_not01_06"),
                                               {fGroupUstNumber, int(reg->ChanelIndex())});
                const TMBReg* inv = fdmDI->DBLetter->Regs()->GetItemByName(notName);
                const bool inverted = inv && Bit(inv->DataAr(), LastTwoDigits(name) - 1);
                lines << FormatDF(LangText(inverted ? 1 : 2), reg->ChanelIndex(), reg->Caption());
            } else if (name.contains(u"UST_CGroup_Inp_")) {
                if (byInputs && ((type == u"lstsOffDIs" && v == a) || (type == u"lstsDIs" && v + 1 == a)))
                    lines << reg->Caption();
            } else if (type == u"lstsOffDIs") {
                if (v == a) lines << reg->Caption();
            } else if (type == u"lstsOffDIsPN" || type == u"lstsRPO") {
                if (v == a)
                    lines << reg->Caption();
                else if (v == a + 44)
                    lines << reg->Caption() + LangText(1270);
            } else if (type == u"lsttCAPVDI") {
                if (v == a + 1) lines << reg->Caption();
            } else if (type == u"pstsOffONpONn" && (v == 1 || v == 2)) {
                if (!name.contains(u"UST_KL")) {
                    lines << reg->Caption() + u' ' + reg->ValueStr();
                } else if (reg->ChanelIndex() == a) {
                    // The relay is the one the name gives ("UST_KL07_OnKL_DI05"): the channel index is
                    // the input's number.
                    static const QRegularExpression relayOf(QStringLiteral("UST_KL(\\d+)"));
                    const QRegularExpressionMatch m = relayOf.match(name);
                    lines << Format(QStringLiteral("KL%.2d %S"), {m.captured(1).toInt(), reg->ValueStr()});
                }
            }
        } else if (reg->RegType() == rtBin) {
            if (type == u"Osc_bfsDIs_State") {
                if (Bit(reg->DataAr(), a - 1)) lines << LangText(4);
            } else if (name == Format(QStringLiteral("UST_VDs_VD%.2d_ON_DIs_B%d"),
                                      {int(reg->ChanelIndex()), (a - 1) / 8 + 1}) &&
                       Bit(reg->DataAr(), (a - 1) % 8)) {
                lines << reg->Caption();
            }
        }
    }
    return lines;
}

// --- relay side ---

void TKV610Pattern_Appointment::InitKL()
{
    if (KLAppointLogic->IsInited() && KLAppointPhis->IsInited()) return;
    fdmKL->ClearAll();
    fdmKL->Init(fMBClient, fMBTypeInfo, fDBCon);
    TStringList* names = fdmKL->DBAutoFill->RegNameList();
    fdmKL->DBAutoFill->LoadRegNameFromDBBySQL(
        QStringLiteral("Name"), QStringLiteral("SELECT Name FROM AddressMap WHERE TypeName = 'lstsOffKLs';"));
    fdmKL->DBAutoFill->LoadRegNameFromDBBySQL(
        QStringLiteral("Name"),
        QStringLiteral("SELECT Name FROM AddressMap WHERE Name like 'UST_GRP%_DF%_not';"));
    if (fdmKL->DBAutoFill->DBConnection() &&
        fdmKL->DBAutoFill->DBConnection()
                ->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"),
                                {cLNbUstInfo})
                .toInt() > 0)
        names->Add(cLNbUstInfo);
    fdmKL->DBAutoFill->FillRegs();
    TStringList toOn, logic;
    toOn.AddStrings(fModel.Appoint.KLToOn);
    logic.AddStrings(fModel.Appoint.KLLogicOut);
    if (!KLAppointPhis->IsInited())
        KLAppointPhis->Init(fMBClient, fMBTypeInfo, fDBCon, fModel.Appoint.KLChannels, fModel.Appoint.KLChannelMask,
                            &toOn);
    if (!KLAppointLogic->IsInited())
        KLAppointLogic->Init(fMBClient, fMBTypeInfo, fDBCon, fModel.Appoint.KLChannels,
                             fModel.Appoint.KLChannelMask, &logic);
}

void TKV610Pattern_Appointment::GetGlobalKLAppoint(const TAppointProc& Proc)
{
    InitKL();
    if (!fdmKL->DBLetter->Regs()->GetItemByName(cLNbUstInfo))
        throw Exception(QStringLiteral("INFO_UstInfo reg not assigned"));
    fdmKL->Proc = Proc;
    fdmKL->DBLetter->SetTag(1);
    fdmKL->DBLetter->ReadRegsByName({cLNbUstInfo});
}

void TKV610Pattern_Appointment::OnKLReadAllReg(TMBLetter* Letter)
{
    if (Letter->Tag() == 1) {
        // The group is known: its DF registers follow.
        Letter->SetTag(0);
        TMBReg* reg = Letter->Regs()->GetItemByName(cLNbUstInfo);
        if (!reg) throw Exception(QStringLiteral("INFO_UstInfo reg not assigned"));
        QStringList names;
        for (const QString& n :
             TMBLib::RegStrDynArDecode(fModel.Appoint.GlobalKLDF, GroupOf(reg), QStringLiteral("%.2d")))
            if (Letter->Regs()->GetItemByName(n)) names << n;
        // A group no database holds has no DF register to read: the read is complete with the group alone.
        if (!names.isEmpty()) {
            fdmKL->DBLetter->ReadRegsByName(names);
            return;
        }
    }
    if (!fdmKL->Proc) throw Exception(QStringLiteral("Proc not assigned"));
    const TAppointProc proc = fdmKL->Proc;
    proc();
}

void TKV610Pattern_Appointment::GetKLAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc)
{
    InitKL();
    if (!Proc) return;
    // A refused query (a channel out of range or still being read) leaves the pending one its receiver.
    TAppointIndexProc previous = std::exchange(fKLPhisProc, Proc);
    try {
        KLAppointPhis->GetChnlAppoint(Index, [this](std::uint8_t Chanel, const QList<TMBReg*>& Regs) {
            Deliver(fKLPhisProc, Chanel, KLPhisList(Chanel, Regs));
        });
    } catch (...) {
        fKLPhisProc = std::move(previous);
        throw;
    }
}

void TKV610Pattern_Appointment::GetKLAppointLogic(std::uint8_t Index, const TAppointIndexProc& Proc)
{
    InitKL();
    if (!Proc) return;
    // A refused query (a channel out of range or still being read) leaves the pending one its receiver.
    TAppointIndexProc previous = std::exchange(fKLLogicProc, Proc);
    try {
        KLAppointLogic->GetChnlAppoint(Index, [this](std::uint8_t Chanel, const QList<TMBReg*>& Regs) {
            Deliver(fKLLogicProc, Chanel, KLLogicList(Chanel, Regs));
        });
    } catch (...) {
        fKLLogicProc = std::move(previous);
        throw;
    }
}

QStringList TKV610Pattern_Appointment::KLPhisList(std::uint8_t Relay, const QList<TMBReg*>& Own) const
{
    QStringList lines;
    for (const TMBReg* reg : Own) {
        const QString& type = reg->RegTypeName();
        if (type == u"pstsOffONpONn" && (reg->ValueInt() == 1 || reg->ValueInt() == 2))
            lines << reg->Caption() + u' ' + reg->ValueStr();
        // Telecontrol is bit 2 as the relay pages write it, the first byte first.
        else if (!ByTypes() && !Fixed() && type == u"bfsLogicKL" && Bit(reg->DataAr(), 2))
            lines << reg->ValueStr();
    }
    AddDFLines(lines, Relay);
    if ((ByTypes() || Fixed()) && lines.isEmpty()) lines << LangText(5);
    return lines;
}

QStringList TKV610Pattern_Appointment::KLLogicList(std::uint8_t Relay, const QList<TMBReg*>& Own) const
{
    QStringList lines;
    for (const TMBReg* reg : Own) {
        const TMBRegTypeBin* bin = LNbBinType(reg);
        if (!bin || (reg->RegTypeName() != u"bftProtectionsB1" && reg->RegTypeName() != u"bftProtectionsB2"))
            continue;
        for (int i = 0; i < bin->Bits().Count(); ++i)
            if (Bit(reg->DataAr(), i)) lines << reg->Caption() + u' ' + bin->GetBitName(i);
    }
    AddDFLines(lines, Relay);
    if (lines.isEmpty()) lines << LangText(5);
    return lines;
}

// The DF signals that drive the relay. Only the active group's DF registers count: every other group's
// ("UST_GRPnn_DF" with another nn) is passed over, whatever the group number.
void TKV610Pattern_Appointment::AddDFLines(QStringList& Lines, std::uint8_t Relay) const
{
    const int b = GroupOf(fdmKL->DBLetter->Regs()->GetItemByName(cLNbUstInfo));
    const QString ownDF = QStringLiteral("UST_GRP") + TwoDigits(b) + QStringLiteral("_DF");
    for (TMBReg* reg : RegsOf(fdmKL)) {
        const QString& name = reg->Name();
        // The cheap tests first: this runs for every register and every relay tile.
        if (!LNbIsList(reg) || reg->RegTypeName() != u"lstsOffKLs") continue;
        if (reg->DataAr().isEmpty()) continue; // never read
        const std::optional<int> group = LNbDFGroup(name);
        if (group && *group != b) continue;
        if (reg->DataToValue().Int != Relay) continue;
        if (!name.contains(ownDF)) {
            Lines << reg->Caption();
            continue;
        }
        const QString notName = Format(QStringLiteral("UST_GRP%.2d_DF%d_not"), {b, int(reg->ChanelIndex())});
        const TMBReg* inv = fdmKL->DBLetter->Regs()->GetItemByName(notName);
        const bool inverted = inv && Bit(inv->DataAr(), LastTwoDigits(name) - 1);
        Lines << FormatDF(LangText(inverted ? 1 : 2), reg->ChanelIndex(), reg->Caption());
    }
}

void TKV610Pattern_Appointment::Deliver(TAppointIndexProc Proc, std::uint8_t Index, const QStringList& Lines)
{
    if (!Proc) return;
    TStringList list;
    list.AddStrings(Lines);
    Proc(Index, &list);
}
