#include "uKV61RK5_RootInfo.h"

#include "uKV61RK5_Listeners.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfoTexts.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uBaseInputQuery.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uFrmPageControl.h"
#include "uKV61RK5_Appointment.h"
#include "uKV61RK5_ChekUstUpdate.h"
#include "uKV61RK5_ComCheck.h"
#include "uKV61RK5_Const.h"
#include "uKV61RK5_DB_KV61RK5Forms.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"
#include "uMBLetters.h"
#include "uPOVersionText.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <memory>

namespace {

// Function 0x43 (read with a 24-bit address) at 40 is asked of relays that may lack it: its exception
// reply is no device error.
constexpr std::uint8_t cFunc24BitRead = 0x43;
constexpr std::uint32_t cOptionalStart = 40;

const QString cRegVerPO = QStringLiteral("INFO_VERPO");
const QString cRegVerAI = QStringLiteral("INFO_VERAI");
const QString cRegVerPW = QStringLiteral("INFO_VERPW");
const QString cRegVerCPU = QStringLiteral("INFO_VERCPU");
const QString cRegCod = QStringLiteral("INFO_COD");
const QString cRegSN = QStringLiteral("INFO_SN");
const QString cRegUstInfo = QStringLiteral("INFO_UstInfo");
const QString cRegUstTrGroup = QStringLiteral("UST_ToAI_TCCGr");
const QString cRegStation = QStringLiteral("SET_STATION");
const QString cRegLink = QStringLiteral("SET_LINK");
constexpr int cUstCheckInterval = 1000;

// The menu item carries its root information as a guarded pointer: a click after it was freed finds none.
constexpr const char* cRootInfoProperty = "KV61RK5RootInfo";

void SetVersion(std::uint16_t& Version, const TMBReg* Reg)
{
    if (!Reg || Reg->DataAr().size() != 2) return;
    Version = std::uint16_t(std::uint8_t(Reg->DataAr()[0]) << 8 | std::uint8_t(Reg->DataAr()[1]));
}

} // namespace

// --- versions ---

void TKV61RK5_POVer::ClearValue()
{
    CPU = AI = PW = 0;
    IsFirstResive = true;
    Status = poVerNotSet;
}

void TKV61RK5_POVer::SetCPU(const TMBReg* Reg)
{
    SetVersion(CPU, Reg);
}

void TKV61RK5_POVer::SetAI(const TMBReg* Reg)
{
    SetVersion(AI, Reg);
}

void TKV61RK5_POVer::SetPW(const TMBReg* Reg)
{
    SetVersion(PW, Reg);
}

QString TKV61RK5_POVer::CPU_AsString() const
{
    return POVersionText(CPU);
}

QString TKV61RK5_POVer::AI_AsString() const
{
    return POVersionText(AI);
}

QString TKV61RK5_POVer::PW_AsString() const
{
    return POVersionText(PW);
}

// --- device object ---

TKV61RK5_RootInfo::TKV61RK5_RootInfo(QObject* AOwner)
    : TDataModule(AOwner), Client(new TMBClient(this)), DBLetter(new TMBLetterAutoFill(this)),
      DBAutoFill(new TDBMBRegsAutoFill(this)), WaitCursor(new TKVWaitCursor(this))
{
    Client->SetName(QStringLiteral("Client"));
    Client->SetAdres(1);
    Client->OnRead = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Func, std::uint32_t Start,
                            const TBytes& Values, TLetterOwner Owner) {
        Guarded([&] { ClientRead(Sender, Reply, Func, Start, Values, Owner); });
    };
    Client->OnExeptionAnswer = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                      std::uint32_t Start) {
        Guarded([&] { ClientExeptionAnswer(Sender, Reply, Command, Start); });
    };
    // A missing reply goes straight to the program's report; a window may bind ClientNoneAnswer instead.
    Client->OnNoneAnswer = [](TMBClient* Sender, TServerReply Reply, std::uint8_t Command, std::uint32_t Start) {
        if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, Reply, Command, Start);
    };
    Client->OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::GetEmulData(Reg, Data, fEmulColName.EmulDataColName, GetDevDBCon());
    };
    Client->OnSetEmulData = [this](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::SetEmulData(Reg, Data, fEmulColName.EmulDataColName, GetDevDBCon());
    };
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetClient(Client);
    DBLetter->SetMaxHole(0);
    DBLetter->SetChanelID(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { Guarded([&] { DBLetterReadAllRegs(Sender); }); };
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    WaitCursor->SetName(QStringLiteral("WaitCursor"));
    fEmulColName.ClearValue();
    POVer.ClearValue();
}

