/*
 * Ties one relay together: the Modbus client, the register letter filled from the model database,
 * the settings watcher, and the texts and menus built on them. The register map must be set first;
 * InitKV610_ModBusMap then fills the registers and makes the watcher. Requests go out through
 * DBLetter, and a finished read comes back in DBLetterReadAllRegs, which updates POVer and calls
 * the listeners. Replies also reach ClientRead or ClientExeptionAnswer, which switch the watcher.
 * The identity texts decode what the registers hold, so they depend on an earlier read.
 */
#include "uKV610_RootInfo.h"

#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExceptionGuard.h"
#include "TEmulClient.h"
#include "udmComCheck.h"
#include "uChekUstUpdate.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "uBaseConst.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uKVWaitCursor.h"
#include "uLanguage.h"
#include "uPOVersionText.h"
#include "uProgSettings.h"

#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace {

// Function 0x43 (read with a 24-bit address) at 40 is asked of relays that may lack it: its exception
// reply is no device error.
constexpr std::uint8_t cFunc24BitRead = 0x43;
constexpr std::uint32_t cOptionalStart = 40;

// Joins two register bytes, high byte first: 0x01 and 0x2C give 0x012C, which is 300. A missing
// register or data of any other length leaves the version as it was.
void SetVersion(std::uint16_t& Version, const TMBReg* Reg)
{
    if (!Reg || Reg->DataAr().size() != 2) return;
    Version = std::uint16_t(std::uint8_t(Reg->DataAr()[0]) << 8 | std::uint8_t(Reg->DataAr()[1]));
}

} // namespace

// --- versions ---

void TKV610_POVer::ClearValue()
{
    // IsFirstResive is raised again here, so the next version reply counts as the first one and
    // fires OnAfterFirstRead.
    CPU = AI = PW = 0;
    IsFirstResive = true;
    Status = poVerNotSet;
}

QString TKV610_POVer::CPU_AsString() const
{
    return POVersionText(CPU, Decimals);
}

QString TKV610_POVer::AI_AsString() const
{
    return POVersionText(AI, Decimals);
}

QString TKV610_POVer::PW_AsString() const
{
    return POVersionText(PW, Decimals);
}

void TKV610_POVer::SetCPU(const TMBReg* Reg)
{
    SetVersion(CPU, Reg);
}

void TKV610_POVer::SetAI(const TMBReg* Reg)
{
    SetVersion(AI, Reg);
}

void TKV610_POVer::SetPW(const TMBReg* Reg)
{
    SetVersion(PW, Reg);
}

// --- device object ---

TKV610_RootInfo::TKV610_RootInfo(QObject* AOwner)
    : TDataModule(AOwner), Client(new TMBClient(this)), DBLetter(new TMBLetterAutoFill(this)),
      DBAutoFill(new TDBMBRegsAutoFill(this)), WaitCursor(new TKVWaitCursor(this)),
      fEmulReadAhead(std::make_unique<TEmulReadAhead>())
{
    Client->SetName(QStringLiteral("Client"));
    Client->SetAdres(1);
    // The handlers run inside Guarded, which keeps an exception from travelling back into the
    // client's own reply processing.
    Client->OnRead = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Func, std::uint32_t Start,
                            const TBytes& Values, TLetterOwner Owner) {
        Guarded([&] { ClientRead(Sender, Reply, Func, Start, Values, Owner); });
    };
    Client->OnExeptionAnswer = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                      std::uint32_t Start) {
        Guarded([&] { ClientExeptionAnswer(Sender, Reply, Command, Start); });
    };
    // No answer goes straight to the program's report; a window may bind ClientNoneAnswer instead.
    Client->OnNoneAnswer = [](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                              std::uint32_t Start) {
        if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, Reply, Command, Start);
    };
    // A value fetched ahead is taken if there is one; otherwise the register is read singly.
    // Column name and connection are looked up at each call, because InitKV610_ModBusMap sets the
    // one and the map supplies the other only after this constructor.
    Client->OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) {
        if (!fEmulReadAhead->Take(Reg, Data, fEmulColName.EmulDataColName, GetDevDBCon()))
            TKVLibRoutines::GetEmulData(Reg, Data, fEmulColName.EmulDataColName, GetDevDBCon());
    };
    Client->OnGetEmulDataAhead = [this](const std::vector<const TMBReg*>& Regs) {
        fEmulReadAhead->Fetch(Regs, fEmulColName.EmulDataColName, GetDevDBCon());
    };
    Client->OnSetEmulData = [this](TMBReg* Reg, TBytes& Data) {
        TKVLibRoutines::SetEmulData(Reg, Data, fEmulColName.EmulDataColName, GetDevDBCon());
    };
    // A copy to many groups or stages queues hundreds of writes: they reach the database in one commit.
    Client->EmulClient()->OnWriteBurst = [this](const std::function<void()>& Drain) {
        TKVLibRoutines::EmulWritesInOneTransaction(GetDevDBCon(), Drain);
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

TKV610_RootInfo::~TKV610_RootInfo()
{
    // The client and the letter are child objects, freed by the base class after this object's
    // members are gone. The watcher is stopped and these callbacks are cleared first, so that a
    // late reply does not call into a half-destroyed object.
    SwitchWatcher(false);
    DBLetter->OnReadAllRegs = nullptr;
    Client->OnRead = nullptr;
    Client->OnExeptionAnswer = nullptr;
    // Its group listens to the client: gone before the client is.
    delete ComCheckInDev.data();
}

bool TKV610_RootInfo::DB_KV610_Connected()
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::DB_KV610_Connected();
}

