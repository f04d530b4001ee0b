#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "SysUtils.h"
#include "TDialogUtils.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "uBaseConst.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uKVPaths.h"
#include "uKVWaitCursor.h"

#include <QDateTime>

namespace {

// The text of a storage value as lines of name=value.
void LoadLines(TStrStrReplaceDic& Dic, const QString& Text)
{
    if (Text.isEmpty()) return;
    Dic.LoadFromStr(Text);
}

} // namespace

TKV61Common_Info::TKV61Common_Info(QObject* AOwner)
    : TDataModule(AOwner), DBLetter(new TMBLetterAutoFill(this)), DBAutoFill(new TDBMBRegsAutoFill(this)),
      Client(new TMBClient(this)), WaitCursor(new TKVWaitCursor(this))
{
    Client->SetName(QStringLiteral("Client"));
    Client->SetAdres(1);
    Client->OnExeptionAnswer = [this](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                      std::uint32_t StartAdres) {
        ClientExeptionAnswer(Sender, Reply, Command, StartAdres);
    };
    // A missing reply shows the program's no-answer window and is no device error.
    Client->OnNoneAnswer = [](TMBClient* Sender, TServerReply Reply, std::uint8_t Command, std::uint32_t StartAdres) {
        if (KVLib) KVLib->OnMBClientNoneAnswer(Sender, Reply, Command, StartAdres);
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
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { Guarded([&] { DBLetterReadAllRegs(Sender); }); };
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_COD"));
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_SN"));
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_VERPO"));
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    WaitCursor->SetName(QStringLiteral("WaitCursor"));
    fEmulColName.ClearValue();
}

TKV61Common_Info::~TKV61Common_Info()
{
    DBLetter->OnReadAllRegs = nullptr;
    fPasswords.clear();
}

// --- set-up ---

void TKV61Common_Info::SetEmul(bool Emul)
{
    fEmul = Emul;
    if (KVLib) Client->SetConnection(Emul ? KVLib->EmulConnection() : KVLib->Connection());
}

void TKV61Common_Info::SetAdres(std::uint8_t Adres)
{
    Client->SetAdres(Adres);
}

TKV61_ModBusMap* TKV61Common_Info::ModBusMap() const
{
    return fModBusMap;
}

void TKV61Common_Info::AssignModBusMap(TKV61_ModBusMap* AModBusMap)
{
    fModBusMap = AModBusMap;
    if (!DBConnected()) return;
    fEmulColName = TKVLibRoutines::GetEmulColName(fModBusMap->DBCon);
    DBAutoFill->SetDBConnection(fModBusMap->DBCon);
    DBLetter->Regs()->SetMBTypeInfo(fModBusMap->ti);
    DBAutoFill->FillRegs();
}

void TKV61Common_Info::InitDevInfo(QWidget* LockOwner, const TNotifyEvent& ReadAllRegsEvent,
                                   const std::function<void(QObject*)>& ClientWorkStartEvent,
                                   const TNotifyEvent& OnMBConErrorEvent, const TNotifyEvent& OnAfterPaswordChange)
{
    if (ReadAllRegsEvent.Assigned()) OnLetterReadAllRegs.append(ReadAllRegsEvent);
    WaitCursor->SetFormToLock(LockOwner);
    Client->OnWorkStart = ClientWorkStartEvent;
    OnMBConError = OnMBConErrorEvent;
    CreateKVPassword();
    AddPasswordChangeEvent(OnAfterPaswordChange);
    CreateAppointment();
    ReadLangTranslations();
}

// --- identity ---

std::uint8_t TKV61Common_Info::GetAdres()
{
    return Client->Adres();
}

QString TKV61Common_Info::DeviceName()
{
    if (fBaseOwner) return fBaseOwner->DeviceName();
    return fModBusMap ? fModBusMap->DevName() : QString();
}

QString TKV61Common_Info::DevIdentName()
{
    if (fBaseOwner) return fBaseOwner->DevIdentName();
    return fModBusMap ? fModBusMap->DevIdentName() : QString();
}

QString TKV61Common_Info::AliasName() const
{
    return fModBusMap ? fModBusMap->DevAliasName() : QString();
}

QString TKV61Common_Info::DevType()
{
    return Trim(DevIdentName()).remove(QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char('_'));
}

TMBReg* TKV61Common_Info::FindReg(const QString& Name) const
{
    return DBLetter->Regs()->GetItemByName(Name);
}

KV61::TKV61_Lib* TKV61Common_Info::Lib() const
{
    return KV61::KV61_Lib;
}

QString TKV61Common_Info::RegNotFoundText(const QString& Name) const
{
    return QStringLiteral("Reg with name '") + Name + QStringLiteral("' not found in ModBus map");
}

QString TKV61Common_Info::RegValueStr(const QString& Name) const
{
    const TMBReg* reg = FindReg(Name);
    return reg ? reg->ValueStr() : QString();
}

QString TKV61Common_Info::Spec()
{
    const TMBReg* reg = FindReg(KV61::InfoRegName(irvSpec));
    return reg ? reg->DataToStr() : QString();
}

QString TKV61Common_Info::SubStation()
{
    return RegValueStr(QStringLiteral("INFO_Station"));
}

QString TKV61Common_Info::Fider()
{
    return RegValueStr(QStringLiteral("INFO_Fider"));
}

QString TKV61Common_Info::SerialByReg(const TMBReg* Reg) const
{
    // Any length but four bytes gives the conversion's eight zeros.
    return KV61::SerialBytesToStr(Reg ? KV61::ReverseBytesArray(Reg->DataAr()) : TBytes());
}

QString TKV61Common_Info::Serial()
{
    return SerialByReg(FindReg(KV61::InfoRegName(irvSerial)));
}

QString TKV61Common_Info::GetPoVersion() const
{
    const TMBReg* reg = FindReg(KV61::InfoRegName(irvVersion));
    if (!reg || reg->DataAr().size() < 2) return {};
    return Format(QStringLiteral("%d.%.2d"), {int(std::uint8_t(reg->DataAr()[0])), int(std::uint8_t(reg->DataAr()[1]))});
}

int TKV61Common_Info::GetPoVersionInt(int Index) const
{
    const TMBReg* reg = FindReg(KV61::InfoRegName(irvVersion));
    if (!reg || Index < 0 || Index >= reg->DataAr().size()) return 0;
    return std::uint8_t(reg->DataAr()[Index]);
}

QString TKV61Common_Info::Get_CPU_Version()
{
    QString caption, value;
    GetRegValues(irvVersion, caption, value);
    return value;
}

QString TKV61Common_Info::RegValueOf(TInfoRegValueType Type, const TMBReg* Reg) const
{
    switch (Type) {
    case irvVersion:
        return GetPoVersion();
    case irvSerial:
        return SerialByReg(Reg);
    case irvSpec:
        return Reg->DataToStr();
    }
    return {};
}

QString TKV61Common_Info::GetRegValue(TInfoRegValueType RegValueType, bool GetCaption, const QString& DefValue)
{
    const TMBReg* reg = FindReg(KV61::InfoRegName(RegValueType));
    if (!reg) return DefValue;
    return GetCaption ? reg->Caption() : RegValueOf(RegValueType, reg);
}

bool TKV61Common_Info::GetRegValues(TInfoRegValueType RegValueType, QString& ACaption, QString& AValue)
{
    ACaption.clear();
    AValue.clear();
    const TMBReg* reg = FindReg(KV61::InfoRegName(RegValueType));
    if (!reg) return false;
    ACaption = reg->Caption();
    AValue = RegValueOf(RegValueType, reg);
    return true;
}

void TKV61Common_Info::GetKTInfo()
{
    ReadRegs({QStringLiteral("CONFIG_KTN1"), QStringLiteral("CONFIG_KTT1"), QStringLiteral("CONFIG_KTN2"),
              QStringLiteral("CONFIG_KTT2")});
}

QStringList TKV61Common_Info::Get_Target_Functions(const QString& Target, KV61::TTargetFuncMode Mode, int Channel,
                                                   int Index) const
{
    return GetTargetFunctions ? GetTargetFunctions(Target, Mode, Channel, Index) : QStringList();
}

TFDConnection* TKV61Common_Info::GetDevDBCon()
{
    return fModBusMap ? fModBusMap->DBCon : nullptr;
}

QObject* TKV61Common_Info::GetStorage()
{
    return fModBusMap ? fModBusMap->tblStorage : nullptr;
}

TMBTypeInfo* TKV61Common_Info::GetMBTypeInfo()
{
    return fModBusMap ? fModBusMap->ti : nullptr;
}

TMBTypeInfo* TKV61Common_Info::GetTypeInfo() const
{
    return DBLetter->Regs()->MBTypeInfo();
}

TMBRegTypeStructurs* TKV61Common_Info::GetTypeStructurs() const
{
    TMBTypeInfo* types = GetTypeInfo();
    return types ? types->TypeStructurs() : nullptr;
}

void TKV61Common_Info::LoadStructurType(const QString& StructurName)
{
    if (TMBTypeInfo* types = GetTypeInfo()) DBAutoFill->LoadStructurType(StructurName, types, 0);
}

bool TKV61Common_Info::DBConnected() const
{
    return fModBusMap && fModBusMap->DBConnected();
}

// --- storage ---

QString TKV61Common_Info::GetStorageStrValue(const QString& Key) const
{
    return fModBusMap ? fModBusMap->GetStorageStrValue(Key) : QString();
}

int TKV61Common_Info::GetStorageIntValue(const QString& Key) const
{
    return StrToIntDef(Trim(GetStorageStrValue(Key)), 0);
}

void TKV61Common_Info::SetMapStorageStrValue(const QString& Key, const QString& Value)
{
    if (fModBusMap) fModBusMap->SetStorageStrValue(Key, Value);
}

void TKV61Common_Info::SetMapStorageIntValue(const QString& Key, int Value)
{
    if (fModBusMap) fModBusMap->SetStorageIntValue(Key, Value);
}

QString TKV61Common_Info::GetDevOrLibStrValue(const QString& SectionKey) const
{
    const QString value = GetStorageStrValue(SectionKey);
    if (!value.isEmpty() || !Lib()) return value;
    return Lib()->ReadStr(SectionKey);
}

bool TKV61Common_Info::LoadCustomList(const QString& ATable, const QString& DataField, const QStringList& WhereNames,
                                      const QStringList& WhereVals, TStrings* List) const
{
    if (!DBConnected()) return false;
    return KV61::LoadListByDBCon(fModBusMap->DBCon, ATable, DataField, WhereNames, WhereVals, List);
}

QString TKV61Common_Info::LangIdent() const
{
    return KVLib ? KVLib->LangIdent() : QString();
}

bool TKV61Common_Info::LoadCustomListFromBinData(TStrings* List, const QString& SectionAndKey) const
{
    const QStringList parts = SectionAndKey.split(QLatin1Char('\\'));
    if (parts.size() != 2) return false;
    // The language names a column: only the program's three languages have one.
    const QString lang = LangIdent();
    if (lang != QLatin1String("Ru") && lang != QLatin1String("Ua") && lang != QLatin1String("En")) return false;
    return LoadCustomList(QStringLiteral("Storage"), QStringLiteral("BinData_") + LangIdent(),
                          {QStringLiteral("Section"), QStringLiteral("Key")}, parts, List);
}

QString TKV61Common_Info::LoadCustomStrFromBinData(const QString& SectionAndKey) const
{
    TStringList lines;
    if (!LoadCustomListFromBinData(&lines, SectionAndKey)) return {};
    return lines.Text();
}

QString TKV61Common_Info::GenerateFileNameEx(const QString& Prefix, const QString& Ext)
{
    return KV61::DevInfoFileName(Prefix, DeviceName(), Serial(), Fider(), SubStation(), Ext);
}

QString TKV61Common_Info::ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName)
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
        case dtkCPUVer:
            return KV61::VersionAsNumber(Get_CPU_Version());
        case dtkSpec:
            return Spec();
        default:
            return {};
        }
    });
}

