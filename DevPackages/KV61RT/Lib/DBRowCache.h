#pragma once

// The rows of the read-only queries over one database file (structures, register types, cluster
// addresses), kept once per process for every connection to that file. Every model package opens its own
// connection to the model and global databases, and most of them share a file: without this each one
// would run the same queries, and parse the same rows, when its device object is made.
//
// A cache belongs to the file as it was when the cache was made: its identity, size, modification time
// and SQLite's change counter (raised by every committed write of any connection or process). A file
// that differs in any of them gets a new, empty cache, so a changed database is never answered from
// rows read before the change. A row set, once stored, is never modified. Used on the main thread only,
// as the maps are.

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

class TFDConnection;

namespace KV61RT {

// One row of the structure query.
struct TDataLine
{
    QString Name;
    QString ParentName;
    QString TypeName;
    QString ParentType;
    int ItemNumber = 0;
    QString DataType;
    int Count = 1;
    int Offset = 0;
    int LengthInByte = 0;
    int NameFirstIndex = 0;
    QString Caption;
    QString CaptionName;
    QString Description;
    QString NumFormat;
    QString MBInfoName;
};

using TDataLines = std::vector<TDataLine>;

// The result of one query: its column names (lower-cased, and as the query spells them) and the rows.
struct TDBRowSet
{
    QHash<QString, int> Columns;
    std::vector<QVariantList> Rows;
};

// Lists a result column under its lower-cased name (rows are read by name in any case) and as spelt, so
// that most lookups need no lower-cased copy.
void AddResultColumn(QHash<QString, int>& Columns, const QString& Name, int Index);

class TKV61RT_DBRowCache
{
public:
    // What tells one state of a database file from another.
    struct TFileStamp
    {
        quint64 Device = 0;
        quint64 Inode = 0;
        qint64 Size = 0;
        qint64 ModifiedNs = 0;
        qint64 ChangedNs = 0;
        quint32 ChangeCounter = 0;
        qint64 WalSize = -1;
        qint64 WalModifiedNs = 0;
        bool operator==(const TFileStamp&) const = default;
    };

    // The cache of the file at Path as it is now; nullptr when the file cannot be read (nothing is cached
    // for it then).
    static std::shared_ptr<TKV61RT_DBRowCache> ForFile(const QString& Path);
    // The cache of the connection's file; nullptr also while the connection is inside a transaction of its
    // own, where it may read what it has not committed (and may yet roll back).
    static std::shared_ptr<TKV61RT_DBRowCache> ForConnection(TFDConnection* Connection);
    // Drops the cache of Path: called before this process writes to the file, whose stamp may not yet show
    // it.
    static void Forget(const QString& Path);
    // The key of a query: its text and its bound values with their types.
    static QString QueryKey(const QString& SQL, const QVariantList& Params);
    // The rows of a query over tables the program never writes, from the cache of the connection's file
    // when stored there, else read and stored. Holder keeps the cache used (it lives as long as a holder).
    static std::shared_ptr<const TDBRowSet> ReadOnlyRows(TFDConnection* Connection, const QString& SQL,
                                                         const QVariantList& Params,
                                                         std::shared_ptr<TKV61RT_DBRowCache>& Holder);

    // nullptr when the query has not been stored.
    std::shared_ptr<const TDBRowSet> Find(const QString& Key) const;
    void Store(const QString& Key, std::shared_ptr<const TDBRowSet> Rows);
    // The structure query's rows as the walk reads them.
    std::shared_ptr<const TDataLines> FindLines(const QString& Key) const;
    void StoreLines(const QString& Key, std::shared_ptr<const TDataLines> Lines);
    const TFileStamp& Stamp() const { return fStamp; }

private:
    explicit TKV61RT_DBRowCache(const TFileStamp& Stamp) : fStamp(Stamp) {}
    static bool ReadStamp(const QString& Path, TFileStamp& Stamp);

    TFileStamp fStamp;
    std::unordered_map<QString, std::shared_ptr<const TDBRowSet>> fSets;
    std::unordered_map<QString, std::shared_ptr<const TDataLines>> fLines;
};

} // namespace KV61RT
