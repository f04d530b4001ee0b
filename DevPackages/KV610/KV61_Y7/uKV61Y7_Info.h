#pragma once

// The device object of one KV61-Y7 at one slave address: its Modbus client, the group of its
// identification and transformer-ratio registers, its password object, and the listeners told after
// each read of the group. Its own data module on the device-information interfaces, not the KV610
// family's device object.

#include "Classes.h"
#include "Events.h"
#include "MBRegTypes.h"
#include "ModbusTypes.h"
#include "uDevToEmulData.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QPointer>
#include <cstdint>

class TDBMBRegsAutoFill;
class TFDConnection;
class TKVPassword;
class TKVWaitCursor;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBTypeInfo;
class TKV61Y7_ModBusMap;

class TKV61Y7_Info : public TDataModule, public IDevGlobalInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IBaseOwner)
public:
    // Fills the group from the package's map; nothing is sent.
    Q_INVOKABLE explicit TKV61Y7_Info(QObject* AOwner = nullptr);
    ~TKV61Y7_Info() override;

    TMBLetterAutoFill* DBLetter;   // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    TMBClient* Client;             // owned
    TKVPassword* KVPassword = nullptr; // owned once CreateKVPasword made it
    TKVWaitCursor* WaitCursor;     // owned

    // Told of an exception answer before the program-wide report; the device window sets it.
    TNotifyEvent fOnMBConError;
    // Told, in the order added, each time the group has read all its registers.
    QList<TNotifyEvent> OnLetterReadAllRegs;
    // The device window's main page control; it may go before the object.
    QPointer<QObject> frmMainPgc;

    // IDevGlobalInfo
    std::uint8_t GetAdres() override;
    QString DeviceName() override;
    QString SubStation() override { return {}; }
    QString Fider() override { return {}; }
    // Adds the listener; nothing is replaced.
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override;
    // Reads INFO_COD and INFO_SN.
    void GetAdditionalReg() override;
    // INFO_COD's bytes as text.
    QString Spec() override;
    // INFO_SN's text value.
    QString Serial() override;
    // IBaseOwner
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { fBaseOwner = ABaseOwner; }

    TKVDevInfo* BaseOwner() const { return fBaseOwner; }
    bool Emul() const { return fEmul; }
    // The program's serial connection, or its emulation connection.
    void SetEmul(bool Emul);
    void SetAdres(std::uint8_t Adres);
    QString DevIdentName() const;
    void GetPoVersion();
    void GetKTInfo();
    // The text value of INFO_VERPO; empty without the register.
    QString PoVersion() const;
    TKV61Y7_ModBusMap* GetStorage() const;
    TFDConnection* GetDevDBCon() const;
    TMBTypeInfo* GetMBTypeInfo() const;
    // A register of the group by name; nullptr when the model lacks it.
    TMBReg* FindReg(const QString& Name) const;
    void CreateKVPasword();
    void CreateAppointment() {}

    void GetEmulData(TMBReg* Reg, TBytes& Data);
    void SetEmulData(TMBReg* Reg, TBytes& Data);
    void ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                              std::uint32_t StartAdres);

private:
    void DBLetterReadAllRegs(TMBLetter* Sender);

    bool fEmul = false;
    TEmulColName fEmulColName;
    TKVDevInfo* fBaseOwner = nullptr;
};