// --- translations and messages ---

void TKV61Common_Info::ReadLangTranslations()
{
    const QString lang = LangIdent();
    const auto family = [this](const QString& SectionKey) {
        return Lib() ? Lib()->ReadStr(SectionKey) : QString();
    };
    ShortTransDict.Clear();
    ShortTransDict.LoadFromStr(family(QStringLiteral("ShortTrans;") + lang + QStringLiteral("\\Strings")));
    TransDict.Clear();
    TransDict.LoadFromStr(family(QStringLiteral("Translations;") + lang + QStringLiteral("\\Strings")));
    AddTranslateMessages(QStringLiteral("Messages;") + lang + QStringLiteral("\\Strings"));
}

void TKV61Common_Info::AddTranslateMessages(const QString& SectionKey)
{
    TransMsgDic.Clear();
    LoadLines(TransMsgDic, Lib() ? Lib()->ReadStr(SectionKey) : QString());
    LoadLines(TransMsgDic, GetStorageStrValue(SectionKey));
}

void TKV61Common_Info::AddLangTranslations(const QString& ATranslations, bool)
{
    TransDict.LoadFromStr(ATranslations);
}

QString TKV61Common_Info::GetLangTranslation(const QString& s) const
{
    if (s.isEmpty()) return {};
    const QString source = TransDict.Trasform(s, s);
    const QString translated =
        Lib() ? Lib()->GetLangPropValue(QStringLiteral("-"), source) : source;
    return translated.isEmpty() ? s : translated;
}

