#pragma once

// The fuller form of a KV61-RK5 device object: besides the relay's identity it keeps the software versions
// of the processor, analogue and power boards, derives the numbers of discrete inputs and output relays
// from the type code, groups register names by purpose, lists the measured registers of the model
// database, and runs the settings-change watcher and the communication-module check. Models derive it:
// the number of setting groups and the transformer-ratio registers are theirs.

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"
#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "uDevToEmulData.h"
#include "uKVDevInfo.h"

#include <QFlags>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

class TChekUstUpdateRK5;
class TdmComCheckRK5;
class TDBMBRegsAutoFill;
class TFDConnection;
class TfrmMainPgc;
class TKV61RK5_Appointment;
class TKV61RK5_ModBusMap_Base;
class TKVPassword;
class TKVWaitCursor;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBTypeInfo;
class TMenuItem;

enum TPOVerStatus
{
    poVerNotSet,
    poSendQuery,
    poSetValue
};

// The software versions of the relay's boards.
struct TKV61RK5_POVer
{
    std::uint16_t CPU = 0;
    std::uint16_t AI = 0;
    std::uint16_t PW = 0;
    TPOVerStatus Status = poVerNotSet;
    // True until the first completed read has been announced.
    bool IsFirstResive = true;
    TNotifyEvent OnAfterRead;
    TNotifyEvent OnAfterFirstRead;

    void ClearValue();
    // Only a register of exactly two bytes sets a version (high byte first).
    void SetCPU(const TMBReg* Reg);
    void SetAI(const TMBReg* Reg);
    void SetPW(const TMBReg* Reg);
    // At least three digits with a point after the first: 205 is "2.05", 7 is "0.07".
    QString CPU_AsString() const;
    QString AI_AsString() const;
    QString PW_AsString() const;
};

enum TRegNameGroup
{
    rngAll = 0x1,
    rngKT = 0x2,
    rngPOInfo = 0x4,
    rngBasicInfo = 0x8,
    rngUstChek = 0x10
};
Q_DECLARE_FLAGS(TRegNameGroupSet, TRegNameGroup)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRegNameGroupSet)

