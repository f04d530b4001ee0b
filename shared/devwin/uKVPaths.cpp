/*
 * Decides where a file of the program is read and written: a stored relative name is checked
 * first, then looked up in the data folder and last in the program folder. A database about to be
 * written is copied from the program folder to the data folder and its connection reopened there.
 * When the lookup meets a copy whose installed file has a higher model version, it rebuilds the
 * copy from that file and merges the old copy's rows in. Folder paths end with a slash, and the
 * prefix tests rely on that.
 */
#include "uKVPaths.h"

#include "Exception.h"
#include "SQLite.h"
#include "TFDConnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <cstdio>

namespace {

QString gProgramDir;

QString WithSlash(const QString& Dir)
{
    if (Dir.isEmpty() || Dir.endsWith(u'/')) return Dir;
    return Dir + u'/';
}

// True when Path lies below Dir (both absolute and clean; Dir ends with "/").
bool IsBelow(const QString& Path, const QString& Dir)
{
    // The slash at the end of Dir keeps "/opt/app2/x" from counting as below "/opt/app/"; the size
    // test rules out the folder itself.
    return !Dir.isEmpty() && Path.startsWith(Dir) && Path.size() > Dir.size();
}

} // namespace

QString TKVPaths::ProgramDir()
{
    if (!gProgramDir.isEmpty()) return gProgramDir;
    return WithSlash(QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

void TKVPaths::SetProgramDir(const QString& Dir)
{
    // A relative Dir is resolved against the current directory at this call, so a later change of
    // directory does not move the program folder.
    gProgramDir = Dir.isEmpty() ? QString() : WithSlash(QDir::cleanPath(QFileInfo(Dir).absoluteFilePath()));
}

QString TKVPaths::DataDir()
{
    // The location depends on the application and organization names, so these must be set before
    // the first call.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return WithSlash(QDir::cleanPath(dir));
}

QString TKVPaths::SafeRelativePath(const QString& Stored)
{
    QString s = Stored.trimmed();
    // Backslashes are turned first, so that the tests below also catch "\x" and "..\x".
    s.replace(u'\\', u'/');
    if (s.isEmpty() || s.startsWith(u'/') || s.contains(u':') || s.contains(QChar(0))) return {};
    const QStringList parts = s.split(u'/');
    // Only a whole part ".." is refused: "a/../b" gives "", while "a..b/c" passes unchanged.
    for (const QString& part : parts)
        if (part == u"..") return {};
    return s;
}

QString TKVPaths::ResolveBelow(const QString& Dir, const QString& Relative)
{
    const QString rel = SafeRelativePath(Relative);
    if (rel.isEmpty()) return {};
    return WithSlash(Dir) + rel;
}

namespace {

bool HasTable(TSQLiteConnection& Db, const QString& Schema, const QString& Table)
{
    // A schema name cannot be bound as a parameter, so it is put into the text; callers pass only
    // the fixed names "main" and "old". The name comparison is case-sensitive.
    TSQLiteStatement st(
        Db, QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(Schema));
    st.Bind(1, Table);
    return st.Step();
}

bool HasColumn(TSQLiteConnection& Db, const QString& Schema, const QString& Table, const QString& Column)
{
    TSQLiteStatement st(Db, QStringLiteral("SELECT 1 FROM pragma_table_info(?, ?) WHERE name = ?"));
    st.Bind(1, Table);
    st.Bind(2, Schema);
    st.Bind(3, Column);
    return st.Step();
}

const QString cStorageTables[] = {QStringLiteral("tblStorage"), QStringLiteral("Storage")};

// The row "Model\Version" of the storage table; 0 for a file without one.
int ModelVersion(TSQLiteConnection& Db, const QString& Schema)
{
    for (const QString& table : cStorageTables) {
        if (!HasTable(Db, Schema, table)) continue;
        TSQLiteStatement st(Db, QStringLiteral("SELECT Value FROM %1.%2 WHERE Section = 'Model' AND Key = "
                                               "'Version'")
                                    .arg(Schema, QuoteIdentifier(table)));
        // A table without the row lets the loop try the next one. Text that is not a whole number
        // counts as 0.
        if (st.Step()) return st.Column(0).toString().trimmed().toInt();
    }
    return 0;
}

// What the program writes into a model database: its stored settings and the emulation data; a newer
// installed file takes them over from the old copy.
void CarryOverProgramRows(TSQLiteConnection& Db)
{
    for (const QString& table : cStorageTables) {
        if (!HasTable(Db, QStringLiteral("main"), table) || !HasTable(Db, QStringLiteral("old"), table))
            continue;
        const QString t = QuoteIdentifier(table);
        // The update runs before the insert: keys in both files take the old value, then keys
        // found only in the old file are added. Model\Version is left out of the update because
        // the new file must keep its own number; with 12 installed and 10 in the copy, taking over
        // the 10 would have the copy rebuilt again in the next process.
        Db.ExecScript(
            QStringLiteral(
                "UPDATE main.%1 SET Value = (SELECT o.Value FROM old.%1 o WHERE o.Section = "
                "main.%1.Section AND o.Key = main.%1.Key) WHERE NOT (Section = 'Model' AND Key = "
                "'Version') AND EXISTS (SELECT 1 FROM old.%1 o WHERE o.Section = main.%1.Section AND "
                "o.Key = main.%1.Key);"
                "INSERT INTO main.%1 (Section, Key, Value) SELECT o.Section, o.Key, o.Value FROM old.%1 o "
                "WHERE NOT EXISTS (SELECT 1 FROM main.%1 m WHERE m.Section = o.Section AND m.Key = "
                "o.Key)")
                .arg(t));
    }
    // Each pair is a table and the column that matches its rows between the files. Rows that exist
    // only in the old copy are not added here.
    const std::pair<const char*, const char*> emulated[] = {{"RegData", "RegName"}, {"tblAdresMap", "Name"}};
    for (const auto& [table, key] : emulated) {
        const QString name = QString::fromLatin1(table);
        if (!HasTable(Db, QStringLiteral("main"), name) || !HasTable(Db, QStringLiteral("old"), name))
            continue;
        for (const char* column : {"EmulData", "Emul", "DevUstData", "DevUst"}) {
            const QString c = QString::fromLatin1(column);
            // A column missing on either side would make the UPDATE fail and end the whole
            // refresh, so it is skipped.
            if (!HasColumn(Db, QStringLiteral("main"), name, c) ||
                !HasColumn(Db, QStringLiteral("old"), name, c))
                continue;
            // Emulation data of another length belongs to another layout of the area: the new file's stays.
            Db.ExecScript(QStringLiteral("UPDATE main.%1 SET %3 = (SELECT o.%3 FROM old.%1 o WHERE o.%2 = "
                                         "main.%1.%2) WHERE EXISTS (SELECT 1 FROM old.%1 o WHERE o.%2 = "
                                         "main.%1.%2 AND NOT (typeof(o.%3) = 'blob' AND typeof(main.%1.%3) = "
                                         "'blob' AND length(o.%3) <> length(main.%1.%3)))")
                              .arg(QuoteIdentifier(name), QuoteIdentifier(QString::fromLatin1(key)),
                                   QuoteIdentifier(c)));
        }
    }
}

// A copy in the data folder made from an older installed file is made again from the installed one,
// with what the program wrote into the old copy; checked once per installed file and process.
void RefreshCopy(const QString& Installed, const QString& Copy)
{
    static QSet<QString> checked;
    const QFileInfo info(Installed);
    if (!info.exists()) return;
    const QString stamp = Copy + u'|' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' +
                          QString::number(info.size());
    if (checked.contains(stamp)) return;
    // Marked before the work starts, so a failed refresh is not tried again in this process unless
    // the installed file's time or size changes.
    checked.insert(stamp);
    const QString fresh = Copy + QStringLiteral(".new");
    try {
        {
            TSQLiteConnection installed, copy;
            installed.Open(Installed, TSQLiteConnection::TOpenMode::ReadOnly);
            copy.Open(Copy, TSQLiteConnection::TOpenMode::ReadOnly);
            // An equal version keeps the copy, and so do two files without a version, as both
            // count as 0.
            if (ModelVersion(installed, QStringLiteral("main")) <= ModelVersion(copy, QStringLiteral("main")))
                return;
        }
        // QFile::copy does not overwrite, so a file left by an interrupted run has to go first.
        QFile::remove(fresh);
        if (!QFile::copy(Installed, fresh)) return;
        // The copy inherits the permissions of the installed file, which may be read-only, and
        // must be writable for the merge.
        QFile::setPermissions(fresh, QFile::permissions(fresh) | QFileDevice::WriteOwner);
        {
            // This block ends before the rename, so the connection to the new file is closed by
            // then.
            TSQLiteConnection db;
            db.Open(fresh, TSQLiteConnection::TOpenMode::ReadWrite);
            TSQLiteStatement attach(db, QStringLiteral("ATTACH DATABASE ? AS old"));
            attach.Bind(1, Copy);
            attach.Step();
            // One transaction holds all merged rows; an exception before COMMIT discards the new
            // file, and the old copy was only read.
            db.ExecScript(QStringLiteral("BEGIN"));
            CarryOverProgramRows(db);
            db.ExecScript(QStringLiteral("COMMIT"));
            db.ExecScript(QStringLiteral("DETACH DATABASE old"));
        }
        // rename() replaces the copy in one step: a crash leaves the old copy or the new one.
        if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(Copy).constData()) != 0)
            QFile::remove(fresh);
    } catch (const Exception&) {
        QFile::remove(fresh); // the old copy stays in use
    }
}

} // namespace

