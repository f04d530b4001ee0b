#pragma once

// How the program and the device packages meet. A package registers a descriptor for real devices and
// one for emulation when it is loaded; the program finds them in DevInfoList() and EmulInfoList() and
// asks a descriptor for device objects and device windows. Windows, pages and device objects of
// different packages find each other's capabilities through the interfaces below (qobject_cast).

#include "Classes.h"
#include "Events.h"
#include "TObject.h"
#include "TSet.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TFDConnection;
class TMBClient;
class TMBReg;
class TMBTypeInfo;
class TStringList;
class TKVDevInfo;

// The code the program hands CreateCustomForm when the engineer opens a device's service window with
// the key combination. It only selects that window; it grants nothing.
constexpr std::int32_t KVServiceCode = -1576874134;
static_assert(std::uint32_t(KVServiceCode) == 2718093162u);

enum class TNeedDeviceType : std::uint8_t
{
    ndtReal,
    ndtEmul,
};
using TNeedDeviceTypes = TSet<TNeedDeviceType>;

// Steps of the status-polling queue.
enum class TUpdateStatusKind
{
    usBefore,
    usAfter,
    usShow,
    usUpdate,
    usPause,
    usWrite,
};

using TUpdateStatusEvent = std::function<bool(QObject* Sender, TUpdateStatusKind Kind)>;
using TEnableActionFunc = std::function<bool(QObject* Sender, int Action, int Value)>;
// Told when a descriptor enters or leaves a registry; Obj is the descriptor.
using TOperationProc = std::function<void(TObject* Obj, TOperation Operation)>;

// The descriptor of one device model. Abstract operations are pure virtual.
class TKVDevInfo : public TObject
{
public:
    virtual QString DeviceName() const = 0;
    virtual QString DevIdentName() const = 0;
    // The model's identification register; the descriptor keeps it.
    virtual TMBReg* GetHeadReg() = 0;
    // Whether the identification register's bytes name this model: at least two bytes, read as
    // Windows-1251 text, trimmed of blanks and control characters, equal to DevIdentName (case counts).
    // An empty DevIdentName matches nothing.
    virtual bool CheckHeadReg(const QByteArray& RegValue) const;
    // Hands this descriptor to a device object that implements IBaseOwner; false when it does not.
    virtual bool AssignBaseOwner(QObject* DevObj);
    // The device object for a slave address. The caller frees it (TKVDevInfo_Empty explains its own).
    virtual QObject* CreateDevInfo(std::uint8_t Adres) = 0;
    // The device window of a device object; AOwner frees it.
    virtual QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) = 0;
    // The service window selected by Option (KVServiceCode), or nullptr when the model has none.
    virtual QWidget* CreateCustomForm(QObject* AOwner, QObject* DevInfo, std::int32_t Option);
    virtual bool DBConnected();
};

// A descriptor that takes its device name and ident from the library row of the current device ID
// when it is added to a registry (see TDevInfoListProxy::Add).
class TKVDevInfo_Base : public TKVDevInfo
{
public:
    QString DeviceName() const override { return fDevice_Name; }
    QString DevIdentName() const override { return fIdent_Name; }

    int Device_ID() const { return fDevice_ID; }
    const QString& Device_Name() const { return fDevice_Name; }
    const QString& Ident_Name() const { return fIdent_Name; }
    // Takes Device_ID from the current device ID and the names from that library's row; an ID the
    // library list does not know leaves the names empty.
    void DetectDeviceAndIdentNames();

private:
    int fDevice_ID = 0;
    QString fDevice_Name;
    QString fIdent_Name;
};

class TKV_Info_Empty;

// Stands for a package that failed to load: it never matches a reply and makes no windows, but it
// gives the emulated-device list a placeholder device object to show.
class TKVDevInfo_Empty : public TKVDevInfo
{
public:
    TKVDevInfo_Empty();
    // Frees the placeholder when nobody freed it before.
    ~TKVDevInfo_Empty() override;

