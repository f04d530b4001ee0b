#pragma once

#include "Classes.h"

#include <QString>
#include <exception>
#include <memory>

class TDBMBRegsAutoFill;
class TFDConnection;
class TFDTable;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TSqlLogFile;

// The base of the families' register-map modules: the model's register database, its settings store
// ("Storage": Section, Key, Value), a register group with its fill and type container, and the device's
// names. Starts on an empty in-memory database until InitDB opens the model's file. Every statement sent
// through the connection is logged to "SQL_Log.txt" in the user's data folder; the maps of a process
// share one open file for it, each numbering its own lines.
class TKV_ModBusMap : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV_ModBusMap(QObject* AOwner = nullptr);
    ~TKV_ModBusMap() override;

    TFDConnection* DBCon;          // owned
    TFDTable* tblStorage;          // owned
    TDBMBRegsAutoFill* DBAutoFill; // owned
    TMBLetterAutoFill* DBLetter;   // owned
    TMBTypeInfo* ti;               // owned

    QString DevIdentName() const { return fDevIdentName; }
    QString DevName() const { return fDevName; }
    QString DevAliasName() const { return fDevAliasName; }
    // The SQL log's file name, below the user's data folder.
    QString SQLLogFileName() const { return fLogFileName; }

    // Reopens the connection on the file Path and opens its store; raises SQLite's error when the file
    // cannot be opened or read (the connection may then be open: close it).
    void InitDB(const QString& Path);
    bool DBConnected() const;
    // An empty alias takes the device name.
    void SetDevIdent(const QString& DevNameValue, const QString& DevIdentNameValue, const QString& DevAliasName);

    // Keys are written "Section\Key".
    QString GetStorageStrValue(const QString& Key) const;
    int GetStorageIntValue(const QString& Key) const;
    int StorageIntValueDef(const QString& Key, int Def) const;
    // A model database below the program folder is copied to the data folder before the first write.
    void SetStorageStrValue(const QString& Key, const QString& Value);
    void SetStorageIntValue(const QString& Key, int Value);

private:
    QString StorageStrValueDef(const QString& Key, const QString& Def) const;
    void OpenStorage();
    void Trace(const QString& Message);

    QString fDevIdentName, fDevName, fDevAliasName;
    QString fLogFileName;
    int fTraceNumber = 0;
    std::shared_ptr<TSqlLogFile> fLog; // opened on the first line
    bool fInitDBRunning = false;
    std::exception_ptr fInitDBError;
};