class TKV61RK5_RootInfo : public TDataModule, public IDevInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IDevInfo IBaseOwner)
public:
    explicit TKV61RK5_RootInfo(QObject* AOwner = nullptr);
    ~TKV61RK5_RootInfo() override;

    // The forms module exists and its database is open.
    static bool DB_KV61RK5_Connected();

    // Made here with these object names.
    TMBClient* Client;             // owned
    TMBLetterAutoFill* DBLetter;   // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    TKVWaitCursor* WaitCursor;     // owned

    // Raised before a Modbus error of the client is reported; the object is the sender.
    TNotifyEvent OnMBConError;
    // Listeners of every completed read of DBLetter, called in order with the letter as sender.
    QList<TNotifyEvent> OnLetterReadAllRegs;
    TChekUstUpdateRK5* ChekUstUpdate = nullptr; // owned, made by InitKV61RK5_ModBusMap
    // The device window's main page control; not owned.
    QPointer<TfrmMainPgc> frmMainPgc;
    QPointer<TdmComCheckRK5> ComCheckInDev;     // owned, made by CreateChekComInDev
    TKV61RK5_POVer POVer;
    TKVPassword* KVPassword = nullptr;           // owned, made by CreateKVPasword
    TKV61RK5_Appointment* Appointment = nullptr; // owned, made by CreateAppointment

    TKV61RK5_ModBusMap_Base* KV61RK5_ModBusMap() const;
    void SetKV61RK5_ModBusMap(TKV61RK5_ModBusMap_Base* Value);
    // Binds the object to its map: the register group of RegNameList and the watcher of "INFO_UstInfo".
    void InitKV61RK5_ModBusMap();

    // --- what models add or change ---
    virtual std::uint8_t DevSettingsGroupCount() = 0;
    // Makes the appointment (owner: this object) and stores it in Appointment.
    virtual void CreateAppointment() = 0;
    virtual void SetVerCPU(std::uint16_t Value);
    virtual QString DevUstStatusColNameByPO_CPU() { return QStringLiteral("DevUst"); }
    virtual QStringList GetRegNameList(TRegNameGroupSet Groups);
    virtual QStringList RegNameList() { return GetRegNameList(rngAll); }

    // --- IDevInfo, IBaseOwner ---
    std::uint8_t GetAdres() override;
    QString DeviceName() override;
    QString DevIdentName() override;
    QString DevType() override;
    // The texts of "SET_STATION" and "SET_LINK"; raise without the register.
    QString SubStation() override;
    QString Fider() override;
    // The value texts of "INFO_COD" and "INFO_SN"; raise without the register.
    QString Spec() override;
    QString Serial() override;
    // An assigned handler is added once; an unassigned one takes back the handlers added this way (the
    // scan list and the emulated list detach so), the window's and pages' own listeners stay.
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override;
    void GetAdditionalReg() override;
    void SetEmul(bool Emul) override;
    bool IsEmul() override;
    void SetAdres(std::uint8_t Adres) override;
    // The digit values of Value (0 elsewhere) into "INFO_COD", then read back.
    void SetVirtualSpec(const QString& Value) override;
    IAppointment* GetAppointment() override;
    TMBClient* GetClient() override { return Client; }
    TFDConnection* GetDevDBCon() override;
    QObject* GetStorage() override;
    TMBTypeInfo* GetMBTypeInfo() override;
    int DICount() override { return DevCount(4, 11, 4); }
    int MaxDICount() override { return 44; }
    int KLCount() override { return DevCount(3, 10, 4); }
    int MaxKLCount() override { return 40; }
    QStringList GetMeasRegList() override;
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { fBaseOwner = ABaseOwner; }

    // --- reads ---
    void GetPoVersion();
    void GetKTInfo();
    void GetUstTrGroupInfo();
    // The values of the five identity registers again from their data.
    void UpdateAllRegValues();

    // --- texts and files ---
    QString ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName);
    QString GenerateFileNameEx(const QString& Prefix, const QString& Ext);

    // --- menu items of the device window: the type code and the processor version of an emulated relay ---
    TMenuItem* CreateMenuForSpecValue(TMenuItem* Root, const QString& AName, const QString& ACaption);
    TMenuItem* CreateMenuForVerPOCPU(TMenuItem* Root, const QString& AName, const QString& ACaption);

    // --- password and module check ---
    void CreateKVPasword();
    void CreateChekComInDev();

    // --- storage: the model's value, else the forms database's ---
    QString GetStorageStrValue(const QString& Key) const;
    int GetStorageIntValue(const QString& Key) const;
    QString GetMapStorageStrValue(const QString& Key) const;
    int GetMapStorageIntValue(const QString& Key) const;
    void SetMapStorageStrValue(const QString& Key, const QString& Value);
    void SetMapStorageIntValue(const QString& Key, int Value);

    // --- client and watcher events ---
    void ClientRead(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Func, std::uint32_t StartReg,
                    const TBytes& Values, TLetterOwner LetterOwner);
    void ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                              std::uint32_t StartAdres);
    void ClientNoneAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                          std::uint32_t StartAdres);
    // The relay's settings changed at its front panel: when the user agrees, the page control reads again.
    void OnUstChangeEvent(QObject* Sender);

protected:
    virtual void DBLetterReadAllRegs(TMBLetter* Sender);
    // Position Pos (from 1) of the type code as a count of Multiplier each; -1 outside 1..MaxDigit, for a
    // short type code or a character that is no digit.
    int DevCount(int Pos, int Multiplier, int MaxDigit);
    // The register of the group; raises "not foung in ModBus map" without it.
    TMBReg* RequireReg(const QString& Name) const;

private:
    QList<TNotifyEvent> fOutsideListeners; // the handlers SetOnAdditionalRegResive added
    QString RegText(const QString& Name);
    TMenuItem* CreateMenuItem(TMenuItem* Root, const QString& AName, const QString& ACaption,
                              void (*Ask)(TKV61RK5_RootInfo*));
    static void AskSpecValue(TKV61RK5_RootInfo* Info);
    static void AskVerPOCPU(TKV61RK5_RootInfo* Info);
    void SwitchWatcher(bool On);

    QPointer<TKV61RK5_ModBusMap_Base> fMap;
    TEmulColName fEmulColName;
    TKVDevInfo* fBaseOwner = nullptr;
};
