#include "KV61RT/Lib/DB.h"

#include "KV61RT/DB/Utils.h"
#include "KV61RT/Lib/DBRowCache.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "SQLite.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "uBaseTypes.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"
#include "uLangIdent.h"
#include "uProgSettings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace KV61RT {

namespace uKV61RTLibDB_impl {

// The columns the structure query returns; filters may name only these.
const QStringList cStructColumns = {
    QStringLiteral("Name"),           QStringLiteral("ParentName"),  QStringLiteral("TypeName"),
    QStringLiteral("ParentType"),     QStringLiteral("ItemNumber"),  QStringLiteral("DataType"),
    QStringLiteral("Count"),          QStringLiteral("Offset"),      QStringLiteral("LengthInByte"),
    QStringLiteral("NameFirstIndex"), QStringLiteral("CaptionName"), QStringLiteral("MBInfoName"),
    QStringLiteral("Caption"),        QStringLiteral("Description"), QStringLiteral("NumFormat")};

bool SplitKey(const QString& Key, QString& Section, QString& Name)
{
    const int i = Key.indexOf(QLatin1Char('\\'));
    if (i <= 0 || i == Key.size() - 1) return false;
    Section = Key.left(i);
    Name = Key.mid(i + 1);
    return true;
}

QString Quoted(const QString& S)
{
    QString t = S;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

} // namespace uKV61RTLibDB_impl

QVariant TDBRow::Value(const QString& Column) const
{
    // The names as the query spells them are listed too: most lookups need no lower-cased copy.
    auto it = fCols.constFind(Column);
    if (it == fCols.constEnd()) it = fCols.constFind(Column.toLower());
    if (it == fCols.constEnd()) return QVariant();
    if (fValues) return *it < fValues->size() ? fValues->at(*it) : QVariant();
    return fSt->Column(*it);
}

TKV61RT_Lib_DB::TKV61RT_Lib_DB(QObject* AOwner) : TDataModule(AOwner)
{
    fCon = new TFDConnection(this);
    fCon->SetName(QStringLiteral("con"));
    fCon->SetDriverName(QStringLiteral("SQLite"));
}

TKV61RT_Lib_DB::~TKV61RT_Lib_DB() = default;

void TKV61RT_Lib_DB::Create()
{
    if (fCaptionRule.LangRows)
        fLangIdent = QStringLiteral("Ru");
    else
        fLangIdent = LangIdent::IsWellFormed(ProgLanguage.Ident) ? ProgLanguage.Ident : QStringLiteral("Ru");
}

void TKV61RT_Lib_DB::InitConnection(TFDConnection* DBCon, const QString& Path)
{
    if (!DBCon) return;
    if (!QFileInfo(Path).isFile()) {
        DBUtils::AppendDiagLine(QStringLiteral("File not found: ") + Path);
        return;
    }
    if (DBCon->Connected()) DBCon->Close();
    DBCon->SetDriverName(QStringLiteral("SQLite"));
    TStringList& p = DBCon->Params();
    p.SetValue(QStringLiteral("Database"), Path);
    p.SetValue(QStringLiteral("DriverID"), QStringLiteral("SQLite"));
    p.SetValue(QStringLiteral("LockingMode"), QStringLiteral("Normal"));
    p.SetValue(QStringLiteral("OpenMode"), QStringLiteral("ReadWrite"));
    p.SetValue(QStringLiteral("BusyTimeout"), QStringLiteral("5000"));
    DBCon->Open();
}

void TKV61RT_Lib_DB::InitDB(const QString& Path)
{
    InitConnection(fCon, Path);
}

QString TKV61RT_Lib_DB::GetDBPath() const
{
    return fCon->Connected() ? fCon->Database().Path() : fCon->Params().Values(QStringLiteral("Database"));
}

bool TKV61RT_Lib_DB::SetLangIdent(const QString& Value)
{
    if (!LangIdent::IsWellFormed(Value)) return false;
    fLangIdent = Value;
    return true;
}

void TKV61RT_Lib_DB::CheckConnection() const
{
    if (!fCon->Connected()) throw TKV61RT_Exception(this, fCaptionRule.NoConnectionText);
}

bool TKV61RT_Lib_DB::PrepareWrite()
{
    if (!fCon->Connected() || !TKVPaths::MakeWritable(fCon)) return false;
    // Rows read after the write come from the file again, whatever the journal mode does to its stamp.
    TKV61RT_DBRowCache::Forget(fCon->Database().Path());
    fRowCache.reset();
    return true;
}

void TKV61RT_Lib_DB::ExecSQLAndEnumRec(const QString& SQL, const QVariantList& Params,
                                       const TDBRowProc& Proc) const
{
    CheckConnection();
    if (!Proc) return;
    // The same few texts run for every structure of every cluster: each is prepared once per connection.
    TSQLiteStatementLease lease(fCon->Database(), SQL);
    TSQLiteStatement& st = *lease;
    BindValues(st, Params);
    QHash<QString, int> cols;
    for (int i = 0; i < st.ColumnCount(); ++i)
        AddResultColumn(cols, st.ColumnName(i), i);
    const TDBRow row(st, cols);
    while (st.Step())
        Proc(row);
}

void TKV61RT_Lib_DB::EnumReadOnlyRows(const QString& SQL, const QVariantList& Params,
                                      const TDBRowProc& Proc) const
{
    CheckConnection();
    if (!Proc) return;
    // The set is held here: a row handler may run further queries that store theirs.
    const std::shared_ptr<const TDBRowSet> set =
        TKV61RT_DBRowCache::ReadOnlyRows(fCon, SQL, Params, fRowCache);
    for (const QVariantList& values : set->Rows)
        Proc(TDBRow(values, set->Columns));
}

// --- settings store -------------------------------------------------------------------------

bool TKV61RT_Lib_DB::OpenStorage() const
{
    return fCon->Connected();
}

std::unique_ptr<TDataSet> TKV61RT_Lib_DB::GetDataSetByClusterName(const QString& ClusterName) const
{
    return DBUtils::GetDataSetByClusterName(fCon, ClusterName);
}

QString TKV61RT_Lib_DB::GetStorageStrValue(const QString& Key) const
{
    QString section, name;
    if (!fCon->Connected() || !uKV61RTLibDB_impl::SplitKey(Key, section, name)) return {};
    return fCon
        ->ExecSQLScalar(QStringLiteral("SELECT Value FROM tblStorage WHERE Section = ?1 AND Key = ?2"),
                        {section, name})
        .toString();
}

bool TKV61RT_Lib_DB::StorageKeyExists(const QString& Key) const
{
    QString section, name;
    if (!fCon->Connected() || !uKV61RTLibDB_impl::SplitKey(Key, section, name)) return false;
    return fCon->ExecSQLScalar(
                   QStringLiteral("SELECT count(*) FROM tblStorage WHERE Section = ?1 AND Key = ?2"),
                   {section, name})
               .toInt() > 0;
}

int TKV61RT_Lib_DB::StorageIntValueDef(const QString& Key, int Def) const
{
    bool ok = false;
    const int v = GetStorageStrValue(Key).trimmed().toInt(&ok);
    return ok ? v : Def;
}

void TKV61RT_Lib_DB::SetStorageStrValue(const QString& Key, const QString& Value)
{
    QString section, name;
    if (!uKV61RTLibDB_impl::SplitKey(Key, section, name)) return;
    CheckConnection();
    PrepareWrite();
    if (fCon->ExecSQL(QStringLiteral("UPDATE tblStorage SET Value = ?1 WHERE Section = ?2 AND Key = ?3"),
                      {Value, section, name}) == 0)
        fCon->ExecSQL(QStringLiteral("INSERT INTO tblStorage (Section, Key, Value) VALUES (?1, ?2, ?3)"),
                      {section, name, Value});
}

// --- cluster rows ---------------------------------------------------------------------------

QString TKV61RT_Lib_DB::GetClusterFieldValue(const QString& ClusterName, const QString& FieldName) const
{
    if (!fCon->Connected()) return {};
    const QString column = DBUtils::CheckedColumn(fCon, QStringLiteral("tblAdresMap"), FieldName);
    const QString sql = QStringLiteral("SELECT %1 FROM tblAdresMap WHERE Name = ?1").arg(column);
    // Where a cluster lies and how it is read never change; its images do.
    static const QStringList layout = {QStringLiteral("Adres"), QStringLiteral("Length"),
                                       QStringLiteral("MBInfoName"), QStringLiteral("TypeName")};
    if (!layout.contains(FieldName, Qt::CaseInsensitive))
        return fCon->ExecSQLScalar(sql, {ClusterName}).toString();
    QString value;
    bool first = true;
    EnumReadOnlyRows(sql, {ClusterName}, [&](const TDBRow& Row) {
        if (first) value = Row.Value(FieldName).toString();
        first = false;
    });
    return value;
}

QString TKV61RT_Lib_DB::GetMBInfoName(const QString& ClusterName) const
{
    return GetClusterFieldValue(ClusterName, QStringLiteral("MBInfoName"));
}

int TKV61RT_Lib_DB::GetClusterAddress(const QString& ClusterName) const
{
    bool ok = false;
    const int v = GetClusterFieldValue(ClusterName, QStringLiteral("Adres")).toInt(&ok);
    return ok ? v : -1;
}

int TKV61RT_Lib_DB::GetClusterSize(const QString& ClusterName) const
{
    return GetClusterFieldValue(ClusterName, QStringLiteral("Length")).toInt();
}

void TKV61RT_Lib_DB::FillClusterInfo(TCluster* Cluster, bool LoadData)
{
    if (!Cluster) return;
    ExecSQLAndEnumRec(QStringLiteral("SELECT * FROM tblAdresMap WHERE Name = ?1"), {Cluster->objectName()},
                      [&](const TDBRow& row) {
                          Cluster->Adres = quint32(row.Value(QStringLiteral("Adres")).toLongLong());
                          const int len = qMax(0, row.Int(QStringLiteral("Length")));
                          Cluster->CreateData(len);
                          if (!LoadData) return;
                          TBytes image = row.Value(fDB_FieldNames.EmulData_FieldName).toByteArray();
                          image.resize(len, '\0');
                          Cluster->Data()->AssignData(image);
                      });
}

int TKV61RT_Lib_DB::FillClusterData(TCluster* Cluster, const QString& DataFieldName)
{
    if (!Cluster) return 0;
    const QString column = DBUtils::CheckedColumn(fCon, QStringLiteral("tblAdresMap"), DataFieldName);
    int result = 0;
    ExecSQLAndEnumRec(
        QStringLiteral("SELECT Length, %1 AS Data FROM tblAdresMap WHERE Name = ?1").arg(column),
        {Cluster->objectName()}, [&](const TDBRow& row) {
            result = qMax(0, row.Int(QStringLiteral("Length")));
            Cluster->CreateData(result);
            TBytes image = row.Value(QStringLiteral("Data")).toByteArray();
            image.resize(result, '\0');
            Cluster->Data()->AssignData(image);
        });
    return result;
}

int TKV61RT_Lib_DB::ReadClusterBytesDef(const QString& ClusterName, TBytes& Bytes) const
{
    return DBUtils::ReadClusterBytes(fCon, ClusterName, fDB_FieldNames.EmulData_FieldName, Bytes);
}

int TKV61RT_Lib_DB::WriteClusterBytesDef(const QString& ClusterName, const TBytes& Bytes)
{
    if (!PrepareWrite()) return -1;
    return DBUtils::WriteClusterBytes(fCon, ClusterName, fDB_FieldNames.EmulData_FieldName, Bytes);
}

bool TKV61RT_Lib_DB::SaveClusterData(const TBytes& DataAr, const QString& ClusterName,
                                     const QString& DataFieldName)
{
    if (DataFieldName != fDB_FieldNames.EmulData_FieldName &&
        DataFieldName != fDB_FieldNames.DefaultData_FieldName)
        throw TKV61RT_Exception(this,
                                QStringLiteral("Column '%1' not in table 'tblAdresMap'").arg(DataFieldName));
    CheckConnection();
    if (!PrepareWrite()) return false;
    const QString sql =
        QStringLiteral("UPDATE tblAdresMap SET \"%1\" = ?1 WHERE Name = ?2;").arg(DataFieldName);
    return fCon->ExecSQL(sql, {DataAr, ClusterName}) == 1;
}

bool TKV61RT_Lib_DB::SaveClusterData(TCluster* Cluster, const QString& DataFieldName)
{
    if (!Cluster || !Cluster->Data()) return false;
    return SaveClusterData(Cluster->Data()->Bytes(), Cluster->objectName(), DataFieldName);
}

int TKV61RT_Lib_DB::ReadArrayDataBySteps(const QString& ClusterName, const QString& DataFieldName, int Start,
                                         int Size, const std::vector<TOffsetRec>& Steps, TBytes& Dest,
                                         const TIntProgressEvent& OnReadBlockEvent)
{
    TBytes blob;
    if (DBUtils::ReadClusterBytes(fCon, ClusterName, DataFieldName, blob) < 0) return -1;
    const int record = 8 + qMax(0, Size);
    Dest = TBytes(qsizetype(record) * qsizetype(Steps.size()), '\0');
    if (OnReadBlockEvent) OnReadBlockEvent(-int(Steps.size()));
    int total = 0;
    for (size_t i = 0; i < Steps.size(); ++i) {
        char* p = Dest.data() + qsizetype(record) * qsizetype(i);
        qToLittleEndian<qint32>(Steps[i].Index, p);
        qToLittleEndian<qint32>(Steps[i].Offset, p + 4);
        const qint64 from = qint64(Start) + Steps[i].Offset;
        // Only what the blob holds is read; a step beyond it leaves its bytes zero.
        const qint64 n = std::clamp<qint64>(qint64(blob.size()) - from, 0, qMax(0, Size));
        if (from >= 0 && n > 0) {
            std::memcpy(p + 8, blob.constData() + from, size_t(n));
            total += int(n);
        }
        if (OnReadBlockEvent) OnReadBlockEvent(int(i) + 1);
    }
    return total;
}

int TKV61RT_Lib_DB::WriteArrayDataBySteps(const QString& ClusterName, const QString& DataFieldName, int Start,
                                          int Size, const std::vector<TOffsetRec>& Steps,
                                          const TBytes& Source, const TIntProgressEvent& OnBlockEvent)
{
    TBytes image;
    if (DBUtils::ReadClusterBytes(fCon, ClusterName, DataFieldName, image) < 0) return -1;
    if (OnBlockEvent) OnBlockEvent(-int(Steps.size()));
    for (size_t i = 0; i < Steps.size(); ++i) {
        const qint64 to = qint64(Start) + Steps[i].Offset;
        const qint64 from = qint64(i) * Size;
        if (Size < 0 || to < 0 || to + Size > image.size() || from + Size > Source.size())
            throw TKV61RT_Exception(
                this, QStringLiteral("WriteArrayDataBySteps: step %1 lies outside the image").arg(i + 1));
        std::memcpy(image.data() + to, Source.constData() + from, size_t(Size));
        if (OnBlockEvent) OnBlockEvent(int(i) + 1);
    }
    if (!PrepareWrite() || DBUtils::WriteClusterBytes(fCon, ClusterName, DataFieldName, image) < 0) return -1;
    return int(Steps.size());
}

// --- structures -----------------------------------------------------------------------------

QString TKV61RT_Lib_DB::CaptionColumnSQL() const
{
    // With a row per language the Russian rows are joined; their captions still come in the program's
    // language from the language's column where the table has one (the shared tables do).
    const QString lang = fCaptionRule.LangRows ? ProgLanguage.Ident : fLangIdent;
    if (lang == QLatin1String("Ru")) return QStringLiteral("tblCaptions.Value as Caption,");
    const bool column =
        LangIdent::IsWellFormed(lang) && DBUtils::IsTableColumn(fCon, QStringLiteral("tblCaptions"), lang);
    if (!column && fCaptionRule.LangRows) return QStringLiteral("tblCaptions.Value as Caption,");
    if (!column)
        throw TKV61RT_Exception(this, QStringLiteral("Column '%1' not in table 'tblCaptions'").arg(lang));
    // A caption without a text in the language shows the Russian one, never an empty row.
    return QStringLiteral("coalesce(nullif(tblCaptions.") + LangIdent::QuotedColumn(lang) +
           QStringLiteral(", ''), tblCaptions.Value) as Caption,");
}

QString TKV61RT_Lib_DB::CaptionLangSQL() const
{
    return fCaptionRule.LangRows ? QStringLiteral(" AND (tblCaptions.Lang = :Lang)") : QString();
}

QVariantList TKV61RT_Lib_DB::CaptionLangParams() const
{
    return fCaptionRule.LangRows ? QVariantList{fLangIdent} : QVariantList{};
}

QString TKV61RT_Lib_DB::StructureSQLText() const
{
    return StructureQueryText(false);
}

QString TKV61RT_Lib_DB::StructureQueryText(bool BindLang) const
{
    QString join = QStringLiteral("(tblStructure.CaptionName = tblCaptions.Name)");
    // The language belongs to the join: a structure row without a caption in it keeps empty captions.
    if (fCaptionRule.LangRows)
        join += QStringLiteral(" and (tblCaptions.Lang = ") +
                (BindLang ? QStringLiteral(":Lang") : uKV61RTLibDB_impl::Quoted(fLangIdent)) +
                QLatin1Char(')');
    const QStringList lines = {QStringLiteral("SELECT * FROM ("),
                               QStringLiteral("SELECT"),
                               QStringLiteral("tblStructure.Name,"),
                               QStringLiteral("tblAdresMap.Name as ParentName,"),
                               QStringLiteral("tblStructure.TypeName,"),
                               QStringLiteral("tblStructure.ParentType,"),
                               QStringLiteral("tblStructure.ItemNumber,"),
                               QStringLiteral("tblStructure.DataType,"),
                               QStringLiteral("tblStructure.Count,"),
                               QStringLiteral("tblStructure.\"Offset\","),
                               QStringLiteral("tblStructure.LengthInByte,"),
                               QStringLiteral("tblStructure.NameFirstIndex,"),
                               QStringLiteral("tblStructure.CaptionName,"),
                               QStringLiteral("tblAdresMap.MBInfoName,"),
                               CaptionColumnSQL(),
                               QStringLiteral("tblCaptions.Description,"),
                               QStringLiteral("tblCaptions.NumFormat"),
                               QStringLiteral("FROM"),
                               QStringLiteral("tblStructure"),
                               QStringLiteral("LEFT JOIN tblCaptions ON"),
                               join,
                               QStringLiteral("LEFT JOIN tblAdresMap ON"),
                               QStringLiteral("(tblStructure.ParentType = tblAdresMap.TypeName))"),
                               QStringLiteral("WHERE"),
                               QStringLiteral("$FLT"),
                               QStringLiteral("ORDER BY \"Offset\";")};
    return lines.join(QLatin1Char('\n'));
}

QString TKV61RT_Lib_DB::ApplyClusterNameToSQLText(const QString& ClusterName) const
{
    QString t = fLastSqlText;
    return t.replace(QStringLiteral("$FLT"),
                     QStringLiteral("ParentName = ") + uKV61RTLibDB_impl::Quoted(ClusterName));
}

std::shared_ptr<const TDataLines> TKV61RT_Lib_DB::QueryStructure(const TStructFilter& Filter)
{
    CheckConnection();
    if (!uKV61RTLibDB_impl::cStructColumns.contains(Filter.Column))
        throw TKV61RT_Exception(this,
                                QStringLiteral("Column '%1' not in the structure query").arg(Filter.Column));
    fLastSqlText = StructureQueryText(false);
    QString sql = StructureQueryText(true);
    sql.replace(QStringLiteral("$FLT"), QLatin1Char('"') + Filter.Column + QStringLiteral("\" = :FLT"));
    const QVariantList params = CaptionLangParams() << Filter.Value;
    fRowCache = TKV61RT_DBRowCache::ForConnection(fCon);
    const QString key = fRowCache ? TKV61RT_DBRowCache::QueryKey(sql, params) : QString();
    if (fRowCache)
        if (std::shared_ptr<const TDataLines> kept = fRowCache->FindLines(key)) return kept;
    auto rows = std::make_shared<TDataLines>();
    ExecSQLAndEnumRec(sql, params, [&](const TDBRow& r) {
        TDataLine d;
        d.Name = r.Str(QStringLiteral("Name"));
        d.ParentName = r.Str(QStringLiteral("ParentName"));
        d.TypeName = r.Str(QStringLiteral("TypeName"));
        d.ParentType = r.Str(QStringLiteral("ParentType"));
        d.ItemNumber = r.Int(QStringLiteral("ItemNumber"));
        d.DataType = r.Str(QStringLiteral("DataType"));
        d.Count = r.Int(QStringLiteral("Count"));
        d.Offset = r.Int(QStringLiteral("Offset"));
        d.LengthInByte = r.Int(QStringLiteral("LengthInByte"));
        d.NameFirstIndex = r.Int(QStringLiteral("NameFirstIndex"));
        d.Caption = r.Str(QStringLiteral("Caption"));
        d.CaptionName = r.Str(QStringLiteral("CaptionName"));
        d.Description = r.Str(QStringLiteral("Description"));
        d.NumFormat = r.Str(QStringLiteral("NumFormat"));
        d.MBInfoName = r.Str(QStringLiteral("MBInfoName"));
        rows->push_back(std::move(d));
    });
    if (fRowCache) fRowCache->StoreLines(key, rows);
    return rows;
}

struct TKV61RT_Lib_DB::TWalk
{
    TCluster* Cluster = nullptr;
    TStructur* Structur = nullptr;
    TRegTypeLib* RegTypeLib = nullptr;
    TIntProgressEvent Progress;
    QStringList Chain; // structure types being walked, outermost first
    // The rows of each structure type met in this fill: a repeated element reads its type once.
    QHash<QString, std::shared_ptr<const TDataLines>> Rows;
};

void TKV61RT_Lib_DB::FillCluster(TCluster* Cluster, TRegTypeLib* RegTypeLib, TMBInfoLib* MBInfoLib,
                                 const TIntProgressEvent& ProgressEvent,
                                 const std::optional<TStructFilter>& Filter, bool SetFillFlag)
{
    if (!Cluster || Cluster->IsFilled) return;
    if (!Cluster->Structur() || !RegTypeLib || !MBInfoLib)
        throw TKV61RT_Exception(this, QStringLiteral("Cluster has no structure: ") + Cluster->objectName());
    const TStructFilter filter =
        Filter.value_or(TStructFilter{QStringLiteral("ParentName"), Cluster->objectName()});
    const std::shared_ptr<const TDataLines> kept = QueryStructure(filter);
    const TDataLines& rows = *kept;
    if (rows.empty()) return;
    TMBInfo* mb = MBInfoLib->Find(rows.front().MBInfoName);
    if (!mb)
        throw TKV61RT_Exception(this, QStringLiteral("MBInfo not in lib: ") +
                                          uKV61RTLibDB_impl::Quoted(rows.front().MBInfoName));
    Cluster->Structur()->MBInfo = mb;
    TWalk w{Cluster, Cluster->Structur(), RegTypeLib, ProgressEvent, {rows.front().ParentType}, {}};
    int offset = rows.front().Offset;
    WalkRows(w, rows, QString(), offset);
    Cluster->CreateRegWithDataByStructur();
    Cluster->CreateData(offset);
    if (SetFillFlag) Cluster->IsFilled = true;
}

void TKV61RT_Lib_DB::AddStructureToCluster(TCluster* Cluster, const QString& TypeName, bool UseParentType,
                                           TRegTypeLib* RegTypeLib, TMBInfoLib* MBInfoLib, int ChildIndex,
                                           const TIntProgressEvent& ProgressEvent)
{
    fChildIndex = ChildIndex;
    const TStructFilter filter{UseParentType ? QStringLiteral("TypeName") : QStringLiteral("Name"), TypeName};
    if (!Cluster || Cluster->IsFilled) return;
    FillCluster(Cluster, RegTypeLib, MBInfoLib, ProgressEvent, filter, false);
    fChildIndex = 0;
}

void TKV61RT_Lib_DB::WalkRows(TWalk& W, const std::vector<TDataLine>& Rows, const QString& Prefix,
                              int& Offset)
{
    const int n = int(Rows.size());
    const bool report = n > 2 && W.Progress;
    if (report) W.Progress(-n);
    for (int i = 0; i < n; ++i) {
        const TDataLine& row = Rows[size_t(i)];
        if (row.Count != 1 && row.DataType != QLatin1String("str")) {
            if (fChildIndex > 0 && row.Count >= fChildIndex) {
                const int item = fChildIndex - 1;
                fChildIndex = 0;
                Offset += item * row.LengthInByte;
                AddElement(W, row, Prefix, row.NameFirstIndex + item, Offset);
            } else {
                for (int k = 0; k < row.Count; ++k)
                    AddElement(W, row, Prefix, row.NameFirstIndex + k, Offset);
            }
        } else {
            AddElement(W, row, Prefix, -1, Offset);
        }
        if (report) W.Progress(i + 1);
    }
}

void TKV61RT_Lib_DB::AddElement(TWalk& W, const TDataLine& Row, const QString& Prefix, int Number,
                                int& Offset)
{
    QString name = Prefix.isEmpty() ? Row.Name : Prefix + QLatin1Char('_') + Row.Name;
    if (Number >= 0) name += QString::number(Number);
    TDataCaption caption;
    caption.Init(Row.Caption, Row.Description, Row.CaptionName, Number >= 0 ? Number : 0, Row.NumFormat);
    if (Row.DataType != QLatin1String("struc")) {
        AddTypedElement(W, Row, name, caption, Offset);
        return;
    }
    if (W.Chain.contains(Row.TypeName))
        throw TKV61RT_Exception(this, QStringLiteral("Structure %1 contains itself").arg(Row.TypeName));
    W.Structur->AddDirCaption(name, caption);
    TBaseInfoRec rec;
    rec.Offset = Offset;
    rec.TypeIdent = tiStructur;
    W.Chain.push_back(Row.TypeName);
    auto rows = W.Rows.constFind(Row.TypeName);
    if (rows == W.Rows.constEnd())
        rows = W.Rows.insert(Row.TypeName, QueryStructure({QStringLiteral("ParentType"), Row.TypeName}));
    const std::shared_ptr<const TDataLines> children = *rows; // held: the walk below may add to the cache
    WalkRows(W, *children, name, Offset);
    W.Chain.pop_back();
    rec.Size = Offset - rec.Offset;
    W.Cluster->AddBaseInfoRec(name, rec);
}

TRegType* TKV61RT_Lib_DB::TypeOfRow(TWalk& W, const TDataLine& Row)
{
    if (Row.DataType == QLatin1String("num")) return LoadTypeNumberInfo(Row.TypeName, W.RegTypeLib);
    if (Row.DataType == QLatin1String("lst")) return LoadTypeListInfo(Row.TypeName, W.RegTypeLib);
    if (Row.DataType == QLatin1String("bin")) return LoadTypeBinaryInfo(Row.TypeName, W.RegTypeLib);
    if (Row.DataType == QLatin1String("str")) {
        TRegType* t = nullptr;
        if (W.RegTypeLib->TryGetRegType(Row.TypeName, t)) {
            if (!dynamic_cast<TRegTypeString*>(t))
                throw TKV61RT_Exception(this, QStringLiteral("Data type in lib not str: ") + Row.TypeName);
            return t;
        }
        t = new TRegTypeString(Row.TypeName);
        W.RegTypeLib->AddItem(t);
        return t;
    }
    throw TKV61RT_Exception(this, QStringLiteral("Cant create data type: ") + Row.DataType);
}

void TKV61RT_Lib_DB::AddTypedElement(TWalk& W, const TDataLine& Row, const QString& Name,
                                     const TDataCaption& Caption, int& Offset)
{
    TRegType* type = TypeOfRow(W, Row);
    const bool isStr = Row.DataType == QLatin1String("str");
    int size = isStr ? Row.Count * Row.LengthInByte : Row.LengthInByte;
    if (size < 0) size = 0;
    if (auto* bin = dynamic_cast<TRegTypeBinary*>(type)) {
        W.Structur->AddDirCaption(Name, Caption);
        W.Structur->AddDirRegType(Name, bin);
        for (int b = 0; b < bin->Count(); ++b) {
            TBitInfo* bit = bin->SafeBitsInfo(b);
            if (!bit) continue;
            const QString path = Name + QLatin1Char('[') + bit->Name + QLatin1Char(']');
            TRegInfo* existing = nullptr;
            if (W.Structur->TryGetRegByName(path, existing)) continue;
            auto* info = new TRegInfo(path, quint32(Offset), quint32(size), qint8(bit->Number));
            info->fRegType = bin;
            info->fCaption = Caption;
            W.Structur->AddRegInfo(info);
        }
    } else {
        TRegInfo* existing = nullptr;
        if (W.Structur->TryGetRegByName(Name, existing)) {
            size = int(existing->Count());
        } else {
            auto* info = new TRegInfo(Name, quint32(Offset), quint32(size), -1);
            info->fRegType = type;
            info->fCaption = Caption;
            W.Structur->AddRegInfo(info);
        }
    }
    W.Cluster->AddBaseInfoRec(Name, TBaseInfoRec{Offset, size, type->TypeIdent()});
    Offset += size;
}

// --- types ----------------------------------------------------------------------------------

namespace uKV61RTLibDB_impl {

template <class T>
T* FoundType(const TKV61RT_Lib_DB* Sender, TRegTypeLib* Lib, const QString& TypeName, const char* Kind,
             bool& Found)
{
    TRegType* t = nullptr;
    Found = Lib->TryGetRegType(TypeName, t);
    if (!Found) return nullptr;
    auto* typed = dynamic_cast<T*>(t);
    if (!typed)
        throw TKV61RT_Exception(
            Sender, QStringLiteral("Data type in lib not %1: %2").arg(QLatin1String(Kind), TypeName));
    return typed;
}

} // namespace uKV61RTLibDB_impl

TRegTypeNumber* TKV61RT_Lib_DB::LoadTypeNumberInfo(const QString& TypeName, TRegTypeLib* RegTypeLib)
{
    bool found = false;
    if (auto* t = uKV61RTLibDB_impl::FoundType<TRegTypeNumber>(this, RegTypeLib, TypeName, "num", found))
        return t;
    auto* type = new TRegTypeNumber(TypeName);
    RegTypeLib->AddItem(type);
    int rows = 0;
    EnumReadOnlyRows(QStringLiteral("SELECT * FROM tblTypeNumber WHERE Name = :TypeNumberName"), {TypeName},
                     [&](const TDBRow& r) {
                         if (++rows > 1)
                             throw TKV61RT_Exception(this, QStringLiteral("Number data type not alone: ") +
                                                               uKV61RTLibDB_impl::Quoted(TypeName));
                         type->Init(r.Value(QStringLiteral("MinValue")).toDouble(),
                                    r.Value(QStringLiteral("MaxValue")).toDouble(),
                                    quint8(r.Int(QStringLiteral("IntPart"))),
                                    quint8(r.Int(QStringLiteral("RealPart"))),
                                    r.Value(QStringLiteral("Step")).toDouble(),
                                    r.Value(QStringLiteral("Multiplier")).toDouble(),
                                    r.Int(QStringLiteral("ExtraKey")), r.Str(QStringLiteral("Format")));
                     });
    return type;
}

TRegTypeList* TKV61RT_Lib_DB::LoadTypeListInfo(const QString& TypeName, TRegTypeLib* RegTypeLib)
{
    bool found = false;
    if (auto* t = uKV61RTLibDB_impl::FoundType<TRegTypeList>(this, RegTypeLib, TypeName, "lst", found))
        return t;
    auto* type = new TRegTypeList(TypeName);
    RegTypeLib->AddItem(type);
    const QString sql =
        QStringLiteral("SELECT tblTypeList.Value, ") + CaptionColumnSQL() +
        QStringLiteral(" tblCaptions.Description, tblTypeList.CaptionName FROM tblTypeList"
                       " LEFT JOIN tblCaptions ON (tblTypeList.CaptionName = tblCaptions.Name)"
                       " WHERE (tblTypeList.Name = :TypeName)") +
        CaptionLangSQL() + QStringLiteral(" ORDER BY tblTypeList.Value");
    EnumReadOnlyRows(sql, QVariantList{TypeName} + CaptionLangParams(), [&](const TDBRow& r) {
        auto* item = new TListInfo;
        item->Value = quint32(r.Value(QStringLiteral("Value")).toLongLong());
        item->Caption.Init(r.Str(QStringLiteral("Caption")), r.Str(QStringLiteral("Description")),
                           r.Str(QStringLiteral("CaptionName")));
        type->AddItem(item);
    });
    return type;
}

TRegTypeBinary* TKV61RT_Lib_DB::LoadTypeBinaryInfo(const QString& TypeName, TRegTypeLib* RegTypeLib)
{
    bool found = false;
    if (auto* t = uKV61RTLibDB_impl::FoundType<TRegTypeBinary>(this, RegTypeLib, TypeName, "bin", found))
        return t;
    auto* type = new TRegTypeBinary(TypeName);
    RegTypeLib->AddItem(type);
    const QString sql =
        QStringLiteral("SELECT tblTypeBinary.BitName, tblTypeBinary.BitNumber, tblTypeBinary.ListName, ") +
        CaptionColumnSQL() +
        QStringLiteral(" tblCaptions.Description, tblTypeBinary.CaptionName FROM tblTypeBinary"
                       " LEFT JOIN tblCaptions ON (tblTypeBinary.CaptionName = tblCaptions.Name)"
                       " WHERE (tblTypeBinary.Name = :TypeBinaryName)") +
        CaptionLangSQL() + QStringLiteral(" ORDER BY tblTypeBinary.BitNumber");
    // The rows first: a bit's value list is loaded by a query of its own.
    struct TBitRow
    {
        QString Name, List, Caption, Desc, CaptionName;
        int Number;
    };
    std::vector<TBitRow> bits;
    EnumReadOnlyRows(sql, QVariantList{TypeName} + CaptionLangParams(), [&](const TDBRow& r) {
        bits.push_back({r.Str(QStringLiteral("BitName")), r.Str(QStringLiteral("ListName")),
                        r.Str(QStringLiteral("Caption")), r.Str(QStringLiteral("Description")),
                        r.Str(QStringLiteral("CaptionName")), r.Int(QStringLiteral("BitNumber"))});
    });
    for (const TBitRow& b : bits) {
        auto bit = std::make_unique<TBitInfo>();
        try {
            bit->Name = b.Name;
            bit->Number = quint8(b.Number);
            bit->Caption.Init(b.Caption, b.Desc, b.CaptionName);
            if (!b.List.isEmpty()) bit->TypeList = LoadTypeListInfo(b.List, RegTypeLib);
            type->AddBitInfo(bit.get());
            bit.release();
        } catch (const Exception&) {
            // A bit that cannot be read is dropped; the rest of the set stays usable.
        }
    }
    return type;
}

// --- binary values and captions -------------------------------------------------------------

int TKV61RT_Lib_DB::ReadBinaryData(const QString& Section, const QString& Key, QIODevice& Stream) const
{
    if (!fCon->Connected()) return -1;
    const QVariant v = fCon->ExecSQLScalar(
        QStringLiteral("SELECT Value FROM tblBinData WHERE Section = ?1 AND \"Key\" = ?2"), {Section, Key});
    const bool exists =
        fCon->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM tblBinData WHERE Section = ?1 AND"
                                           " \"Key\" = ?2"),
                            {Section, Key})
            .toInt() > 0;
    if (!exists) return -1;
    const QByteArray bytes = v.toByteArray();
    Stream.write(bytes);
    return int(bytes.size());
}