QString TKV61Common_Info::GetLangTranslationShort(const QString& s) const
{
    const QString shortText = ShortTransDict.Trasform(s, QString());
    if (shortText.isEmpty()) return GetLangTranslation(s);
    return Lib() ? Lib()->GetLangPropValue(QStringLiteral("-"), shortText) : shortText;
}

QString TKV61Common_Info::TransMsg(const QString& Key) const
{
    return TransMsgDic.Trasform(Key, QString());
}

QStringList TKV61Common_Info::SplitTransMsg(const QString& Key, const QString& Delim) const
{
    return TransMsg(Key).split(Delim);
}

int TKV61Common_Info::ShowTranslateDlg(const QString& Key, TCustomDialogType DlgType) const
{
    const QString text = TransMsg(Key);
    if (text.isEmpty()) return -1;
    return TDialogUtils::ShowCustomInfoDlgFast(text, DlgType);
}

// --- passwords ---

void TKV61Common_Info::CreateKVPassword()
{
    if (!fPasswords.empty()) return;
    AddPassword(QStringLiteral("SET_PSWD"))->PasswordKey = 1;
}

TKV61_Password* TKV61Common_Info::AddPassword(const QString& RegName)
{
    auto password = std::make_unique<TKV61_Password>();
    password->Init(RegName, Client, GetMBTypeInfo(), GetDevDBCon());
    fPasswords.push_back(std::move(password));
    return fPasswords.back().get();
}

