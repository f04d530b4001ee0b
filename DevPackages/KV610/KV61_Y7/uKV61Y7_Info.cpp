/*
 * Represents one device on the Modbus line and keeps a small group of its registers ready for
 * reading by name. The constructor wires client, letter and fill list together and loads the
 * register descriptions from the global map. The Get methods that read by name only start a read
 * through the letter, and the text getters decode what the registers hold at that moment.
 * Completed group reads go out to the listeners, while error answers go to the window and the
 * program-wide report.
 */
#include "uKV61Y7_Info.h"

#include "uKV61Y7_ModBusMap.h"

#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"

namespace {

// The group's registers; the empty line parts the identification from the ratios.
const QStringList& GroupRegs()
{
    static const QStringList names{QStringLiteral("INFO_COD"),    QStringLiteral("INFO_SN"),
                                   QStringLiteral("INFO_VERPO"),  QString(),
                                   QStringLiteral("CONFIG_KTN1"), QStringLiteral("CONFIG_KTT1"),
                                   QStringLiteral("CONFIG_KTN2"), QStringLiteral("CONFIG_KTT2")};
    return names;
}

} // namespace

TKV61Y7_Info::TKV61Y7_Info(QObject* AOwner)
    : TDataModule(AOwner), DBLetter(new TMBLetterAutoFill(this)), DBAutoFill(new TDBMBRegsAutoFill(this)),
      Client(new TMBClient(this)), WaitCursor(new TKVWaitCursor(this))
{
    // Address 1 is only the starting value; the descriptor sets the real one through SetAdres.
    Client->SetAdres(1);
    Client->OnExeptionAnswer = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                      std::uint32_t StartAdres) {
        ClientExeptionAnswer(Sender, Reply, Command, StartAdres);
    };
    // A missing answer goes to the program-wide report only.
    Client->OnNoneAnswer = [](TMBClient* Sender, TServerReply Reply, std::uint8_t Command, std::uint32_t StartAdres) {
        if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, Reply, Command, StartAdres);
    };
    // These two hooks let the client take and store register values in the model database instead
    // of a device.
    Client->OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) { GetEmulData(Reg, Data); };
    Client->OnSetEmulData = [this](TMBReg* Reg, TBytes& Data) { SetEmulData(Reg, Data); };
    DBLetter->SetClient(Client);
    DBLetter->SetMaxHole(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
    DBAutoFill->SetMBLetter(DBLetter);
    for (const QString& name : GroupRegs())
        DBAutoFill->RegNameList()->Add(name);

    TKV61Y7_ModBusMap* map = KV61Y7_ModBusMap;
    // Without a connected model database the object still exists, but its group is not filled from
    // a model; callers must expect FindReg to give nullptr.
    if (!map || !map->DBConnected()) return;
    fEmulColName = TKVLibRoutines::GetEmulColName(map->DBCon);
    // The connection and the type information have to be in place before the fill, which creates
    // the registers from them.
    DBAutoFill->SetDBConnection(map->DBCon);
    DBLetter->Regs()->SetMBTypeInfo(map->ti);
    KV61Y7FillEachReg(DBAutoFill);
}

TKV61Y7_Info::~TKV61Y7_Info() = default;

TMBReg* TKV61Y7_Info::FindReg(const QString& Name) const
{
    return DBLetter->Regs()->GetItemByName(Name);
}

std::uint8_t TKV61Y7_Info::GetAdres()
{
    return Client->Adres();
}

QString TKV61Y7_Info::DeviceName()
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->DevName() : QString();
}

QString TKV61Y7_Info::DevIdentName() const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->DevIdentName() : QString();
}

// A listener added twice is told twice, and this class offers no call to remove one.
void TKV61Y7_Info::SetOnAdditionalRegResive(const TNotifyEvent& Value)
{
    OnLetterReadAllRegs.append(Value);
}

void TKV61Y7_Info::GetAdditionalReg()
{
    DBLetter->ReadRegsByName({QStringLiteral("INFO_COD"), QStringLiteral("INFO_SN")});
}