    QString DeviceName() const override;
    QString DevIdentName() const override;
    TMBReg* GetHeadReg() override { return nullptr; }
    bool CheckHeadReg(const QByteArray&) const override { return false; }
    bool AssignBaseOwner(QObject*) override { return true; }
    // One placeholder, made on first use and moved to the address asked for. The caller may free it;
    // the next call then makes a new one.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
    QWidget* CreateCustomForm(QObject*, QObject*, std::int32_t) override { return nullptr; }
    bool DBConnected() override { return false; }

private:
    QPointer<TKV_Info_Empty> fInfo;
};

// ---------------------------------------------------------------------------------------------------
// Interfaces. A class lists every interface it answers to in Q_INTERFACES, IDevGlobalInfo too when it
// implements IDevInfo, so that qobject_cast finds either.

class IAppointment;

// Every device object; the scan list and the windows of the program ask it.
class IDevGlobalInfo
{
public:
    virtual ~IDevGlobalInfo() = default;
    virtual std::uint8_t GetAdres() = 0;
    virtual QString DeviceName() = 0;
    virtual QString SubStation() = 0;
    virtual QString Fider() = 0;
    virtual void SetOnAdditionalRegResive(const TNotifyEvent& Value) = 0;
    virtual void GetAdditionalReg() = 0;
    virtual QString Spec() = 0;
    virtual QString Serial() = 0;
};

// Device objects of the model families with a register database.
class IDevInfo : public IDevGlobalInfo
{
public:
    virtual QString DevIdentName() = 0;
    virtual QString DevType() = 0;
    virtual void SetEmul(bool Emul) = 0;
    virtual bool IsEmul() = 0;
    virtual void SetAdres(std::uint8_t Adres) = 0;
    virtual void SetVirtualSpec(const QString& Value) = 0;
    virtual IAppointment* GetAppointment() = 0;
    virtual TMBClient* GetClient() = 0;
    // The register database connection.
    virtual TFDConnection* GetDevDBCon() = 0;
    // The model's settings store.
    virtual QObject* GetStorage() = 0;
    virtual TMBTypeInfo* GetMBTypeInfo() = 0;
    virtual int DICount() = 0;
    virtual int MaxDICount() = 0;
    virtual int KLCount() = 0;
    virtual int MaxKLCount() = 0;
    virtual QStringList GetMeasRegList() = 0;
};

// Device objects that keep their descriptor.
class IBaseOwner
{
public:
    virtual ~IBaseOwner() = default;
    virtual void SetBaseOwner(TKVDevInfo* ABaseOwner) = 0;
};

// Every device window; the main window asks it.
class IDevFormInfo
{
public:
    virtual ~IDevFormInfo() = default;
    virtual std::uint8_t DevAdres() = 0;
    virtual QString DevName() = 0;
    virtual void DoOnClose() = 0;
};

// The main window: the device window of a device name and, when Adres is not negative, that address.
class IChildFormInfo
{
public:
    virtual ~IChildFormInfo() = default;
    virtual QWidget* FindChildForm(const QString& DevName, int Adres) = 0;
};

class ICloseQuery
{
public:
    virtual ~ICloseQuery() = default;
    virtual int GetCloseState() = 0;
    virtual bool IsOperationDisabled() = 0;
    // True pauses automatic refresh, false resumes it.
    virtual void PrepareSaveChanges(bool Value) = 0;
    virtual void ApplyAndSaveChanges() = 0;
    virtual void PrepareClose(bool IsMainCall) = 0;
};

class ICloseChildForm
{
public:
    virtual ~ICloseChildForm() = default;
    virtual void PrepareClose() = 0;
    virtual void AskForClose(int& State) = 0;
    virtual void PerformClose() = 0;
    virtual bool IsCloseEnabled() = 0;
};

class IDisConnectAction
{
public:
    virtual ~IDisConnectAction() = default;
    // Negative: remember the port state and leave busy mode; positive: enter busy mode, report the
    // fatal error and close the port; 0: reopen the port.
    virtual void DisConnectPort(int Mode) = 0;
};

class IResetControls
{
public:
    virtual ~IResetControls() = default;
    virtual void SetEnabledValueForControls(bool Value) = 0;
};

class IQuickUpdate
{
public:
    virtual ~IQuickUpdate() = default;
    virtual void SetQuickUpdateEvent(const TNotifyEvent& Event) = 0;
};

