#include "udmCOMInit.h"

#include "Exception.h"
#include "KV610/KV610Forms/IEC/uComComands.h"
#include "KV610/KV610Forms/IEC/udmComInit_103_104.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

#include <memory>

QPointer<TdmCOMInit> dmCOMInit;

namespace {

QStringList WithPort(const QStringList& Masks, std::uint8_t PortNumber)
{
    QStringList names;
    for (const QString& mask : Masks)
        names << QString(mask).replace(QStringLiteral("%d"), QString::number(PortNumber));
    return names;
}

QStringList StartEndPairs(const QString& Prefix, const QStringList& Kinds)
{
    QStringList names;
    for (const QString& kind : Kinds)
        names << Prefix + kind + QStringLiteral("_Start") << Prefix + kind + QStringLiteral("_End");
    return names;
}

constexpr std::uint8_t cWaitBeforeReload = 14;

} // namespace

TdmCOMInit::TdmCOMInit(QObject* AOwner) : TDataModule(AOwner) {}

TdmCOMInit::~TdmCOMInit() = default;

// --- register families ---

QStringList TdmCOMInit::Get_COM_Ether_RegNames(std::uint8_t PortNumber)
{
    QStringList masks{QStringLiteral("COM_%dEther_OnOff"), QStringLiteral("COM_%dEther_Protocol")};
    for (const char* group : {"Gateway", "Mask"})
        for (int i = 0; i < 4; ++i)
            masks << QStringLiteral("COM_%dEther_%1%2").arg(QLatin1String(group)).arg(i);
    for (int i = 0; i < 6; ++i)
        masks << QStringLiteral("COM_%dEther_Mac%1").arg(i);
    for (int i = 0; i < 4; ++i)
        masks << QStringLiteral("COM_%dEther_IP%1").arg(i);
    for (const char* name : {"ASDU_104", "k_104", "w_104", "t1_104", "t2_104", "t3_104"})
        masks << QStringLiteral("COM_%dEther_") + QLatin1String(name);
    return WithPort(masks, PortNumber);
}

QStringList TdmCOMInit::Get_COM_RS485_RegNames(std::uint8_t PortNumber)
{
    QStringList masks;
    for (const char* name : {"OnOff", "Protocol", "Speed", "Parite", "StopBit", "Adres_ModBus", "Adres_103", "E5h_103"})
        masks << QStringLiteral("COM_%dRS485_") + QLatin1String(name);
    return WithPort(masks, PortNumber);
}

QStringList TdmCOMInit::Get_COM_Ntp_RegNames()
{
    QStringList names{QStringLiteral("COM_NTP_OnOff")};
    for (int server = 1; server <= 3; ++server)
        for (int i = 0; i < 4; ++i)
            names << QStringLiteral("COM_NTP_%1S_IP%2").arg(server).arg(i);
    names << QStringLiteral("COM_NTP_TimeZone_Sign") << QStringLiteral("COM_NTP_TimeZone_Offset")
          << QStringLiteral("COM_NTP_Summer") << QStringLiteral("COM_NTP_TimeSync");
    return names;
}

QStringList TdmCOMInit::Get_Virtual_Offset_RegNames()
{
    QStringList names;
    for (const char* kind :
         {"DI", "KL", "VD", "TU", "TUVV", "OscilStart", "ProtWork", "ProtStart", "Kvit", "TeleMeas", "Log"})
        names << QStringLiteral("COM_Virtual_Offset_") + QLatin1String(kind);
    return names;
}

QStringList TdmCOMInit::Get_COM_103_RegNames()
{
    return {QStringLiteral("COM_103_FuncType"), QStringLiteral("COM_103_DevName"),
            QStringLiteral("COM_103_Watch_DI"), QStringLiteral("COM_103_Watch_KL"),
            QStringLiteral("COM_103_Query_DI"), QStringLiteral("COM_103_Query_KL")};
}

QStringList TdmCOMInit::Get_Virtual_Bit_RegNames()
{
    return StartEndPairs(QStringLiteral("COM_Virtual_Bit_"),
                         {"DI", "KL", "VD", "TU", "TUVV", "Kvit", "Oscil", "ProtStart", "ProtWork", "KvitEvent"});
}

