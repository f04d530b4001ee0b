#pragma once

// The register tree of one memory cluster of a device map database: the cluster at the root, the
// fields of its structure type below it, nested through structure types, each item with its name,
// types, caption, absolute address, offset inside the cluster, element size and count. Items are
// reached by "\" paths. The type descriptions (bits, list values, number parameters) of an item's
// type are read from the same database.

#include "DynArrays.h"
#include "uDesignTypes.h"
#include "uSimpleTypes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class TFDConnection;
class TFDQuery;
class TQueryList;
class TStrings;

// A caller's chain from an item back to the root.
struct TTreeLinkRec
{
    TTreeItemRec* Rec = nullptr;
    TTreeLinkRec* Pnt = nullptr;
};
using PTreeLinkRec = TTreeLinkRec*;

class TDBRootParser
{
public:
    TDBRootParser() = default;
    virtual ~TDBRootParser() = default;
    TDBRootParser(const TDBRootParser&) = delete;
    TDBRootParser& operator=(const TDBRootParser&) = delete;

    void Init(QObject* AOwner, TFDConnection* DBCon, const QString& Lang);
    int StartAddress() const { return fStartAddress; }
    int TotalSize() const { return fTotalSize; }
    TFDConnection* Con() const { return fCon; }
    QString Lang() const { return fLang; }

    // The TypeName of the cluster row; empty when there is none.
    QString GetClusterType(const QString& ClusterName);
    // One root item per cluster row of the type; StartAddress and TotalSize from the last row.
    void CreateRoot(TQueryList* QList, const QString& ATypeName);
    void ParseDBTreeFast(TQueryList* ParentList);
    // Reads the fields of ParentType into the child list of the item ParentName of List (List itself
    // without ParentName), structures to any depth.
    void ParseDBTree(TQueryList* List, const QString& ParentName, const QString& ParentType);
    // Packs the items of QList from OwnerOffset on, Address = OwnerAddress + offset, then their children.
    static void CalcOffsets(TQueryList* QList, int OwnerOffset, int OwnerAddress);

protected:
    // The caption column as SQL text, qualified by its table; raises for a language that is no
    // identifier (the database raises for one that is no column).
    QString CaptionColumnSql() const;

    QPointer<QObject> fOwner;
    TFDConnection* fCon = nullptr;
    QString fLang;
    int fStartAddress = 0;
    int fTotalSize = 0;

private:
    void ParseLevel(TQueryList* Target, const QString& ParentType, const QString& CaptionSql,
                    QStringList& OpenTypes);
};

using TTreeItemRecFunc = std::function<bool(const TTreeItemRec* Rec)>;

class TDBTreeParser : public TDBRootParser
{
public:
    TDBTreeParser();
    ~TDBTreeParser() override;

    // The number of items under the cluster; -1 for a missing cluster (the earlier tree stays); the
    // number of root rows when there is not exactly one (not expanded).
    int BuildTree(QObject* AOwner, TFDConnection* DBCon, const QString& ClusterName, const QString& Lang);
    void CreateRoot(const QString& ATypeName);
    using TDBRootParser::CreateRoot;
    int TreeItemCount() const;
    TQueryList* RootList() const { return fRoot.get(); }

