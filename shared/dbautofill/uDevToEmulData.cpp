#include "uDevToEmulData.h"

#include "Exception.h"
#include "ModbusErrors.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"

namespace uDevToEmulData_impl {

const QString NewDBNotActive = QStringLiteral("Connection to NewDB is not active");
const QString NoDBConnection = QStringLiteral("DB connection not set");

} // namespace uDevToEmulData_impl

TDevDataToDB::TDevDataToDB(QObject* AOwner)
    : TDBMBRegsAutoFill(AOwner), fMBTypeInfo(std::make_unique<TMBTypeInfo>())
{
    fNewDBConnection = new TFDConnection(this);
    fNewDBConnection->SetName(QStringLiteral("NewDBConnection"));
    fNewDBConnection->SetDriverName(QStringLiteral("SQLite"));
    fNewDBConnection->Params().SetValue(QStringLiteral("Database"), QStringLiteral(":memory:"));
    fMBLetter = new TMBLetter(this);
    fMBLetter->setObjectName(QStringLiteral("MBLetter"));
    fMBLetter->Regs()->SetMBTypeInfo(fMBTypeInfo.get());
    SetMBLetter(fMBLetter);
    fMBLetter->OnRegDataChange = [this](TMBLetter*, TMBReg* Reg) { StoreReg(Reg); };
    fMBLetter->OnReadAllRegs = [this](TMBLetter*) {
        CallModbusHandler("TDevDataToDB read done", [this] { ReadDone(); });
    };
    auto except = [this](TMBLetter* Sender, std::uint8_t Func) {
        if (OnExcept) OnExcept(Sender, Func);
    };
    fMBLetter->OnExeptionAnswer = except;
    fMBLetter->OnNoneAnswer = except;
}

TDevDataToDB::~TDevDataToDB()
{
    // The group's registers point at the type container: the group goes first.
    delete fMBLetter;
    fMBLetter = nullptr;
}

TEmulColName TDevDataToDB::GetEmulColName(TFDConnection* DBConection)
{
    TEmulColName Res;
    if (!DBConection) return Res;
    std::unique_ptr<TDataSet> Rows;
    DBConection->ExecSQL(QStringLiteral("SELECT * FROM RegDataInfo WHERE InfoType = ?"),
                         {QStringLiteral("emul")}, Rows);
    if (!Rows || Rows->IsEmpty()) return Res;
    if (Rows->RecordCount() > 1) throw Exception(QStringLiteral("Column with emul data must be unique"));
    Rows->First();
    Res.EmulStatusColName = Rows->FieldByName(QStringLiteral("StatusColumn"))->AsString();
    Res.EmulDataColName = Rows->FieldByName(QStringLiteral("ValueColumn"))->AsString();
    return Res;
}

void TDevDataToDB::SetReadDestination(TReadDestination Value)
{
    fReadDestination = Value;
    if (Value == rdNewDB) {
        fNewDBConnection->Close();
        fNewDBConnection->Open();
        CreateNewDBStructure();
    } else {
        fNewDBConnection->Close();
    }
}

void TDevDataToDB::CreateNewDBStructure()
{
    if (!fNewDBConnection->Connected()) throw Exception(uDevToEmulData_impl::NewDBNotActive);
    fNewDBConnection->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS AddressMap"));
    fNewDBConnection->ExecSQL(QStringLiteral("CREATE TABLE AddressMap (\n"
                                             "Name      STRING (50)  PRIMARY KEY,\n"
                                             "EmulData  BLOB\n"
                                             ")"));
}

TFDConnection& TDevDataToDB::RequireModel() const
{
    if (!DBConnection()) throw Exception(uDevToEmulData_impl::NoDBConnection);
    return *DBConnection();
}

void TDevDataToDB::GetRegNameList()
{
    if (fRegNameListSourse == lsCustom) {
        if (OnCustomRegNameList) OnCustomRegNameList(RegNameList());
        return;
    }
    TFDConnection& model = RequireModel();
    RegNameList()->Clear();
    std::unique_ptr<TDataSet> rows;
    model.ExecSQL(QStringLiteral("SELECT Name FROM AddressMap"), rows);
    if (!rows) return;
    for (rows->First(); !rows->Eof(); rows->Next())
        RegNameList()->Add(rows->Fields(0)->AsString());
}

void TDevDataToDB::StoreReg(TMBReg* Reg)
{
    if (!Reg) return;
    // The raw bytes: emulated clients hand them back exactly as stored.
    const QByteArray data = Reg->DataAr();
    if (fReadDestination == rdNewDB) {
        if (!fNewDBConnection->Connected()) throw Exception(uDevToEmulData_impl::NewDBNotActive);
        fNewDBConnection->ExecSQL(
            QStringLiteral("INSERT OR REPLACE INTO AddressMap (Name, EmulData) VALUES (?, ?)"),
            {Reg->Name(), data});
    } else {
        TFDConnection& model = RequireModel();
        if (fEmulCol.isEmpty()) {
            const QString col = GetEmulColName(&model).EmulDataColName;
            // The column name comes from the database: it must be a column of RegData.
            const QVariant known = model.ExecSQLScalar(
                QStringLiteral("SELECT name FROM pragma_table_info('RegData') WHERE name = ? COLLATE NOCASE"),
                {col});
            if (col.isEmpty() || known.isNull())
                throw Exception(QStringLiteral("Unknown column '%1' in table 'RegData'").arg(col));
            fEmulCol = known.toString();
        }
        QString quoted = fEmulCol;
        quoted.replace(u'"', QStringLiteral("\"\""));
        model.ExecSQL(QStringLiteral("UPDATE RegData SET \"%1\" = ? WHERE RegName = ?").arg(quoted),
                      {data, Reg->Name()});
    }
    if (OnRegResive) OnRegResive(this);
}

void TDevDataToDB::ReadDone()
{
    fEmulCol.clear();
    if (fReadDestination == rdNewDB) {
        TFDConnection file;
        file.SetDriverName(QStringLiteral("SQLite"));
        file.Params().SetValue(QStringLiteral("Database"), fNewDBFileName);
        file.Open();
        fNewDBConnection->BackupTo(file);
        file.Close();
        fNewDBConnection->ExecSQL(QStringLiteral("DELETE FROM AddressMap"));
    }
    if (OnDone) OnDone(this);
}