TKV61RK5_RootInfo::~TKV61RK5_RootInfo()
{
    SwitchWatcher(false);
    DBLetter->OnReadAllRegs = nullptr;
    Client->OnRead = nullptr;
    Client->OnExeptionAnswer = nullptr;
    // The watcher and the check listen to the client: gone before the client is.
    delete ChekUstUpdate;
    delete ComCheckInDev.data();
}

bool TKV61RK5_RootInfo::DB_KV61RK5_Connected()
{
    return DB_KV61RK5Forms && DB_KV61RK5Forms->DBConnected();
}

TKV61RK5_ModBusMap_Base* TKV61RK5_RootInfo::KV61RK5_ModBusMap() const
{
    return fMap;
}

void TKV61RK5_RootInfo::SetKV61RK5_ModBusMap(TKV61RK5_ModBusMap_Base* Value)
{
    fMap = Value;
}

void TKV61RK5_RootInfo::InitKV61RK5_ModBusMap()
{
    if (!fMap) throw Exception(QStringLiteral("KV610_ModBusMap not assigned"));
    fEmulColName = TKVLibRoutines::GetEmulColName(fMap->DBCon);
    DBAutoFill->SetDBConnection(fMap->DBCon);
    DBLetter->Regs()->SetMBTypeInfo(fMap->ti);
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : RegNameList())
        DBAutoFill->RegNameList()->Add(name);
    DBAutoFill->FillRegs();
    delete ChekUstUpdate;
    ChekUstUpdate = new TChekUstUpdateRK5(this);
    ChekUstUpdate->Init(ChekUstUpdate, cRegUstInfo, TNotifyEvent(this, &TKV61RK5_RootInfo::OnUstChangeEvent), Client,
                        fMap->ti, fMap->DBCon, cUstCheckInterval);
}

// --- identity ---

std::uint8_t TKV61RK5_RootInfo::GetAdres()
{
    return Client->Adres();
}

QString TKV61RK5_RootInfo::DeviceName()
{
    if (fBaseOwner) return fBaseOwner->DeviceName();
    return fMap ? fMap->DevName() : QString();
}

QString TKV61RK5_RootInfo::DevIdentName()
{
    if (fBaseOwner) return fBaseOwner->DevIdentName();
    return fMap ? fMap->DevIdentName() : QString();
}

QString TKV61RK5_RootInfo::DevType()
{
    return Trim(DevIdentName()).remove(QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char('_'));
}

TMBReg* TKV61RK5_RootInfo::RequireReg(const QString& Name) const
{
    TMBReg* reg = DBLetter->Regs()->GetItemByName(Name);
    if (!reg) throw Exception(QStringLiteral("Reg with name '%1' not foung in ModBus map").arg(Name));
    return reg;
}

QString TKV61RK5_RootInfo::RegText(const QString& Name)
{
    return RequireReg(Name)->DataToValue().Srt;
}

QString TKV61RK5_RootInfo::SubStation()
{
    return RegText(cRegStation);
}

QString TKV61RK5_RootInfo::Fider()
{
    return RegText(cRegLink);
}

QString TKV61RK5_RootInfo::Spec()
{
    return RegText(cRegCod);
}

QString TKV61RK5_RootInfo::Serial()
{
    return RegText(cRegSN);
}

int TKV61RK5_RootInfo::DevCount(int Pos, int Multiplier, int MaxDigit)
{
    const QString spec = Spec();
    if (Pos < 1 || spec.size() < Pos) return -1;
    const QChar c = spec[Pos - 1];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    const int digit = c.unicode() - '0';
    return digit >= 1 && digit <= MaxDigit ? digit * Multiplier : -1;
}

IAppointment* TKV61RK5_RootInfo::GetAppointment()
{
    return dynamic_cast<IAppointment*>(Appointment);
}

TFDConnection* TKV61RK5_RootInfo::GetDevDBCon()
{
    return fMap ? fMap->DBCon : nullptr;
}