TKV610_ModBusMap* TKV610_RootInfo::KV610_ModBusMap() const
{
    return fKV610_ModBusMap;
}

void TKV610_RootInfo::SetKV610_ModBusMap(TKV610_ModBusMap* Value)
{
    fKV610_ModBusMap = Value;
}

// Connects the letter to the model database. Connection and type information must be in place
// before FillRegs, which builds the registers from them. The call may be repeated: the name list
// is cleared first, so names do not pile up, and the old watcher is replaced.
void TKV610_RootInfo::InitKV610_ModBusMap()
{
    if (!fKV610_ModBusMap) throw Exception(QStringLiteral("KV610_ModBusMap not assigned"));
    fEmulColName = TKVLibRoutines::GetEmulColName(fKV610_ModBusMap->DBCon);
    DBAutoFill->SetDBConnection(fKV610_ModBusMap->DBCon);
    DBLetter->Regs()->SetMBTypeInfo(fKV610_ModBusMap->ti);
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : RegNameList())
        DBAutoFill->RegNameList()->Add(name);
    DBAutoFill->FillRegs();
    // The old watcher is deleted before its successor is made, so two of them do not poll the same
    // relay. The new one reports a settings change to OnUstChangeEvent.
    delete ChekUstUpdate;
    ChekUstUpdate = new TChekUstUpdate(this);
    ChekUstUpdate->Init(KV610::cRegUstInfo, TNotifyEvent(this, &TKV610_RootInfo::OnUstChangeEvent), Client,
                        fKV610_ModBusMap->ti, fKV610_ModBusMap->DBCon, KV610::cUstCheckInterval);
}

// --- identity ---

std::uint8_t TKV610_RootInfo::GetAdres()
{
    return Client->Adres();
}

QString TKV610_RootInfo::DeviceName()
{
    // A base owner has precedence: its name is returned even when this object has a map of its
    // own. DevIdentName follows the same rule.
    if (fBaseOwner) return fBaseOwner->DeviceName();
    return fKV610_ModBusMap ? fKV610_ModBusMap->DevName() : QString();
}

QString TKV610_RootInfo::DevIdentName()
{
    if (fBaseOwner) return fBaseOwner->DevIdentName();
    return fKV610_ModBusMap ? fKV610_ModBusMap->DevIdentName() : QString();
}

