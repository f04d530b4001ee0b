/*
 * Reads and writes emulated Modbus register bytes in a register database, and helps with
 * identification bytes, error texts, closing windows, chart images and a diagnostic log. A
 * database write first checks the connection and the table and column names, then makes the
 * database writable, and updates a register only when its name matches exactly one row. Names
 * enter the SQL text quoted and after those checks, while values are bound. Reads can also come
 * from a set fetched ahead, which stops counting once the connection's change or opening counter
 * moves. Nested calls find the running write batch through a file-level pointer, and the log
 * functions share one state behind a mutex.
 */
#include "uKVLibRoutines.h"

#include <utility>

#include <optional>

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "Format.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TImageUtils.h"
#include "uDBGridPrintDialog.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "SQLite.h"
#include "TSavepoint.h"
#include "uKVBlobs.h"
#include "uKVDevInfo.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"

#include <QTableView>
#include <sqlite3.h>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The schema SQLite has loaded answers for a table (Column null) or a column of it without a statement:
// these checks run for every emulated read and write. A view, or a name it does not know, is left to the
// query of the schema.
bool KnownToTheLoadedSchema(TFDConnection* Con, const QString& Table, const QString* Column)
{
    // The UTF-8 copies are named locals because SQLite gets raw pointers into them, which must
    // stay valid during the call.
    const QByteArray table = Table.toUtf8();
    const QByteArray column = Column ? Column->toUtf8() : QByteArray();
    // With a null column SQLite answers whether the table itself exists. The null database name
    // makes it look through all attached databases.
    return sqlite3_table_column_metadata(Con->Database().Handle(), nullptr, table.constData(),
                                         Column ? column.constData() : nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
}

// The table as the schema names it; raises for a name the database does not have.
void CheckTable(TFDConnection* Con, const QString& Table)
{
    // An empty name skips the quick answer, finds nothing in the query below and ends in the
    // exception.
    if (!Table.isEmpty() && KnownToTheLoadedSchema(Con, Table, nullptr)) return;
    const QVariant Found = Con->ExecSQLScalar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                       "COLLATE NOCASE"),
        {Table});
    if (Found.isNull() || Table.isEmpty()) throw Exception(QStringLiteral("Unknown table '%1'").arg(Table));
}

bool HasColumn(TFDConnection* Con, const QString& Table, const QString& Column)
{
    if (Column.isEmpty()) return false;
    if (!Table.isEmpty() && KnownToTheLoadedSchema(Con, Table, &Column)) return true;
    return !Con->ExecSQLScalar(
                   QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                   {Table, Column})
                .isNull();
}

// Must run before a caller's column name is put into SQL text, because a column name cannot be
// bound as a parameter.
void CheckColumn(TFDConnection* Con, const QString& Table, const QString& Column)
{
    if (!HasColumn(Con, Table, Column))
        throw Exception(QStringLiteral("Unknown column '%1' in table '%2'").arg(Column, Table));
}

// Returns the connection it was given, so a caller checks and takes it in one step. Null and
// closed connections raise the same error.
TFDConnection* RequireConnection(TFDConnection* Con)
{
    if (!Con || !Con->Connected()) throw Exception(QStringLiteral("No connection to the register database"));
    return Con;
}

// The writers call this after their name checks, so a wrong name raises before the database is
// made writable, and before they open their own savepoint. A database without a file needs no
// writable copy and returns at once.
void MakeWritable(TFDConnection* Con)
{
    const QString Path = Con->Database().Path();
    if (Path.isEmpty() || Path == QStringLiteral(":memory:")) return;
    // Never fall back to writing into the installed file.
    if (!TKVPaths::MakeWritable(Con))
        throw Exception(QStringLiteral("Cannot copy the register database to the data folder: ") + Path,
                        ExceptionKind::File);
}

// DataToDB by name on a connection already checked and writable.
void StoreByName(TFDConnection* Con, const QString& Table, const QString& NameCol, const QString& DataCol,
                 const QString& RegName, const TBytes& Data)
{
    const QString T = QuoteIdentifier(Table);
    const QString N = QuoteIdentifier(NameCol);
    // The count comes first because an UPDATE that matches no row succeeds silently, and one that
    // matches two would overwrite both. A count of 0 or 2 therefore raises with nothing changed.
    const QVariant Count =
        Con->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(T, N), {RegName});
    if (Count.toInt() != 1)
        throw Exception(QStringLiteral("RegName = ") + RegName +
                        QStringLiteral(" no in DB or it not unique"));
    // The explicit QByteArray gives the variant the type that the quick read in GetEmulData looks
    // for.
    Con->ExecSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(T, QuoteIdentifier(DataCol), N),
                 {QVariant(QByteArray(Data)), RegName});
}

// When several map rows share an address, one of them is taken in no defined order. A missing row
// and a NULL name both raise. The qint64 cast keeps addresses above 2^31 positive.
QString NameAtAddress(TFDConnection* Con, std::uint32_t RegAdres)
{
    const QVariant Name = Con->ExecSQLScalar(
        QStringLiteral("SELECT Name FROM AddressMap WHERE Address = ? LIMIT 1"), {qint64(RegAdres)});
    if (Name.isNull())
        throw Exception(QStringLiteral("Reg with adress ") + QString::number(RegAdres) +
                        QStringLiteral("not in DB"));
    return Name.toString();
}

// Where a register of the map lies and how much it holds; Address -1 for a name the map lacks.
struct TMapSpan
{
    qint64 Address = -1;
    int Units = 0; // addresses it takes
    int Bytes = 0;
};

