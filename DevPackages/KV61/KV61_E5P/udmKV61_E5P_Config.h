#pragma once

// The configuration data module of the KV61-E5P package: the run-time built configuration and settings
// pages read their layout (tabs, group boxes, items, dialog buttons, hidden buttons, item dialogs) and
// their equations from the model database through it. Every query is bound to the connection of the
// device object's register map; every filter value is a bound parameter.
//
// The unit keeps one shared instance besides the ones the page trees create; TConfigModuleUnit below
// holds it per module class, so the KV61-E58 module has its own.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QRegularExpression;
class TDataSet;
class TFDQuery;

class TdmKV61_E5P_Config : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV61_E5P_Config(QObject* AOwner = nullptr);
    ~TdmKV61_E5P_Config() override;

    // Takes the device object (nullptr: the shared instance's) and binds the queries to its model
    // database. Raises "<class>.Init: no device object" when there is none to take.
    void Init(TKV61Common_Info* AInfo);
    TKV61Common_Info* Info() const { return fInfo; }

    QString KeyName() const { return FKeyName; }
    void SetKeyName(const QString& Value) { FKeyName = Value; }
    bool MultiLevelTree() const { return FMultiLevelTree; }
    void SetMultiLevelTree(bool Value) { FMultiLevelTree = Value; }
    QString ConfigName() const { return FConfigName; }
    int ButtonID() const { return FButtonID; }

    // The tabs of this key name: UseNeg 1 those with a channel, -1 those without, 0 all.
    TDataSet* GetGroupDataSet(int UseNeg);
    // The one tab named Filter: ID in the high word, the channel's low word in the low word; 0 when no or
    // several tabs match. Remembers that tab's configuration for the group and button queries.
    int AcceptFilter(const QString& Filter);
    void SetButtonID(int AButtonID) { FButtonID = AButtonID; }
    // The item rows of the current configuration (GroupID 0: all groups, button filter as set): their
    // count, or with DoLast the first row's group in the low word and the last row's in the high word.
    int AcceptFilterEx(int GroupID, bool DoLast);
    void EnumRecords(const std::function<void(TDataSet*)>& RecordEvent);
    void EnumRecords(const std::function<int(TDataSet*)>& RecordFunc);
    TDataSet* GroupQuery() const;

    // The button rows of the current configuration, positioned on ButtonID; nullptr when absent.
    TDataSet* InitButtonDataSet(int ButtonID);
    TDataSet* InitHiddenDataSet(const QString& First, const QString& Source, const QString& Target,
                                const QString& Level);
    bool FindButtonInHiddenSet(int ButtonID) const;
    TDataSet* InitDlgDataSet(int ID, const QString& GrpName, int BitNum);
    // The equation rows of Context whose type is in the mask ATypes (bit n: ExprType n), by ID and rank;
    // nullptr when there are none.
    TDataSet* InitExprDataSet(const QString& Context, int ATypes);
    // The characteristic's title in the program language; Context and Lang take no part.
    QString GetExprTitle(const QString& Context, int ID, const QString& Lang) const;
    bool RegNameExists(const QString& RegName);

    // The ZNZ register filters (owned by the caller) and the type names given to matching registers.
    // Storing a filter picks the type name for the relay's type code and then calls the event; an empty
    // name raises "ZNZ_TypeName is empty" / "ZNZ_ListName is empty" with the filter kept.
    void Accept_ZNZ_RegEx_Number(const QRegularExpression* Value,
                                 const std::function<void(QObject*)>& ZNZ_TypeEvent);
    void Accept_ZNZ_RegEx_List(const QRegularExpression* Value,
                               const std::function<void(QObject*)>& ZNZ_TypeEvent);
    const QRegularExpression* ZNZ_RegEx_Num = nullptr;
    const QRegularExpression* ZNZ_RegEx_List = nullptr;
    QString ZNZ_Num_Type_Name;
    QString ZNZ_List_Type_Name;

protected:
    // The device object of this class's shared instance, for Init(nullptr).
    virtual TKV61Common_Info* SharedInfo() const;

private:
    QString Accept_Custom_ZNZ_Type_Name(const QString& StorageKey, const QString& EmptyMessage) const;
    TFDQuery* NewQuery(const char* Name, const QString& Sql);

    TKV61Common_Info* fInfo = nullptr;
    QString FKeyName;
    QString FConfigName;
    int FButtonID = 0;
    bool FMultiLevelTree = false;
    // The configuration the open button query was read for.
    QString fButtonsConfig;

    TFDQuery* fdqGroups = nullptr;
    TFDQuery* fdqNames = nullptr;
    TFDQuery* fdqRegNames = nullptr;
    TFDQuery* fdqButtons = nullptr;
    TFDQuery* fdqHidden = nullptr;
    TFDQuery* fdqDialogs = nullptr;
    TFDQuery* fdqParseExpr = nullptr;
};

// The unit routines over one shared instance of TModule.
template <class TModule> class TConfigModuleUnit
{
public:
    // A module owned by AOwner, initialised on AInfo.
    static TModule* CreateNewDataModule(QObject* AOwner, TKV61Common_Info* AInfo)
    {
        auto module = std::make_unique<TModule>(AOwner);
        module->Init(AInfo);
        return module.release();
    }
    // The shared instance, made once.
    static void CreateDataModule(QObject* AOwner, TKV61Common_Info* AInfo)
    {
        if (!fShared) fShared = CreateNewDataModule(AOwner, AInfo);
    }
    // The shared instance (nullptr when there is none); a non-empty Name becomes its key name first.
    static TModule* GetDataModule(const QString& Name = QString())
    {
        if (fShared && !Name.isEmpty()) fShared->SetKeyName(Name);
        return fShared.data();
    }
    static void FreeDataModule()
    {
        delete fShared.data();
        fShared = nullptr;
    }
    static TDataSet* GetGroupDataSet(int UseNeg)
    {
        return fShared ? fShared->GetGroupDataSet(UseNeg) : nullptr;
    }

private:
    static inline QPointer<TModule> fShared;
};

using TdmKV61_E5P_ConfigUnit = TConfigModuleUnit<TdmKV61_E5P_Config>;
