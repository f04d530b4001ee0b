#include "uDataModule.h"

#include "TDataSet.h"
#include "TFDCommand.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TParams.h"
#include "uKVLib.h"

void InitDevDBCon(TFDConnection* Connection, const QString& Path)
{
    if (!Connection) return;
    if (Connection->Connected()) Connection->Close();
    Connection->SetDriverName(QStringLiteral("SQLite"));
    Connection->Params().Clear();
    Connection->Params().Add(QStringLiteral("Database=") + Path);
    Connection->Params().Add(QStringLiteral("DriverID=SQLite"));
    Connection->Params().Add(QStringLiteral("LockingMode=Normal"));
    Connection->Params().Add(QStringLiteral("OpenMode=ReadWrite"));
    Connection->Params().Add(QStringLiteral("BusyTimeout=5000"));
    Connection->Open();
}

TdmData::TdmData(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("dmData"));
    fDBCon = KVLib ? KVLib->DBCon() : nullptr;
    fdqLibNames = new TFDQuery(this);
    fdqLibNames->SetConnection(fDBCon);
    fdqLibNames->SQL().SetText(QStringLiteral("SELECT * FROM LibNames\nORDER BY LibID"));
    fdqVendor = new TFDQuery(this);
    fdqVendor->SetConnection(fDBCon);
    fdqVendor->SQL().SetText(
        QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Device' AND \"Key\" = 'Vendor'"));
    fdcLibNames = new TFDCommand(this);
    fdcLibNames->SetConnection(fDBCon);
    fdcLibNames->CommandText().SetText(QStringLiteral(
        " UPDATE LibNames\n   SET Ident = :Ident\n WHERE (LibID = :LibID) AND (Vendor = :Vendor);"));
    dbcDevice = new TFDConnection(this);
    dbcDevice->setObjectName(QStringLiteral("dbcDevice"));
    fdqMap = new TFDQuery(this);
    fdqMap->SetConnection(dbcDevice);
    fdqMap->SQL().SetText(QStringLiteral("  SELECT *\n  FROM tblAdresMap"));
}

TdmData::~TdmData() = default;

void TdmData::InitDevDB(const QString& Path)
{
    fdqMap->Close();
    InitDevDBCon(dbcDevice, Path);
    fdqMap->Open();
}

TDataSet* TdmData::GetMapDS() const
{
    return fdqMap;
}

bool TdmData::WriteIdentValue(int CurID, const QString& Ident)
{
    if (!fDBCon || !fDBCon->Connected()) return false;
    fdqVendor->Close();
    fdqVendor->Open();
    if (!fdqLibNames->Active()) fdqLibNames->Open();
    const QString vendor =
        fdqVendor->IsEmpty() ? QString() : fdqVendor->FieldByName(QStringLiteral("Value"))->AsString();
    fdcLibNames->ParamByName(QStringLiteral("Ident"))->SetValue(Ident);
    fdcLibNames->ParamByName(QStringLiteral("LibID"))->SetValue(CurID);
    fdcLibNames->ParamByName(QStringLiteral("Vendor"))->SetValue(vendor);
    fdcLibNames->Execute();
    fdqLibNames->Close();
    fdqLibNames->Open();
    return fdqLibNames->Locate(QStringLiteral("LibID;Vendor;Ident"), QVariantList{CurID, vendor, Ident});
}
