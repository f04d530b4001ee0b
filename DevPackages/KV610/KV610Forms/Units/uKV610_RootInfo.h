#pragma once

// The device object of one KV610-pattern relay at one slave address: its Modbus client, a register group
// with the identification and information registers, the firmware versions, the settings-change watcher,
// the settings password and the model's assignment tables. The register map is the model package's, shared
// by all device objects of the model. Each package derives its model's class.

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"
#include "Exception.h"
#include "ModbusTypes.h"
#include "uDevToEmulData.h"
#include "uKVDevInfo.h"

#include <QFlags>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TEmulReadAhead;
class TChekUstUpdate;
class TdmComCheck;
class TDBMBRegsAutoFill;
class TFDConnection;
class TfrmMainPgc;
class TKV610_Appointment;
class TKV610_ModBusMap;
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

// The firmware versions of the processor, analog and power boards.
struct TKV610_POVer
{
    std::uint16_t CPU = 0;
    std::uint16_t AI = 0;
    std::uint16_t PW = 0;
    // How many of a version's last digits stand after the point: hundredths for most models.
    int Decimals = 2;
    TPOVerStatus Status = poVerNotSet;
    bool IsFirstResive = true;
    TNotifyEvent OnAfterRead;
    TNotifyEvent OnAfterFirstRead;

    void ClearValue();
    QString CPU_AsString() const;
    QString AI_AsString() const;
    QString PW_AsString() const;
    // Only a register of exactly two bytes sets the version (high byte first).
    void SetCPU(const TMBReg* Reg);
    void SetAI(const TMBReg* Reg);
    void SetPW(const TMBReg* Reg);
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

class TKV610_RootInfo : public TDataModule, public IDevInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IDevInfo IBaseOwner)
public:
    explicit TKV610_RootInfo(QObject* AOwner = nullptr);
    ~TKV610_RootInfo() override;

    // Made here with these object names.
    TMBClient* Client;             // owned
    TMBLetterAutoFill* DBLetter;   // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    TKVWaitCursor* WaitCursor;     // owned

    TNotifyEvent OnMBConError;
    // Listeners of every complete read of DBLetter, called in order with the group as Sender.
    QList<TNotifyEvent> OnLetterReadAllRegs;
    TChekUstUpdate* ChekUstUpdate = nullptr; // owned, made by InitKV610_ModBusMap
    // The device window's main page control; not owned.
    QPointer<TfrmMainPgc> frmMainPgc;
    // The communication-board check (owned); made by CreateChekComInDev.
    QPointer<TdmComCheck> ComCheckInDev;
    TKV610_POVer POVer;
    TKVPassword* KVPassword = nullptr;         // owned, made by CreateKVPasword
    TKV610_Appointment* Appointment = nullptr; // owned, made by CreateAppointment

    // DB_KV610Forms exists and is connected.
    static bool DB_KV610_Connected();

    TKV610_ModBusMap* KV610_ModBusMap() const;
    void SetKV610_ModBusMap(TKV610_ModBusMap* Value);
    // Binds the object to its map; the appointment must exist (its ratio registers are read).
    void InitKV610_ModBusMap();
    // The device window; message 2054 goes there. Not owned.
    void SetDevRootCtl(QObject* Value) { fDevRootCtl = Value; }
    QObject* DevRootCtl() const { return fDevRootCtl; }

    // --- what models add or change ---
    virtual std::uint8_t DevSettingsGroupCount() = 0;
    // Makes a new appointment (owner: this object), stores it and initialises it.
    virtual void CreateAppointment() = 0;
    virtual QString DevUstStatusColNameByPO_CPU() { return QStringLiteral("DevUst"); }
    virtual QStringList GetRegNameList(TRegNameGroupSet Groups);
    virtual QStringList RegNameList() { return GetRegNameList(rngAll); }
    virtual void SetVerCPU(std::uint16_t Value);

    // --- IDevInfo, IBaseOwner ---
    std::uint8_t GetAdres() override;
    QString DeviceName() override;
    QString DevIdentName() override;
    QString DevType() override;
    QString SubStation() override;
    QString Fider() override;
    QString Spec() override;
    QString Serial() override;
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override;
    void GetAdditionalReg() override;
    void SetEmul(bool Emul) override;
    bool IsEmul() override;
    void SetAdres(std::uint8_t Adres) override;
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

    // --- texts and files ---
    QString ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName);
    // In the user's data folder: Prefix, device name "_" serial "_" feeder "_" substation, each part made
    // safe for a file name.
    QString GenerateFileNameEx(const QString& Prefix, const QString& Ext);
    // Over a line: posts message 2054 to the device window with this object.
    void UpdateUserInfo();

    // --- menu items of the device window ---
    // One item AName under Root (owner: Root's owner), captioned by the forms database's text of
    // TfrmDevMain/AName or ACaption; ClickEvent, or without one the object's own prompt: a type code
    // written with SetVirtualSpec, a processor version (digits only) with SetVerCPU.
    TMenuItem* CreateMenuForSpecValue(TMenuItem* Root, const QString& AName, const QString& ACaption,
                                      const TNotifyEvent& ClickEvent);
    TMenuItem* CreateMenuForVerPOCPU(TMenuItem* Root, const QString& AName, const QString& ACaption,
                                     const TNotifyEvent& ClickEvent);

    // --- passwords and board check ---
    void CreateKVPasword();
    void CreateChekComInDev();

    // --- storage: the model's value, else the family forms database's ---
    QString GetStorageStrValue(const QString& Key) const;
    int GetStorageIntValue(const QString& Key) const;
    QString GetMapStorageStrValue(const QString& Key) const;
    int GetMapStorageIntValue(const QString& Key) const;
    void SetMapStorageStrValue(const QString& Key, const QString& Value);
    void SetMapStorageIntValue(const QString& Key, int Value);

    // --- client and watcher events ---
    void ClientRead(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Func, std::uint32_t StartReg,
                    const TBytes& Values, const void* LetterOwner);
    void ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                              std::uint32_t StartAdres);
    void ClientNoneAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                          std::uint32_t StartAdres);
    void OnUstChangeEvent(QObject* Sender);

protected:
    virtual void DBLetterReadAllRegs(TMBLetter* Sender);
    // Position Pos (from 1) of the type code as a count of boards of Multiplier each; -1 outside
    // 1..MaxValue, for a short type code or a character that is no digit.
    int DevCount(int Pos, int Multiplier, int MaxValue);
    // The register of the group; raises "not foung in ModBus map" (the family's own wording) without it.
    TMBReg* RequireReg(const QString& Name) const;

private:
    QString RegText(const QString& Name);
    TMenuItem* CreateMenuItem(TMenuItem* Root, const QString& AName, const QString& ACaption,
                              const TNotifyEvent& ClickEvent, const TNotifyEvent& DefaultEvent);
    void AskSpecValue(QObject* Sender);
    void AskVerPOCPU(QObject* Sender);
    void SwitchWatcher(bool On);

    QPointer<TKV610_ModBusMap> fKV610_ModBusMap;
    TEmulColName fEmulColName;
    // The emulation data of the burst of emulated reads being answered.
    std::unique_ptr<TEmulReadAhead> fEmulReadAhead;
    TKVDevInfo* fBaseOwner = nullptr;
    QPointer<QObject> fDevRootCtl;
};