class IModbusProperties
{
public:
    virtual ~IModbusProperties() = default;
    virtual void SetModbusBufferSize(std::uint8_t Value) = 0;
    virtual std::uint8_t GetModbusBufferSize() = 0;
    // Low byte the smallest size, high byte the largest.
    virtual std::uint16_t GetModbusBufferRange() = 0;
};

class IfrmMain
{
public:
    virtual ~IfrmMain() = default;
    // A device window's tool bar into the main window's control bar; nullptr removes it.
    virtual void InsertToolBar(QWidget* ToolBar) = 0;
    virtual void SelectDevInList(const QString& DevName, std::uint8_t DevAdres, const QString& DevSpec,
                                 bool Emul) = 0;
};

class IUpdateUserDevInfo
{
public:
    virtual ~IUpdateUserDevInfo() = default;
    virtual void UpdateUserDevInfo(QObject* Obj) = 0;
};

class IUpdateUserCustomInfo
{
public:
    virtual ~IUpdateUserCustomInfo() = default;
    virtual void UpdateUserCustomInfo(QObject* Obj) = 0;
};

class IProgOptions
{
public:
    virtual ~IProgOptions() = default;
    // The main window's extended register list option.
    virtual bool ExtRegListEnabled() = 0;
};

class ISecretCommands
{
public:
    virtual ~ISecretCommands() = default;
    virtual void ShowSecretCommands(bool AVisible) = 0;
};

class IUpdateStatus
{
public:
    virtual ~IUpdateStatus() = default;
    virtual void PostUpdateStatusMessage() = 0;
    virtual bool IsUpdatePossible() = 0;
};

class IUpdatePropValue
{
public:
    virtual ~IUpdatePropValue() = default;
    virtual void UpdatePropValue(const QString& Name, QString& Value) = 0;
};

class IUpdateGroup
{
public:
    virtual ~IUpdateGroup() = default;
    virtual bool IsTabActive() = 0;
};

using TAppointProc = std::function<void()>;
using TAppointIndexProc = std::function<void(std::uint8_t Index, TStringList* List)>;

// The input and output assignments of a device, handed to the procedures once they are read.
class IAppointment
{
public:
    virtual ~IAppointment() = default;
    virtual void GetGlobalDIAppoint(const TAppointProc& Proc) = 0;
    virtual void GetDIAppoint(std::uint8_t Index, const TAppointIndexProc& Proc) = 0;
    virtual void GetGlobalKLAppoint(const TAppointProc& Proc) = 0;
    virtual void GetKLAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc) = 0;
    virtual void GetKLAppointLogic(std::uint8_t Index, const TAppointIndexProc& Proc) = 0;
    virtual void GetVDAppoint(std::uint8_t Index, const TAppointIndexProc& Proc) = 0;
    virtual void GetVDAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc) = 0;
};

#define IDevGlobalInfo_iid "{F18463CC-6493-48F1-B6D8-61EDC4FC5548}"
#define IDevInfo_iid "{6CCB6E97-6249-4FC3-9784-10366C742AC0}"
#define IBaseOwner_iid "{1AE20DD8-B618-4BD3-AD7B-BF55EF6718DB}"
#define IDevFormInfo_iid "{91E6C95A-FA92-4F4B-A806-9A7AD1598B88}"
#define IChildFormInfo_iid "{361FC7E7-4C19-48D3-8703-C1CB960FE836}"
#define ICloseQuery_iid "{95533D62-C370-4E34-8F44-700C0FB11574}"
#define ICloseChildForm_iid "{171D6C69-8DFA-493D-B2FB-2A3DF694461E}"
#define IDisConnectAction_iid "{E4D77D6D-57FE-4E85-A4A2-1BA6A75A71CE}"
#define IResetControls_iid "{6B778E48-5FF1-4103-BC37-7FA13807B792}"
#define IQuickUpdate_iid "{D3181949-357E-40B7-9B8C-3AE39F3AF85F}"
#define IModbusProperties_iid "{E73987A9-41A2-473C-AB0E-A4DDA41764A7}"
#define IfrmMain_iid "{FA6365B3-2E9F-439D-A138-FD25987A4D57}"
#define IUpdateUserDevInfo_iid "{D67D80F5-9FE2-4F6F-8537-F29B7643EBD3}"
#define IUpdateUserCustomInfo_iid "{4715E1B3-2354-4606-93E4-8322A0873E4B}"
#define IProgOptions_iid "{EAB54F6D-3CCD-4931-921B-42C6552A12B0}"
#define ISecretCommands_iid "{30016B98-B2D0-4E46-81BC-92F552344D0A}"
#define IUpdateStatus_iid "{A5347D57-B1E7-4550-902F-469FB9E31738}"
#define IUpdatePropValue_iid "{3DB32CC0-DCD0-4097-AFEF-8D23B4F6794C}"
#define IUpdateGroup_iid "{5C03DC61-60EB-48DD-A839-BCE8DDEEE7D8}"
#define IAppointment_iid "{67627C1E-A1BE-4040-A7FF-AA8EDC8D4E87}"