QString TKV61Y7_Info::Spec()
{
    const TMBReg* reg = FindReg(QStringLiteral("INFO_COD"));
    return reg ? reg->DataToStr() : QString();
}

QString TKV61Y7_Info::Serial()
{
    TMBReg* reg = FindReg(QStringLiteral("INFO_SN"));
    return reg ? reg->DataToValue().Srt : QString();
}

QString TKV61Y7_Info::PoVersion() const
{
    TMBReg* reg = FindReg(QStringLiteral("INFO_VERPO"));
    return reg ? reg->DataToValue().Srt : QString();
}

// The choice is remembered even when there is no program service object, but then the client's
// connection is left as it was.
void TKV61Y7_Info::SetEmul(bool Emul)
{
    fEmul = Emul;
    if (KVLib) Client->SetConnection(Emul ? KVLib->EmulConnection() : KVLib->Connection());
}

void TKV61Y7_Info::SetAdres(std::uint8_t Adres)
{
    Client->SetAdres(Adres);
}

void TKV61Y7_Info::GetPoVersion()
{
    DBLetter->ReadRegsByName({QStringLiteral("INFO_VERPO")});
}

// Asks for the four transformer ratios only; the identification registers are read by
// GetAdditionalReg and GetPoVersion.
void TKV61Y7_Info::GetKTInfo()
{
    DBLetter->ReadRegsByName({QStringLiteral("CONFIG_KTN1"), QStringLiteral("CONFIG_KTT1"),
                              QStringLiteral("CONFIG_KTN2"), QStringLiteral("CONFIG_KTT2")});
}

TKV61Y7_ModBusMap* TKV61Y7_Info::GetStorage() const
{
    return KV61Y7_ModBusMap;
}

TFDConnection* TKV61Y7_Info::GetDevDBCon() const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->DBCon : nullptr;
}

TMBTypeInfo* TKV61Y7_Info::GetMBTypeInfo() const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->ti : nullptr;
}

// Calling this again deletes the former password object, so whoever kept a plain pointer to it
// must fetch KVPassword anew. Without the map the existing object stays.
void TKV61Y7_Info::CreateKVPasword()
{
    if (!KV61Y7_ModBusMap) return;
    delete KVPassword;
    KVPassword = new TKVPassword(this);
    KVPassword->Init(QStringLiteral("SET_PSWD"), Client, KV61Y7_ModBusMap->ti, KV61Y7_ModBusMap->DBCon);
}

void TKV61Y7_Info::DBLetterReadAllRegs(TMBLetter*)
{
    // A listener may change the list.
    const QList<TNotifyEvent> listeners = OnLetterReadAllRegs;
    // A listener added during this round is first told after the next read, because the loop walks
    // the copy.
    for (const TNotifyEvent& listener : listeners)
        if (listener.Assigned()) listener(this);
}

// Reads the emulated value from the column whose name the constructor looked up in the model
// database. Without the map Data is left untouched.
void TKV61Y7_Info::GetEmulData(TMBReg* Reg, TBytes& Data)
{
    if (KV61Y7_ModBusMap) TKVLibRoutines::GetEmulData(Reg, Data, fEmulColName.EmulDataColName, KV61Y7_ModBusMap->DBCon);
}

void TKV61Y7_Info::SetEmulData(TMBReg* Reg, TBytes& Data)
{
    if (KV61Y7_ModBusMap) TKVLibRoutines::SetEmulData(Reg, Data, fEmulColName.EmulDataColName, KV61Y7_ModBusMap->DBCon);
}

void TKV61Y7_Info::ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                        std::uint32_t StartAdres)
{
    // The window hears of the error first, then the program-wide report, and both are optional.
    if (fOnMBConError.Assigned()) fOnMBConError(this);
    if (KVLib) KVLib->OnMBClientExeptionAnswer(Sender, ServerReply, Command, StartAdres);
}