QString TKVPaths::ProgramFilePath(const QString& Relative)
{
    const QString rel = SafeRelativePath(Relative);
    if (rel.isEmpty()) return {};
    const QString copy = DataDir() + rel;
    if (QFileInfo::exists(copy)) {
        // The refresh comes before the path is handed out, so a caller opens the rebuilt copy.
        // When it fails, the path still names the old copy.
        RefreshCopy(ProgramDir() + rel, copy);
        return copy;
    }
    return ProgramDir() + rel;
}

QString TKVPaths::RelativeToFolders(const QString& Path)
{
    const QString clean = QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
    // The data folder is tried first in case it lies inside the program folder: with "/p/" and
    // "/p/data/", the path "/p/data/a.db" gives "a.db", not "data/a.db".
    for (const QString& dir : {DataDir(), ProgramDir()})
        if (IsBelow(clean, dir)) return clean.mid(dir.size());
    return {};
}

bool TKVPaths::MakeWritable(TFDConnection* Con)
{
    if (!Con || !Con->Connected()) return false;
    const QString path = Con->Database().Path();
    if (path.isEmpty() || path == u":memory:") return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString dataDir = DataDir();
    const QString progDir = ProgramDir();
    // A file already in the data folder needs no copy, even when that folder lies inside the
    // program folder.
    if (IsBelow(clean, dataDir) || !IsBelow(clean, progDir)) return true;

    const QString copy = dataDir + clean.mid(progDir.size());
    // An existing copy is used as it is, since it may hold rows the program wrote earlier.
    if (!QFileInfo::exists(copy)) {
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // Copy under a temporary name first, so a failed copy never leaves a half file in use.
        const QString tmp = copy + QStringLiteral(".tmp");
        QFile::remove(tmp);
        if (!QFile::copy(clean, tmp)) return false;
        QFile::setPermissions(tmp, QFile::permissions(tmp) | QFileDevice::WriteOwner);
        // QFile::rename refuses an existing target, so a copy that appeared meanwhile is kept and
        // the call answers false with Con still on the installed file.
        if (!QFile::rename(tmp, copy)) {
            QFile::remove(tmp);
            return false;
        }
    }
    // Con is closed only once the copy is in place, so the failures above leave it open and
    // unchanged.
    Con->Close();
    Con->Params().SetValue(QStringLiteral("Database"), copy);
    Con->Open();
    return true;
}

QString TKVPaths::SafeFileNamePart(const QString& Text)
{
    QString s = Text;
    // Characters are replaced one for one, so the length stays the same: "a/b:c" becomes "a_b_c".
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c == QChar(0x7F) || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return s;
}