Q_DECLARE_INTERFACE(IDevGlobalInfo, IDevGlobalInfo_iid)
Q_DECLARE_INTERFACE(IDevInfo, IDevInfo_iid)
Q_DECLARE_INTERFACE(IBaseOwner, IBaseOwner_iid)
Q_DECLARE_INTERFACE(IDevFormInfo, IDevFormInfo_iid)
Q_DECLARE_INTERFACE(IChildFormInfo, IChildFormInfo_iid)
Q_DECLARE_INTERFACE(ICloseQuery, ICloseQuery_iid)
Q_DECLARE_INTERFACE(ICloseChildForm, ICloseChildForm_iid)
Q_DECLARE_INTERFACE(IDisConnectAction, IDisConnectAction_iid)
Q_DECLARE_INTERFACE(IResetControls, IResetControls_iid)
Q_DECLARE_INTERFACE(IQuickUpdate, IQuickUpdate_iid)
Q_DECLARE_INTERFACE(IModbusProperties, IModbusProperties_iid)
Q_DECLARE_INTERFACE(IfrmMain, IfrmMain_iid)
Q_DECLARE_INTERFACE(IUpdateUserDevInfo, IUpdateUserDevInfo_iid)
Q_DECLARE_INTERFACE(IUpdateUserCustomInfo, IUpdateUserCustomInfo_iid)
Q_DECLARE_INTERFACE(IProgOptions, IProgOptions_iid)
Q_DECLARE_INTERFACE(ISecretCommands, ISecretCommands_iid)
Q_DECLARE_INTERFACE(IUpdateStatus, IUpdateStatus_iid)
Q_DECLARE_INTERFACE(IUpdatePropValue, IUpdatePropValue_iid)
Q_DECLARE_INTERFACE(IUpdateGroup, IUpdateGroup_iid)
Q_DECLARE_INTERFACE(IAppointment, IAppointment_iid)

// The device object a package that failed to load shows in the emulated-device list.
class TKV_Info_Empty : public TComponent, public IDevGlobalInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IBaseOwner)
public:
    Q_INVOKABLE explicit TKV_Info_Empty(QObject* AOwner = nullptr) : TComponent(AOwner) {}

    std::uint8_t GetAdres() override { return fAdres; }
    void SetAdres(std::uint8_t Value) { fAdres = Value; }
    QString DeviceName() override { return QStringLiteral("<DevName>"); }
    QString SubStation() override { return QStringLiteral("<Sub>"); }
    QString Fider() override { return QStringLiteral("<Fider>"); }
    void SetOnAdditionalRegResive(const TNotifyEvent&) override {}
    void GetAdditionalReg() override {}
    QString Spec() override { return QStringLiteral("<Spec>"); }
    QString Serial() override { return QStringLiteral("<Serial>"); }
    void SetBaseOwner(TKVDevInfo*) override {}

private:
    std::uint8_t fAdres = 0;
};

// ---------------------------------------------------------------------------------------------------
// Registries.

// A list of descriptors that does not own them: packages create and free their own, and remove them
// before they are unloaded.
class TDevInfoListProxy
{
public:
    TDevInfoListProxy(bool Active, bool UseDefProc);
    TDevInfoListProxy(const TDevInfoListProxy&) = delete;
    TDevInfoListProxy& operator=(const TDevInfoListProxy&) = delete;

