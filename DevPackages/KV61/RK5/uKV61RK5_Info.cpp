#include "uKV61RK5_Info.h"

#include "uKV61RK5_Listeners.h"

#include "uBasicLibRK5.h"
#include "uKV61RK5_Const.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"

#include "KV61/KV61Forms/Units/uStrDict.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

const QString ErrorText = QStringLiteral("<Error>");

const char* RegNameOf(TRK5InfoRegValueType t)
{
    switch (t) {
    case TRK5InfoRegValueType::irvVersion:
        return "INFO_VERPO";
    case TRK5InfoRegValueType::irvSerial:
        return "INFO_SN";
    case TRK5InfoRegValueType::irvSpec:
        return "INFO_COD";
    case TRK5InfoRegValueType::irvStation:
        return "INFO_Station";
    case TRK5InfoRegValueType::irvFider:
        return "INFO_Fider";
    }
    return "";
}

} // namespace

TKV61RK5_Info::TKV61RK5_Info(QObject* AOwner) : TKV61RK5_Info(AOwner, KV61RK5::cDevInfoRegs()) {}

TKV61RK5_Info::TKV61RK5_Info(QObject* AOwner, const QStringList& RegNames)
    : TDataModule(AOwner), DBLetter(new TMBLetterAutoFill(this)), DBAutoFill(new TDBMBRegsAutoFill(this)),
      Client(new TMBClient(this)), fRegNames(RegNames), TransDict(std::make_unique<TStrStrList>()),
      WaitCursor(new TKVWaitCursor(this))
{
    Client->SetAdres(1);
    Client->OnExeptionAnswer = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                      std::uint32_t StartAdres) {
        ClientExeptionAnswer(Sender, Reply, Command, StartAdres);
    };
    DBLetter->SetClient(Client);
    DBLetter->SetMaxHole(0);
    DBLetter->SetChanelID(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));

    if (!KV61RK5_ModBusMap) return;
    if (KVLib)
        Client->OnNoneAnswer = [](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                  std::uint32_t StartAdres) {
            if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, Reply, Command, StartAdres);
        };
    Client->OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) { GetEmulData(Reg, Data); };
    Client->OnSetEmulData = [this](TMBReg* Reg, TBytes& Data) { SetEmulData(Reg, Data); };
    BindMap(KV61RK5_ModBusMap);
}

void TKV61RK5_Info::BindMap(TKV61RK5_ModBusMap* Map)
{
    fMap = Map;
    if (!fMap) return;
    fEmulColName = fMap->DBConnected() ? TKVLibRoutines::GetEmulColName(fMap->DBCon) : TEmulColName();
    DBAutoFill->SetDBConnection(fMap->DBCon);
    DBLetter->Regs()->SetMBTypeInfo(fMap->ti);
    FillGroup();
}

void TKV61RK5_Info::FillGroup()
{
    if (!fMap || !fMap->DBConnected()) return;
    // One name at a time: a model database without one of them leaves just that register out.
    const QStringList& names = fRegNames;
    for (const QString& name : names) {
        DBAutoFill->RegNameList()->Clear();
        DBAutoFill->RegNameList()->Add(name);
        try {
            DBAutoFill->FillRegs();
        } catch (const Exception&) {
        }
    }
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : names)
        DBAutoFill->RegNameList()->Add(name);
}

TKV61RK5_Info::~TKV61RK5_Info() = default;

void TKV61RK5_Info::SetEmul(bool Value)
{
    fEmul = Value;
    if (KVLib) Client->SetConnection(Value ? KVLib->EmulConnection() : KVLib->Connection());
}

void TKV61RK5_Info::SetAdres(std::uint8_t Adres)
{
    Client->SetAdres(Adres);
}

std::uint8_t TKV61RK5_Info::GetAdres()
{
    return Client->Adres();
}

QString TKV61RK5_Info::DeviceName()
{
    return fMap ? fMap->DevName() : QString();
}

QString TKV61RK5_Info::DevIdentName() const
{
    return fMap ? fMap->DevIdentName() : QString();
}

QString TKV61RK5_Info::DevType() const
{
    QString t = DevIdentName().trimmed();
    t.remove(u' ');
    t.replace(u'-', u'_');
    return t;
}

TMBReg* TKV61RK5_Info::FindReg(const QString& Name) const
{
    return DBLetter->Regs()->GetItemByName(Name);
}