int TKV61RT_Lib_DB::WriteBinaryData(const QString& Section, const QString& Key, QIODevice& Stream)
{
    if (!fCon->Connected() || !PrepareWrite()) return -1;
    Stream.seek(0);
    const QByteArray bytes = Stream.readAll();
    if (fCon->ExecSQL(QStringLiteral("UPDATE tblBinData SET Value = ?1 WHERE Section = ?2 AND \"Key\" = ?3"),
                      {bytes, Section, Key}) == 0)
        return -1;
    return int(bytes.size());
}

int TKV61RT_Lib_DB::ReadBinaryData(const QString& SectionAndKey, QStringList& List) const
{
    QString section, key;
    if (!uKV61RTLibDB_impl::SplitKey(SectionAndKey, section, key)) return 0;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    if (ReadBinaryData(section, key, buffer) < 0) return -1;
    List = QString::fromUtf8(buffer.data()).split(QRegularExpression(QStringLiteral("\r\n|\n")));
    if (!List.isEmpty() && List.last().isEmpty()) List.removeLast();
    return int(List.size());
}

int TKV61RT_Lib_DB::WriteBinaryData(const QString& SectionAndKey, const QStringList& List)
{
    QString section, key;
    if (!uKV61RTLibDB_impl::SplitKey(SectionAndKey, section, key)) return -1;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    for (const QString& line : List)
        buffer.write((line + QStringLiteral("\r\n")).toUtf8());
    return WriteBinaryData(section, key, buffer) < 0 ? -1 : int(List.size());
}

