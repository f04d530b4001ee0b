#pragma once

#include <QObject>
#include <QString>

class TDataSet;
class TFDCommand;
class TFDConnection;
class TFDQuery;

// Opens a connection on a model's register database: closed first when open, then SQLite in normal
// locking mode, read-write, waiting up to 5 s for a busy file.
void InitDevDBCon(TFDConnection* Connection, const QString& Path);

// The library table of the program database (identification texts of device types) and a model's
// register map for the memory reader.
class TdmData : public QObject
{
    Q_OBJECT
public:
    // Works on the program database connection of KVLib.
    explicit TdmData(QObject* AOwner = nullptr);
    ~TdmData() override;

    // Opens the register database at Path and its address map.
    void InitDevDB(const QString& Path);
    TDataSet* GetMapDS() const;
    // Stores Ident as the identification text of library CurID of this program's vendor; true when a
    // row with exactly these values is there afterwards. False without a program database.
    bool WriteIdentValue(int CurID, const QString& Ident);

    TFDConnection* DBCon() const { return fDBCon; }

private:
    TFDConnection* fDBCon;
    TFDQuery* fdqLibNames;
    TFDQuery* fdqVendor;
    TFDCommand* fdcLibNames;
    TFDConnection* dbcDevice;
    TFDQuery* fdqMap;
};
