#pragma once

#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QString>
#include <functional>
#include <memory>

class TFDConnection;
class TMBLetter;
class TMBTypeInfo;
class TStringList;

// The columns of a model's RegData that hold the emulated device's values and status.
struct TEmulColName
{
    QString EmulDataColName;
    QString EmulStatusColName;

    void ClearValue()
    {
        EmulDataColName.clear();
        EmulStatusColName.clear();
    }
};

enum TReadDestination
{
    rdNewDB,   // an in-memory database saved to NewDBFileName after each read
    rdEmulData // the emulation column of the model's RegData
};

enum TRegNameListSourse
{
    lsAll,   // every register of the model's AddressMap
    lsCustom // the names OnCustomRegNameList supplies
};

using TOnRegNameList = std::function<void(TStringList* List)>;

// Turns a real device into emulation data: a register for every register of the model, all read through
// the component's own group, each register's raw bytes stored either in the model's emulation column or
// in a new database file (table AddressMap(Name, EmulData)). The caller binds DBConnection and the
// group's client, fills the registers, reads all registers of MBLetter and waits for OnDone.
class TDevDataToDB : public TDBMBRegsAutoFill
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDevDataToDB(QObject* AOwner = nullptr);
    ~TDevDataToDB() override;

    // The RegDataInfo row of kind "emul"; empty for no connection or no row. Raises "Column with emul
    // data must be unique" for two rows.
    static TEmulColName GetEmulColName(TFDConnection* DBConection);

    TMBLetter* Letter() const { return fMBLetter; }
    TMBTypeInfo* TypeInfo() const { return fMBTypeInfo.get(); }
    TFDConnection* NewDBConnection() const { return fNewDBConnection; }

    TReadDestination ReadDestination() const { return fReadDestination; }
    // rdNewDB connects the in-memory database and (re)creates its table; rdEmulData disconnects it.
    void SetReadDestination(TReadDestination Value);
    TRegNameListSourse RegNameListSourse() const { return fRegNameListSourse; }
    void SetRegNameListSourse(TRegNameListSourse Value) { fRegNameListSourse = Value; }
    QString NewDBFileName() const { return fNewDBFileName; }
    void SetNewDBFileName(const QString& Value) { fNewDBFileName = Value; }

    TOnRegNameList OnCustomRegNameList;
    std::function<void(QObject* Sender)> OnDone;
    TLetterExceptEvent OnExcept;
    std::function<void(QObject* Sender)> OnRegResive;

    // Expands nothing and asks no bound control: the model's names, or the handler's.
    void GetRegNameList() override;

private:
    void CreateNewDBStructure();
    void StoreReg(TMBReg* Reg);
    void ReadDone();
    TFDConnection& RequireModel() const;

    TFDConnection* fNewDBConnection = nullptr;
    TMBLetter* fMBLetter = nullptr;
    std::unique_ptr<TMBTypeInfo> fMBTypeInfo;
    TReadDestination fReadDestination = rdEmulData;
    TRegNameListSourse fRegNameListSourse = lsAll;
    QString fNewDBFileName;
    QString fEmulCol; // the model's emulation column, checked against its schema
};
