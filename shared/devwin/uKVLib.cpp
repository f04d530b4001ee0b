#include "uKVLib.h"

#include "uKVStorageRows.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610Command.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "QueryList.h"
#include "SerialPortList.h"
#include "SysUtils.h"
#include "TDBUtils.h"
#include "TDialogUtils.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TField.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TMBTypeInfo.h"
#include "uBasicLib.h"
#include "uKVComEvent.h"
#include "uKVDevInfo.h"
#include "uKVPaths.h"
#include "uLangIdent.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <climits>
#include <cstdio>
#include <sqlite3.h>
#include <sys/stat.h>

TKVLib* KVLib = nullptr;
std::array<QString, 2> StatusList;

namespace {

const QString cMainProg = QStringLiteral("MainProg");
const QString cProgSet = QStringLiteral("ProgSet.db");
const QString cVersionKey = QStringLiteral("MainProg\\ProgSetVersion");
const QString cConnection = QStringLiteral("Connection");

// Written back at most this long after the first change of a burst.
constexpr int cWriteBackDelayMs = 300;

std::function<void()> gTerminateHandler;

void RequestTerminate()
{
    if (gTerminateHandler) {
        gTerminateHandler();
        return;
    }
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
}

int CommitHook(void* Data)
{
    QMetaObject::invokeMethod(static_cast<QObject*>(Data), "scheduleWriteBack", Qt::DirectConnection);
    return 0;
}

void InitDBCon(TFDConnection* Con, const QString& Path)
{
    Con->Close();
    Con->SetDriverName(QStringLiteral("SQLite"));
    TStringList& p = Con->Params();
    p.Clear();
    p.Add(QStringLiteral("Database=") + Path);
    p.Add(QStringLiteral("DriverID=SQLite"));
    p.Add(QStringLiteral("LockingMode=Normal"));
    p.Add(QStringLiteral("OpenMode=ReadWrite"));
    p.Add(QStringLiteral("BusyTimeout=5000"));
    Con->Open();
}

int StorageVersion(TSQLiteConnection& Db, const QString& Schema)
{
    TSQLiteStatement st(Db, QStringLiteral("SELECT Value FROM %1.Storage WHERE Section = ? AND Key = ?")
                                .arg(QuoteIdentifier(Schema)));
    st.Bind(1, cMainProg);
    st.Bind(2, QStringLiteral("ProgSetVersion"));
    return st.Step() ? StrToIntDef(st.Column(0).toString().trimmed(), 0) : 0;
}

QStringList TableNames(TSQLiteConnection& Db, const QString& Schema)
{
    TSQLiteStatement st(Db, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND "
                                           "name NOT LIKE 'sqlite_%'")
                                .arg(QuoteIdentifier(Schema)));
    QStringList names;
    while (st.Step())
        names.append(st.Column(0).toString());
    return names;
}

QStringList ColumnNames(TSQLiteConnection& Db, const QString& Schema, const QString& Table, bool KeyOnly)
{
    TSQLiteStatement st(Db, QStringLiteral("SELECT name FROM pragma_table_info(?, ?)%1")
                                .arg(KeyOnly ? QStringLiteral(" WHERE pk > 0") : QString()));
    st.Bind(1, Table);
    st.Bind(2, Schema);
    QStringList names;
    while (st.Step())
        names.append(st.Column(0).toString());
    return names;
}

// The shipped file the working copy was last made from: what the user changed since is what differs
// from it.
QString ShippedBasePath()
{
    return TKVPaths::DataDir() + QStringLiteral("ProgSet.base.db");
}

void KeepShippedBase(const QString& ShippedPath)
{
    const QString base = ShippedBasePath();
    QDir().mkpath(TKVPaths::DataDir());
    QFile::remove(base);
    QFile::copy(ShippedPath, base);
    QFile::setPermissions(base, QFile::permissions(base) | QFileDevice::WriteOwner);
}

void AttachAs(TSQLiteConnection& Db, const QString& Path, const QString& Schema)
{
    TSQLiteStatement attach(Db, QStringLiteral("ATTACH DATABASE ? AS %1").arg(Schema));
    attach.Bind(1, Path);
    attach.Step();
}

// Three-way merge of one table keyed by a single column, after main.Table was refilled from the
// shipped file: temp.Mine holds the working copy's rows, base.Table those of the file they came from.
// A value the user changed stays, a row the user added stays, a row the user removed stays removed;
// everything else is the shipped file's.
void MergeUserRows(TSQLiteConnection& Db, const QString& Table, const QString& Key)
{
    const QString t = QuoteIdentifier(Table);
    const QString k = QuoteIdentifier(Key);
    const QStringList now = ColumnNames(Db, QStringLiteral("main"), Table, false);
    const QStringList base = ColumnNames(Db, QStringLiteral("base"), Table, false);
    QStringList mine = ColumnNames(Db, QStringLiteral("temp"), QStringLiteral("Mine"), false);
    mine.removeIf([&](const QString& c) { return !now.contains(c); });
    for (const QString& c : mine) {
        if (c == Key || !base.contains(c)) continue;
        const QString q = QuoteIdentifier(c);
        Db.ExecScript(
            QStringLiteral("UPDATE main.%1 SET %3 = (SELECT m.%3 FROM temp.Mine m WHERE m.%2 = "
                           "main.%1.%2) WHERE %2 IN (SELECT m.%2 FROM temp.Mine m JOIN base.%1 b ON "
                           "b.%2 = m.%2 WHERE m.%3 IS NOT b.%3)")
                .arg(t, k, q));
    }
    QStringList quoted;
    for (const QString& c : mine)
        quoted << QuoteIdentifier(c);
    const QString cols = quoted.join(u", ");
    Db.ExecScript(QStringLiteral("INSERT OR REPLACE INTO main.%1 (%3) SELECT %3 FROM temp.Mine WHERE %2 NOT "
                                 "IN (SELECT %2 FROM base.%1);"
                                 "DELETE FROM main.%1 WHERE %2 IN (SELECT %2 FROM base.%1 WHERE %2 NOT IN "
                                 "(SELECT %2 FROM temp.Mine))")
                      .arg(t, k, cols));
}