QString TKV610_RootInfo::DevType()
{
    // Turns the identification name into a plain type key: " AB-12 C" becomes "AB_12C".
    return Trim(DevIdentName()).remove(QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Throws instead of returning null, so callers may use the result unchecked. Where a register may
// be absent, as in DBLetterReadAllRegs, the list is asked directly instead.
TMBReg* TKV610_RootInfo::RequireReg(const QString& Name) const
{
    TMBReg* reg = DBLetter->Regs()->GetItemByName(Name);
    if (!reg) throw Exception(QStringLiteral("Reg with name '%1' not foung in ModBus map").arg(Name));
    return reg;
}

QString TKV610_RootInfo::RegText(const QString& Name)
{
    // Decodes the data the register holds now and sends no request. Before the first reply there
    // is no relay text to show; a name missing from the map raises the exception of RequireReg.
    return Trim(RequireReg(Name)->DataToValue().Srt);
}

QString TKV610_RootInfo::SubStation()
{
    return RegText(KV610::cRegStation);
}

QString TKV610_RootInfo::Fider()
{
    return RegText(KV610::cRegLink);
}

QString TKV610_RootInfo::Spec()
{
    return RegText(KV610::cRegCod);
}

QString TKV610_RootInfo::Serial()
{
    return RegText(KV610::cRegSN);
}

// Reads one digit of the type code as a number of devices, with Pos counted from 1. MaxValue
// limits the digit itself, before the multiplication: for code "2305", Pos 2, Multiplier 8 and
// MaxValue 4 the digit 3 gives 24. A digit of 0, a digit above the limit, a character that is no
// digit or a position outside the code gives -1.
int TKV610_RootInfo::DevCount(int Pos, int Multiplier, int MaxValue)
{
    const QString spec = Spec();
    if (Pos < 1 || spec.size() < Pos) return -1;
    const QChar c = spec[Pos - 1];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    const int n = c.unicode() - '0';
    return n >= 1 && n <= MaxValue ? n * Multiplier : -1;
}

IAppointment* TKV610_RootInfo::GetAppointment()
{
    // The cast succeeds only when the model's table also implements IAppointment; otherwise, or
    // with no table at all, the result is null.
    return dynamic_cast<IAppointment*>(Appointment);
}

TFDConnection* TKV610_RootInfo::GetDevDBCon()
{
    // Null until a map is set. The emulation callbacks ask here at each call, so they follow a map
    // that is replaced later.
    return fKV610_ModBusMap ? fKV610_ModBusMap->DBCon : nullptr;
}

QObject* TKV610_RootInfo::GetStorage()
{
    return fKV610_ModBusMap ? fKV610_ModBusMap->tblStorage : nullptr;
}

TMBTypeInfo* TKV610_RootInfo::GetMBTypeInfo()
{
    return fKV610_ModBusMap ? fKV610_ModBusMap->ti : nullptr;
}

QStringList TKV610_RootInfo::GetMeasRegList()
{
    QStringList names;
    // Without a connected model database the list is empty and no query is run. Channels with no
    // register name are left out by the query itself.
    if (!fKV610_ModBusMap || !fKV610_ModBusMap->DBConnected()) return names;
    std::unique_ptr<TDataSet> rows;
    fKV610_ModBusMap->DBCon->ExecSQL(
        QStringLiteral("SELECT RegName FROM AnalogChannels WHERE RegName IS NOT NULL AND RegName <> ''"), {},
        rows);
    if (!rows) return names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names.append(rows->Fields(0)->Value().toString());
    return names;
}

QStringList TKV610_RootInfo::GetRegNameList(TRegNameGroupSet Groups)
{
    const bool all = Groups.testFlag(rngAll);
    QStringList names;
    if (all || Groups.testFlag(rngPOInfo))
        names << KV610::cRegVerCPU << KV610::cRegVerAI << KV610::cRegVerPW << KV610::cRegCod;
    if (all || Groups.testFlag(rngBasicInfo))
        names << KV610::cRegInitFlag << KV610::cRegSN << KV610::cRegStation << KV610::cRegLink;
    // The counter registers only when asked for by name: rngAll does not imply them.
    if (Groups.testFlag(rngUstChek)) names << KV610::cRegUstInfo << KV610::cRegUstTrGroup;
    // Only the model's assignment table knows the ratio registers, so without one this group adds
    // no names, even under rngAll.
    if ((all || Groups.testFlag(rngKT)) && Appointment) names << Appointment->KTRegNameAr();
    return names;
}

// --- set-up ---

void TKV610_RootInfo::SetEmul(bool Emul)
{
    if (KVLib) Client->SetConnection(Emul ? KVLib->EmulConnection() : KVLib->Connection());
}

bool TKV610_RootInfo::IsEmul()
{
    // Emulation is recognised by the connection object in use, not by a flag. The test for a
    // non-null connection keeps a client without one from matching an emulation connection that is
    // null too.
    return KVLib && Client->Connection() && Client->Connection() == KVLib->EmulConnection();
}

void TKV610_RootInfo::SetAdres(std::uint8_t Adres)
{
    Client->SetAdres(Adres);
}

// --- reads and writes ---

void TKV610_RootInfo::SetOnAdditionalRegResive(const TNotifyEvent& Value)
{
    // An unassigned event does not remove one listener, it clears the whole list. An assigned one
    // is added, and adding it twice has no effect, so a listener is called once for each finished
    // read.
    if (!Value.Assigned()) {
        OnLetterReadAllRegs.clear();
        return;
    }
    if (!OnLetterReadAllRegs.contains(Value)) OnLetterReadAllRegs.append(Value);
}

void TKV610_RootInfo::GetAdditionalReg()
{
    DBLetter->ReadRegsByName({KV610::cRegCod, KV610::cRegSN, KV610::cRegStation, KV610::cRegLink,
                              KV610::cRegInitFlag, KV610::cRegVerCPU});
}

void TKV610_RootInfo::GetPoVersion()
{
    DBLetter->ReadRegsByName({KV610::cRegVerCPU, KV610::cRegVerAI, KV610::cRegVerPW});
    // Marks the version as asked for: DBLetterReadAllRegs takes over the version registers only in
    // this state.
    POVer.Status = poSendQuery;
}

void TKV610_RootInfo::GetKTInfo()
{
    // Without an assignment table the register names are unknown and nothing is asked.
    if (Appointment) DBLetter->ReadRegsByName(Appointment->KTRegNameAr());
}

void TKV610_RootInfo::GetUstTrGroupInfo()
{
    DBLetter->ReadRegsByName({KV610::cRegUstInfo, KV610::cRegUstTrGroup});
}

void TKV610_RootInfo::DBLetterReadAllRegs(TMBLetter* Sender)
{
    if (POVer.Status == poSendQuery) {
        // Left at once, before the callbacks run: later reads then pass by this block until
        // GetPoVersion asks again, and a callback that calls GetPoVersion itself is not
        // overwritten afterwards.
        POVer.Status = poSetValue;
        if (TMBReg* sn = DBLetter->Regs()->GetItemByName(KV610::cRegSN)) sn->DataToValue();
        POVer.SetCPU(DBLetter->Regs()->GetItemByName(KV610::cRegVerCPU));
        POVer.SetAI(DBLetter->Regs()->GetItemByName(KV610::cRegVerAI));
        POVer.SetPW(DBLetter->Regs()->GetItemByName(KV610::cRegVerPW));
        // OnAfterRead fires for each answered version query, OnAfterFirstRead only for the first
        // one after ClearValue. Both come after the three versions are stored, so they see the new
        // values.
        if (POVer.OnAfterRead.Assigned()) POVer.OnAfterRead(this);
        // The first reply makes the version known for good, even when nobody listens for it: a later read
        // of it (the information tab asks again) must not make it unknown while it is on its way.
        if (POVer.IsFirstResive) {
            POVer.IsFirstResive = false;
            if (POVer.OnAfterFirstRead.Assigned()) POVer.OnAfterFirstRead(this);
        }
    }
    // A listener may change the list: the pass runs the listeners it started with.
    const QList<TNotifyEvent> listeners = OnLetterReadAllRegs;
    for (const TNotifyEvent& listener : listeners)
        listener(Sender);
}

void TKV610_RootInfo::SetVirtualSpec(const QString& Value)
{
    TMBReg* reg = RequireReg(KV610::cRegCod);
    // The write has exactly the size of the register's data and starts as zeros. A longer text is
    // cut, a shorter one leaves zeros behind it, and a character that is no digit leaves a zero at
    // its place: for four bytes, "12x5" gives 1, 2, 0, 5. The bytes are the digit values, not
    // their character codes.
    TBytes buffer(reg->DataAr().size(), '\0');
    const qsizetype n = std::min(Value.size(), buffer.size());
    for (qsizetype i = 0; i < n; ++i)
        if (Value[i] >= QLatin1Char('0') && Value[i] <= QLatin1Char('9'))
            buffer[i] = char(Value[i].unicode() - '0');
    DBLetter->WriteReg(reg, 0, buffer);
    // Read back after the write, so that the register and the listeners get the value the device
    // now reports.
    DBLetter->ReadRegsByName({KV610::cRegCod});
}

void TKV610_RootInfo::SetVerCPU(std::uint16_t Value)
{
    TMBReg* reg = RequireReg(KV610::cRegVerCPU);
    TBytes bytes;
    // High byte first, the order in which SetVersion joins them again: 300 is sent as 0x01, 0x2C.
    bytes.append(char(Value >> 8));
    bytes.append(char(Value & 0xFF));
    DBLetter->WriteReg(reg, 0, bytes);
    DBLetter->ReadRegsByName({KV610::cRegVerCPU});
}

// --- texts and files ---

QString TKV610_RootInfo::ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName)
{
    // Works out one token's value when asked, so a text without register tokens does not need
    // those registers. A token whose register is missing from the map raises the exception of
    // RequireReg.
    const auto value = [&](int Token) -> QString {
        switch (TDevInfoTokenKind(Token)) {
        case dtkDevName:
            return DeviceName();
        case dtkSerial:
            return Serial();
        case dtkStation:
            return Fider();
        case dtkLink:
            return SubStation();
        case dtkLogType:
            return LogTypeName;
        case dtkDateTime:
            return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        case dtkCPUVer:
            // Dots become underscores: "1.25" is inserted as "1_25".
            return POVer.CPU_AsString().replace(QLatin1Char('.'), QLatin1Char('_'));
        case dtkLang:
            return KVLib ? KVLib->LangIdent() : QString();
        case dtkSoft:
            return KVLib ? KVLib->ProductVersion() : QString();
        case dtkSpec:
            return Spec();
        }
        return {};
    };
    // The position of a token in this array is the number handed to the lambda and cast to
    // TDevInfoTokenKind, so cDevInfoTokens and that enumeration must keep the same order.
    const TStringDynArray tokens(cDevInfoTokens.begin(), cDevInfoTokens.end());
    return TParseUtils::ReplaceTokens(AText, tokens, [&](const QString& Text, int Token, int) {
        // The first question asks for a length beyond the token: there is none.
        return Text.isEmpty() ? value(Token).remove(QLatin1Char('"')) : QString();
    });
}

QString TKV610_RootInfo::GenerateFileNameEx(const QString& Prefix, const QString& Ext)
{
    // Station and feeder are texts anyone may store in the relay: every part is made safe.
    const auto safe = [](const QString& Part) { return TKVPaths::SafeFileNamePart(Part); };
    // Gives the full path in the data folder: prefix and device name run together, then serial
    // number, feeder and station follow with underscores between them. The last three come from
    // registers, so a map lacking one of them makes this throw.
    return TKVPaths::DataDir() + safe(Prefix) + safe(DeviceName()) + QLatin1Char('_') + safe(Serial()) +
           QLatin1Char('_') + safe(Fider()) + QLatin1Char('_') + safe(SubStation()) + QLatin1Char('.') +
           safe(Ext);
}

void TKV610_RootInfo::UpdateUserInfo()
{
    // Nothing is posted for an emulated relay or before the device's root control is known.
    if (IsEmul() || !fDevRootCtl) return;
    PostUpdateUserInfo(this, fDevRootCtl);
}

// --- menu items ---

TMenuItem* TKV610_RootInfo::CreateMenuItem(TMenuItem* Root, const QString& AName, const QString& ACaption,
                                           const TNotifyEvent& ClickEvent, const TNotifyEvent& DefaultEvent)
{
    // Without a root there is nothing to hang the item on and the caller gets null, so the result
    // needs a check.
    if (!Root) return nullptr;
    // A root without an owner keeps the item itself.
    auto* item = new TMenuItem(Root->Owner() ? Root->Owner() : static_cast<QObject*>(Root));
    item->SetName(AName);
    QString caption;
    // The item's name doubles as the key of its translated caption. ACaption is shown when the
    // forms database is not connected or has no text for that name.
    if (DB_KV610_Connected())
        caption = TLang::LangReadStr(KV610::cFormsDevName, QStringLiteral("TfrmDevMain"), AName,
                                     QStringLiteral("Caption"), ProgLanguage, DB_KV610Forms->DBCon, true,
                                     QString());
    item->SetCaption(caption.isEmpty() ? ACaption : caption);
    // The handlers reach this object through the event's own weak link, never through the item's tag.
    item->SetOnClick(ClickEvent.Assigned() ? ClickEvent : DefaultEvent);
    Root->Add(item);
    return item;
}

TMenuItem* TKV610_RootInfo::CreateMenuForSpecValue(TMenuItem* Root, const QString& AName,
                                                   const QString& ACaption, const TNotifyEvent& ClickEvent)
{
    // AskSpecValue is only the fallback: an assigned ClickEvent replaces it entirely.
    return CreateMenuItem(Root, AName, ACaption, ClickEvent,
                          TNotifyEvent(this, &TKV610_RootInfo::AskSpecValue));
}

TMenuItem* TKV610_RootInfo::CreateMenuForVerPOCPU(TMenuItem* Root, const QString& AName,
                                                  const QString& ACaption, const TNotifyEvent& ClickEvent)
{
    // Works like the item for the type code: AskVerPOCPU runs only when the caller passes no
    // handler of its own.
    return CreateMenuItem(Root, AName, ACaption, ClickEvent,
                          TNotifyEvent(this, &TKV610_RootInfo::AskVerPOCPU));
}

void TKV610_RootInfo::AskSpecValue(QObject*)
{
    // The dialog starts with the current code. Cancelling it writes nothing; a confirmed text goes
    // to SetVirtualSpec, which fits it to the register.
    QString value = Spec();
    if (InputQuery(QStringLiteral("Назначение спецификации"), QStringLiteral("Значение"), value))
        SetVirtualSpec(value);
}

void TKV610_RootInfo::AskVerPOCPU(QObject*)
{
    const QString caption = QStringLiteral("Версия ПО CPU");
    // Shows the raw register number, not the text with decimals, because the same raw number is
    // written back.
    QString value = QString::number(POVer.CPU);
    if (!InputQuery(caption, QStringLiteral("Значение"), value)) return;
    // Digits only, and within the register's 16 bits.
    bool ok = !value.isEmpty();
    // toUInt alone would also take "+5" or a number with spaces around it, so each character is
    // checked first. The range has to be tested too: "70000" is all digits but exceeds 65535, and
    // a number too long for toUInt clears ok.
    for (const QChar c : value)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint number = ok ? value.toUInt(&ok) : 0;
    if (!ok || number > 0xFFFF) {
        MessageBox(QStringLiteral("Недопустимое значение версии ПО. Только цифры!"), caption,
                   MB_OK | MB_ICONERROR);
        return;
    }
    SetVerCPU(std::uint16_t(number));
}

// --- passwords and board check ---

void TKV610_RootInfo::CreateKVPasword()
{
    // The password object needs the map's types and database, so nothing is made without a map. A
    // repeated call replaces the old object.
    if (!fKV610_ModBusMap) return;
    delete KVPassword;
    KVPassword = new TKVPassword(this);
    KVPassword->Init(KV610::cRegPswd, Client, fKV610_ModBusMap->ti, fKV610_ModBusMap->DBCon);
}

void TKV610_RootInfo::CreateChekComInDev()
{
    // One check per device: while it exists, further calls do nothing.
    if (ComCheckInDev) return;
    // The board's registers are described in the family forms database, read with this device's client.
    auto check = std::make_unique<TdmComCheck>(this);
    // Spec() or Init may throw. Until release() the unique_ptr owns the check and frees it in that
    // case, ComCheckInDev stays unset, and a later call can try again. Afterwards this object owns
    // it as its parent.
    check->Init(Client, DB_KV610Forms ? DB_KV610Forms->ti : nullptr,
                DB_KV610Forms ? DB_KV610Forms->DBCon : nullptr, Spec());
    ComCheckInDev = check.release();
}

// --- storage ---

QString TKV610_RootInfo::GetStorageStrValue(const QString& Key) const
{
    // The model's own value wins; the family database is asked only when the model has none or an
    // empty one.
    const QString value = GetMapStorageStrValue(Key);
    if (!value.isEmpty() || !DB_KV610Forms) return value;
    return DB_KV610Forms->GetStorageStrValue(Key);
}

int TKV610_RootInfo::GetStorageIntValue(const QString& Key) const
{
    // The text is tested, not the number, so that a stored 0 counts as a value: with "0" in the
    // model and 5 in the family database the result is 0, and with nothing in the model it is 5.
    if (!GetMapStorageStrValue(Key).isEmpty()) return GetMapStorageIntValue(Key);
    return DB_KV610Forms ? DB_KV610Forms->GetStorageIntValue(Key) : 0;
}

QString TKV610_RootInfo::GetMapStorageStrValue(const QString& Key) const
{
    return fKV610_ModBusMap ? fKV610_ModBusMap->GetStorageStrValue(Key) : QString();
}

int TKV610_RootInfo::GetMapStorageIntValue(const QString& Key) const
{
    return fKV610_ModBusMap ? fKV610_ModBusMap->GetStorageIntValue(Key) : 0;
}

void TKV610_RootInfo::SetMapStorageStrValue(const QString& Key, const QString& Value)
{
    // Writes go to the model's store alone and are dropped without a map; the family's values stay
    // untouched.
    if (fKV610_ModBusMap) fKV610_ModBusMap->SetStorageStrValue(Key, Value);
}

void TKV610_RootInfo::SetMapStorageIntValue(const QString& Key, int Value)
{
    if (fKV610_ModBusMap) fKV610_ModBusMap->SetStorageIntValue(Key, Value);
}

// --- client and watcher events ---

void TKV610_RootInfo::SwitchWatcher(bool On)
{
    // Does nothing before InitKV610_ModBusMap has made the watcher, so the client events may call
    // it at any time.
    if (ChekUstUpdate) ChekUstUpdate->SetEnabel(On);
}

void TKV610_RootInfo::ClientRead(TMBClient*, TServerReply ServerReply, std::uint8_t, std::uint32_t,
                                 const TBytes&, const void*)
{
    // Each normal reply decides anew whether the watcher runs, so one stopped by an error starts
    // again with the next good reply. Without the main window or its pages the watcher stays as it
    // is.
    if (!frmMainPgc || !frmMainPgc->pgc || ServerReply != srNormalReply) return;
    QWidget* window = frmMainPgc->parentWidget();
    QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr;
    const QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    // The main form's parent may be the MDI subwindow or the widget inside it, so both are
    // compared.
    const bool shown = active && window && (active->widget() == window || active == window);
    const int page = frmMainPgc->pgc->ActivePageIndex();
    // The watcher runs only while this device's window is the active one and shows one of the
    // pages 0 to 2; any other page, or -1 for none, stops it.
    SwitchWatcher(shown && page >= 0 && page <= 2);
}

void TKV610_RootInfo::ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                           std::uint32_t StartAdres)
{
    if (Command == cFunc24BitRead && StartAdres == cOptionalStart) return;
    // Polling stops before the error is reported, so the watcher does not go on asking while the
    // message is shown. ClientRead turns it on again after a normal reply.
    SwitchWatcher(false);
    if (OnMBConError.Assigned()) OnMBConError(this);
    if (KVLib) KVLib->OnMBClientExeptionAnswer(Sender, ServerReply, Command, StartAdres);
}

void TKV610_RootInfo::ClientNoneAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                       std::uint32_t StartAdres)
{
    // Same order as for an exception reply: watcher off, then this device's listener, then the
    // program's report. It takes effect only where a window binds it to the client in place of the
    // constructor's handler.
    SwitchWatcher(false);
    if (OnMBConError.Assigned()) OnMBConError(this);
    if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, ServerReply, Command, StartAdres);
}

void TKV610_RootInfo::OnUstChangeEvent(QObject*)
{
    // The user is asked first: a refusal leaves the shown values as they are, and a consent has
    // the main window update itself.
    if (!TBasicLib::ShowConfirmUpdateDevUstForm()) return;
    if (frmMainPgc) frmMainPgc->KVUpdate();
}