    bool Active() const { return fActive; }
    void SetActive(bool Value) { fActive = Value; }
    bool UseDefault() const { return fUseDefault; }
    void SetUseDefault(bool Value) { fUseDefault = Value; }
    const TOperationProc& OperProc() const { return fOperProc; }
    void SetOperProc(TOperationProc Value) { fOperProc = std::move(Value); }

    // With the use-default flag: a TKVDevInfo_Base first takes its names from the current device ID,
    // then the descriptor is appended. With the active flag the operation procedure is told.
    void Add(TKVDevInfo* Info);
    // The operation procedure is told first (active flag); the use-default flag removes the entry.
    void Remove(TKVDevInfo* Info);
    // The last-registered descriptor of that device name (case counts); nullptr when none.
    TKVDevInfo* GetDevInfo(const QString& DevName) const;

    int Count() const { return int(fItems.size()); }
    // nullptr out of range.
    TKVDevInfo* Items(int Index) const;
    TKVDevInfo* Last() const { return fItems.empty() ? nullptr : fItems.back(); }
    int IndexOf(const TKVDevInfo* Info) const;
    const std::vector<TKVDevInfo*>& List() const { return fItems; }

private:
    std::vector<TKVDevInfo*> fItems;
    bool fActive;
    bool fUseDefault;
    TOperationProc fOperProc;
};

// The registries exist from AllocDevInfoListSpace to FreeDevInfoListSpace (the service object's life);
// nullptr outside it.
TDevInfoListProxy* DevInfoList();
TDevInfoListProxy* EmulInfoList();
// Create and free both registries; freeing never frees a descriptor. A second allocation keeps the
// registries there are.
void AllocDevInfoListSpace();
void FreeDevInfoListSpace();
// Sets the operation procedure of DevInfoList().
void AssignOperationProc(TOperationProc OperProc);

// The first descriptor of List whose DeviceName equals DevName (case counts); false and nullptr for an
// empty name, no list or no match.
bool TryGetKVDevInfoByName(const QString& DevName, const TDevInfoListProxy* List, TKVDevInfo*& KVDevInfo);

// The library ID the program is loading a package for; packages' descriptors read it when they register.
void SetDeviceID(int Dev_ID);
int GetDeviceID();
// The register database of a library; 0 means the current device ID. "" when unknown.
QString GetDeviceDBName(int DevID);
// Name, ident and (when asked for) alias of the current device ID's library; false when unknown.
bool GetCurrentDeviceAndIdentNames(QString& Device_Name, QString& Ident_Name, QString* Alias_Name = nullptr);
// A pair of names kept for whoever asks next.
void SetDeviceAndIdentNames(const QString& Device_Name, const QString& Ident_Name);
void GetDeviceAndIdentNames(QString& Device_Name, QString& Ident_Name);
// The program folder's "DevMap/" folder, with a trailing "/".
QString DevMapPath();

// What a package keeps for the time it is loaded: its two descriptors, added to the registries when
// made and removed and freed when it goes. A package defines one at namespace scope, so loading the
// package registers it under the current device ID and unloading removes it. A registry that is not
// there (no service object) is skipped both ways.
class TDevInfoRegistration
{
public:
    TDevInfoRegistration(std::unique_ptr<TKVDevInfo> Real, std::unique_ptr<TKVDevInfo> Emul);
    // A package with further real descriptors (a test-device variant): they are added after Real, in
    // order, and removed with it.
    TDevInfoRegistration(std::unique_ptr<TKVDevInfo> Real, std::vector<std::unique_ptr<TKVDevInfo>> MoreReal,
                         std::unique_ptr<TKVDevInfo> Emul);
    ~TDevInfoRegistration();
    TDevInfoRegistration(const TDevInfoRegistration&) = delete;
    TDevInfoRegistration& operator=(const TDevInfoRegistration&) = delete;

    TKVDevInfo* Real() const { return fReal.get(); }
    TKVDevInfo* Emul() const { return fEmul.get(); }
    // The further real descriptors, in registration order.
    TKVDevInfo* MoreReal(int Index) const;

private:
    std::unique_ptr<TKVDevInfo> fReal;
    std::vector<std::unique_ptr<TKVDevInfo>> fMoreReal;
    std::unique_ptr<TKVDevInfo> fEmul;
};