// Units comes from Count and Bytes from Size times Count: Size 2 and Count 2 give 2 addresses and
// 4 bytes. An empty, unknown or repeated name returns the default span, whose Address of -1 can
// never equal a real unsigned address.
TMapSpan MapSpanOf(TFDConnection* Con, const QString& Name)
{
    TMapSpan Span;
    if (Name.isEmpty()) return Span;
    std::unique_ptr<TDataSet> Row;
    Con->ExecSQL(QStringLiteral("SELECT Address, Size, Count FROM AddressMap WHERE Name = ?"), {Name}, Row);
    if (!Row || Row->RecordCount() != 1) return Span;
    Row->First();
    // The field numbers follow the SELECT list: 0 is Address, 1 is Size, 2 is Count. Changing the
    // list means changing these too.
    Span.Address = Row->Fields(0)->AsLargeInt();
    Span.Units = Row->Fields(2)->AsInteger();
    Span.Bytes = Row->Fields(1)->AsInteger() * Span.Units;
    return Span;
}

// The table is checked first, so a wrong table name is reported as such and not as a missing
// column.
void CheckStoreTarget(TFDConnection* Con, const QString& Table, const QString& NameCol,
                      const QString& DataCol)
{
    CheckTable(Con, Table);
    CheckColumn(Con, Table, NameCol);
    CheckColumn(Con, Table, DataCol);
}

const QString RegDataTable = QStringLiteral("RegData");
const QString RegNameField = QStringLiteral("RegName");

QString Hex(std::uint32_t Value, int Digits)
{
    return IntToHex(qint64(Value), Digits);
}

// --- the diagnostic log ---
struct TLogState
{
    // Held during access to the other fields, and also while a line is written to the file.
    QMutex Lock;
    QString FileName;
    bool AddIndex = false;
    bool AddTime = false;
    bool Disabled = false;
    // The number of the next line, starting at 1 for each SetLogFile call.
    int Counter = 1;
};

// The first call creates the state, and C++ guarantees that simultaneous first calls create it
// only once.
TLogState& LogState()
{
    // Outlives static destruction: a late log line from another static's destructor must not crash.
    static TLogState* State = new TLogState;
    return *State;
}

// Opening for append creates a missing file, and closing after each line hands the text over to
// the system at once. Without the Text flag the callers' line ends are written as given. If the
// file cannot be opened, the line is dropped without an error.
void AppendLine(const QString& FileName, const QString& Line)
{
    QFile F(FileName);
    if (F.open(QIODevice::WriteOnly | QIODevice::Append)) F.write(Line.toUtf8());
}

} // namespace

TKVLibRoutines::TKVLibRoutines(QObject* Parent) : QObject(Parent) {}

TKVLibRoutines::~TKVLibRoutines() = default;

// --- emulation data ---

TEmulColName TKVLibRoutines::GetEmulColName(TFDConnection* DBConection)
{
    return TDevDataToDB::GetEmulColName(DBConection);
}

// A named register is looked up by name, an unnamed one by its address in AddressMap. A null
// register gives empty data without needing a connection, while a missing connection, column or
// row raises, and so does a repeated row.
void TKVLibRoutines::GetEmulData(TMBReg* Reg, TBytes& Data, const QString& EmulDataColName,
                                 TFDConnection* DBConection)
{
    // Cleared before the first check, so data from an earlier read cannot remain when this one
    // raises.
    Data.clear();
    if (!Reg) return;
    TFDConnection* Con = RequireConnection(DBConection);
    CheckColumn(Con, RegDataTable, EmulDataColName);
    const QString Col = QuoteIdentifier(EmulDataColName);

    std::unique_ptr<TDataSet> Rows;
    if (!Reg->Name().isEmpty()) {
        const QString Sql = QStringLiteral("SELECT RegName, %1 FROM RegData WHERE RegName = ?").arg(Col);
        {
            // Every emulated read comes here: the usual answer, one row with bytes, is read by a statement
            // kept for the next read. Anything else (no row, two, a value of another type) goes the way
            // below, which gives its errors and conversions.
            TSQLiteStatementLease St(Con->Database(), Sql);
            St->Bind(1, Reg->Name());
            if (St->Step()) {
                const QVariant Value = St->Column(1);
                // The value is copied out before the second Step, because stepping ends access to
                // the current row. That second Step is the uniqueness test: it must find no
                // further row.
                if (Value.typeId() == QMetaType::QByteArray && !St->Step()) {
                    Data = Value.toByteArray();
                    return;
                }
            }
        }
        // The inner block has ended by now, so the leased statement is given back before the same
        // SQL runs again.
        Con->ExecSQL(Sql, {Reg->Name()}, Rows);
    } else if (Reg->Adress() > 2) {
        // The LEFT JOIN keeps a mapped address that has no RegData row: it gives one row with NULL
        // data, not the "not found" error. An address absent from the map gives no row and does
        // raise.
        Con->ExecSQL(QStringLiteral("SELECT AddressMap.Address, RegData.%1 FROM AddressMap LEFT JOIN RegData "
                                    "ON RegData.RegName = AddressMap.Name WHERE AddressMap.Address = ?")
                         .arg(Col),
                     {qint64(Reg->Adress())}, Rows);
    } else {
        // An unnamed register with address 0, 1 or 2 ends here with empty data and no error.
        return;
    }
    const int Count = Rows ? Rows->RecordCount() : 0;
    if (Count == 0)
        throw Exception(QStringLiteral("RegName '%1' is not found in table 'RegData'").arg(Reg->Name()));
    if (Count > 1)
        throw Exception(QStringLiteral("RegName '%1' is not unique in table 'RegData'").arg(Reg->Name()));
    Rows->First();
    // Both queries put the data column second, so index 1 serves either path.
    Data = Rows->Fields(1)->AsBytes();
}

