#pragma once

// The device object of one KV61-RK5 relay at one slave address: its Modbus client, the group of its
// identity registers (decoded through the package's register map), its password and the model's
// translations. The scan list, the device window and every page ask it; it is the same for a real and
// an emulated relay, only the client's connection differs.

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"
#include "Exception.h"
#include "KV61/KV61Forms/Units/uKV61_RegNotFound.h"
#include "MBRegTypes.h"
#include "ModbusTypes.h"
#include "uDevToEmulData.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;
class TDBMBRegsAutoFill;
class TFDConnection;
class TKV61RK5_ModBusMap;
class TKVPassword;
class TKVWaitCursor;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBRegTypeStructurs;
class TMBTypeInfo;
class TStrStrList;

namespace KV61RK5 {

// The identity registers by what they hold (the model adds station and feeder to the family's three).
enum class TInfoRegValueType
{
    irvVersion,
    irvSerial,
    irvSpec,
    irvStation,
    irvFider,
};

} // namespace KV61RK5

using TRK5InfoRegValueType = KV61RK5::TInfoRegValueType;

class TKV61RK5_Info : public TDataModule, public IDevGlobalInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IBaseOwner)
public:
    // Fills the group's registers from the package's map; nothing is sent to the relay.
    Q_INVOKABLE explicit TKV61RK5_Info(QObject* AOwner = nullptr);
    ~TKV61RK5_Info() override;

    TMBLetterAutoFill* DBLetter;   // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    TMBClient* Client;             // owned
    TKVPassword* KVPassword = nullptr; // owned once CreateKVPasword made it
    // Locks the device window while the client is busy; the window names itself as the one to lock.
    TKVWaitCursor* GetWaitCursor() const { return WaitCursor; }

    bool Emul() const { return fEmul; }
    // The program's serial connection, or its emulation connection for an emulated relay.
    void SetEmul(bool Value);
    void SetAdres(std::uint8_t Adres);
    TKV61RK5_ModBusMap* ModBusMap() const { return fMap; }
    TKVDevInfo* BaseOwner() const { return fBaseOwner; }
    const TEmulColName& EmulColName() const { return fEmulColName; }

    // Raised before an exception answer of the relay is reported; the device object is the sender.
    TNotifyEvent OnMBConError;
    // Called with the object each time its group has read all its registers; pages add and remove theirs.
    QList<TNotifyEvent> OnLetterReadAllRegs;

    // The device window, set by the window; it may go before the object.
    QWidget* DevRootCtl() const;
    void SetDevRootCtl(QWidget* Value);

    // IDevGlobalInfo
    std::uint8_t GetAdres() override;
    QString DeviceName() override;
    QString SubStation() override;
    QString Fider() override;
    // An assigned handler is added once; an unassigned one takes back the handlers added this way (the
    // scan list and the emulated list detach so), the window's and pages' own listeners stay.
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override;
    // Reads the five identity registers; the handlers get the object when they have come.
    void GetAdditionalReg() override;
    // The device's type code: INFO_COD's bytes as text; "<Error>" without the register.
    QString Spec() override;
    // INFO_SN as a number of at least eight digits; "<Error>" without the register.
    QString Serial() override;
    // IBaseOwner
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { fBaseOwner = ABaseOwner; }

    QString DevIdentName() const;
    // The identification text without blanks, "-" as "_".
    QString DevType() const;
    // "<major>.<minor, two digits>" of INFO_VERPO; "<Error>" without the register.
    QString POVers();
    QString GetPoVersionFNC() { return POVers(); }
    static QString GetPoVersionFast(const TMBReg* Reg);
    // The minor version is above 34; false without INFO_VERPO.
    bool Need_KTN0();
    void GetPoVersion();
    virtual void GetKTInfo();
    void ReadAllRegs();
    void UpdateAllRegValues();
    // The relay's settings changed: when the user agrees, the window's main page control reads again.
    void OnUstChangeEvent(QObject* Sender);
    // The window's main page control, set by the window; it may go before the object.
    QPointer<QObject> frmMainPgcRK5;
    // For a real relay whose window is there: posts the user-info message to that window.
    void UpdateUserInfo();
    // Writes the digits of Value (blanks elsewhere) into INFO_COD and reads it back.
    virtual void SetVirtualSpec(const QString& Value);

    TMBReg* GetRegByType(TRK5InfoRegValueType t) const;
    bool GetRegValues(TRK5InfoRegValueType t, QString& ACaption, QString& AValue);
    QString GetRegValueFast(TMBReg* Reg, TRK5InfoRegValueType t);

    QString GetLangTranslation(const QString& s) const;
    void ReadLangTranslations();
    void CreateKVPasword();

    void CreateAppointment() {}
    // Reads the transformer connection group and the setting-group information where the model has them.
    virtual void GetUstTrGroupInfo() {}
    IAppointment* GetAppointment() { return nullptr; }
    QStringList GetMeasRegList() const { return {}; }
    int DICount() const { return 0; }
    int KLCount() const { return -1; }
    virtual int MaxDICount() const { return -1; }
    virtual int MaxKLCount() const { return -1; }

    TMBClient* GetClient() const { return Client; }
    TFDConnection* GetDevDBCon() const;
    // The map, which holds the model's settings store.
    QObject* GetStorage() const;
    TMBTypeInfo* GetMBTypeInfo() const;
    TMBTypeInfo* GetTypeInfo() const;
    TMBRegTypeStructurs* GetTypeStructurs() const;
    void LoadStructurType(const QString& Name);

    // The client's emulation callbacks: the register's emulation bytes in the model database.
    void GetEmulData(TMBReg* Reg, TBytes& Data);
    void SetEmulData(TMBReg* Reg, TBytes& Data);
    void ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                              std::uint32_t StartAdres);

protected:
    // A sister model's object: the same wiring over its own register names (in the group's order).
    TKV61RK5_Info(QObject* AOwner, const QStringList& RegNames);
    // Rebinds the group to Map's database and types and fills it again; the emulation columns follow.
    void BindMap(TKV61RK5_ModBusMap* Map);
    // The group's registers from the model database; names the database lacks are left out.
    void FillGroup();

private:
    QList<TNotifyEvent> fOutsideListeners; // the handlers SetOnAdditionalRegResive added
    void DBLetterReadAllRegs(TMBLetter* Sender);
    TMBReg* FindReg(const QString& Name) const;
    // Byte Index of the register's data, 0 when the register is shorter.
    static int ByteAt(const TMBReg* Reg, int Index);

    QStringList fRegNames;
    bool fEmul = false;
    TEmulColName fEmulColName;
    QPointer<TKV61RK5_ModBusMap> fMap;
    TKVDevInfo* fBaseOwner = nullptr;
    QPointer<QObject> fDevRootCtl; // a QWidget
    std::unique_ptr<TStrStrList> TransDict;
    TKVWaitCursor* WaitCursor; // owned
};