QObject* TKV61RK5_RootInfo::GetStorage()
{
    return fMap ? fMap->tblStorage : nullptr;
}

TMBTypeInfo* TKV61RK5_RootInfo::GetMBTypeInfo()
{
    return fMap ? fMap->ti : nullptr;
}

QStringList TKV61RK5_RootInfo::GetMeasRegList()
{
    QStringList names;
    if (!fMap || !fMap->DBConnected()) return names;
    std::unique_ptr<TDataSet> rows;
    fMap->DBCon->ExecSQL(QStringLiteral("SELECT RegName FROM AnalogChannels WHERE RegName != ''"), {}, rows);
    if (!rows) return names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names.append(rows->Fields(0)->Value().toString());
    return names;
}

QStringList TKV61RK5_RootInfo::GetRegNameList(TRegNameGroupSet Groups)
{
    const bool all = Groups.testFlag(rngAll);
    QStringList names;
    if (all || Groups.testFlag(rngPOInfo)) names << cRegVerPO << cRegCod;
    if (all || Groups.testFlag(rngBasicInfo))
        names << cRegSN << QStringLiteral("INFO_Station") << QStringLiteral("INFO_Fider");
    // The counter registers only when asked for by name: rngAll does not hold them.
    if (Groups.testFlag(rngUstChek)) names << cRegUstInfo << cRegUstTrGroup;
    if ((all || Groups.testFlag(rngKT)) && Appointment) names << Appointment->KTRegNameAr();
    return names;
}

// --- set-up ---

void TKV61RK5_RootInfo::SetEmul(bool Emul)
{
    if (KVLib) Client->SetConnection(Emul ? KVLib->EmulConnection() : KVLib->Connection());
}

bool TKV61RK5_RootInfo::IsEmul()
{
    return KVLib && Client->Connection() && Client->Connection() == KVLib->EmulConnection();
}

void TKV61RK5_RootInfo::SetAdres(std::uint8_t Adres)
{
    Client->SetAdres(Adres);
}

// --- reads and writes ---

void TKV61RK5_RootInfo::SetOnAdditionalRegResive(const TNotifyEvent& Value)
{
    KV61RK5::SetOutsideListener(OnLetterReadAllRegs, fOutsideListeners, Value);
}

void TKV61RK5_RootInfo::GetAdditionalReg()
{
    DBLetter->ReadRegsByName(KV61RK5::cUserInfoTotal());
}

void TKV61RK5_RootInfo::GetPoVersion()
{
    // The board versions come with it where the model's group holds them.
    QStringList names{cRegVerPO};
    for (const QString& name : {cRegVerAI, cRegVerPW})
        if (DBLetter->Regs()->GetItemByName(name)) names << name;
    DBLetter->ReadRegsByName(names);
    POVer.Status = poSendQuery;
}

void TKV61RK5_RootInfo::GetKTInfo()
{
    if (Appointment) DBLetter->ReadRegsByName(Appointment->KTRegNameAr());
}

void TKV61RK5_RootInfo::GetUstTrGroupInfo()
{
    DBLetter->ReadRegsByName({cRegUstInfo, cRegUstTrGroup});
}

void TKV61RK5_RootInfo::UpdateAllRegValues()
{
    for (const QString& name : KV61RK5::cUserInfoTotal())
        if (TMBReg* reg = DBLetter->Regs()->GetItemByName(name)) reg->DataToValue();
}

void TKV61RK5_RootInfo::DBLetterReadAllRegs(TMBLetter* Sender)
{
    if (POVer.Status == poSendQuery) {
        POVer.Status = poSetValue;
        UpdateAllRegValues();
        POVer.SetCPU(DBLetter->Regs()->GetItemByName(cRegVerPO));
        POVer.SetAI(DBLetter->Regs()->GetItemByName(cRegVerAI));
        POVer.SetPW(DBLetter->Regs()->GetItemByName(cRegVerPW));
        if (POVer.OnAfterRead.Assigned()) POVer.OnAfterRead(this);
        if (POVer.OnAfterFirstRead.Assigned() && POVer.IsFirstResive) {
            POVer.IsFirstResive = false;
            POVer.OnAfterFirstRead(this);
        }
    }
    // A listener may change the list: the pass runs the listeners it started with.
    const QList<TNotifyEvent> listeners = OnLetterReadAllRegs;
    for (const TNotifyEvent& listener : listeners)
        listener(Sender);
}