int TKV61RK5_Info::ByteAt(const TMBReg* Reg, int Index)
{
    return Reg && Index < Reg->CountInByte() ? int(std::uint8_t(Reg->DataAr()[Index])) : 0;
}

QString TKV61RK5_Info::Spec()
{
    const TMBReg* reg = FindReg(QStringLiteral("INFO_COD"));
    return reg ? reg->DataToStr() : ErrorText;
}

QString TKV61RK5_Info::SubStation()
{
    TMBReg* reg = FindReg(QStringLiteral("INFO_Station"));
    return reg ? reg->DataToValue().Srt : ErrorText;
}

QString TKV61RK5_Info::Fider()
{
    TMBReg* reg = FindReg(QStringLiteral("INFO_Fider"));
    return reg ? reg->DataToValue().Srt : ErrorText;
}

QString TKV61RK5_Info::Serial()
{
    const TMBReg* reg = FindReg(QStringLiteral("INFO_SN"));
    if (!reg) return ErrorText;
    return QStringLiteral("%1").arg(TMBLib::ByteArToInt64(reg->DataAr()), 8, 10, QLatin1Char('0'));
}

QString TKV61RK5_Info::GetPoVersionFast(const TMBReg* Reg)
{
    return QStringLiteral("%1.%2").arg(ByteAt(Reg, 0)).arg(ByteAt(Reg, 1), 2, 10, QLatin1Char('0'));
}

QString TKV61RK5_Info::POVers()
{
    const TMBReg* reg = FindReg(QStringLiteral("INFO_VERPO"));
    return reg ? GetPoVersionFast(reg) : ErrorText;
}

bool TKV61RK5_Info::Need_KTN0()
{
    const TMBReg* reg = FindReg(QStringLiteral("INFO_VERPO"));
    return reg && ByteAt(reg, 1) > 34;
}

void TKV61RK5_Info::GetAdditionalReg()
{
    DBLetter->ReadRegsByName(KV61RK5::cUserInfoTotal());
}

void TKV61RK5_Info::GetPoVersion()
{
    DBLetter->ReadRegsByName({QStringLiteral("INFO_VERPO")});
}

void TKV61RK5_Info::GetKTInfo()
{
    QStringList names{QStringLiteral("CONFIG_KTT1"), QStringLiteral("CONFIG_KTT0"), QStringLiteral("CONFIG_KTN1")};
    // The group does not hold CONFIG_KTN0, so the read skips it; the windows needing it read it themselves.
    if (Need_KTN0()) names << QStringLiteral("CONFIG_KTN0");
    names << QStringLiteral("Meas_Mode");
    DBLetter->ReadRegsByName(names);
}

void TKV61RK5_Info::ReadAllRegs()
{
    FillGroup();
    DBLetter->ReadAllRegs();
}

void TKV61RK5_Info::UpdateAllRegValues()
{
    for (const QString& name : KV61RK5::cUserInfoTotal())
        if (TMBReg* reg = FindReg(name)) reg->DataToValue();
}

void TKV61RK5_Info::OnUstChangeEvent(QObject*)
{
    if (!TBasicLibRK5::ShowConfirmUpdateDevUstForm()) return;
    if (auto* frame = qobject_cast<IKVFrame*>(frmMainPgcRK5.data())) frame->KVUpdate();
}

void TKV61RK5_Info::SetOnAdditionalRegResive(const TNotifyEvent& Value)
{
    KV61RK5::SetOutsideListener(OnLetterReadAllRegs, fOutsideListeners, Value);
}

void TKV61RK5_Info::DBLetterReadAllRegs(TMBLetter*)
{
    // A handler may change the list.
    const QList<TNotifyEvent> handlers = OnLetterReadAllRegs;
    for (const TNotifyEvent& h : handlers)
        if (h.Assigned()) h(this);
}

QWidget* TKV61RK5_Info::DevRootCtl() const
{
    return qobject_cast<QWidget*>(fDevRootCtl.data());
}

void TKV61RK5_Info::SetDevRootCtl(QWidget* Value)
{
    fDevRootCtl = Value;
}

void TKV61RK5_Info::UpdateUserInfo()
{
    if (fEmul || !fDevRootCtl) return;
    QCoreApplication::postEvent(fDevRootCtl, new TUpdateUserInfoEvent(this));
}

