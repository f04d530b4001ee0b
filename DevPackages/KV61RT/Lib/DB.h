#pragma once

// The data module over one SQLite database of the KV61RT platform: where the clusters lie, their
// structures and register types, the stored images, binary values, captions and the settings store.
// Column names from outside are checked against the schema and every value is bound.

#include "Classes.h"
#include "DynArrays.h"
#include "KV61RT/Lib/DBRowCache.h"
#include "KV61RT/Lib/RegInfo/Structur.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class TDataSet;
class TFDConnection;
class TSQLiteStatement;
struct TOffsetRec;

namespace KV61RT {

class TCluster;
class TMBInfoLib;
class TRegType;
class TRegTypeBinary;
class TRegTypeLib;
class TRegTypeList;
class TRegTypeNumber;

// How a database keeps the captions of a language: a column per language (this platform's model and
// global databases) or a row per language told apart by the column "Lang" (the databases of the
// second platform build, which share these tables). The rule also names the database in the error
// raised while no file is open.
struct TKV61RT_CaptionRule
{
    bool LangRows = false;
    QString NoConnectionText = QStringLiteral("No connection to KV61RT global DB");
};

struct TKV61RT_Lib_DB_FieldNames
{
    QString EmulData_FieldName = QStringLiteral("EmulData");
    QString DefaultData_FieldName = QStringLiteral("DefaultData");
};

// A condition "Column = Value" of the structure query; the column must be one the query returns.
struct TStructFilter
{
    QString Column;
    QVariant Value;
};

// The current row of a statement, or a row kept from an earlier run of the query, read by column name.
class TDBRow
{
public:
    TDBRow(const TSQLiteStatement& St, const QHash<QString, int>& Cols) : fSt(&St), fCols(Cols) {}
    TDBRow(const QVariantList& Values, const QHash<QString, int>& Cols) : fValues(&Values), fCols(Cols) {}
    QVariant Value(const QString& Column) const;
    QString Str(const QString& Column) const { return Value(Column).toString(); }
    int Int(const QString& Column) const { return Value(Column).toInt(); }

private:
    const TSQLiteStatement* fSt = nullptr;
    const QVariantList* fValues = nullptr;
    const QHash<QString, int>& fCols;
};

using TDBRowProc = std::function<void(const TDBRow& Row)>;

class TKV61RT_Lib_DB : public TDataModule
{
    Q_OBJECT
public:
    explicit TKV61RT_Lib_DB(QObject* AOwner = nullptr);
    ~TKV61RT_Lib_DB() override;

    // Runs after construction (see NewKV61RTDB), so that descendants' overrides take part.
    virtual void Create();
    // Set before Create: with language rows the captions start in Russian, whatever the program's language.
    void SetCaptionRule(const TKV61RT_CaptionRule& Rule) { fCaptionRule = Rule; }
    const TKV61RT_CaptionRule& CaptionRule() const { return fCaptionRule; }
    virtual void InitDB(const QString& Path);
    // Opens Path for reading and writing when the file exists; otherwise the connection stays closed
    // and the diagnostic log gets "File not found: <path>".
    static void InitConnection(TFDConnection* DBCon, const QString& Path);

    TFDConnection* Connection() const { return fCon; }
    QString GetDBPath() const;
    const QString& LangIdent() const { return fLangIdent; }
    // Refused (false, unchanged) unless the ident is well formed.
    bool SetLangIdent(const QString& Value);
    const TKV61RT_Lib_DB_FieldNames& DBFieldNames() const { return fDB_FieldNames; }

    // The settings store is usable: the connection is open.
    bool OpenStorage() const;
    bool RefreshStorage() const { return OpenStorage(); }
    // The cluster's row; nullptr when there is none or the connection is closed.
    std::unique_ptr<TDataSet> GetDataSetByClusterName(const QString& ClusterName) const;
    // Settings store over tblStorage; a key is "Section\Name", split at its first backslash.
    QString GetStorageStrValue(const QString& Key) const;
    int GetStorageIntValue(const QString& Key) const { return StorageIntValueDef(Key, 0); }
    int StorageIntValueDef(const QString& Key, int Def) const;
    bool StorageKeyExists(const QString& Key) const;
    void SetStorageStrValue(const QString& Key, const QString& Value);
    void SetStorageIntValue(const QString& Key, int Value)
    {
        SetStorageStrValue(Key, QString::number(Value));
    }

    // Cluster rows of tblAdresMap.
    QString GetClusterFieldValue(const QString& ClusterName, const QString& FieldName) const;
    QString GetMBInfoName(const QString& ClusterName) const;
    int GetClusterAddress(const QString& ClusterName) const;
    int GetClusterSize(const QString& ClusterName) const;
    void FillClusterInfo(TCluster* Cluster, bool LoadData);
    int FillClusterData(TCluster* Cluster, const QString& DataFieldName);
    int ReadClusterBytesDef(const QString& ClusterName, TBytes& Bytes) const;
    int WriteClusterBytesDef(const QString& ClusterName, const TBytes& Bytes);
    bool SaveClusterData(const TBytes& DataAr, const QString& ClusterName, const QString& DataFieldName);
    bool SaveClusterData(TCluster* Cluster, const QString& DataFieldName);
    // Per step: Index and Offset as 4-byte little-endian integers, then Size bytes of the column at
    // Start + Offset. Dest is resized to hold every step. Returns the bytes read.
    int ReadArrayDataBySteps(const QString& ClusterName, const QString& DataFieldName, int Start, int Size,
                             const std::vector<TOffsetRec>& Steps, TBytes& Dest,
                             const TIntProgressEvent& OnReadBlockEvent = {});
    // Copies Size bytes of Source per step to Start + Offset of the emulation image and stores it; a step
    // outside the image raises and nothing is stored. Returns the number of steps.
    int WriteArrayDataBySteps(const QString& ClusterName, const QString& DataFieldName, int Start, int Size,
                              const std::vector<TOffsetRec>& Steps, const TBytes& Source,
                              const TIntProgressEvent& OnBlockEvent = {});

