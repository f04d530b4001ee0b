#include "uKV_ModBusMap.h"

#include "uKVStorageRows.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TField.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uKVPaths.h"

#include <QDateTime>
#include <QFile>
#include <map>
#include <mutex>
#include <utility>

namespace uKV_ModBusMap_impl {

void SetConnectionParams(TFDConnection* Con, const QString& Database)
{
    Con->SetDriverName(QStringLiteral("SQLite"));
    TStringList& p = Con->Params();
    p.SetValue(QStringLiteral("DriverID"), QStringLiteral("SQLite"));
    p.SetValue(QStringLiteral("Database"), Database);
    p.SetValue(QStringLiteral("OpenMode"), QStringLiteral("ReadWrite"));
    p.SetValue(QStringLiteral("LockingMode"), QStringLiteral("Normal"));
    p.SetValue(QStringLiteral("BusyTimeout"), QStringLiteral("5000"));
}

} // namespace uKV_ModBusMap_impl

TKV_ModBusMap::TKV_ModBusMap(QObject* AOwner)
    : TDataModule(AOwner), DBCon(new TFDConnection(this)), tblStorage(new TFDTable(this)),
      DBAutoFill(new TDBMBRegsAutoFill(this)), DBLetter(new TMBLetterAutoFill(this)), ti(new TMBTypeInfo(this)),
      fLogFileName(QStringLiteral("SQL_Log.txt"))
{
    DBCon->SetName(QStringLiteral("DBCon"));
    uKV_ModBusMap_impl::SetConnectionParams(DBCon, QStringLiteral(":memory:"));
    tblStorage->setObjectName(QStringLiteral("tblStorage"));
    tblStorage->SetConnection(DBCon);
    tblStorage->SetTableName(QStringLiteral("Storage"));
    tblStorage->SetIndexFieldNames(QStringLiteral("Section;Value;Key"));
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBLetter->Regs()->SetMBTypeInfo(ti);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetDBConnection(DBCon);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    ti->SetName(QStringLiteral("ti"));
    DBCon->SetOnTrace([this](const QString& Sql) { Trace(Sql); });
    // The store follows the connection, also when a first write moves it to the data folder's copy.
    connect(DBCon, &TFDConnection::AfterConnect, this, [this] {
        // InitDB raises what opening the store raised (a file that is no database); any other
        // reconnection hands it to the application.
        try {
            Trace(QStringLiteral("Connected: ") + DBCon->Database().Path());
            OpenStorage();
        } catch (...) {
            if (fInitDBRunning)
                fInitDBError = std::current_exception();
            else
                HandleCurrentException();
        }
    });
    DBCon->Open();
}

TKV_ModBusMap::~TKV_ModBusMap()
{
    DBCon->SetOnTrace(nullptr);
    disconnect(DBCon, nullptr, this, nullptr);
}

namespace {

// Appends the log's time of day, "HH:mm:ss.zzz" in local time. Every emulated read is logged, so the line
// is put together by hand: the local offset is taken from the time zone once a second rather than at every
// line (which reads the zone file each time), and the digits are written without a format parser.
void AppendTraceTimeOfDay(QByteArray& Line)
{
    static qint64 offsetMs = 0;
    static qint64 offsetAt = -1;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (offsetAt < 0 || now < offsetAt || now - offsetAt >= 1000) {
        offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc()) * 1000;
        offsetAt = now;
    }
    constexpr qint64 cDayMs = 24 * 3600 * 1000;
    const int ms = int(((now + offsetMs) % cDayMs + cDayMs) % cDayMs);
    const auto digits = [&Line](int Value, int Count) {
        char text[3];
        for (int i = Count - 1; i >= 0; --i, Value /= 10)
            text[i] = char('0' + Value % 10);
        Line.append(text, Count);
    };
    digits(ms / 3600000, 2);
    Line.append(':');
    digits(ms / 60000 % 60, 2);
    Line.append(':');
    digits(ms / 1000 % 60, 2);
    Line.append('.');
    digits(ms % 1000, 3);
}

} // namespace

// One open SQL log file for every map that logs to it (each package has a map or two, and they all log to
// the same file): a line is written and flushed at once, so the file reads as it did with a handle per
// map. The file is opened when its first map writes and closed with its last map.
class TSqlLogFile
{
public:
    static std::shared_ptr<TSqlLogFile> Of(const QString& Path)
    {
        const std::lock_guard<std::mutex> guard(RegistryLock());
        std::weak_ptr<TSqlLogFile>& slot = Registry()[Path];
        std::shared_ptr<TSqlLogFile> file = slot.lock();
        if (!file) {
            file = std::make_shared<TSqlLogFile>(Path);
            slot = file;
        }
        return file;
    }