// The shipped file's newer tables replace the working copy's program-owned ones; the user's choices
// (variables, stored settings, the values and rows the user changed in the library tables) stay. The
// changes are told by the shipped file the copy came from (BasePath); without it only the active flags
// of the libraries are known to be the user's.
void UpgradeWorkingCopy(TSQLiteConnection& Db, const QString& ShippedPath, const QString& BasePath)
{
    static const QStringList replaced = {"LibNames",  "LibInfo",  "Vendors",         "DirList",  "AltInfo",
                                         "AllowLang", "Language", "LanguageStrings", "HexCodes", "BinData"};
    AttachAs(Db, ShippedPath, QStringLiteral("shipped"));
    const bool haveBase = !BasePath.isEmpty();
    if (haveBase) AttachAs(Db, BasePath, QStringLiteral("base"));
    const auto detach = [&] {
        Db.ExecScript(QStringLiteral("DETACH DATABASE shipped"));
        if (haveBase) Db.ExecScript(QStringLiteral("DETACH DATABASE base"));
    };
    try {
        Db.ExecScript(QStringLiteral("BEGIN"));
        const QStringList mine = TableNames(Db, QStringLiteral("main"));
        const QStringList shipped = TableNames(Db, QStringLiteral("shipped"));
        const QStringList based = haveBase ? TableNames(Db, QStringLiteral("base")) : QStringList();
        const bool keepActive = !haveBase && mine.contains(u"LibInfo") && shipped.contains(u"LibInfo");
        if (keepActive)
            Db.ExecScript(
                QStringLiteral("CREATE TEMP TABLE KeptActive AS SELECT LibID, Active FROM main.LibInfo"));
        for (const QString& table : shipped) {
            if (mine.contains(table) && !replaced.contains(table)) continue;
            const QString q = QuoteIdentifier(table);
            QString create;
            {
                TSQLiteStatement st(Db, QStringLiteral("SELECT sql FROM shipped.sqlite_master WHERE type = "
                                                       "'table' AND name = ?"));
                st.Bind(1, table);
                if (st.Step()) create = st.Column(0).toString();
            }
            if (create.isEmpty()) continue;
            const QStringList key = ColumnNames(Db, QStringLiteral("shipped"), table, true);
            const bool merge = mine.contains(table) && based.contains(table) && key.size() == 1 &&
                               ColumnNames(Db, QStringLiteral("base"), table, true) == key;
            if (merge)
                Db.ExecScript(QStringLiteral("CREATE TEMP TABLE Mine AS SELECT * FROM main.%1").arg(q));
            if (mine.contains(table)) Db.ExecScript(QStringLiteral("DROP TABLE main.%1").arg(q));
            Db.ExecScript(create);
            Db.ExecScript(QStringLiteral("INSERT INTO main.%1 SELECT * FROM shipped.%1").arg(q));
            if (merge) {
                MergeUserRows(Db, table, key.first());
                Db.ExecScript(QStringLiteral("DROP TABLE temp.Mine"));
            }
        }
        if (keepActive)
            Db.ExecScript(QStringLiteral(
                "UPDATE main.LibInfo SET Active = (SELECT k.Active FROM temp.KeptActive k WHERE k.LibID = "
                "LibInfo.LibID) WHERE LibID IN (SELECT LibID FROM temp.KeptActive);"
                "DROP TABLE temp.KeptActive"));
        // New program variables (a platform database's path, say) reach copies that lack them; the
        // user's own values stay.
        if (mine.contains(u"Variables") && shipped.contains(u"Variables"))
            Db.ExecScript(QStringLiteral(
                "INSERT INTO main.Variables (DevName, FormName, Name, SValue, IValue) SELECT s.DevName, "
                "s.FormName, s.Name, s.SValue, s.IValue FROM shipped.Variables s WHERE NOT EXISTS (SELECT 1 "
                "FROM main.Variables m WHERE m.DevName = s.DevName AND m.FormName = s.FormName AND m.Name = "
                "s.Name)"));
        if (mine.contains(u"Storage") && shipped.contains(u"Storage")) {
            Db.ExecScript(QStringLiteral(
                "INSERT INTO main.Storage (Section, Key, Value) SELECT s.Section, s.Key, s.Value FROM "
                "shipped.Storage s WHERE NOT EXISTS (SELECT 1 FROM main.Storage m WHERE m.Section = "
                "s.Section AND m.Key = s.Key)"));
            TSQLiteStatement st(Db, QStringLiteral("UPDATE main.Storage SET Value = ? WHERE Section = ? AND "
                                                   "Key = ?"));
            st.Bind(1, QString::number(StorageVersion(Db, QStringLiteral("shipped"))));
            st.Bind(2, cMainProg);
            st.Bind(3, QStringLiteral("ProgSetVersion"));
            st.Step();
        }
        Db.ExecScript(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            Db.ExecScript(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        detach();
        throw;
    }
    detach();
}

// A character device, followed through links (a pty link of a test or a /dev/serial/by-id name).
bool IsDeviceFile(const QString& Path)
{
    if (Path.isEmpty()) return false;
    struct stat st
    {};
    return ::stat(QFile::encodeName(Path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

const char* const cComFields[] = {"Name",     "Speed",      "Parity",        "DataBits",
                                  "StopBits", "MaxRetries", "ReceiveTimeout"};

// Sets one field of the record from a stored text; a value out of the field's range keeps the field.
void SetComField(TComSet& Set, int Field, const QString& Text)
{
    if (Field == 0) {
        Set.Name = Text;
        return;
    }
    bool ok = false;
    const qlonglong v = Text.trimmed().toLongLong(&ok);
    if (!ok || v < 0) return;
    switch (Field) {
    case 1:
        if (v <= brCustom) Set.Speed = TBaudRate(v);
        break;
    case 2:
        if (v <= psSpace) Set.Parity = TParityScheme(v);
        break;
    case 3:
        if (v <= db8) Set.DataBits = TDataBits(v);
        break;
    case 4:
        if (v <= sb2) Set.StopBits = TStopBits(v);
        break;
    case 5:
        if (v <= 255) Set.MaxRetries = std::uint8_t(v);
        break;
    case 6:
        if (v <= UINT_MAX) Set.ReceiveTimeout = std::uint32_t(v);
        break;
    }
}

QString ComFieldText(const TComSet& Set, int Field)
{
    switch (Field) {
    case 0:
        return Set.Name;
    case 1:
        return QString::number(int(Set.Speed));
    case 2:
        return QString::number(int(Set.Parity));
    case 3:
        return QString::number(int(Set.DataBits));
    case 4:
        return QString::number(int(Set.StopBits));
    case 5:
        return QString::number(int(Set.MaxRetries));
    default:
        return QString::number(Set.ReceiveTimeout);
    }
}

// Joins stored path parts; "" when any part is not a safe relative name or the file name is missing.
QString JoinStored(const QStringList& Dirs, const QString& FileName)
{
    QString rel;
    for (const QString& d : Dirs) {
        if (d.trimmed().isEmpty()) continue;
        const QString safe = TKVPaths::SafeRelativePath(d);
        if (safe.isEmpty()) return {};
        rel += safe.endsWith(u'/') ? safe : safe + u'/';
    }
    const QString name = TKVPaths::SafeRelativePath(FileName);
    if (name.isEmpty()) return {};
    return rel + name;
}

} // namespace

// ================================================================ small types

int TScanIdentList::IndexOfIdent(const QString& Ident) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).Ident == Ident) return i;
    return -1;
}

TKVFatalError::TKVFatalError(QObject* Connection, const QString& Message, QObject* parent)
    : QObject(parent), fConnection(Connection), fMessage(Message)
{}

void TKVLib::SetTerminateHandler(std::function<void()> Handler)
{
    gTerminateHandler = std::move(Handler);
}

// ================================================================ lifetime

TKVLib::TKVLib(QObject* AOwner) : TKVLibRoutines(AOwner), fLibInfoActive(INT_MAX)
{
    setObjectName(QStringLiteral("KVLib"));
    // Packages come and go through the registries; this object needs no word of it.
    AssignOperationProc([](TObject*, TOperation) {});
    fKVComEvent = new TKVComEvent(this);
    fKVComEvent->OnComChange = [this](TEventType Type, const QString& Name) { OnComChange(int(Type), Name); };

    fDBCon = new TFDConnection(this);
    fDBCon->SetName(QStringLiteral("DBCon"));
    fProgSettings = new TProgSettings(this);
    fProgSettings->SetDBConnection(fDBCon);
    fLang = new TLang(this);
    fLang->SetDBConnection(fDBCon);
    SetProgDBCon(fDBCon);

    fRTUConnection = new TMBRTUConnection(this);
    fRTUConnection->SetMaxRetries(3);
    fRTUConnection->SetReceiveTimeout(100);
    fConnection = new TMBConnection(this);
    fConnection->SetConnectionType(mbRtu);
    fConnection->SetRTU(fRTUConnection);
    fEmulConnection = new TMBConnection(this);
    fEmulConnection->SetConnectionType(mbEmul);
    fMBTypeInfo = new TMBTypeInfo(this);

    fWriteBackTimer = new QTimer(this);
    fWriteBackTimer->setSingleShot(true);
    fWriteBackTimer->setInterval(cWriteBackDelayMs);
    connect(fWriteBackTimer, &QTimer::timeout, this, GuardedSlot([this] { FlushProgSet(); }));

    try {
        OpenProgDB();
        OpenDataDBs();
        OpenLibTables();
    } catch (...) {
        fDBFailed = true;
        MessageBox(QStringLiteral("DB connect error"), QStringLiteral("Error"), MB_OK | MB_ICONERROR);
        RequestTerminate();
        return;
    }
    BindConnectionEvents();
    LoadStatusList();
    SetKV610CommandGuard(
        QByteArray::fromHex(GetStorageStrValue(QStringLiteral("Device\\CmdGuard")).toLatin1()));
    SetKV610EraseGuard(
        QByteArray::fromHex(GetStorageStrValue(QStringLiteral("Device\\EraseGuard")).toLatin1()));
    SetKV610Func42Arg(
        QByteArray::fromHex(GetStorageStrValue(QStringLiteral("Device\\Func42Arg")).toLatin1()));
    SetKV610Func68Arg(
        QByteArray::fromHex(GetStorageStrValue(QStringLiteral("Device\\Func68Arg")).toLatin1()));
    SetKV610LogEraseCode(
        QByteArray::fromHex(GetStorageStrValue(QStringLiteral("Device\\LogEraseCode")).toLatin1()));
    SetKV610AIJournalCode(
        QByteArray::fromHex(GetStorageStrValue(QStringLiteral("Device\\AIJournalCode")).toLatin1()));
    SetModbusErrorHook([](const QString& Message) { HandleException(Exception(Message)); });
    // The page helpers find texts through this object once it runs; a failed start leaves them without.
    TBasicLib::SetLangStrFunc([this](const QString& SectionAndKey) { return LangStrFunc(SectionAndKey); });
}

TKVLib::~TKVLib()
{
    fWriteBackTimer->stop();
    if (fRTUConnection) disconnect(fRTUConnection, nullptr, this, nullptr);
    if (!fDBFailed && fDBCon->Connected()) {
        Guarded([this] {
            TProgSettings::VariableSave(fDBCon, cMainProg, objectName(), QStringLiteral("RTUMaxretries"),
                                        int(fRTUConnection->MaxRetries()));
            TProgSettings::VariableSave(fDBCon, cMainProg, objectName(), QStringLiteral("RTUReceiveTimeout"),
                                        int(fRTUConnection->ReceiveTimeout()));
            FlushProgSet();
        });
    }
    if (!fDBFailed) {
        SetModbusErrorHook(nullptr);
        TBasicLib::SetLangStrFunc({});
    }
    if (fDBCon->Connected()) sqlite3_commit_hook(fDBCon->Database().Handle(), nullptr, nullptr);
    // The connection goes first, so the settings component finds it gone and does not free it again.
    delete fDBCon;
    fDBCon = nullptr;
}

void CreateKVLib()
{
    if (KVLib) return;
    AllocDevInfoListSpace();
    KVLib = new TKVLib(nullptr);
}

void DestroyKVLib()
{
    delete KVLib;
    KVLib = nullptr;
    FreeDevInfoListSpace();
}

// ================================================================ program database

QString TKVLib::MainDir()
{
    return TKVPaths::ProgramDir();
}

QString TKVLib::DataDir()
{
    return TKVPaths::DataDir();
}

QString TKVLib::ProgSetFileName() const
{
    return TKVPaths::DataDir() + cProgSet;
}

bool TKVLib::OpenProgDB()
{
    const QString shipped = MainDir() + cProgSet;
    const QString working = ProgSetFileName();
    fDBCon->SetDriverName(QStringLiteral("SQLite"));
    fDBCon->Params().Clear();
    fDBCon->Params().Add(QStringLiteral("Database=:memory:"));
    fDBCon->Params().Add(QStringLiteral("LockingMode=Normal"));
    fDBCon->Params().Add(QStringLiteral("BusyTimeout=2000"));
    fDBCon->Open();

    bool haveWorking = QFileInfo::exists(working);
    const bool haveShipped = QFileInfo::exists(shipped);
    if (!haveWorking && !haveShipped) {
        // An empty settings layout stands in; the library tables are missing, so the start fails next.
        fProgSettings->DBStructurCreate();
        return false;
    }
    if (haveWorking) {
        try {
            LoadFileIntoMemory(working);
        } catch (const Exception&) {
            // A working copy that is no database would stop every start; it is set aside and the shipped
            // file starts over, as on the first start.
            if (!haveShipped) throw;
            const QString aside = working + QStringLiteral(".bad");
            QFile::remove(aside);
            QFile::rename(working, aside);
            haveWorking = false;
        }
    }
    if (!haveWorking) {
        LoadFileIntoMemory(shipped);
        KeepShippedBase(shipped);
    }
    bool changed = !haveWorking;
    if (haveWorking && haveShipped) {
        TSQLiteConnection file;
        file.Open(shipped, TSQLiteConnection::TOpenMode::ReadOnly);
        const int version = StorageVersion(fDBCon->Database(), QStringLiteral("main"));
        if (StorageVersion(file, QStringLiteral("main")) > version) {
            file.Close();
            // The base counts only when it is the file of the copy's own version.
            QString base = ShippedBasePath();
            if (QFileInfo::exists(base)) {
                TSQLiteConnection baseFile;
                baseFile.Open(base, TSQLiteConnection::TOpenMode::ReadOnly);
                if (StorageVersion(baseFile, QStringLiteral("main")) != version) base.clear();
            } else {
                base.clear();
            }
            UpgradeWorkingCopy(fDBCon->Database(), shipped, base);
            KeepShippedBase(shipped);
            changed = true;
        }
    }
    sqlite3_commit_hook(fDBCon->Database().Handle(), &CommitHook, this);
    fHaveProgDB = true;
    if (changed) FlushProgSet();
    return true;
}

void TKVLib::LoadFileIntoMemory(const QString& Path)
{
    TSQLiteConnection file;
    file.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    SQLiteBackup(file, fDBCon->Database());
    // The backup copies pages without reading them; a file that is no database shows here.
    fDBCon->Database().ExecScript(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

void TKVLib::scheduleWriteBack()
{
    fDirty = true;
    if (!fWriteBackTimer->isActive()) fWriteBackTimer->start();
}

void TKVLib::FlushProgSet()
{
    fWriteBackTimer->stop();
    if (!fHaveProgDB || !fDBCon || !fDBCon->Connected()) return;
    const QString working = ProgSetFileName();
    const QString tmp = working + QStringLiteral(".tmp");
    QFile::remove(tmp);
    {
        TSQLiteConnection file;
        file.Open(tmp, TSQLiteConnection::TOpenMode::CreateUTF8);
        SQLiteBackup(fDBCon->Database(), file);
    }
    // rename() replaces the working copy in one step, so a crash leaves the old file or the new one.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(working).constData()) != 0) {
        QFile::remove(tmp);
        throw Exception(QStringLiteral("Cannot write %1").arg(working), ExceptionKind::File);
    }
    fDirty = false;
    ++fWriteCount;
    emit progSetWritten();
}

void TKVLib::OpenDataDBs()
{
    dbcLangData = new TFDConnection(this);
    dbcLangData->SetName(QStringLiteral("dbcLangData"));
    const QString langPath = TKVPaths::ProgramFilePath(GetDataDBName(QStringLiteral("Lang")));
    if (!langPath.isEmpty() && QFileInfo::exists(langPath)) {
        InitDBCon(dbcLangData, langPath);
        fdtLangStorage = new TFDTable(this);
        fdtLangStorage->SetConnection(dbcLangData);
        fdtLangStorage->SetTableName(QStringLiteral("Storage"));
        fdtLangStorage->SetIndexFieldNames(QStringLiteral("Section;Key"));
        fdtLangStorage->Open();
    }
    dbcProgData = new TFDConnection(this);
    dbcProgData->SetName(QStringLiteral("dbcProgData"));
    const QString progPath = TKVPaths::ResolveBelow(DataDir(), GetDataDBName(QStringLiteral("Prog")));
    if (!progPath.isEmpty() && QFileInfo::exists(progPath)) {
        InitDBCon(dbcProgData, progPath);
        fdtProgStorage = new TFDTable(this);
        fdtProgStorage->SetConnection(dbcProgData);
        fdtProgStorage->SetTableName(QStringLiteral("Storage"));
        fdtProgStorage->SetIndexFieldNames(QStringLiteral("Section;Key"));
        fdtProgStorage->Open();
    }
}

void TKVLib::OpenLibTables()
{
    fProgSettings->LoadUseLang();
    tblStorage = new TFDTable(this);
    tblStorage->SetConnection(fDBCon);
    tblStorage->SetTableName(QStringLiteral("Storage"));
    tblStorage->SetIndexFieldNames(QStringLiteral("Section;Key"));
    tblStorage->Open();

    LoadProgVendorAndTitle(fAppVendor, fAppTitle);

    fdqVendors = new TFDQuery(this);
    fdqVendors->SetConnection(fDBCon);
    fdqVendors->Open(QStringLiteral("SELECT * FROM Vendors ORDER BY VendorID"));
    if (fdqVendors->Locate(QStringLiteral("VendorName"), fAppVendor)) {
        fVendorID = fdqVendors->FieldByName(QStringLiteral("VendorID"))->AsInteger();
        fGlobalCode = fdqVendors->FieldByName(QStringLiteral("GlobalCode"))->AsString();
    } else {
        fVendorID = -1;
    }

    fdqLibInfo = new TFDQuery(this);
    fdqLibInfo->SetConnection(fDBCon);
    fdqLibInfo->SQL().SetText(QStringLiteral(
        "SELECT n.LibID, n.Vendor, n.VendorID, n.DirID, n.Name, n.Ident, n.LibName, n.DBName, "
        "COALESCE(i.Active, 0) AS Active, i.Alias, i.FormClass, i.DBPath, v.LibDir, v.GlobalCode, "
        "d.DirName, r.DirName AS RootDir, COALESCE(r.DirName, '') || CASE WHEN n.DirID = 0 THEN '' ELSE "
        "COALESCE(d.DirName, '') END AS DBDir "
        "FROM LibNames n "
        "JOIN Vendors v ON v.VendorName = n.Vendor AND v.VendorID = n.VendorID "
        "LEFT JOIN LibInfo i ON i.LibID = n.LibID "
        "LEFT JOIN DirList d ON d.DirID = n.DirID "
        "LEFT JOIN DirList r ON r.DirID = 0 "
        "WHERE n.Vendor = :Vendor AND (:Active < 0 OR COALESCE(i.Active, 0) = :Active) "
        "ORDER BY n.LibID"));

    fdqLibNames = new TFDQuery(this);
    fdqLibNames->SetConnection(fDBCon);
    fdqLibNames->Open(QStringLiteral("SELECT a.*, i.DBPath FROM AltInfo a LEFT JOIN LibInfo i ON i.LibID = "
                                     "a.LibID WHERE a.VendorID = :VendorID ORDER BY a.AltID"),
                      {fVendorID});

    fdtVariables = new TFDTable(this);
    fdtVariables->SetConnection(fDBCon);
    fdtVariables->SetTableName(QStringLiteral("Variables"));
    fdtVariables->Open();
    fdtHexCodes = new TFDTable(this);
    fdtHexCodes->SetConnection(fDBCon);
    fdtHexCodes->SetTableName(QStringLiteral("HexCodes"));
    fdtHexCodes->SetIndexFieldNames(QStringLiteral("ID"));
    fdtHexCodes->Open();

    LoadRegExpArray(QString(), QStringLiteral("MainProg\\ReplaceRules"), QString(), fAppVendor);
}

void TKVLib::LoadStatusList()
{
    const QStringList parts = fLang
                                  ->LangReadStr(cMainProg, QStringLiteral("-"), QStringLiteral("-"),
                                                QStringLiteral("StatusList"), QStringLiteral("Error"))
                                  .split(u'|');
    StatusList[slUnKnown] = parts.value(0);
    StatusList[slNormal] = parts.value(1);
}

TFDTable* TKVLib::ProgStorage() const
{
    return fdtProgStorage;
}

TFDTable* TKVLib::LangStorage() const
{
    return fdtLangStorage;
}

TDataSet* TKVLib::LibNamesDataSet() const
{
    return fdqLibNames;
}

// ================================================================ settings store

QString TKVLib::StorageStrValueDef(const QString& Key, const QString& Def) const
{
    return KVStorageRows::Read(tblStorage, Key, Def);
}

QString TKVLib::GetStorageStrValue(const QString& Key) const
{
    return StorageStrValueDef(Key, QString());
}

int TKVLib::StorageIntValueDef(const QString& Key, int Def) const
{
    return StrToIntDef(StorageStrValueDef(Key, QString()).trimmed(), Def);
}

int TKVLib::GetStorageIntValue(const QString& Key) const
{
    return StorageIntValueDef(Key, 0);
}

bool TKVLib::StorageBoolValueDef(const QString& Key, bool Def) const
{
    const QString s = StorageStrValueDef(Key, QString()).trimmed().toUpper();
    if (s == u"TRUE" || s == u"YES" || s == u"Y") return true;
    if (s == u"FALSE" || s == u"NO" || s == u"N") return false;
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v != 0 : Def;
}

void TKVLib::SetStorageStrValue(const QString& Key, const QString& Value)
{
    KVStorageRows::Write(tblStorage, Key, Value);
}

void TKVLib::SetStorageIntValue(const QString& Key, int Value)
{
    SetStorageStrValue(Key, QString::number(Value));
}

void TKVLib::SetStorageBoolValue(const QString& Key, bool Value)
{
    SetStorageStrValue(Key, Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

QString TKVLib::GetVendorName() const
{
    return StorageStrValueDef(QStringLiteral("Device\\Vendor"), QStringLiteral("NVL"));
}

void TKVLib::SetVendorName(const QString& Vendor)
{
    SetStorageStrValue(QStringLiteral("Device\\Vendor"), Vendor);
}

// ================================================================ program files

QString TKVLib::GetDataDBName(const QString& Key) const
{
    return StorageStrValueDef(QStringLiteral("DataDB\\") + Key, Key + QStringLiteral("Data.db"));
}

QString TKVLib::GetCommonDBName(int TypeID) const
{
    const QString key = QStringLiteral("CommonDB") + (TypeID > 0 ? QString::number(TypeID) : QString()) +
                        u'\\' + GetVendorName();
    return StorageStrValueDef(key, QStringLiteral("KV610Forms.db"));
}

QString TKVLib::GetDBFileName(const QString& DevName, const QString& FormName, const QString& Name)
{
    if (!KVLib || !KVLib->DBCon()) return {};
    const QString dev = DevName.isEmpty() ? KVLib->GlobalCode() : DevName;
    const QString stored =
        TProgSettings::VariableRead(KVLib->DBCon(), dev, FormName, Name, TVariable::NoNumber, QString()).Str;
    if (stored.isEmpty()) return {};
    return TKVPaths::ProgramFilePath(stored);
}

void TKVLib::LoadProgVendorAndTitle(QString& Vendor, QString& Title) const
{
    Vendor = GetVendorName();
    Title = fLang->LangReadStr(cMainProg, QStringLiteral("frmMain"), Vendor, QStringLiteral("Caption"),
                               QStringLiteral("VORNA"));
}

// ================================================================ language

QString TKVLib::LangIdent() const
{
    return ProgLanguage.Ident;
}

QString TKVLib::LangName() const
{
    return ProgLanguage.Caption;
}

QStringList TKVLib::GetAllowLangNames() const
{
    QStringList names;
    for (const TLangInfo& l : TProgSettings::GetAllowLangList(fDBCon))
        names.append(l.Ident);
    return names;
}

QString TKVLib::LangStrFunc(const QString& Section, const QString& Key)
{
    return LangStrFuncEx(Section, Key, QString());
}

QString TKVLib::LangStrFunc(const QString& SectionAndKey)
{
    if (SectionAndKey.isEmpty()) return {};
    const QStringList parts = SectionAndKey.split(u'\\');
    if (parts.size() == 1) return LangStrFunc(cMainProg, parts[0]);
    if (parts.size() == 2) return LangStrFunc(parts[0], parts[1]);
    return {};
}

QString TKVLib::LangStrFuncEx(const QString& Section, const QString& Key, const QString& Lng)
{
    if (fdtLangStorage && fdtLangStorage->Active()) {
        const QString ident = Lng.isEmpty() ? LangIdent() : Lng;
        // The ident picks a column of the open table; it never reaches SQL text.
        if (!LangIdent::IsWellFormed(ident)) return {};
        TField* column = fdtLangStorage->FindField(ident);
        if (!column) return {};
        if (!fdtLangStorage->Locate(QStringLiteral("Section;Key"), QVariantList{Section, Key})) return {};
        return column->AsString();
    }
    if (fDBFailed || !fDBCon->Connected()) return {};
    return fLang->LangReadStr(cMainProg, QStringLiteral("-"), Section, Key, QString());
}

QString TKVLib::FormatLangStrFunc(const QString& Section, const QString& Key,
                                  const std::vector<TVarRec>& Args)
{
    const QString text = LangStrFunc(Section, Key);
    return text.isEmpty() ? text : Format(text, Args);
}

TDataSet* TKVLib::GetLangDataSet(TLangDataType DataType)
{
    if (!dbcLangData || !dbcLangData->Connected()) return nullptr;
    TFDTable** table = DataType == lngStorage ? &fdtLangStorage
                       : DataType == lngWords ? &fdtLangWords
                                              : &fdtLangUnics;
    if (!*table) {
        *table = new TFDTable(this);
        (*table)->SetConnection(dbcLangData);
        (*table)->SetTableName(DataType == lngWords ? QStringLiteral("tblWords")
                                                    : QStringLiteral("tblUnics"));
    }
    if (!(*table)->Active()) (*table)->Open();
    return *table;
}

// ================================================================ library list

TDataSet* TKVLib::GetLibInfoDataSet(int Active)
{
    if (!fdqLibInfo) return nullptr;
    if (!fdqLibInfo->Active() || Active != fLibInfoActive) {
        fdqLibInfo->Close();
        fdqLibInfo->ParamByName(QStringLiteral("Vendor"))->SetValue(fAppVendor);
        fdqLibInfo->ParamByName(QStringLiteral("Active"))->SetValue(Active);
        fdqLibInfo->Open();
        fLibInfoActive = Active;
    }
    return fdqLibInfo;
}

TDataSet* TKVLib::GetLibInfoDataSet(int Active, TField*& LibID, TField*& ActiveField, TField*& Name,
                                    TField*& Ident)
{
    TDataSet* ds = GetLibInfoDataSet(Active);
    LibID = ds ? ds->FieldByName(QStringLiteral("LibID")) : nullptr;
    ActiveField = ds ? ds->FieldByName(QStringLiteral("Active")) : nullptr;
    Name = ds ? ds->FieldByName(QStringLiteral("Name")) : nullptr;
    Ident = ds ? ds->FieldByName(QStringLiteral("Ident")) : nullptr;
    return ds;
}

bool TKVLib::LocateLib(int LibID)
{
    TDataSet* ds = GetLibInfoDataSet(-1);
    return ds && ds->Locate(QStringLiteral("LibID"), LibID);
}

QString TKVLib::LibRowPath(TDataSet* Row) const
{
    const QString rel = JoinStored({Row->FieldByName(QStringLiteral("LibDir"))->AsString()},
                                   Row->FieldByName(QStringLiteral("LibName"))->AsString());
    return rel.isEmpty() ? QString() : MainDir() + rel;
}

QString TKVLib::DBRowPath(const QString& DBDir, const QString& DBName) const
{
    const QString rel = JoinStored({DBDir}, DBName);
    return rel.isEmpty() ? QString() : TKVPaths::ProgramFilePath(rel);
}

QString TKVLib::GetLibraryPath(int LibID)
{
    TDataSet* ds = nullptr;
    return GetLibraryPath(LibID, ds);
}

QString TKVLib::GetLibraryPath(int LibID, TDataSet*& DataSet)
{
    DataSet = GetLibInfoDataSet(-1);
    if (!LocateLib(LibID)) return {};
    return LibRowPath(DataSet);
}

QString TKVLib::GetDBPath(int LibID)
{
    if (!LocateLib(LibID)) return {};
    return DBRowPath(fdqLibInfo->FieldByName(QStringLiteral("DBDir"))->AsString(),
                     fdqLibInfo->FieldByName(QStringLiteral("DBName"))->AsString());
}

QString TKVLib::GetAltDBPath(int LibID)
{
    if (!fdqLibNames || !fdqLibNames->Active()) return {};
    if (!fdqLibNames->Locate(QStringLiteral("AltID"), LibID)) return {};
    return DBRowPath(fdqLibNames->FieldByName(QStringLiteral("DBDir"))->AsString(),
                     fdqLibNames->FieldByName(QStringLiteral("DBName"))->AsString());
}

int TKVLib::GetLibIDByKeyField(const QString& FieldName, const QVariant& Value)
{
    TDataSet* ds = GetLibInfoDataSet(-1);
    if (!ds || !ds->FindField(FieldName) || !ds->Locate(FieldName, Value)) return 0;
    return ds->FieldByName(QStringLiteral("LibID"))->AsInteger();
}

int TKVLib::GetLibIDByIdentName(const QString& Ident)
{
    return GetLibIDByKeyField(QStringLiteral("Ident"), Ident);
}

bool TKVLib::Load_DB_and_Dev_Names(const QString& FormClass, QString& DBName, QString& DevName)
{
    TDataSet* ds = GetLibInfoDataSet(-1);
    if (!ds || !ds->Locate(QStringLiteral("FormClass"), FormClass.toUpper())) return false;
    DevName = ds->FieldByName(QStringLiteral("Name"))->AsString();
    DBName = DBRowPath(ds->FieldByName(QStringLiteral("DBDir"))->AsString(),
                       ds->FieldByName(QStringLiteral("DBName"))->AsString());
    return !DevName.isEmpty();
}

bool TKVLib::GetDeviceAndIdentName(int ID, QString& Device_Name, QString& Ident_Name, QString* PAlias_Name)
{
    if (!LocateLib(ID)) return false;
    Device_Name = fdqLibInfo->FieldByName(QStringLiteral("Name"))->AsString();
    Ident_Name = fdqLibInfo->FieldByName(QStringLiteral("Ident"))->AsString();
    if (PAlias_Name) *PAlias_Name = fdqLibInfo->FieldByName(QStringLiteral("Alias"))->AsString();
    return true;
}

void TKVLib::LoadEntityNames(TNameIDList* List1, TNameIDList* List0, const QString& EntityName,
                             const TLibRowStrFunc& StrFunc, bool /*UseRefCount*/)
{
    if (List1) List1->clear();
    if (List0) List0->clear();
    TDataSet* ds = GetLibInfoDataSet(-1);
    if (!ds) return;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (!HasLibrary(ds)) continue;
        const QString text = StrFunc ? StrFunc(ds) : ds->FieldByName(EntityName)->AsString();
        const TNameID entry{text, ds->FieldByName(QStringLiteral("LibID"))->AsInteger()};
        const bool active = ds->FieldByName(QStringLiteral("Active"))->AsBoolean();
        if (active && List1) List1->append(entry);
        if (!active && List0) List0->append(entry);
    }
}

bool TKVLib::HasLibrary(TDataSet* Row)
{
    return !Row->FieldByName(QStringLiteral("LibName"))->AsString().trimmed().isEmpty();
}

void TKVLib::LoadDevNames(TNameIDList* DevNamesTrue, TNameIDList* DevNamesFalse, bool UseRefCount)
{
    LoadEntityNames(DevNamesTrue, DevNamesFalse, QStringLiteral("Name"), {}, UseRefCount);
}

void TKVLib::LoadIdentNames(TNameIDList* IdentNames, bool UseRefCount)
{
    LoadEntityNames(IdentNames, nullptr, QStringLiteral("Ident"), {}, UseRefCount);
}

void TKVLib::LoadLibNames(TNameIDList* LibNames, bool UseRefCount)
{
    LoadEntityNames(
        LibNames, nullptr, QString(), [this](TDataSet* Row) { return LibRowPath(Row); }, UseRefCount);
}

void TKVLib::LoadLibNamesAll(TNameIDList* LibNames, TNameIDList* AltNames, bool UseRefCount)
{
    LoadEntityNames(
        LibNames, AltNames, QString(), [this](TDataSet* Row) { return LibRowPath(Row); }, UseRefCount);
}

void TKVLib::FillScanIdentList(TScanIdentList& List)
{
    List.clear();
    TDataSet* ds = GetLibInfoDataSet(-1);
    if (!ds) return;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (!ds->FieldByName(QStringLiteral("Active"))->AsBoolean() || !HasLibrary(ds)) continue;
        List.append({ds->FieldByName(QStringLiteral("LibID"))->AsInteger(),
                     ds->FieldByName(QStringLiteral("Ident"))->AsString(),
                     ds->FieldByName(QStringLiteral("Name"))->AsString()});
    }
}

void TKVLib::ActivateDevice(int LibID, bool IsActive)
{
    fDBCon->ExecSQL(QStringLiteral("UPDATE LibInfo SET Active = :Active WHERE LibID = :LibID"),
                    {IsActive ? 1 : 0, LibID});
}

void TKVLib::SaveDevNames(const QStringList& ActiveDevNames)
{
    TDataSet* ds = GetLibInfoDataSet(-1);
    if (!ds) return;
    QList<QPair<int, bool>> changes;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const bool want = ActiveDevNames.contains(ds->FieldByName(QStringLiteral("Name"))->AsString());
        if (ds->FieldByName(QStringLiteral("Active"))->AsBoolean() != want)
            changes.append({ds->FieldByName(QStringLiteral("LibID"))->AsInteger(), want});
    }
    for (const auto& c : changes)
        ActivateDevice(c.first, c.second);
    fLibInfoActive = INT_MAX;
    GetLibInfoDataSet(-1);
}

void TKVLib::SaveDevListForScan(const QStringList& DeviceNames)
{
    if (fDBFailed) return;
    const QString form = QStringLiteral("DevListForSkan");
    fProgSettings->DelVarByFormName(cMainProg, form);
    for (const QString& name : DeviceNames)
        fProgSettings->VariableSave(cMainProg, form, name, QString());
    if (fdtVariables) fdtVariables->Refresh();
}

// ================================================================ serial line

int TKVLib::SetLastAvailableCOMPort(QString& ComPortName)
{
    // A device that is there is kept without listing the ports, which walks every tty of the system (and
    // runs at every start). Linux lists neither pseudo-terminals nor /dev/serial/by-id links anyway.
    if (IsDeviceFile(ComPortName)) return -1;
    const QStringList ports = SerialPortNames();
    const int index = ports.indexOf(ComPortName);
    if (index >= 0) return index;
    ComPortName = ports.isEmpty() ? QString() : ports.last();
    return int(ports.size()) - 1;
}

void TKVLib::LoadComSettings()
{
    TComSet set = fRTUConnection->ComSettings();
    if (fdtProgStorage && fdtProgStorage->Active()) {
        for (int i = 0; i < 7; ++i) {
            const QString key = QString::fromLatin1(cComFields[i]);
            if (!fdtProgStorage->Locate(QStringLiteral("Section;Key"), QVariantList{cConnection, key}))
                continue;
            TField* value = fdtProgStorage->FieldByName(QStringLiteral("Value"));
            if (!value->IsNull()) SetComField(set, i, value->AsString());
        }
        SetLastAvailableCOMPort(set.Name);
    } else if (!fDBFailed) {
        for (int i = 0; i < 7; ++i) {
            const QString key = QString::fromLatin1(cComFields[i]);
            if (!TProgSettings::VariableExists(fDBCon, cMainProg, cConnection, key)) continue;
            const TVariable v = TProgSettings::VariableRead(fDBCon, cMainProg, cConnection, key,
                                                            TVariable::NoNumber, QString());
            if (i == 0)
                set.Name = v.Str;
            else if (v.Number != TVariable::NoNumber)
                SetComField(set, i, QString::number(v.Number));
        }
    }
    fRTUConnection->SetComSettings(set);
}

void TKVLib::SaveComSettings()
{
    const TComSet set = fRTUConnection->ComSettings();
    if (fdtProgStorage && fdtProgStorage->Active()) {
        for (int i = 0; i < 7; ++i) {
            const QString key = QString::fromLatin1(cComFields[i]);
            if (fdtProgStorage->Locate(QStringLiteral("Section;Key"), QVariantList{cConnection, key})) {
                fdtProgStorage->Edit();
            } else {
                fdtProgStorage->Append();
                fdtProgStorage->FieldByName(QStringLiteral("Section"))->SetAsString(cConnection);
                fdtProgStorage->FieldByName(QStringLiteral("Key"))->SetAsString(key);
            }
            fdtProgStorage->FieldByName(QStringLiteral("Value"))->SetAsString(ComFieldText(set, i));
            fdtProgStorage->Post();
        }
    } else if (!fDBFailed) {
        for (int i = 0; i < 7; ++i) {
            const QString key = QString::fromLatin1(cComFields[i]);
            if (i == 0)
                TProgSettings::VariableSave(fDBCon, cMainProg, cConnection, key, set.Name);
            else
                TProgSettings::VariableSave(fDBCon, cMainProg, cConnection, key,
                                            ComFieldText(set, i).toInt());
        }
    }
}

void TKVLib::AddFatalHandler(const TNotifyEvent& AHandler)
{
    if (!AHandler.Assigned() || fFatalHandlers.contains(AHandler)) return;
    fFatalHandlers.append(AHandler);
}

void TKVLib::RemoveFatalHandler(const TNotifyEvent& AHandler)
{
    fFatalHandlers.removeAll(AHandler);
}

void TKVLib::BindConnectionEvents()
{
    connect(fRTUConnection, &TModbusConnection::fatalError, this,
            GuardedSlot([this](const QString& Message) { OnLineFatalError(Message); }));
    connect(fRTUConnection, &TModbusConnection::closed, this, GuardedSlot([this] { OnLineClosed(); }));
}

void TKVLib::CallFatalHandlers(QObject* Sender)
{
    // A handler may remove itself or add another; the list as it was when the error came is called.
    const QList<TNotifyEvent> handlers = fFatalHandlers;
    for (const TNotifyEvent& h : handlers)
        h(Sender);
}

void TKVLib::OnLineFatalError(const QString& Message)
{
    TKVFatalError error(fRTUConnection, Message);
    CallFatalHandlers(&error);
    if (OnFatalThreadException) {
        OnFatalThreadException(fRTUConnection, Exception(Message));
        return;
    }
    TDialogUtils::ShowCustomLangDialog(
        QStringLiteral("MainProg\\ExecRequestError"), [this](const QString& Key) { return LangStrFunc(Key); },
        dlgError);
}

void TKVLib::OnLineClosed()
{
    CallFatalHandlers(fRTUConnection);
}

void TKVLib::OnComChange(int EventType, const QString& ComName)
{
    if (EventType == ComRemove) {
        if (fRTUConnection->Active() && fRTUConnection->Port() == ComName) fRTUConnection->Close();
    } else if (!fRTUConnection->Active() && fRTUConnection->Port().isEmpty()) {
        fRTUConnection->SetPort(ComName);
        fRTUConnection->Open();
    }
}

// ================================================================ text replacement

void TKVLib::LoadRegExpArray(const QString& EnableKey, const QString& StorageKey, const QString& ChildKey,
                             const QString& ParentKey)
{
    fTaskArray.clear();
    if (!EnableKey.isEmpty() && StorageIntValueDef(EnableKey, 0) == 0) return;
    const QString rules = StorageStrValueDef(StorageKey, QString());
    if (rules.isEmpty()) return;
    TQueryList list;
    list.ImportFromStrWithTabs(rules, true);
    ImportRegExpArray(&list, fTaskArray, ParentKey, ChildKey);
}
