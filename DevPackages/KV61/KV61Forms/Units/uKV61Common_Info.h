#pragma once

// The device object of every KV61 and KV24 model: one per opened relay (slave address). It owns the
// relay's Modbus client and a register group with the identity registers, the relay's passwords, the
// caption and message translations, and the listener lists of the device window and its pages. The
// register map is the model package's, shared by all device objects of the model.

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"
#include "Exception.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfoTexts.h"
#include "KV61/KV61Forms/Units/uKV61_RegNotFound.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "KV61/KV61Forms/Units/uStrDict.h"
#include "MBRegTypes.h"
#include "uBaseTypes.h"
#include "uDevToEmulData.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TConfigStorage;
class TDBMBRegsAutoFill;
class TFDConnection;
class TKV61_ModBusMap;
namespace KV61 {
class TKV61_Lib;
}
class TKV61_Password;
class TKVWaitCursor;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBRegTypeStructurs;
class TMBTypeInfo;
class TStrings;


// The model's answer to Get_Target_Functions.
using TGetTargetFunctions =
    std::function<QStringList(const QString& Target, KV61::TTargetFuncMode Mode, int Channel, int Index)>;

class TKV61Common_Info : public TDataModule, public IDevInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IDevInfo IBaseOwner)
public:
    explicit TKV61Common_Info(QObject* AOwner = nullptr);
    ~TKV61Common_Info() override;

    // Made here with these object names; packages find them by name.
    TMBLetterAutoFill* DBLetter;   // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    TMBClient* Client;             // owned
    TKVWaitCursor* WaitCursor;     // owned

    TGetTargetFunctions GetTargetFunctions;
    TNotifyEvent OnMBConError;
    TNotifyEvent OnWriteVirtualSpec;
    // Listeners of a completed read of DBLetter, called in order with this object as Sender.
    QList<TNotifyEvent> OnLetterReadAllRegs;
    // The model's configuration text; not owned.
    TConfigStorage* CfgStorage = nullptr;
    // The device window's page-control frame, refreshed after confirmed settings changes.
    QPointer<QObject> frmMainPgc;
    int KVPasswordKey = 0;
    TStrStrList TransDict;
    TStrStrList ShortTransDict;
    TStrStrReplaceDic TransMsgDic;

    // --- what models add ---
    // The model's status text; Halth answers whether the relay is sound.
    virtual QString DevStatus(bool& Halth) = 0;
    int DICount() override { return 0; }
    int KLCount() override { return 0; }
    virtual void CreateAppointment() {}
    // The level-1 password on "SET_PSWD"; models add their level 2 through AddPassword.
    virtual void CreateKVPassword();
    // The serial number's text: the register's four bytes reversed, as the relays count them.
    virtual QString SerialByReg(const TMBReg* Reg) const;

    // --- set up by the descriptor, the program and the window ---
    void SetEmul(bool Emul) override;
    bool IsEmul() override { return fEmul; }
    void SetAdres(std::uint8_t Adres) override;
    void AssignModBusMap(TKV61_ModBusMap* AModBusMap);
    TKV61_ModBusMap* ModBusMap() const;
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { fBaseOwner = ABaseOwner; }
    TKVDevInfo* BaseOwner() const { return fBaseOwner; }
    // The device window; message 2054 goes there. Not owned.
    void SetDevRootCtl(QObject* Value) { fDevRootCtl = Value; }
    QObject* DevRootCtl() const { return fDevRootCtl; }
    void InitDevInfo(QWidget* LockOwner, const TNotifyEvent& ReadAllRegsEvent, const std::function<void(QObject*)>& ClientWorkStartEvent,
                     const TNotifyEvent& OnMBConErrorEvent, const TNotifyEvent& OnAfterPaswordChange);

    // --- identity ---
    std::uint8_t GetAdres() override;
    QString DeviceName() override;
    QString DevIdentName() override;
    QString AliasName() const;
    QString DevType() override;
    QString Spec() override;
    QString SubStation() override;
    QString Fider() override;
    QString Serial() override;
    QString GetPoVersion() const;
    int GetPoVersionInt(int Index) const;
    QString Get_CPU_Version();
    QString GetRegValue(TInfoRegValueType RegValueType, bool GetCaption, const QString& DefValue);
    bool GetRegValues(TInfoRegValueType RegValueType, QString& ACaption, QString& AValue);
    // Reads the transformer ratios.
    virtual void GetKTInfo();
    QStringList GetMeasRegList() override { return {}; }
    int MaxDICount() override { return 4; }
    int MaxKLCount() override { return 5; }
    QStringList Get_Target_Functions(const QString& Target, KV61::TTargetFuncMode Mode, int Channel, int Index) const;
    IAppointment* GetAppointment() override { return nullptr; }
    TMBClient* GetClient() override { return Client; }
    TFDConnection* GetDevDBCon() override;
    QObject* GetStorage() override;
    TMBTypeInfo* GetMBTypeInfo() override;
    TMBTypeInfo* GetTypeInfo() const;
    TMBRegTypeStructurs* GetTypeStructurs() const;
    void LoadStructurType(const QString& StructurName);
    bool DBConnected() const;

    // --- the model's storage ---
    QString GetStorageStrValue(const QString& Key) const;
    int GetStorageIntValue(const QString& Key) const;
    QString GetMapStorageStrValue(const QString& Key) const { return GetStorageStrValue(Key); }
    int GetMapStorageIntValue(const QString& Key) const { return GetStorageIntValue(Key); }
    void SetMapStorageStrValue(const QString& Key, const QString& Value);
    void SetMapStorageIntValue(const QString& Key, int Value);
    // The model's value, else the family library's.
    QString GetDevOrLibStrValue(const QString& SectionKey) const;
    bool LoadCustomList(const QString& ATable, const QString& DataField, const QStringList& WhereNames,
                        const QStringList& WhereVals, TStrings* List) const;
    // The lines of the model's "Storage" row Section\Key, column "BinData_" + the program language.
    bool LoadCustomListFromBinData(TStrings* List, const QString& SectionAndKey) const;
    QString LoadCustomStrFromBinData(const QString& SectionAndKey) const;
    // In the user's data folder: Prefix, device name, serial, feeder and substation joined by "_",
    // each made safe for a file name.
    QString GenerateFileNameEx(const QString& Prefix, const QString& Ext);
    QString ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName);

    // --- translations and messages ---
    virtual void ReadLangTranslations();
    // The family's message texts of SectionKey, then the model's; the model's win.
    void AddTranslateMessages(const QString& SectionKey);
    void AddLangTranslations(const QString& ATranslations, bool AsShort);
    QString GetLangTranslation(const QString& s) const;
    QString GetLangTranslationShort(const QString& s) const;
    QString TransMsg(const QString& Key) const;
    QStringList SplitTransMsg(const QString& Key, const QString& Delim) const;
    // The message "caption|text" in a box of DlgType and the box's answer; -1 and no box without a text.
    int ShowTranslateDlg(const QString& Key, TCustomDialogType DlgType) const;

    // --- passwords ---
    TKV61_Password* AddPassword(const QString& RegName);
    void AddPasswordKeys();
    void AddPasswordChangeEvent(const TNotifyEvent& Event);
    // The password of level KVPasswordKey; nullptr for 0 or an unknown level.
    TKV61_Password* GetKVPassword() const;
    const std::vector<std::unique_ptr<TKV61_Password>>& Passwords() const { return fPasswords; }
    void ResetPasswordAccess();

    // --- listeners and reading ---
    // A nil event empties the listeners; another is added unless it is there.
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override;
    void GetAdditionalReg() override;
    void ReadAllRegs();
    void UpdateUserInfo();
    void UpdateUserInfoEvent(QObject* Sender);
    void SetSaveActivePageProc(const TNotifyEvent& Proc);
    // Runs the procedures in order; the first error ends the pass quietly.
    void SaveActiveTreePages();
    // After a settings change: refreshes the page control when the engineer confirms it.
    void OnUstChangeEvent(QObject* Sender);

    // --- type code of an emulated device ---
    QString LastSpec() const { return fLastSpec; }
    void ReadLastVirtualSpec();
    void WriteLastVirtualSpec();
    void SetVirtualSpec(const QString& Value) override;