    explicit TSqlLogFile(const QString& Path) : fFile(Path)
    {
        fFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }
    ~TSqlLogFile()
    {
        const std::lock_guard<std::mutex> guard(RegistryLock());
        const auto it = Registry().find(fFile.fileName());
        if (it != Registry().end() && it->second.expired()) Registry().erase(it);
    }

    bool IsOpen() const { return fFile.isOpen(); }
    void WriteLine(const QByteArray& Line)
    {
        const std::lock_guard<std::mutex> guard(fLock);
        fFile.write(Line);
        fFile.flush();
    }

private:
    // Never freed: a map that a package frees at the process's exit may still close its file then.
    static std::mutex& RegistryLock()
    {
        static auto* lock = new std::mutex;
        return *lock;
    }
    static std::map<QString, std::weak_ptr<TSqlLogFile>>& Registry()
    {
        static auto* files = new std::map<QString, std::weak_ptr<TSqlLogFile>>;
        return *files;
    }

    QFile fFile;
    std::mutex fLock;
};

void TKV_ModBusMap::Trace(const QString& Message)
{
    // The log lives in the user's data folder: the working folder is read-only after installation.
    if (!fLog) fLog = TSqlLogFile::Of(TKVPaths::DataDir() + fLogFileName);
    if (!fLog->IsOpen()) return;
    // Number, time, class, object and the statement on one line (a statement's own line breaks become
    // blanks), written at once so that a reader of the log sees every statement run so far.
    QByteArray line;
    line.reserve(64 + Message.size());
    line.append(QByteArray::number(++fTraceNumber));
    line.append('\t');
    AppendTraceTimeOfDay(line);
    line.append('\t');
    line.append(DBCon->metaObject()->className());
    line.append('\t');
    line.append(DBCon->Name().toUtf8());
    line.append('\t');
    line.append(Message.toUtf8().replace('\n', ' '));
    line.append('\n');
    fLog->WriteLine(line);
}

void TKV_ModBusMap::OpenStorage()
{
    if (tblStorage->Active()) tblStorage->Close();
    if (!DBCon->Connected()) return;
    const QVariant exists = DBCon->ExecSQLScalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?"),
        {QStringLiteral("Storage")});
    if (exists.toInt() > 0) tblStorage->Open();
}

void TKV_ModBusMap::InitDB(const QString& Path)
{
    if (DBCon->Connected()) DBCon->Close();
    uKV_ModBusMap_impl::SetConnectionParams(DBCon, Path);
    fInitDBRunning = true;
    fInitDBError = nullptr;
    try {
        DBCon->Open();
    } catch (...) {
        fInitDBRunning = false;
        throw;
    }
    fInitDBRunning = false;
    if (std::exception_ptr error = std::exchange(fInitDBError, nullptr)) std::rethrow_exception(error);
}

bool TKV_ModBusMap::DBConnected() const
{
    return DBCon->Connected();
}

void TKV_ModBusMap::SetDevIdent(const QString& DevNameValue, const QString& DevIdentNameValue,
                                const QString& DevAliasName)
{
    fDevName = DevNameValue;
    fDevIdentName = DevIdentNameValue;
    fDevAliasName = DevAliasName.isEmpty() ? DevNameValue : DevAliasName;
}

QString TKV_ModBusMap::StorageStrValueDef(const QString& Key, const QString& Def) const
{
    return KVStorageRows::Read(tblStorage, Key, Def);
}

QString TKV_ModBusMap::GetStorageStrValue(const QString& Key) const
{
    return StorageStrValueDef(Key, QString());
}

int TKV_ModBusMap::StorageIntValueDef(const QString& Key, int Def) const
{
    return StrToIntDef(StorageStrValueDef(Key, QString()).trimmed(), Def);
}

int TKV_ModBusMap::GetStorageIntValue(const QString& Key) const
{
    return StorageIntValueDef(Key, 0);
}

void TKV_ModBusMap::SetStorageStrValue(const QString& Key, const QString& Value)
{
    const QString path = DBCon->Database().Path();
    if (!TKVPaths::MakeWritable(DBCon) && DBCon->Connected() && path != u":memory:")
        throw Exception(QStringLiteral("Cannot write to ") + path);
    KVStorageRows::Write(tblStorage, Key, Value);
}

void TKV_ModBusMap::SetStorageIntValue(const QString& Key, int Value)
{
    SetStorageStrValue(Key, QString::number(Value));
}