void TKV61Common_Info::AddPasswordKeys()
{
    for (std::size_t i = 0; i < fPasswords.size(); ++i)
        fPasswords[i]->PasswordKey = int(i + 1);
}

void TKV61Common_Info::AddPasswordChangeEvent(const TNotifyEvent& Event)
{
    for (const auto& password : fPasswords)
        password->OnPasswordChange = Event;
}

TKV61_Password* TKV61Common_Info::GetKVPassword() const
{
    for (const auto& password : fPasswords)
        if (password->PasswordKey == KVPasswordKey) return password.get();
    return nullptr;
}

void TKV61Common_Info::ResetPasswordAccess()
{
    for (const auto& password : fPasswords)
        password->ResetAccess();
    fPasswords.clear();
}

// --- listeners and reading ---

void TKV61Common_Info::SetOnAdditionalRegResive(const TNotifyEvent& Value)
{
    if (!Value.Assigned()) {
        OnLetterReadAllRegs.clear();
        return;
    }
    if (!OnLetterReadAllRegs.contains(Value)) OnLetterReadAllRegs.append(Value);
}

void TKV61Common_Info::ReadRegs(const QStringList& Names)
{
    DBLetter->ReadRegsByName(Names);
}

void TKV61Common_Info::GetAdditionalReg()
{
    ReadRegs(QStringList(KV61::cUserInfoTotal.begin(), KV61::cUserInfoTotal.end()));
}