protected:
    // The registers of the information types.
    TMBReg* FindReg(const QString& Name) const;
    // The forms library the texts and translations come from; a package with its own library answers it.
    virtual KV61::TKV61_Lib* Lib() const;
    // The error text of a register the object needs but its group lacks.
    virtual QString RegNotFoundText(const QString& Name) const;

private:
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void ClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                              std::uint32_t StartAdres);
    void ConvertRegs(const QStringList& Names);
    QString RegValueStr(const QString& Name) const;
    QString RegValueOf(TInfoRegValueType Type, const TMBReg* Reg) const;
    void ReadRegs(const QStringList& Names);
    QString LangIdent() const;

    QPointer<TKV61_ModBusMap> fModBusMap;
    TKVDevInfo* fBaseOwner = nullptr;
    QPointer<QObject> fDevRootCtl;
    TEmulColName fEmulColName;
    bool fEmul = false;
    QString fLastSpec;
    std::vector<std::unique_ptr<TKV61_Password>> fPasswords;
    QList<TNotifyEvent> fSaveActivePageProcs;
};

// Makes a model's device object; the caller owns it.
using TKV61Common_InfoClass = std::function<TKV61Common_Info*(QObject* AOwner)>;

template <class TInfo> TKV61Common_InfoClass KV61Common_InfoClass()
{
    return [](QObject* AOwner) -> TKV61Common_Info* { return new TInfo(AOwner); };
}