void TKV61RK5_RootInfo::SetVirtualSpec(const QString& Value)
{
    TMBReg* reg = RequireReg(cRegCod);
    TBytes buffer(reg->DataAr().size(), '\0');
    const qsizetype n = std::min(Value.size(), buffer.size());
    for (qsizetype i = 0; i < n; ++i)
        if (Value[i] >= QLatin1Char('0') && Value[i] <= QLatin1Char('9'))
            buffer[i] = char(Value[i].unicode() - '0');
    DBLetter->WriteReg(reg, 0, buffer);
    DBLetter->ReadRegsByName({cRegCod});
}

void TKV61RK5_RootInfo::SetVerCPU(std::uint16_t Value)
{
    TMBReg* reg = RequireReg(cRegVerCPU);
    TBytes bytes;
    bytes.append(char(Value >> 8));
    bytes.append(char(Value & 0xFF));
    DBLetter->WriteReg(reg, 0, bytes);
    DBLetter->ReadRegsByName({cRegVerCPU});
}

// --- texts and files ---

QString TKV61RK5_RootInfo::ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName)
{
    return KV61::ReplaceDevInfoTokens(AText, LogTypeName, [this](TDevInfoTokenKind Token) -> QString {
        switch (Token) {
        case dtkDevName:
            return DeviceName();
        case dtkSerial:
            return Serial();
        // The family's order: the first place names the feeder, the second the station.
        case dtkStation:
            return Fider();
        case dtkLink:
            return SubStation();
        case dtkSpec:
            return Spec();
        default:
            // This form has no processor version text.
            return {};
        }
    });
}

QString TKV61RK5_RootInfo::GenerateFileNameEx(const QString& Prefix, const QString& Ext)
{
    return KV61::DevInfoFileName(Prefix, DeviceName(), Serial(), Fider(), SubStation(), Ext);
}

// --- menu items ---

TMenuItem* TKV61RK5_RootInfo::CreateMenuItem(TMenuItem* Root, const QString& AName, const QString& ACaption,
                                             void (*Ask)(TKV61RK5_RootInfo*))
{
    if (!Root) return nullptr;
    // A root without an owner keeps the item itself.
    auto* item = new TMenuItem(Root->Owner() ? Root->Owner() : static_cast<QObject*>(Root));
    Root->Add(item);
    item->SetName(AName);
    item->SetCaption(ACaption);
    item->setProperty(cRootInfoProperty, QVariant::fromValue(QPointer<QObject>(this)));
    item->SetOnClick(TNotifyEvent([Ask](QObject* Sender) {
        if (!Sender) return;
        auto* info = qobject_cast<TKV61RK5_RootInfo*>(
            Sender->property(cRootInfoProperty).value<QPointer<QObject>>().data());
        if (info) Ask(info);
    }));
    return item;
}

TMenuItem* TKV61RK5_RootInfo::CreateMenuForSpecValue(TMenuItem* Root, const QString& AName, const QString& ACaption)
{
    return CreateMenuItem(Root, AName, ACaption, &TKV61RK5_RootInfo::AskSpecValue);
}

TMenuItem* TKV61RK5_RootInfo::CreateMenuForVerPOCPU(TMenuItem* Root, const QString& AName, const QString& ACaption)
{
    return CreateMenuItem(Root, AName, ACaption, &TKV61RK5_RootInfo::AskVerPOCPU);
}

void TKV61RK5_RootInfo::AskSpecValue(TKV61RK5_RootInfo* Info)
{
    QString value = Info->Spec();
    if (uBaseInputQuery::InputQuery(QStringLiteral("Назначение спецификации"), QStringLiteral("Значение"), value))
        Info->SetVirtualSpec(value);
}