void TKV61Common_Info::ReadAllRegs()
{
    DBAutoFill->FillRegs();
    DBLetter->ReadAllRegs();
}

void TKV61Common_Info::ConvertRegs(const QStringList& Names)
{
    for (const QString& name : Names)
        if (TMBReg* reg = FindReg(name)) reg->DataToValue();
}

void TKV61Common_Info::DBLetterReadAllRegs(TMBLetter*)
{
    ConvertRegs(QStringList(KV61::cUserInfoTotal.begin(), KV61::cUserInfoTotal.end()));
    // A listener may change the list (UpdateUserInfoEvent empties it): the pass runs the listeners it
    // started with; one whose object is gone does nothing.
    const QList<TNotifyEvent> listeners = OnLetterReadAllRegs;
    for (const TNotifyEvent& listener : listeners)
        listener(this);
}

void TKV61Common_Info::UpdateUserInfo()
{
    if (!fDevRootCtl) return;
    SetOnAdditionalRegResive(TNotifyEvent(this, &TKV61Common_Info::UpdateUserInfoEvent));
    ReadRegs(QStringList(KV61::cUserInfoArray.begin(), KV61::cUserInfoArray.end()));
}

void TKV61Common_Info::UpdateUserInfoEvent(QObject*)
{
    if (fEmul) return;
    ConvertRegs(QStringList(KV61::cUserInfoArray.begin(), KV61::cUserInfoArray.end()));
    if (fDevRootCtl) PostUpdateUserInfo(this, fDevRootCtl);
    SetOnAdditionalRegResive(TNotifyEvent());
}

void TKV61Common_Info::SetSaveActivePageProc(const TNotifyEvent& Proc)
{
    if (Proc.Assigned() && !fSaveActivePageProcs.contains(Proc)) fSaveActivePageProcs.append(Proc);
}

void TKV61Common_Info::SaveActiveTreePages()
{
    try {
        const QList<TNotifyEvent> procs = fSaveActivePageProcs;
        for (const TNotifyEvent& proc : procs)
            proc(this);
    } catch (...) {
        // A page that cannot save its state ends the pass; the window closes all the same.
    }
}

void TKV61Common_Info::OnUstChangeEvent(QObject*)
{
    if (!TBasicLib::ShowConfirmUpdateDevUstForm()) return;
    if (auto* frame = qobject_cast<IKVFrame*>(frmMainPgc.data())) frame->KVUpdate();
}

void TKV61Common_Info::ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                            std::uint32_t StartAdres)
{
    if (OnMBConError.Assigned()) OnMBConError(this);
    if (KVLib) KVLib->OnMBClientExeptionAnswer(Sender, ServerReply, Command, StartAdres);
}

// --- type code of an emulated device ---

void TKV61Common_Info::ReadLastVirtualSpec()
{
    fLastSpec.clear();
    if (fEmul) fLastSpec = GetStorageStrValue(QStringLiteral("SpecialEmulData\\LastDevCode"));
    if (fLastSpec.isEmpty()) fLastSpec = Spec();
}

void TKV61Common_Info::WriteLastVirtualSpec()
{
    if (!fEmul) return;
    SetMapStorageStrValue(QStringLiteral("SpecialEmulData\\LastDevCode"), Spec());
    if (OnWriteVirtualSpec.Assigned()) OnWriteVirtualSpec(this);
}

void TKV61Common_Info::SetVirtualSpec(const QString& Value)
{
    const QString name = KV61::InfoRegName(irvSpec);
    TMBReg* reg = FindReg(name);
    if (!reg) throw ERegNotFoundException(RegNotFoundText(name));
    TBytes buffer(reg->DataAr().size(), ' ');
    const qsizetype n = std::min(Value.size(), buffer.size());
    for (qsizetype i = 0; i < n; ++i)
        if (Value[i] >= QLatin1Char('0') && Value[i] <= QLatin1Char('9')) buffer[i] = char(Value[i].unicode());
    DBLetter->WriteRegByName(name, 0, buffer);
    ReadRegs({name});
}