void TKV61RT_Lib_DB::ProcessKeyWithList(const QString& Key,
                                        const std::function<void(QStringList& List)>& Proc) const
{
    if (!Proc) return;
    QStringList list = GetStorageStrValue(Key).split(QRegularExpression(QStringLiteral("\r\n|\n")));
    Proc(list);
}

int TKV61RT_Lib_DB::ReadClusterData(TCluster* Cluster, const QString& DataFieldName, quint8* Dest, int Offset,
                                    int Size) const
{
    return Cluster ? DBUtils::ReadClusterData(fCon, Cluster->objectName(), DataFieldName, Dest, Offset, Size)
                   : -1;
}

int TKV61RT_Lib_DB::WriteClusterData(TCluster* Cluster, const QString& DataFieldName, const quint8* Source,
                                     int Offset, int Size)
{
    if (!Cluster || !PrepareWrite()) return -1;
    return DBUtils::WriteClusterData(fCon, Cluster->objectName(), DataFieldName, Source, Offset, Size);
}

TBytes TKV61RT_Lib_DB::GetBinDataValue(const QString& SectionAndKey) const
{
    QString section, key;
    if (!fCon->Connected() || !uKV61RTLibDB_impl::SplitKey(SectionAndKey, section, key)) return {};
    return fCon
        ->ExecSQLScalar(QStringLiteral("SELECT Value FROM tblBinData WHERE Section = ?1 AND \"Key\" = ?2"),
                        {section, key})
        .toByteArray();
}