    TQueryList* GetQueryListByPath(const QString& Path, TQueryList* Root = nullptr);
    bool GetTreeItemRecByPath(const QString& Path, TTreeItemRec& Rec, TQueryList* Root = nullptr,
                              TTreeItemRec* Parent = nullptr);
    bool GetSizeAndOffset(const QString& Path, int& Size, int& Offset);
    bool TryGetDataInfoRec(const QString& Path, TDataInfoRec& DataRec);
    void GetDataInfoRecs(const QStringList& PathArray, QList<TDataInfoRec>& DataRecs);
    void GetChildRecArrayByFunc(const QString& Path, TTreeItemRecArray& Recs, const TTreeItemRecFunc& Func = {});
    void GetChildRecArray(const QString& Path, TTreeItemRecArray& Recs, TQueryList* Root = nullptr);
    TQueryList* GetChildListRecArray(const QString& Path, TTreeItemListRecArray& Recs, TQueryList* Root = nullptr);
    // Sizes and Counts of the steps marked "%" (at least one character before it), in path order.
    bool CollectItemRecSizesByPath(const QString& Path, TTreeItemRec& Rec, TIntegerDynArray& Sizes,
                                   TIntegerDynArray& Counts, int& Size, int& Offset);
    static bool CollectItemRecSizesAndCounts(TQueryList* List, const QString& Path, TTreeItemRec& Rec,
                                             TIntegerDynArray& Sizes, TIntegerDynArray& Counts);
    static int CalcOffset(const TIntegerDynArray& Sizes, const TIntegerDynArray& Indexes);
    static int CalcNextOffset(TQueryList* List, int Index, int OwnerOffset);
    static int SumSizes(TQueryList* List);

    static QString GetKeyValue(const QString& S, QChar Key);
    static void SplitStrWithDelim(const QString& S, const QString& Delim, QString& S1, QString& S2);
    static void LoadListFromArray(TStrings* List, const QStringList& Source, bool DoClear);

    // Type descriptions of an item's type (empty for structures, the root and unknown data types).
    static QStringList GetBinIndexListFull(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim,
                                           const QString& Lang);
    QStringList GetBinIndexArray(const TTreeItemRec& Rec, const QString& Delim, const QString& Lang);
    static QString GetBinIndexList(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim,
                                   const QString& Lang);
    // Dest gets, at each name's position, the value of the number parameter of that name (case does
    // not count); answers how many were found.
    int GetNumParamValues(const TTreeItemRec& Rec, const QStringList& NumProps, QStringList& Dest);
    static void ExportNames(const QStringList& Src, TStrings* Dst);

private:
    struct TStep
    {
        QString Name;
        bool Dimension = false;
    };
    // The steps of a path and the list they start in; false for an empty path.
    bool StartOfPath(const QString& Path, TQueryList* Root, QList<TStep>& Steps, TQueryList*& List) const;
    int FindByName(TQueryList* List, const QString& Name);

    std::unique_ptr<TQueryList> fRoot;
    // Per list of the tree: name -> first item of that name, built on first use after a build.
    QHash<const TQueryList*, QHash<QString, int>> fNameIndex;
};

// The structure reading of ParseDBTree into List, without a parser object and without offsets.
void ParseDBTreeWithQueryList(QObject* AOwner, TFDConnection* Con, TQueryList* List, const QString& ParentName,
                              const QString& ParentType, const QString& Lang);

// --- the type tables behind the descriptions ---

enum TQueryTableType : std::uint8_t
{
    qtCluster,
    qtStructure,
    qtBinary,
    qtList,
    qtNumber,
    qtCaption,
    qtError,
};

enum TNameFieldType : std::uint8_t
{
    nfName,
    nfType,
    nfParent,
    nfData,
};

TQueryTableType DetectTableType(const QString& TableCode);
// The table of a type-table kind ("tblTypeNumber" for qtNumber); empty for qtError.
QString QueryTableName(TQueryTableType TableType);
// The rows of a type table whose FieldType column equals Name (all rows for an empty Name), opened,
// in the table's key order; none when the table has no query or the query fails.
std::unique_ptr<TFDQuery> GetDataSetByTableAndFieldType(TFDConnection* Con, TQueryTableType TableType,
                                                        TNameFieldType FieldType, const QString& Name);
// Clears Items and fills it with the description entries of a bit-set, list or number type.
void GetTypeDescription(TFDConnection* Con, TQueryTableType TableType, const QString& TypeName, QStringList& Items,
                        bool ShortDesc, bool BinTypeAsList, bool ShowBitNames, const QString& Lang);
// The first two short entries of the list type ListName in the "Ru" captions, joined by ";".
QString GetBinListText(TFDConnection* Con, const QString& ListName, bool BinTypeAsList);