// --- emulation data fetched ahead ---

void TEmulReadAhead::Clear()
{
    // The null fCon alone makes Stands answer false, so fColumn and fOpening may keep their old
    // values.
    fData.clear();
    fCon = nullptr;
    fChanges = -1;
}

// Tells whether the fetched bytes may still be used. A row changed through this connection raises
// its change count, so bytes fetched before a write are not served after it.
bool TEmulReadAhead::Stands(const QString& EmulDataColName, TFDConnection* DBConection) const
{
    // The order matters: DBConection is dereferenced only after it was found equal to a non-null
    // fCon.
    return fCon && fCon == DBConection && DBConection->Connected() && fColumn == EmulDataColName &&
           DBConection->Database().Openings() == fOpening && DBConection->Database().TotalChanges() == fChanges;
}

void TEmulReadAhead::Fetch(const std::vector<const TMBReg*>& Regs, const QString& EmulDataColName,
                           TFDConnection* DBConection)
{
    // The old set goes first, so an empty request or a closed connection leaves nothing behind
    // that Take could serve.
    Clear();
    if (Regs.empty() || !DBConection || !DBConection->Connected()) return;
    // Whatever goes wrong here is left for the single reads to report, one by one as before.
    try {
        Load(Regs, EmulDataColName, DBConection);
    } catch (const std::exception&) {
        Clear();
    }
}