bool TKV61RT_Lib_DB::SetBinDataValue(const QString& SectionAndKey, const TBytes& Value)
{
    QString section, key;
    if (!fCon->Connected() || !uKV61RTLibDB_impl::SplitKey(SectionAndKey, section, key) || !PrepareWrite())
        return false;
    if (fCon->ExecSQL(QStringLiteral("UPDATE tblBinData SET Value = ?1 WHERE Section = ?2 AND \"Key\" = ?3"),
                      {Value, section, key}) > 0)
        return true;
    return fCon->ExecSQL(
               QStringLiteral("INSERT INTO tblBinData (Section, \"Key\", Value) VALUES (?1, ?2, ?3)"),
               {section, key, Value}) == 1;
}

bool TKV61RT_Lib_DB::SetBinDataValueEx(const QString& SectionAndKey, const TBytes& Value, int Offset)
{
    QString section, key;
    if (!fCon->Connected() || !uKV61RTLibDB_impl::SplitKey(SectionAndKey, section, key)) return false;
    const QVariant stored = fCon->ExecSQLScalar(
        QStringLiteral("SELECT Value FROM tblBinData WHERE Section = ?1 AND \"Key\" = ?2"), {section, key});
    if (stored.isNull() || Offset < 0) return false;
    TBytes blob = stored.toByteArray();
    if (qint64(Offset) + Value.size() > blob.size()) return false;
    std::memcpy(blob.data() + Offset, Value.constData(), size_t(Value.size()));
    if (!PrepareWrite()) return false;
    return fCon->ExecSQL(
               QStringLiteral("UPDATE tblBinData SET Value = ?1 WHERE Section = ?2 AND \"Key\" = ?3"),
               {blob, section, key}) == 1;
}

int TKV61RT_Lib_DB::SaveCaptionData(const QStringList& CaptionData, const QString& Lang,
                                    const TIntProgressEvent& ProgressEvent)
{
    CheckConnection();
    if (!PrepareWrite()) return 0;
    const int n = int(CaptionData.size());
    if (ProgressEvent) ProgressEvent(-n);
    int changed = 0;
    fCon->ExecSQL(QStringLiteral("BEGIN"));
    try {
        for (int i = 0; i < n; ++i) {
            const QString& line = CaptionData[i];
            const int eq = line.indexOf(QLatin1Char('='));
            const QString name = eq < 0 ? QString() : line.left(eq).trimmed();
            const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
            if (!name.isEmpty() && !value.isEmpty() &&
                fCon->ExecSQL(
                    QStringLiteral("UPDATE tblCaptions SET Value = ?1 WHERE Name = ?2 AND Lang = ?3"),
                    {value, name, Lang}) == 1)
                ++changed;
            if (ProgressEvent) ProgressEvent(i + 1);
        }
        fCon->ExecSQL(QStringLiteral("COMMIT"));
    } catch (...) {
        fCon->ExecSQL(QStringLiteral("ROLLBACK"));
        throw;
    }
    return changed;
}

} // namespace KV61RT