    // Structures and types.
    void FillCluster(TCluster* Cluster, TRegTypeLib* RegTypeLib, TMBInfoLib* MBInfoLib,
                     const TIntProgressEvent& ProgressEvent = {},
                     const std::optional<TStructFilter>& Filter = {}, bool SetFillFlag = true);
    void AddStructureToCluster(TCluster* Cluster, const QString& TypeName, bool UseParentType,
                               TRegTypeLib* RegTypeLib, TMBInfoLib* MBInfoLib, int ChildIndex,
                               const TIntProgressEvent& ProgressEvent = {});
    // The structure query with the placeholder "$FLT" where the filter goes.
    QString StructureSQLText() const;
    // For display only: the last structure query with the cluster's filter written in.
    QString ApplyClusterNameToSQLText(const QString& ClusterName) const;
    TRegTypeNumber* LoadTypeNumberInfo(const QString& TypeName, TRegTypeLib* RegTypeLib);
    TRegTypeList* LoadTypeListInfo(const QString& TypeName, TRegTypeLib* RegTypeLib);
    TRegTypeBinary* LoadTypeBinaryInfo(const QString& TypeName, TRegTypeLib* RegTypeLib);

    // Raises "No connection to KV61RT global DB" when closed; Proc sees every row.
    void ExecSQLAndEnumRec(const QString& SQL, const QVariantList& Params, const TDBRowProc& Proc) const;
    // The same for a query over the tables the program never writes (structures, types, cluster
    // addresses): its rows are read once per file state and shared with every module over the file.
    void EnumReadOnlyRows(const QString& SQL, const QVariantList& Params, const TDBRowProc& Proc) const;

    // Binary values of tblBinData under "Section\Key".
    // The value's bytes into or from Stream: the byte count, -1 without a row.
    int ReadBinaryData(const QString& Section, const QString& Key, QIODevice& Stream) const;
    int WriteBinaryData(const QString& Section, const QString& Key, QIODevice& Stream);
    // The value as lines of text; nothing unless both parts of the key are given. The line count, or -1.
    int ReadBinaryData(const QString& SectionAndKey, QStringList& List) const;
    int WriteBinaryData(const QString& SectionAndKey, const QStringList& List);
    // The stored text of Key as lines, handed to Proc.
    void ProcessKeyWithList(const QString& Key, const std::function<void(QStringList& List)>& Proc) const;
    // A byte range of a data column of the cluster's row: Size, or -1 (no row) / -2 (short blob, write).
    int ReadClusterData(TCluster* Cluster, const QString& DataFieldName, quint8* Dest, int Offset,
                        int Size) const;
    int WriteClusterData(TCluster* Cluster, const QString& DataFieldName, const quint8* Source, int Offset,
                         int Size);
    TBytes GetBinDataValue(const QString& SectionAndKey) const;
    bool SetBinDataValue(const QString& SectionAndKey, const TBytes& Value);
    bool SetBinDataValueEx(const QString& SectionAndKey, const TBytes& Value, int Offset);

    // Lines "key=text" update the caption of that key in the row of language Lang in one transaction.
    // Returns the lines that changed exactly one row.
    int SaveCaptionData(const QStringList& CaptionData, const QString& Lang,
                        const TIntProgressEvent& ProgressEvent = {});

protected:
    void CheckConnection() const;
    // Before the first write: the data folder's copy of an installed file.
    bool PrepareWrite();
    QString CaptionColumnSQL() const;
    // With language rows: the condition that picks the rows of LangIdent, and its bound value.
    QString CaptionLangSQL() const;
    QVariantList CaptionLangParams() const;

    TFDConnection* fCon = nullptr; // owned as a child
    QString fLangIdent;
    QString fLastSqlText;
    int fChildIndex = 0;
    // The row cache of the file last read; keeps it alive while this module is open.
    mutable std::shared_ptr<TKV61RT_DBRowCache> fRowCache;
    TKV61RT_Lib_DB_FieldNames fDB_FieldNames;
    TKV61RT_CaptionRule fCaptionRule;

private:
    // The structure query; BindLang puts a parameter where the display text quotes the language.
    QString StructureQueryText(bool BindLang) const;
    struct TWalk;
    std::shared_ptr<const TDataLines> QueryStructure(const TStructFilter& Filter);
    void WalkRows(TWalk& W, const std::vector<TDataLine>& Rows, const QString& Prefix, int& Offset);
    void AddElement(TWalk& W, const TDataLine& Row, const QString& Prefix, int Number, int& Offset);
    void AddTypedElement(TWalk& W, const TDataLine& Row, const QString& Name, const TDataCaption& Caption,
                         int& Offset);
    TRegType* TypeOfRow(TWalk& W, const TDataLine& Row);
};

// Constructs a module and runs its creation step.
template <class T> T* NewKV61RTDB(QObject* AOwner = nullptr)
{
    auto* db = new T(AOwner);
    db->Create();
    return db;
}

} // namespace KV61RT