void TKV61RK5_RootInfo::AskVerPOCPU(TKV61RK5_RootInfo* Info)
{
    const QString caption = QStringLiteral("Версия ПО CPU");
    QString value = QString::number(Info->POVer.CPU);
    if (!uBaseInputQuery::InputQuery(caption, QStringLiteral("Значение"), value)) return;
    // Digits only, and within the register's 16 bits.
    bool ok = !value.isEmpty() && TBasicLibRK5::IsOnlyNumber(value);
    const uint number = ok ? value.toUInt(&ok) : 0;
    if (!ok || number > 0xFFFF) {
        MessageBox(QStringLiteral("Недопустимое значение версии ПО. Только цифры!"), caption, MB_OK | MB_ICONERROR);
        return;
    }
    Info->SetVerCPU(std::uint16_t(number));
}

// --- password and module check ---

void TKV61RK5_RootInfo::CreateKVPasword()
{
    if (!fMap) return;
    delete KVPassword;
    KVPassword = new TKVPassword(this);
    KVPassword->Init(QStringLiteral("SET_PSWD"), Client, fMap->ti, fMap->DBCon);
}

void TKV61RK5_RootInfo::CreateChekComInDev()
{
    if (ComCheckInDev) return;
    // The module's registers are described in the forms database and read with this device's client.
    auto check = std::make_unique<TdmComCheckRK5>(this);
    check->Init(Client, DB_KV61RK5Forms ? DB_KV61RK5Forms->ti : nullptr,
                DB_KV61RK5Forms ? DB_KV61RK5Forms->DBCon : nullptr, Spec());
    ComCheckInDev = check.release();
}

// --- storage ---

QString TKV61RK5_RootInfo::GetStorageStrValue(const QString& Key) const
{
    const QString value = GetMapStorageStrValue(Key);
    if (!value.isEmpty() || !DB_KV61RK5_Connected()) return value;
    return DB_KV61RK5Forms->GetStorageStrValue(Key);
}

int TKV61RK5_RootInfo::GetStorageIntValue(const QString& Key) const
{
    return StrToIntDef(Trim(GetStorageStrValue(Key)), 0);
}

QString TKV61RK5_RootInfo::GetMapStorageStrValue(const QString& Key) const
{
    return fMap ? fMap->GetStorageStrValue(Key) : QString();
}

int TKV61RK5_RootInfo::GetMapStorageIntValue(const QString& Key) const
{
    return fMap ? fMap->GetStorageIntValue(Key) : 0;
}

void TKV61RK5_RootInfo::SetMapStorageStrValue(const QString& Key, const QString& Value)
{
    if (fMap) fMap->SetStorageStrValue(Key, Value);
}

void TKV61RK5_RootInfo::SetMapStorageIntValue(const QString& Key, int Value)
{
    if (fMap) fMap->SetStorageIntValue(Key, Value);
}

// --- client and watcher events ---

void TKV61RK5_RootInfo::SwitchWatcher(bool On)
{
    if (ChekUstUpdate) ChekUstUpdate->SetEnabel(On);
}

void TKV61RK5_RootInfo::ClientRead(TMBClient*, TServerReply ServerReply, std::uint8_t, std::uint32_t,
                                   const TBytes&, TLetterOwner)
{
    if (!frmMainPgc || ServerReply != srNormalReply) return;
    // On only while the device window is the active child and shows measurements, configuration or settings.
    QWidget* window = frmMainPgc->parentWidget();
    QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr;
    const QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    const bool shown = active && window && (active->widget() == window || active == window);
    const int page = frmMainPgc->pgc ? frmMainPgc->pgc->ActivePageIndex() : -1;
    SwitchWatcher(shown && page >= 0 && page <= 2);
}

void TKV61RK5_RootInfo::ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                             std::uint32_t StartAdres)
{
    if (Command == cFunc24BitRead && StartAdres == cOptionalStart) return;
    SwitchWatcher(false);
    if (OnMBConError.Assigned()) OnMBConError(this);
    if (KVLib) KVLib->OnMBClientExeptionAnswer(Sender, ServerReply, Command, StartAdres);
}

void TKV61RK5_RootInfo::ClientNoneAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                         std::uint32_t StartAdres)
{
    SwitchWatcher(false);
    if (OnMBConError.Assigned()) OnMBConError(this);
    if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, ServerReply, Command, StartAdres);
}

void TKV61RK5_RootInfo::OnUstChangeEvent(QObject*)
{
    if (!TBasicLibRK5::ShowConfirmUpdateDevUstForm()) return;
    if (frmMainPgc) frmMainPgc->KVUpdate();
}