QStringList TdmCOMInit::Get_Virtual_Byte_RegNames()
{
    return StartEndPairs(QStringLiteral("COM_Virtual_Byte_"),
                         {"TeleMeas", "Log", "DevInfo", "Colib", "DI", "KL", "DataTime", "VD", "TU", "Prot",
                          "ProtStart", "ProtWork", "Kvit", "Analog_0", "Analog_1", "Analog_2", "Analog_3",
                          "DevInfo_0", "DevInfo_1", "OscilStart"});
}

QStringList TdmCOMInit::Get_COM_MMS_Settings_Byte()
{
    return {QStringLiteral("COM_MMS_SettingsByte")};
}

// --- initialisation ---

void TdmCOMInit::InitDezUdivu(QObject* Owner, TKV610_RootInfo* Info)
{
    delete dmCOMInit.data();
    if (!Info) throw Exception(QStringLiteral("DevInfo not assigned"));
    auto module = std::make_unique<TdmCOMInit>(Owner);
    module->Info = Info;
    // Factory settings first would leave a board without its settings when a later step fails: all of
    // it is built before the first command.
    module->Prepare();
    dmCOMInit = module.release();
    TdmCOMInit* self = dmCOMInit.data();
    TMBClient* client = Info->Client;
    if (!client || client->Adres() == 0) {
        // An emulated board takes no commands: its settings go to the emulated registers at once.
        self->Init_103_104();
        self->ComSettingsWrite();
        self->Finish();
        return;
    }
    const QPointer<TdmCOMInit> guard(self);
    TComComands::ComDefaultSettings(client, self, [guard] {
        if (guard) guard->RunAfterFactorySettings();
    });
}

void TdmCOMInit::Prepare()
{
    f103 = new TdmComInit_103_104(this);
    f103->Init(Info);
    f103->GetBinDataTbl();

    fSettings = new Tdm(this);
    TFDConnection* model = Info->GetDevDBCon();
    TFDConnection* forms = DB_KV610Forms ? DB_KV610Forms->DBCon : nullptr;
    fSettings->Init(Info->Client, DB_KV610Forms ? DB_KV610Forms->ti : nullptr, model);
    TDBMBRegsAutoFill* fill = fSettings->DBAutoFill;
    fill->RegNameList()->Clear();
    fill->LoadRegNameListFromDB(QStringLiteral("RegData"), QStringLiteral("RegName"),
                                QStringLiteral("DevUst_ComDefault"));
    if (fill->RegNameList()->Count() == 0) return;
    // Addresses, types and captions are the family's; the values the model's.
    fill->SetDBConnection(forms);
    fill->FillRegsFast({}, false);
    fill->SetDBConnection(model);
    fill->LoadRegDataFromDB(fSettings->DBLetter->Regs(), QStringLiteral("RegData"), QStringLiteral("RegName"),
                            QStringLiteral("DevUstData"));
}

void TdmCOMInit::Init_103_104()
{
    if (!f103) return;
    f103->WriteBinDataTblToDev();
    f103->WriteDevNameToDev();
    f103->WriteDevFuncIdToDev();
}

void TdmCOMInit::ComSettingsWrite()
{
    if (fSettings && fSettings->DBLetter->Regs()->Count() > 0) fSettings->DBLetter->WriteAllRegs();
}

void TdmCOMInit::RunAfterFactorySettings()
{
    Init_103_104();
    ComSettingsWrite();
    const QPointer<TdmCOMInit> guard(this);
    TfrmIECWaitForm::ShowWaitForm(this, cWaitBeforeReload, [guard] {
        if (!guard || !guard->Info) {
            if (guard) guard->Finish();
            return;
        }
        TComComands::Reload(guard->Info->Client, guard, [guard] {
            if (guard) guard->Finish();
        });
    });
}

void TdmCOMInit::Finish()
{
    // Not inside the wait window's own completion.
    deleteLater();
}