void TEmulReadAhead::Load(const std::vector<const TMBReg*>& Regs, const QString& EmulDataColName,
                          TFDConnection* DBConection)
{
    QJsonArray names;
    // Each name may be asked once only. A name listed twice would join its row twice, and the loop
    // below would take it for a duplicate in the table and drop it.
    QSet<QString> asked;
    for (const TMBReg* Reg : Regs)
        if (Reg && !Reg->Name().isEmpty() && !asked.contains(Reg->Name())) {
            asked.insert(Reg->Name());
            names.append(Reg->Name());
        }
    // A single register gains nothing from the fetch.
    if (names.size() < 2) return;
    // Reached with two or more distinct names. An unknown column raises here, and Fetch turns that
    // into an empty set.
    CheckColumn(DBConection, RegDataTable, EmulDataColName);
    // The names go in as one bound value; the join compares them as "RegName = ?" does (the column's
    // own collation), and the asked name comes back with each row it matched.
    TSQLiteStatementLease St(DBConection->Database(),
                             QStringLiteral("SELECT Asked.value, RegData.%1 FROM json_each(?) AS Asked "
                                            "JOIN RegData ON RegData.RegName = Asked.value")
                                 .arg(QuoteIdentifier(EmulDataColName)));
    // The names U1 and U2 become the JSON array ["U1","U2"], which json_each turns back into one
    // row per name. The SQL text thus stays the same for a set of any size.
    St->Bind(1, QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
    // Names that must not be served from this set, either because they matched several rows or
    // because their value is not bytes.
    QSet<QString> twice;
    while (St->Step()) {
        const QString Name = St->Column(0).toString();
        const QVariant Value = St->Column(1);
        // With three rows for U1 the first stores its bytes, the second removes them and notes the
        // name, and the third is stopped by that note. Without the note the third row would be
        // stored as if it were unique.
        if (fData.contains(Name) || twice.contains(Name)) {
            fData.remove(Name);
            twice.insert(Name);
        } else if (Value.typeId() == QMetaType::QByteArray) {
            fData.insert(Name, Value.toByteArray());
        } else {
            twice.insert(Name); // not bytes: the single read gives its conversion
        }
    }
    // Set after the loop, so the set becomes usable only when complete. An exception earlier
    // leaves fCon null.
    fCon = DBConection;
    fColumn = EmulDataColName;
    fOpening = DBConection->Database().Openings();
    fChanges = DBConection->Database().TotalChanges();
}

// False leaves Data untouched and means that the register needs a single read through GetEmulData.
// That covers names without a row too, so a missing register still gets its proper error.
bool TEmulReadAhead::Take(const TMBReg* Reg, TBytes& Data, const QString& EmulDataColName,
                          TFDConnection* DBConection) const
{
    if (!Reg || Reg->Name().isEmpty() || !Stands(EmulDataColName, DBConection)) return false;
    const auto It = fData.constFind(Reg->Name());
    if (It == fData.constEnd()) return false;
    Data = *It;
    return true;
}

namespace {

// The transaction of the emulated writes running now (EmulWritesInOneTransaction), opened by the first
// store into its connection.
struct TEmulWriteBatch
{
    TFDConnection* Con = nullptr;
    // Empty until the first store, so a batch that stores nothing opens no transaction.
    std::optional<TSavepoint> Tx;
};
// Points to a local of the running EmulWritesInOneTransaction call, or is null outside of one.
TEmulWriteBatch* gEmulWriteBatch = nullptr;

// Only the first store on the batch's own connection opens the transaction. Later ones find Tx
// set, and stores into another connection stay outside the batch.
void JoinEmulWriteBatch(TFDConnection* Con)
{
    if (gEmulWriteBatch && gEmulWriteBatch->Con == Con && !gEmulWriteBatch->Tx) gEmulWriteBatch->Tx.emplace(Con);
}

} // namespace

// Runs Writes at once in the calling thread and collects the stores that SetEmulData makes
// meanwhile. Calls may nest: the inner batch takes over the pointer and gives it back at its end.
void TKVLibRoutines::EmulWritesInOneTransaction(TFDConnection* DBConection, const std::function<void()>& Writes)
{
    if (!Writes) return;
    TEmulWriteBatch batch{DBConection, {}};
    TEmulWriteBatch* outer = std::exchange(gEmulWriteBatch, &batch);
    // What was stored stays stored, as it would have been one write at a time.
    const auto end = [&] {
        // Restored before the commit, so that even a commit that raises leaves no pointer to the
        // local batch behind.
        gEmulWriteBatch = outer;
        if (batch.Tx && DBConection && DBConection->Connected()) batch.Tx->Commit();
    };
    try {
        Writes();
    } catch (...) {
        // An exception from Writes still commits the earlier stores and is then passed on to the
        // caller.
        end();
        throw;
    }
    end();
}

// Stores the bytes of a write request. Data is also output: after function 16 it holds the two
// bytes of the register count, while the other functions leave it unchanged. A null register or
// another function code returns without storing or raising.
void TKVLibRoutines::SetEmulData(TMBReg* Reg, TBytes& Data, const QString& EmulDataColName,
                                 TFDConnection* DBConection)
{
    if (!Reg) return;
    const std::uint8_t Func = Reg->MBFuncWrite();
    if (Func != 6 && Func != 16 && Func != 0x65 && Func != 0x66) return;
    // These two functions address one register by name, so the data must fill that register
    // exactly.
    if ((Func == 0x65 || Func == 0x66) && (Reg->CountInByte() != Data.size() || Reg->Name().isEmpty()))
        throw Exception(QStringLiteral("TKVLib.SetEmulData - Error while writing emulation data"));

    TFDConnection* Con = RequireConnection(DBConection);
    CheckStoreTarget(Con, RegDataTable, RegNameField, EmulDataColName);
    MakeWritable(Con);
    // Comes after the checks and MakeWritable, so a request they reject does not open the batch's
    // transaction.
    JoinEmulWriteBatch(Con);

    if (Func != 16) {
        StoreByName(Con, RegDataTable, RegNameField, EmulDataColName, Reg->Name(), Data);
        return;
    }
    // The written bytes go to the registers in address order, each taking as many bytes as the map
    // gives it (a 1-byte register its byte, a 4-byte one all four); a write that ends inside a register
    // stores nothing.
    TSavepoint Tx(Con);
    // Suppose register A at address 100 takes 2 addresses and 4 bytes, and B at 102 takes 1
    // address and 2 bytes. Six bytes written at 100 go in two passes: bytes 0 to 3 to A, then Pos
    // is 4 and Address 102, and bytes 4 to 5 to B.
    std::uint32_t Address = Reg->Adress();
    QString Name = Reg->Name();
    for (qsizetype Pos = 0; Pos < Data.size();) {
        TMapSpan Span = MapSpanOf(Con, Name);
        // The register's own name is trusted only if the map puts it at the written address.
        // Otherwise, and on each later pass where Name is empty, the name is looked up by address.
        if (Span.Address != qint64(Address)) {
            Name = NameAtAddress(Con, Address);
            Span = MapSpanOf(Con, Name);
        }
        // A span of zero bytes would leave Pos where it is and loop forever, and one of zero units
        // would store the next bytes at the same address. The last test catches a write that ends
        // inside a register.
        if (Span.Bytes <= 0 || Span.Units <= 0 || Pos + Span.Bytes > Data.size())
            throw Exception(QStringLiteral("TKVLib.SetEmulData - Error while writing emulation data"));
        StoreByName(Con, RegDataTable, RegNameField, EmulDataColName, Name, Data.mid(Pos, Span.Bytes));
        Pos += Span.Bytes;
        Address += std::uint32_t(Span.Units);
        Name.clear();
    }
    // Reached only when all registers are stored. An exception in the loop leaves the savepoint
    // uncommitted, so the request takes effect as a whole or not at all.
    Tx.Commit();
    // Rounds up to 16-bit words, high byte first: 6 bytes give 3 words and the reply 00 03, 600
    // bytes give 300 words and 01 2C. Empty data skips the loop and gives 00 00.
    const int Words = int((Data.size() + 1) / 2);
    Data = TBytes();
    Data.append(char(std::uint8_t(Words >> 8)));
    Data.append(char(std::uint8_t(Words & 0xFF)));
}

void TKVLibRoutines::DataToDB(const QString& TableName, const QString& RegNameCol, const QString& RegDataCol,
                              const QString& RegName, const TBytes& Data, TFDConnection* DBConection)
{
    TFDConnection* Con = RequireConnection(DBConection);
    CheckStoreTarget(Con, TableName, RegNameCol, RegDataCol);
    MakeWritable(Con);
    StoreByName(Con, TableName, RegNameCol, RegDataCol, RegName, Data);
}

// The address is turned into a name through AddressMap, whichever table is written, and the store
// then goes by that name.
void TKVLibRoutines::DataToDB(const QString& TableName, const QString& RegNameCol, const QString& RegDataCol,
                              std::uint32_t RegAdres, const TBytes& Data, TFDConnection* DBConection)
{
    TFDConnection* Con = RequireConnection(DBConection);
    CheckStoreTarget(Con, TableName, RegNameCol, RegDataCol);
    // Looked up before MakeWritable, so an unknown address raises without the database being made
    // writable.
    const QString Name = NameAtAddress(Con, RegAdres);
    MakeWritable(Con);
    StoreByName(Con, TableName, RegNameCol, RegDataCol, Name, Data);
}

// Stores the current bytes of a whole collection. A name that is missing or repeated in the table
// raises and leaves the savepoint uncommitted. A null or empty collection returns before a
// connection is required.
void TKVLibRoutines::WriteRegDataToDB(const TRegNameCollection* Regs, const QString& TableName,
                                      const QString& RegNameCol, const QString& RegDataCol,
                                      TFDConnection* DBConection)
{
    if (!Regs || Regs->Count() == 0) return;
    TFDConnection* Con = RequireConnection(DBConection);
    CheckStoreTarget(Con, TableName, RegNameCol, RegDataCol);
    MakeWritable(Con);
    // The statements below live in an inner block, so both are finished before the savepoint is
    // committed.
    TSavepoint Tx(Con);
    {
        // Both statements are prepared once for the whole set and re-bound per register.
        const QString T = QuoteIdentifier(TableName);
        const QString N = QuoteIdentifier(RegNameCol);
        TSQLiteStatement Count(Con->Database(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(T, N));
        TSQLiteStatement Update(Con->Database(), QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                                     .arg(T, QuoteIdentifier(RegDataCol), N));
        for (int i = 0; i < Regs->Count(); ++i) {
            const TMBReg* Reg = Regs->Items(i);
            Count.Bind(1, Reg->Name());
            const int Rows = Count.Step() ? Count.Column(0).toInt() : 0;
            // The count is read before Reset, which ends access to the row. SQLite refuses new
            // bindings on a statement that was stepped and not reset, so the next pass depends on
            // this.
            Count.Reset();
            if (Rows != 1)
                throw Exception(QStringLiteral("RegName = ") + Reg->Name() +
                                QStringLiteral(" no in DB or it not unique"));
            // Just the first CountInByte bytes are stored, since the array may be longer than the
            // register.
            Update.Bind(1, QVariant(QByteArray(Reg->DataAr().left(Reg->CountInByte()))));
            Update.Bind(2, Reg->Name());
            Update.Step();
            Update.Reset();
        }
    }
    Tx.Commit();
}

// Answers 0 where the connection, table or a column is missing, so a caller can probe for optional
// data without catching exceptions.
int TKVLibRoutines::ReadBlobDataToMemStreamEx(TFDConnection* FDCon, const QString& KeyTable,
                                              const QString& KeyFields, const QString& KeyValues,
                                              const QString& FieldName, QIODevice* Dest)
{
    if (!FDCon || !FDCon->Connected()) return 0;
    try {
        CheckTable(FDCon, KeyTable);
    } catch (const Exception&) {
        return 0;
    }
    if (!HasColumn(FDCon, KeyTable, FieldName)) return 0;
    // Only the key fields the table has may reach the statement; any other name finds no row.
    const QStringList Keys = KeyFields.split(QLatin1Char(';'));
    QStringList Columns{QuoteIdentifier(FieldName)};
    for (const QString& Key : Keys) {
        if (!HasColumn(FDCon, KeyTable, Key)) return 0;
        Columns << QuoteIdentifier(Key);
    }
    std::unique_ptr<TDataSet> Rows;
    // The statement has no WHERE and fetches the key and data columns of all rows.
    // ReadDataToStream gets the key fields and values to find the row.
    FDCon->ExecSQL(QStringLiteral("SELECT %1 FROM %2")
                       .arg(Columns.join(QStringLiteral(", ")), QuoteIdentifier(KeyTable)),
                   {}, Rows);
    if (!Rows) return 0;
    return KVGlobal::ReadDataToStream(Rows->FieldByName(FieldName), Dest, KeyFields, KeyValues,
                                      Dest == nullptr);
}

int TKVLibRoutines::ReadBlobDataToMemStream(const QString& KeyTable, const QString& KeyFields,
                                            const QString& KeyValues, const QString& FieldName,
                                            QIODevice* Dest) const
{
    // While the connection set by SetProgDBCon is null or closed, this gives 0.
    return ReadBlobDataToMemStreamEx(fProgDBCon, KeyTable, KeyFields, KeyValues, FieldName, Dest);
}

void TKVLibRoutines::SetProgDBCon(TFDConnection* Con)
{
    fProgDBCon = Con;
}

// --- identification registers ---

namespace {
// The start value of the decoders that require a fixed length. They return it as it is when the
// length is wrong, so such data raises no error.
TRegValue ClearedValue()
{
    TRegValue V;
    V.Clear();
    return V;
}

// The bytes 01 02 03 04 give 0x01020304. More than four bytes keep just the last four, and empty
// data gives 0.
std::uint32_t BigEndian(const TBytes& Data)
{
    std::uint32_t V = 0;
    // Without the cast a char of 0x80 or more may be negative, and the OR would then set all the
    // higher bits.
    for (const char B : Data)
        V = (V << 8) | std::uint8_t(B);
    return V;
}

// Gives 0 to 255, where a plain char could give -16 for 0xF0. The index is not checked, so callers
// test the size first.
int Byte(const TBytes& Data, int Index)
{
    return std::uint8_t(Data.at(Index));
}
} // namespace

TRegValue TKVLibRoutines::DevSerial610(const TBytes& Data)
{
    TRegValue V = ClearedValue();
    if (Data.size() != 4) return V;
    // The first byte is left out of the number: 05 01 02 03 gives 65536 + 512 + 3 = 66051.
    V.Int = Byte(Data, 1) * 65536 + Byte(Data, 2) * 256 + Byte(Data, 3);
    V.Srt = QString::number(V.Int);
    return V;
}

TRegValue TKVLibRoutines::DevSerial(const TBytes& Data)
{
    TRegValue V = ClearedValue();
    if (Data.size() != 4) return V;
    // The first two bytes form one number and the others stand alone: 01 02 03 04 reads "258 3/4".
    V.Srt = QStringLiteral("%1 %2/%3")
                .arg(Byte(Data, 0) * 256 + Byte(Data, 1))
                .arg(Byte(Data, 2))
                .arg(Byte(Data, 3));
    V.Int = std::int32_t(BigEndian(Data)); // wraps past 2^31 as the 32-bit value does
    return V;
}

// Each byte is appended in decimal without padding, so 01 0C and 0B 02 both read "112". Int tells
// them apart, with 268 and 2818, but it is filled for up to four bytes only.
TRegValue TKVLibRoutines::DevCode(const TBytes& Data)
{
    TRegValue V;
    for (int i = 0; i < Data.size(); ++i)
        V.Srt += QString::number(Byte(Data, i));
    if (Data.size() <= 4) V.Int = std::int32_t(BigEndian(Data));
    return V;
}

TRegValue TKVLibRoutines::KV24_DevPOVer(const TBytes& Data)
{
    TRegValue V = ClearedValue();
    // The bytes 2 and 10 read "2.10". Int is not filled, so the version exists as text only.
    if (Data.size() == 2) V.Srt = QStringLiteral("%1.%2").arg(Byte(Data, 0)).arg(Byte(Data, 1));
    return V;
}

// The bytes are year since 2000, month, day, hour, minute and second, then optional milliseconds.
// Other lengths give 0. The values go to EncodeDateTime without a range check here.
TDateTime TKVLibRoutines::ByteArToDateTime(const TBytes& Data)
{
    int MSec = 0;
    switch (Data.size()) {
    case 6:
        break;
    case 7:
        // A single extra byte counts tens of milliseconds, so 25 means 250 ms. Two extra bytes are
        // milliseconds, high byte first, so 01 F4 means 500 ms.
        MSec = Byte(Data, 6) * 10;
        break;
    case 8:
        MSec = Byte(Data, 6) * 256 + Byte(Data, 7);
        break;
    default:
        return 0;
    }
    return EncodeDateTime(Byte(Data, 0) + 2000, Byte(Data, 1), Byte(Data, 2), Byte(Data, 3), Byte(Data, 4),
                          Byte(Data, 5), MSec);
}

// --- Modbus error reports ---

QString TKVLibRoutines::ExeptionAnswerText(std::uint8_t Command, std::uint32_t StartAdres)
{
    const QString Main = QStringLiteral("MainProg");
    if (Command == 0x67) return LangStrFunc(Main, QStringLiteral("ReplyErrorShortMsg"));
    const QString Text = LangStrFunc(Main, QStringLiteral("ReplyErrorCmdAddrMsg"));
    // A missing translation gives an empty text, which is returned as it is, since there is
    // nothing to format.
    if (Text.isEmpty()) return Text;
    try {
        // The digits are minimum widths: command 3 and address 0x1F are passed as "03" and "001F",
        // and a larger address simply grows longer.
        return Format(Text, {Hex(Command, 2), Hex(StartAdres, 4)});
    } catch (const Exception&) {
        // A translated text with other markers still tells the engineer something.
        return Text;
    }
}

// Built from fixed text, so unlike ExeptionAnswerText it does not follow the program's language.
QString TKVLibRoutines::NoneAnswerText(std::uint8_t Command, std::uint32_t StartAdres)
{
    return QStringLiteral("Ответ отсутствует. Команда: $") + Hex(Command, 2) +
           QStringLiteral(" Адрес регистра: $") + Hex(StartAdres, 4);
}

// Replies without a case of their own give an empty text, which OnMBError takes as a sign to show
// no message.
QString TKVLibRoutines::MBErrorText(TServerReply ServerReply)
{
    switch (ServerReply) {
    case srNone:
        return QStringLiteral("Ответ отсутствует");
    case srInvalidFrame:
        return QStringLiteral("Ошибка ответа");
    case srUnexpectedReply:
        return QStringLiteral("Неожиданный ответ");
    case srUnmatchedReply:
    case srExceptionReply:
        return QStringLiteral("Ошибочный ответ");
    default:
        return QString();
    }
}

void TKVLibRoutines::OnMBClientExeptionAnswer(TMBClient*, TServerReply, std::uint8_t Command,
                                              std::uint32_t StartAdres)
{
    TfrmMBError::ShowErrorForm(ExeptionAnswerText(Command, StartAdres));
}

void TKVLibRoutines::OnMBClientNoneAnswer(TMBClient*, TServerReply, std::uint8_t Command,
                                          std::uint32_t StartAdres)
{
    TfrmMBError::ShowErrorForm(NoneAnswerText(Command, StartAdres));
}

void TKVLibRoutines::OnMBError(TServerReply ServerReply)
{
    const QString Text = MBErrorText(ServerReply);
    if (!Text.isEmpty()) MessageBox(Text, ApplicationTitle(), MB_OK);
}

// --- windows and deferred work ---

QString TKVLibRoutines::KVMainFormCaption(const QString& MaskFormCaption, const QString& DevName, int Adres,
                                          const QString& Spec, const QString& Fider,
                                          const QString& Substation)
{
    QString S = MaskFormCaption;
    // The markers are replaced one after another in the same string, so a value that itself
    // contains a later marker is expanded too. A device name with "@Spec" in it would get the Spec
    // text there.
    S.replace(QStringLiteral("@DevName"), DevName, Qt::CaseInsensitive);
    S.replace(QStringLiteral("@Adres"), QString::number(Adres), Qt::CaseInsensitive);
    S.replace(QStringLiteral("@Spec"), Spec, Qt::CaseInsensitive);
    S.replace(QStringLiteral("@Fider"), Fider, Qt::CaseInsensitive);
    S.replace(QStringLiteral("@Substation"), Substation, Qt::CaseInsensitive);
    return S;
}

QMdiArea* TKVLibRoutines::MDIArea() const
{
    return fMDIArea;
}

void TKVLibRoutines::SetMDIArea(QMdiArea* Area)
{
    fMDIArea = Area;
}

int TKVLibRoutines::IndexOfMDIChild(const QWidget* Form) const
{
    if (!Form || !fMDIArea) return -1;
    const QList<QMdiSubWindow*> Windows = fMDIArea->subWindowList();
    // Form may be the MDI frame or the widget inside it, and both give the same index. The index
    // follows the default order of subWindowList.
    for (int i = 0; i < Windows.size(); ++i)
        if (Windows[i] == Form || Windows[i]->widget() == Form) return i;
    return -1;
}

bool TKVLibRoutines::TestKeyboardState(bool UseCtrlKey, bool UseShiftKey, bool UseAltKey)
{
    // Without this line a call that asks for no key would answer true, since each test below
    // passes for a key that is not asked for.
    if (!UseCtrlKey && !UseShiftKey && !UseAltKey) return false;
    // Asks for the keys held down right now, not those of the last event Qt handled. Extra keys do
    // no harm: asking for Ctrl alone is true with Ctrl and Shift down.
    const Qt::KeyboardModifiers Down = QGuiApplication::queryKeyboardModifiers();
    return (!UseCtrlKey || Down.testFlag(Qt::ControlModifier)) &&
           (!UseShiftKey || Down.testFlag(Qt::ShiftModifier)) &&
           (!UseAltKey || Down.testFlag(Qt::AltModifier));
}

// Returns at once and runs Proc later in the main thread's event loop, whichever thread calls it.
// A Context destroyed before then cancels the run.
void TKVLibRoutines::ExecuteProcInThread(TKVProcedure Proc, int Delay, QObject* Context)
{
    QCoreApplication* App = QCoreApplication::instance();
    if (!Proc || !App) return;
    // Windows and their saves belong to the main thread; the delay is a timer there, never a sleep.
    QPointer<QObject> Guard(Context);
    // Guard is null both when no context was given and when the context has died. This flag keeps
    // the two apart, so that work without a context still runs.
    const bool HasContext = Context != nullptr;
    auto Run = [Proc = std::move(Proc), Guard, HasContext] {
        if (HasContext && !Guard) return;
        Guarded(Proc);
    };
    // Meant for one call, since it moves Run into the timer. A negative delay counts as 0.
    auto Arm = [Run = std::move(Run), Delay, App]() mutable {
        QTimer::singleShot(std::max(Delay, 0), App, std::move(Run));
    };
    // From another thread the timer is set up by a queued call, so the delay starts when the main
    // loop handles it and not at the moment of the request.
    if (QThread::currentThread() == App->thread())
        Arm();
    else
        QMetaObject::invokeMethod(App, std::move(Arm), Qt::QueuedConnection);
}

void TKVLibRoutines::ApplyAndSaveChanges(QObject* Child, bool IsMainCall)
{
    ICloseQuery* Intf = qobject_cast<ICloseQuery*>(Child);
    if (!Intf) return;
    // The order is fixed: the object prepares for closing, then prepares its changes, and only
    // then saves them. Objects without ICloseQuery are left alone.
    Intf->PrepareClose(IsMainCall);
    Intf->PrepareSaveChanges(true);
    Intf->ApplyAndSaveChanges();
}

// Returns -1 when Child does not support the close query, 1 for the states 0 and 2, and 0 for the
// others. State 2 also schedules a save, unless the object reports its operation as disabled.
int TKVLibRoutines::DisableClose(QObject* Child, bool IsMainCall)
{
    ICloseQuery* Intf = qobject_cast<ICloseQuery*>(Child);
    if (!Intf) return -1;
    switch (Intf->GetCloseState()) {
    case 2:
        if (!Intf->IsOperationDisabled()) {
            // The save runs 10 ms later, after this call has returned, and the object may be gone
            // by then. The weak pointer lets the lambda notice that.
            QPointer<QObject> Target(Child);
            ExecuteProcInThread(
                [Target, IsMainCall] {
                    if (Target) ApplyAndSaveChanges(Target, IsMainCall);
                },
                10, Child);
        }
        return 1;
    case 0:
        return 1;
    default:
        return 0;
    }
}

void TKVLibRoutines::SaveGrid(QWidget*) {}

void TKVLibRoutines::PrintGrid(QWidget* Grid)
{
    // The dialog gets the grid's window as parent, or none for a null grid. A widget that is not a
    // QTableView reaches SetDBGrid as null.
    TfrmDBGridPrintDialog dialog(Grid ? Grid->window() : nullptr);
    dialog.SetDBGrid(qobject_cast<QTableView*>(Grid));
    TfrmDBGridPrintDialog::Execute(dialog);
}

namespace {

// FileName with its extension (from the last "." of the name part) replaced by Ext, or Ext appended.
QString ChangeFileExt(const QString& FileName, const QString& Ext)
{
    const qsizetype slash = std::max(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u'\\'));
    const qsizetype dot = FileName.lastIndexOf(u'.');
    // A dot counts only after the last slash: "plot.png" becomes "plot.jpg", while "a.b/plot"
    // becomes "a.b/plot.jpg". With neither dot nor slash both positions are -1 and Ext is
    // appended.
    return (dot > slash ? FileName.left(dot) : FileName) + Ext;
}

// The widget as it shows, drawn on white (a chart's transparent parts come out white in a JPEG too).
TGraphic WidgetOnWhite(QWidget* Widget)
{
    TGraphic picture;
    picture.Kind = gkBitmap;
    picture.Image = QImage(Widget->size(), QImage::Format_ARGB32);
    picture.Image.fill(Qt::white);
    // A widget without area gives a null image, on which a painter cannot start, so the picture is
    // returned without drawing.
    if (!Widget->size().isEmpty()) {
        QPainter painter(&picture.Image);
        painter.drawPixmap(0, 0, Widget->grab());
    }
    return picture;
}

} // namespace

// Returns the chosen file name, or an empty string when the user cancels. A Chart that is no
// widget and a failed save both raise.
QString TKVLibRoutines::SaveChartImageToFile(QObject* Chart, const QString& FileName,
                                             const std::function<void(TSaveDialog*)>& UpdateProc)
{
    auto* widget = qobject_cast<QWidget*>(Chart);
    if (!widget) throw Exception(QStringLiteral("Chart is not inherited from class: TCustomTeePanel"));
    TSaveDialog dialog(Application()->MainWindow());
    dialog.SetFilter(QStringLiteral("JPEG Image File (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|"
                                    "Bitmaps (*.bmp)|*.bmp"));
    dialog.SetDefaultExt(QStringLiteral("jpg"));
    dialog.SetFileName(ChangeFileExt(FileName, QStringLiteral(".jpg")));
    // Called after the defaults are set and before the dialog opens, so the caller can replace the
    // filter, extension or name.
    if (UpdateProc) UpdateProc(&dialog);
    if (!dialog.Execute()) return {};
    const QString chosen = dialog.FileName();
    // The widget is drawn after the dialog has closed, so the image shows its state at that
    // moment.
    const TGraphic picture = WidgetOnWhite(widget);
    bool saved = false;
    // A false result and an Exception from the writer end in the same error, which names the file.
    try {
        saved = TImageUtils::SaveImageToFile(&picture, chosen);
    } catch (const Exception&) {
        saved = false;
    }
    if (!saved) throw Exception(QStringLiteral("Failed to save image to file: ") + chosen);
    return chosen;
}

// --- diagnostic log ---

void SetLogFile(const QString& FileName, bool AddIndex, bool AddTime)
{
    TLogState& S = LogState();
    QMutexLocker Lock(&S.Lock);
    // The name is taken relative to the data folder. If SafeRelativePath gives an empty result,
    // the file name stays empty and the log is off.
    const QString Relative = TKVPaths::SafeRelativePath(FileName);
    S.FileName = Relative.isEmpty() ? QString() : TKVPaths::DataDir() + Relative;
    // The writers append, so the old file must go for the new log to start empty. Calling this
    // again with the same name discards what was logged.
    if (!S.FileName.isEmpty()) QFile::remove(S.FileName);
    S.Counter = 1;
    S.AddIndex = AddIndex;
    S.AddTime = AddTime;
}

QString LogFileName()
{
    TLogState& S = LogState();
    QMutexLocker Lock(&S.Lock);
    return S.FileName;
}

void SetLogDisabled(bool Value)
{
    TLogState& S = LogState();
    QMutexLocker Lock(&S.Lock);
    // File name and counter are kept, so after enabling again the numbering goes on where it
    // stopped.
    S.Disabled = Value;
}

void WriteLogMessage(const QString& Msg)
{
    TLogState& S = LogState();
    // Held until the line is written, so lines from several threads do not mix and their numbers
    // rise in file order.
    QMutexLocker Lock(&S.Lock);
    if (S.Disabled || S.FileName.isEmpty()) return;
    QString Line;
    // The number is padded to four digits: with both options on, the seventh line reads like
    // "0007. 12:30:05 : text". From 10000 on it takes five.
    if (S.AddIndex) Line += QStringLiteral("%1. ").arg(S.Counter, 4, 10, QLatin1Char('0'));
    if (S.AddTime) Line += QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" : ");
    AppendLine(S.FileName, Line + Msg + QStringLiteral("\r\n"));
    ++S.Counter;
}

// Writes the text without number or time and leaves the counter alone, so extra lines between
// numbered ones cause no gap.
void WriteLogMessageOnly(const QString& Msg)
{
    TLogState& S = LogState();
    QMutexLocker Lock(&S.Lock);
    if (S.Disabled || S.FileName.isEmpty()) return;
    AppendLine(S.FileName, Msg + QStringLiteral("\r\n"));
}