void TKV61RK5_Info::SetVirtualSpec(const QString& Value)
{
    TMBReg* reg = FindReg(QStringLiteral("INFO_COD"));
    if (!reg) throw ERegNotFoundException(QStringLiteral("Reg with name 'INFO_COD' not found in ModBus map"));
    TBytes buffer(reg->CountInByte(), ' ');
    for (int i = 0; i < qMin(int(Value.size()), int(buffer.size())); ++i)
        if (Value[i] >= u'0' && Value[i] <= u'9') buffer[i] = char(Value[i].unicode());
    DBLetter->WriteReg(reg, 0, buffer);
    DBLetter->ReadRegsByName({QStringLiteral("INFO_COD")});
}

TMBReg* TKV61RK5_Info::GetRegByType(TRK5InfoRegValueType t) const
{
    return FindReg(QString::fromLatin1(RegNameOf(t)));
}

bool TKV61RK5_Info::GetRegValues(TRK5InfoRegValueType t, QString& ACaption, QString& AValue)
{
    ACaption.clear();
    AValue.clear();
    TMBReg* reg = GetRegByType(t);
    if (!reg) return false;
    ACaption = reg->Caption();
    AValue = GetRegValueFast(reg, t);
    return true;
}

QString TKV61RK5_Info::GetRegValueFast(TMBReg* Reg, TRK5InfoRegValueType t)
{
    switch (t) {
    case TRK5InfoRegValueType::irvVersion:
        return GetPoVersionFast(Reg);
    case TRK5InfoRegValueType::irvSerial:
        return Serial();
    case TRK5InfoRegValueType::irvSpec:
        return Reg->DataToStr();
    case TRK5InfoRegValueType::irvStation:
    case TRK5InfoRegValueType::irvFider:
        return Reg->ValueStr();
    }
    return {};
}

QString TKV61RK5_Info::GetLangTranslation(const QString& s) const
{
    if (s.isEmpty()) return {};
    const QString pair = TransDict->Trasform(s, s);
    const QString translated = KV61_LibRK5 ? KV61_LibRK5->GetLangPropValue(QStringLiteral("-"), pair) : pair;
    return translated.isEmpty() ? s : translated;
}

void TKV61RK5_Info::ReadLangTranslations()
{
    TransDict->Clear();
    if (!fMap || !fMap->DBConnected()) return;
    const QString lang = KVLib ? KVLib->LangIdent() : QString();
    TransDict->LoadFromStr(fMap->GetStorageStrValue(QStringLiteral("Translations;") + lang + QStringLiteral("\\Strings")));
}

void TKV61RK5_Info::CreateKVPasword()
{
    if (!fMap) return;
    if (!KVPassword) KVPassword = new TKVPassword(this);
    KVPassword->Init(QStringLiteral("SET_PSWD"), Client, fMap->ti, fMap->DBCon);
}

TFDConnection* TKV61RK5_Info::GetDevDBCon() const
{
    return fMap ? fMap->DBCon : nullptr;
}

QObject* TKV61RK5_Info::GetStorage() const
{
    return fMap.data();
}

TMBTypeInfo* TKV61RK5_Info::GetMBTypeInfo() const
{
    return fMap ? fMap->ti : nullptr;
}

TMBTypeInfo* TKV61RK5_Info::GetTypeInfo() const
{
    return DBLetter->Regs()->MBTypeInfo();
}

TMBRegTypeStructurs* TKV61RK5_Info::GetTypeStructurs() const
{
    TMBTypeInfo* ti = GetTypeInfo();
    return ti ? ti->TypeStructurs() : nullptr;
}

void TKV61RK5_Info::LoadStructurType(const QString& Name)
{
    if (TMBTypeInfo* ti = GetTypeInfo()) DBAutoFill->LoadStructurType(Name, ti, 0);
}

void TKV61RK5_Info::GetEmulData(TMBReg* Reg, TBytes& Data)
{
    if (fMap) TKVLibRoutines::GetEmulData(Reg, Data, fEmulColName.EmulDataColName, fMap->DBCon);
}

void TKV61RK5_Info::SetEmulData(TMBReg* Reg, TBytes& Data)
{
    if (fMap) TKVLibRoutines::SetEmulData(Reg, Data, fEmulColName.EmulDataColName, fMap->DBCon);
}

void TKV61RK5_Info::ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                         std::uint32_t StartAdres)
{
    if (OnMBConError.Assigned()) OnMBConError(this);
    if (KVLib) KVLib->OnMBClientExeptionAnswer(Sender, ServerReply, Command, StartAdres);
}
