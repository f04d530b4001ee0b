#include "KV61RT/Lib/DBRowCache.h"

#include "SQLite.h"
#include "TFDConnection.h"

#include <QFile>
#include <QMetaType>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KV61RT {

namespace uKV61RTDBRowCache_impl {

// The caches of the files in use, by path; a cache goes with the last database module holding it.
QHash<QString, std::weak_ptr<TKV61RT_DBRowCache>>& Registry()
{
    static QHash<QString, std::weak_ptr<TKV61RT_DBRowCache>> registry;
    return registry;
}

qint64 Nanoseconds(const timespec& T)
{
    return qint64(T.tv_sec) * 1000000000 + T.tv_nsec;
}

} // namespace uKV61RTDBRowCache_impl

void AddResultColumn(QHash<QString, int>& Columns, const QString& Name, int Index)
{
    const QString lower = Name.toLower();
    Columns.insert(lower, Index);
    if (lower != Name) Columns.insert(Name, Index);
}

bool TKV61RT_DBRowCache::ReadStamp(const QString& Path, TFileStamp& Stamp)
{
    using namespace uKV61RTDBRowCache_impl;
    if (Path.isEmpty() || Path.startsWith(QLatin1Char(':'))) return false;
    const QByteArray native = QFile::encodeName(Path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st
    {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // From the database header: the write version at byte 18 (2: write-ahead log) and the file change
    // counter, big-endian, at byte 24.
    unsigned char header[10] = {};
    if (ok && st.st_size >= 28) ok = ::pread(fd, header, sizeof header, 18) == ssize_t(sizeof header);
    ::close(fd);
    if (!ok) return false;
    Stamp.Device = quint64(st.st_dev);
    Stamp.Inode = quint64(st.st_ino);
    Stamp.Size = qint64(st.st_size);
    Stamp.ModifiedNs = Nanoseconds(st.st_mtim);
    Stamp.ChangedNs = Nanoseconds(st.st_ctim);
    Stamp.ChangeCounter =
        quint32(header[6]) << 24 | quint32(header[7]) << 16 | quint32(header[8]) << 8 | quint32(header[9]);
    // In write-ahead mode a commit reaches the log first and the main file only at a checkpoint.
    struct stat wal
    {};
    if (header[0] == 2 && ::stat((native + "-wal").constData(), &wal) == 0) {
        Stamp.WalSize = qint64(wal.st_size);
        Stamp.WalModifiedNs = Nanoseconds(wal.st_mtim);
    }
    return true;
}

std::shared_ptr<TKV61RT_DBRowCache> TKV61RT_DBRowCache::ForFile(const QString& Path)
{
    TFileStamp stamp;
    if (!ReadStamp(Path, stamp)) return nullptr;
    auto& registry = uKV61RTDBRowCache_impl::Registry();
    std::shared_ptr<TKV61RT_DBRowCache> cache = registry.value(Path).lock();
    if (cache && cache->fStamp == stamp) return cache;
    cache.reset(new TKV61RT_DBRowCache(stamp));
    registry.insert(Path, cache);
    return cache;
}

std::shared_ptr<TKV61RT_DBRowCache> TKV61RT_DBRowCache::ForConnection(TFDConnection* Connection)
{
    if (!Connection || !Connection->Connected()) return nullptr;
    if (!sqlite3_get_autocommit(Connection->Database().Handle())) return nullptr;
    return ForFile(Connection->Database().Path());
}

void TKV61RT_DBRowCache::Forget(const QString& Path)
{
    uKV61RTDBRowCache_impl::Registry().remove(Path);
}

QString TKV61RT_DBRowCache::QueryKey(const QString& SQL, const QVariantList& Params)
{
    QString key = SQL;
    for (const QVariant& p : Params) {
        key += QChar(0x1F);
        key += QString::number(p.metaType().id());
        key += p.isNull() ? QLatin1Char('!') : QLatin1Char(':');
        key += p.toString();
    }
    return key;
}

std::shared_ptr<const TDBRowSet> TKV61RT_DBRowCache::ReadOnlyRows(TFDConnection* Connection,
                                                                  const QString& SQL,
                                                                  const QVariantList& Params,
                                                                  std::shared_ptr<TKV61RT_DBRowCache>& Holder)
{
    Holder = ForConnection(Connection);
    const QString key = Holder ? QueryKey(SQL, Params) : QString();
    if (Holder)
        if (std::shared_ptr<const TDBRowSet> kept = Holder->Find(key)) return kept;
    auto read = std::make_shared<TDBRowSet>();
    TSQLiteStatementLease lease(Connection->Database(), SQL);
    TSQLiteStatement& st = *lease;
    BindValues(st, Params);
    const int n = st.ColumnCount();
    for (int i = 0; i < n; ++i)
        AddResultColumn(read->Columns, st.ColumnName(i), i);
    while (st.Step()) {
        QVariantList values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values.append(st.Column(i));
        read->Rows.push_back(std::move(values));
    }
    if (Holder) Holder->Store(key, read);
    return read;
}

std::shared_ptr<const TDBRowSet> TKV61RT_DBRowCache::Find(const QString& Key) const
{
    const auto it = fSets.find(Key);
    return it == fSets.end() ? nullptr : it->second;
}

void TKV61RT_DBRowCache::Store(const QString& Key, std::shared_ptr<const TDBRowSet> Rows)
{
    fSets[Key] = std::move(Rows);
}

std::shared_ptr<const TDataLines> TKV61RT_DBRowCache::FindLines(const QString& Key) const
{
    const auto it = fLines.find(Key);
    return it == fLines.end() ? nullptr : it->second;
}

void TKV61RT_DBRowCache::StoreLines(const QString& Key, std::shared_ptr<const TDataLines> Lines)
{
    fLines[Key] = std::move(Lines);
}

} // namespace KV61RT
