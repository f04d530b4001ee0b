/*
 * Reads a cluster's structure from SQLite into nested TQueryLists and answers path queries on it.
 * Each item is one text of "|"-separated tokens that is parsed into a TTreeItemRec when needed,
 * and its data list holds its children. BuildTree finds the cluster's type, creates the root,
 * reads the levels recursively and then replaces the stored offsets with calculated ones. Lookups
 * through the parser object share a name index per list, which has to be dropped whenever the tree
 * is rebuilt; the static routines scan the lists instead.
 */
#include "uDBTreeParser.h"

#include "Exception.h"
#include "QueryList.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uLangIdent.h"

#include <algorithm>

namespace uDBTreeParser_impl {

const QString cRootDataType = QStringLiteral("<None>");
// The data type that makes ParseLevel descend: the item's type name is then used as the parent
// type of the next level.
const QString cStructCode = QStringLiteral("struc");

// The caption of a language: "Value" for "Ru", else the column of that name, qualified by its table
// so that SQLite never reads an unknown name as a string literal. Empty for a text that is no
// language identifier.
QString CaptionColumnOf(const QString& Lang)
{
    // A column name cannot be passed as a query parameter, so it becomes part of the SQL text.
    // That is why any other language must first pass the identifier check and is then quoted.
    if (Lang == QLatin1String("Ru")) return QStringLiteral("tblCaptions.\"Value\"");
    if (!LangIdent::IsWellFormed(Lang)) return QString();
    return QStringLiteral("tblCaptions.") + QuoteIdentifier(Lang);
}

TTreeItemRec RecOf(const QString& Text)
{
    // The record is a copy: changing it does not touch the tree until its text is put back, as
    // CalcOffsets does.
    TTreeItemRec rec;
    rec.FromString(Text, u'|');
    return rec;
}

// A caption goes into the "|"-separated item text: a "|" inside it would split it into tokens that
// overwrite the item's numbers.
QString ItemCaption(const QString& Caption)
{
    QString c = Caption;
    return c.replace(u'|', QChar(0x00A6));
}

// Linear search by the "N:" token, first match: the walk of the static routines.
int IndexOfName(const TQueryList* List, const QString& Name)
{
    for (int i = 0; i < List->Count(); ++i)
        if (TDBTreeParser::GetKeyValue(List->Strings(i), u'N') == Name) return i;
    return -1;
}

struct TStepRec
{
    QString Name;
    bool Dimension = false;
};

TStepRec StepOf(const QString& Step)
{
    // A trailing "%" marks an array step whose index the caller supplies: "Phase%" becomes "Phase"
    // with Dimension set. A lone "%" leaves an empty name and no mark.
    TStepRec s{Step, false};
    if (s.Name.endsWith(u'%')) {
        s.Name.chop(1);
        s.Dimension = !s.Name.isEmpty();
    }
    return s;
}

// The walk of CollectItemRecSizes...: Steps from List, marked steps adding their size and count.
bool CollectSizes(TQueryList* List, const QStringList& Steps, TTreeItemRec& Rec, TIntegerDynArray& Sizes,
                  TIntegerDynArray& Counts)
{
    // Cleared even when the walk then fails. After a failure further down, the arrays and Rec keep
    // what was gathered up to the last step found, so callers must check the result before using
    // them.
    Sizes.clear();
    Counts.clear();
    if (!List || Steps.isEmpty()) return false;
    TQueryList* current = List;
    for (const QString& raw : Steps) {
        if (!current) return false;
        const TStepRec step = StepOf(raw);
        const int i = IndexOfName(current, step.Name);
        if (i < 0) return false;
        Rec = RecOf(current->Strings(i));
        // For "Root\Stage%\Phase%", with a Stage of size 40 and count 4 and a Phase of size 10 and
        // count 3, this gives Sizes {40, 10} and Counts {4, 3}.
        if (step.Dimension) {
            Sizes.append(Rec.Size);
            Counts.append(Rec.Qty);
        }
        current = current->GetDataList(i);
    }
    return true;
}

// "\A\B": the leading "\" stands for the name of List's first item.
QStringList StepsFromFirstItem(TQueryList* List, const QString& Path)
{
    QStringList steps = Path.split(u'\\');
    if (Path.startsWith(u'\\')) {
        if (!List || List->Count() == 0) return {};
        steps[0] = TDBTreeParser::GetKeyValue(List->Strings(0), u'N');
    }
    // Splitting an empty path yields one empty step, which would be looked up as a name. An empty
    // list makes CollectSizes fail at once.
    if (Path.isEmpty()) return {};
    return steps;
}

} // namespace uDBTreeParser_impl

// --- TDBRootParser ---

void TDBRootParser::Init(QObject* AOwner, TFDConnection* DBCon, const QString& Lang)
{
    fOwner = AOwner;
    fCon = DBCon;
    fLang = Lang;
}

QString TDBRootParser::CaptionColumnSql() const
{
    // An unusable language is reported as a database error, in the words SQLite itself uses for an
    // unknown column.
    const QString column = uDBTreeParser_impl::CaptionColumnOf(fLang);
    if (column.isEmpty())
        throw Exception(QStringLiteral("no such column: %1").arg(fLang), ExceptionKind::Database);
    return column;
}

QString TDBRootParser::GetClusterType(const QString& ClusterName)
{
    QString type;
    ExecSQLAndEnumRec(fOwner, fCon, QStringLiteral("SELECT TypeName FROM tblAdresMap WHERE Name = :Name"),
                      {ClusterName}, [&](TFDCustomQuery* q) {
                          // The first non-empty type wins if several rows have the name. An empty
                          // result tells BuildTree that the cluster is unknown.
                          if (type.isEmpty()) type = q->Fields(0)->AsString();
                      });
    return type;
}

void TDBRootParser::CreateRoot(TQueryList* QList, const QString& ATypeName)
{
    QList->Clear();
    ExecSQLAndEnumRec(fOwner, fCon, QStringLiteral("SELECT * FROM tblAdresMap WHERE TypeName = :TypeName"),
                      {ATypeName}, [&](TFDCustomQuery* q) {
                          TTreeItemRec rec;
                          rec.Name = q->FieldByName(QStringLiteral("Name"))->AsString();
                          rec.TypeName = q->FieldByName(QStringLiteral("TypeName"))->AsString();
                          rec.DataType = uDBTreeParser_impl::cRootDataType;
                          // The start address and total size belong to the parser, not to the
                          // item, so with several rows the last one's values remain. BuildTree
                          // goes on only when the root list holds exactly one item.
                          fStartAddress = q->FieldByName(QStringLiteral("Adres"))->AsInteger();
                          fTotalSize = q->FieldByName(QStringLiteral("Length"))->AsInteger();
                          rec.Size = fTotalSize;
                          rec.Qty = 1;
                          rec.Address = fStartAddress;
                          QList->FindItemList(rec.ToString(), true);
                      });
}

void TDBRootParser::ParseDBTreeFast(TQueryList* ParentList)
{
    // The count must be checked as well as the size: fTotalSize keeps its earlier value when
    // CreateRoot matched no row.
    if (fTotalSize <= 0 || !ParentList || ParentList->Count() != 1) return;
    const QString rootText = ParentList->Strings(0);
    ParseDBTree(ParentList, rootText, TDBTreeParser::GetKeyValue(rootText, u'T'));
    // Must come last. It rewrites the item texts, the root's included, while ParseDBTree finds the
    // root by the exact text taken above.
    CalcOffsets(ParentList, 0, fStartAddress);
}

void TDBRootParser::ParseDBTree(TQueryList* List, const QString& ParentName, const QString& ParentType)
{
    if (!List) return;
    // With an empty parent name the rows go directly into List; otherwise they go below the item
    // with that text.
    TQueryList* target = ParentName.isEmpty() ? List : List->FindItemList(ParentName, true);
    QStringList openTypes;
    ParseLevel(target, ParentType, CaptionColumnSql(), openTypes);
}

void TDBRootParser::ParseLevel(TQueryList* Target, const QString& ParentType, const QString& CaptionSql,
                               QStringList& OpenTypes)
{
    // A structure type that contains itself, directly or further down, would be read without end.
    if (OpenTypes.contains(ParentType)) return;
    // Holds just the types on the way down to this level. Because each is removed again at the
    // end, a type used by two sibling items is read for both, and only a type nested within itself
    // is stopped.
    OpenTypes.append(ParentType);
    // The LEFT JOIN keeps items that have no caption row. The sort order is essential, because
    // CalcOffsets lays the items out one after another in list order.
    const QString sql = QStringLiteral("SELECT tblStructure.*, %1 AS CValue FROM tblStructure "
                                       "LEFT JOIN tblCaptions ON tblCaptions.Name = tblStructure.CaptionName "
                                       "WHERE tblStructure.ParentType = :ParentType "
                                       "ORDER BY tblStructure.\"Offset\", tblStructure.ItemNumber")
                            .arg(CaptionSql);
    ExecSQLAndEnumRec(fOwner, fCon, sql, {ParentType}, [&](TFDCustomQuery* q) {
        TTreeItemRec rec;
        rec.Qty = q->FieldByName(QStringLiteral("Count"))->AsInteger();
        // A row with no elements is left out together with everything below it, so it takes no
        // space in the offsets either.
        if (rec.Qty <= 0) return;
        rec.Name = q->FieldByName(QStringLiteral("Name"))->AsString();
        rec.TypeName = q->FieldByName(QStringLiteral("TypeName"))->AsString();
        rec.DataType = q->FieldByName(QStringLiteral("DataType"))->AsString();
        rec.Caption = uDBTreeParser_impl::ItemCaption(q->FieldByName(QStringLiteral("CValue"))->AsString());
        rec.Size = q->FieldByName(QStringLiteral("LengthInByte"))->AsInteger();
        rec.Offset = q->FieldByName(QStringLiteral("Offset"))->AsInteger();
        TQueryList* children = Target->FindItemList(rec.ToString(), true);
        if (rec.DataType == uDBTreeParser_impl::cStructCode) ParseLevel(children, rec.TypeName, CaptionSql, OpenTypes);
    });
    OpenTypes.removeLast();
}

void TDBRootParser::CalcOffsets(TQueryList* QList, int OwnerOffset, int OwnerAddress)
{
    if (!QList) return;
    // Items follow each other without gaps. From an owner offset of 100, an item of size 2 and
    // count 3 gets offset 100 and the next one 106. The sum is kept in 64 bits so that size times
    // count is not computed in int.
    std::int64_t running = OwnerOffset;
    for (int i = 0; i < QList->Count(); ++i) {
        TTreeItemRec rec = uDBTreeParser_impl::RecOf(QList->Strings(i));
        rec.Offset = int(running);
        rec.Address = int(OwnerAddress + running);
        QList->Put(i, rec.ToString());
        running += std::int64_t(rec.Size) * rec.Qty;
    }
    // A second pass, since the children start at the offset just written to their owner. Offsets
    // already count from the start of the cluster, so the address base is handed down unchanged;
    // adding the owner's offset to it would count that offset twice.
    for (int i = 0; i < QList->Count(); ++i)
        CalcOffsets(QList->GetDataList(i), uDBTreeParser_impl::RecOf(QList->Strings(i)).Offset, OwnerAddress);
}

void ParseDBTreeWithQueryList(QObject* AOwner, TFDConnection* Con, TQueryList* List, const QString& ParentName,
                              const QString& ParentType, const QString& Lang)
{
    // A one-off read with a temporary parser. CalcOffsets is not run, so the items keep the
    // offsets stored in the database.
    TDBRootParser parser;
    parser.Init(AOwner, Con, Lang);
    parser.ParseDBTree(List, ParentName, ParentType);
}

// --- TDBTreeParser: building ---

TDBTreeParser::TDBTreeParser() : fRoot(std::make_unique<TQueryList>()) {}

TDBTreeParser::~TDBTreeParser() = default;

int TDBTreeParser::BuildTree(QObject* AOwner, TFDConnection* DBCon, const QString& ClusterName, const QString& Lang)
{
    Init(AOwner, DBCon, Lang);
    const QString type = GetClusterType(ClusterName);
    // An unknown cluster gives -1 and leaves the previous tree and its index in place. Otherwise
    // the result is the root count if that is not 1, or the number of items directly below the
    // cluster.
    if (type.isEmpty()) return -1;
    fNameIndex.clear();
    CreateRoot(type);
    if (fRoot->Count() != 1) return fRoot->Count();
    ParseDBTreeFast(fRoot.get());
    return TreeItemCount();
}

void TDBTreeParser::CreateRoot(const QString& ATypeName)
{
    // The index is keyed by list pointer. Entries for lists that are about to be cleared would
    // point to nothing, or be mistaken for a new list at the same address.
    fNameIndex.clear();
    TDBRootParser::CreateRoot(fRoot.get(), ATypeName);
}

int TDBTreeParser::TreeItemCount() const
{
    if (fRoot->Count() != 1) return 0;
    const TQueryList* child = fRoot->GetDataList(0);
    return child ? child->Count() : 0;
}

// --- TDBTreeParser: paths ---

int TDBTreeParser::FindByName(TQueryList* List, const QString& Name)
{
    // The index of a list is built at its first lookup and then reused, so a list must not gain,
    // lose or reorder items afterwards unless fNameIndex is cleared. List must not be null.
    auto it = fNameIndex.find(List);
    if (it == fNameIndex.end()) {
        QHash<QString, int> index;
        index.reserve(List->Count());
        // Filled backwards, so the first item of a name wins, as a scan in list order finds it.
        for (int i = List->Count() - 1; i >= 0; --i)
            index[GetKeyValue(List->Strings(i), u'N')] = i;
        it = fNameIndex.insert(List, index);
    }
    return it->value(Name, -1);
}

bool TDBTreeParser::StartOfPath(const QString& Path, TQueryList* Root, QList<TStep>& Steps, TQueryList*& List) const
{
    Steps.clear();
    // With a Root given, the path is taken from that list as it stands, and a leading "\" is not
    // skipped but becomes an empty first step. Without one, "Cluster\A" starts at the root list
    // and "\A" at the cluster's children.
    List = Root ? Root : fRoot.get();
    if (Path.isEmpty()) return false;
    QStringList parts = Path.split(u'\\');
    if (!Root && Path.startsWith(u'\\')) {
        // "\A\B" starts below the cluster, as "Cluster\A\B" does.
        parts.removeFirst();
        List = fRoot->Count() > 0 ? fRoot->GetDataList(0) : nullptr;
    }
    for (const QString& p : parts) {
        const auto s = uDBTreeParser_impl::StepOf(p);
        Steps.append({s.Name, s.Dimension});
    }
    return List && !Steps.isEmpty();
}

bool TDBTreeParser::GetTreeItemRecByPath(const QString& Path, TTreeItemRec& Rec, TQueryList* Root,
                                         TTreeItemRec* Parent)
{
    QList<TStep> steps;
    TQueryList* list = nullptr;
    if (!StartOfPath(Path, Root, steps, list)) return false;
    TTreeItemRec last, above;
    for (const TStep& step : steps) {
        if (!list) return false;
        const int i = FindByName(list, step.Name);
        if (i < 0) return false;
        above = last;
        last = uDBTreeParser_impl::RecOf(list->Strings(i));
        list = list->GetDataList(i);
    }
    // Rec and Parent are written only after the whole path has been found. A one-step path such as
    // "\A" leaves Parent untouched, although A lies below the cluster.
    Rec = last;
    if (Parent && steps.size() >= 2) *Parent = above;
    return true;
}

TQueryList* TDBTreeParser::GetQueryListByPath(const QString& Path, TQueryList* Root)
{
    // An empty path means the given list itself, so without a Root the result is null and the
    // callers that collect children return nothing.
    if (Path.isEmpty()) return Root;
    QList<TStep> steps;
    TQueryList* list = nullptr;
    if (!StartOfPath(Path, Root, steps, list)) return nullptr;
    for (const TStep& step : steps) {
        if (!list) return nullptr;
        const int i = FindByName(list, step.Name);
        if (i < 0) return nullptr;
        list = list->GetDataList(i);
    }
    // Null can also mean that the item was found but has no list of children.
    return list;
}

bool TDBTreeParser::GetSizeAndOffset(const QString& Path, int& Size, int& Offset)
{
    Size = 0;
    Offset = 0;
    TTreeItemRec rec;
    if (!GetTreeItemRecByPath(Path, rec)) return false;
    Size = rec.Size;
    Offset = rec.Offset;
    return true;
}

bool TDBTreeParser::TryGetDataInfoRec(const QString& Path, TDataInfoRec& DataRec)
{
    DataRec = TDataInfoRec();
    TTreeItemRec rec;
    if (!GetTreeItemRecByPath(Path, rec)) return false;
    DataRec.Offset = rec.Offset;
    DataRec.Size = rec.Size;
    DataRec.Count = rec.Qty;
    DataRec.TypeIdent = rec.TypeIdent();
    return true;
}

void TDBTreeParser::GetDataInfoRecs(const QStringList& PathArray, QList<TDataInfoRec>& DataRecs)
{
    DataRecs.clear();
    for (const QString& path : PathArray) {
        TDataInfoRec rec;
        // The result is ignored on purpose of position: a path that is not found still adds a
        // default record, so DataRecs[i] always belongs to PathArray[i].
        TryGetDataInfoRec(path, rec);
        DataRecs.append(rec);
    }
}

void TDBTreeParser::GetChildRecArrayByFunc(const QString& Path, TTreeItemRecArray& Recs, const TTreeItemRecFunc& Func)
{
    Recs.clear();
    TQueryList* list = Path.isEmpty() ? nullptr : GetQueryListByPath(Path);
    for (int i = 0; list && i < list->Count(); ++i) {
        const TTreeItemRec rec = uDBTreeParser_impl::RecOf(list->Strings(i));
        // Without a function every child is taken. The pointer handed to it refers to a local
        // record and is valid only during the call.
        if (!Func || Func(&rec)) Recs.append(rec);
    }
}

void TDBTreeParser::GetChildRecArray(const QString& Path, TTreeItemRecArray& Recs, TQueryList* Root)
{
    Recs.clear();
    TQueryList* list = GetQueryListByPath(Path, Root);
    for (int i = 0; list && i < list->Count(); ++i)
        Recs.append(uDBTreeParser_impl::RecOf(list->Strings(i)));
}

TQueryList* TDBTreeParser::GetChildListRecArray(const QString& Path, TTreeItemListRecArray& Recs, TQueryList* Root)
{
    Recs.clear();
    TQueryList* list = GetQueryListByPath(Path, Root);
    // Each record is paired with the tree's own child list, not a copy, so the pairs must not be
    // used after the tree has been rebuilt.
    for (int i = 0; list && i < list->Count(); ++i)
        Recs.append({uDBTreeParser_impl::RecOf(list->Strings(i)), list->GetDataList(i)});
    return list;
}

bool TDBTreeParser::CollectItemRecSizesByPath(const QString& Path, TTreeItemRec& Rec, TIntegerDynArray& Sizes,
                                              TIntegerDynArray& Counts, int& Size, int& Offset)
{
    const QStringList steps = uDBTreeParser_impl::StepsFromFirstItem(fRoot.get(), Path);
    if (!uDBTreeParser_impl::CollectSizes(fRoot.get(), steps, Rec, Sizes, Counts)) return false;
    Size = Rec.Size;
    // This is the offset with all array indexes at zero; CalcOffset gives the distance to add for
    // other indexes. On failure Size and Offset are left unchanged, whereas GetSizeAndOffset sets
    // them to 0.
    Offset = Rec.Offset;
    return true;
}

bool TDBTreeParser::CollectItemRecSizesAndCounts(TQueryList* List, const QString& Path, TTreeItemRec& Rec,
                                                 TIntegerDynArray& Sizes, TIntegerDynArray& Counts)
{
    return uDBTreeParser_impl::CollectSizes(List, uDBTreeParser_impl::StepsFromFirstItem(List, Path), Rec, Sizes,
                                            Counts);
}

int TDBTreeParser::CalcOffset(const TIntegerDynArray& Sizes, const TIntegerDynArray& Indexes)
{
    // Each marked step needs one zero-based index; a different number of them gives 0. Sizes {40,
    // 10} with indexes {2, 1} give 2 * 40 + 1 * 10 = 90.
    if (Sizes.size() != Indexes.size()) return 0;
    std::int64_t sum = 0;
    for (qsizetype i = 0; i < Sizes.size(); ++i)
        sum += std::int64_t(Sizes[i]) * Indexes[i];
    return int(sum);
}

int TDBTreeParser::CalcNextOffset(TQueryList* List, int Index, int OwnerOffset)
{
    // Only the item just before Index is added: with OwnerOffset 20 and a preceding item of size 4
    // and count 3, the result is 32. Index may equal the count, which gives the position after the
    // last item; the first item and indexes beyond that get OwnerOffset.
    if (!List || Index <= 0 || Index - 1 >= List->Count()) return OwnerOffset;
    const TTreeItemRec rec = uDBTreeParser_impl::RecOf(List->Strings(Index - 1));
    return OwnerOffset + rec.Size * rec.Qty;
}

int TDBTreeParser::SumSizes(TQueryList* List)
{
    if (!List || List->Count() == 0) return 0;
    if (List->Count() == 1) {
        const TTreeItemRec rec = uDBTreeParser_impl::RecOf(List->Strings(0));
        return rec.Size * rec.Qty;
    }
    int sum = 0;
    for (int i = 0; i < List->Count(); ++i)
        sum += SumSizes(List->GetDataList(i));
    return sum;
}

// --- TDBTreeParser: text helpers ---

QString TDBTreeParser::GetKeyValue(const QString& S, QChar Key)
{
    // The first token starting with Key decides: for "N:Stage|T:TStage", N gives "Stage". The
    // value runs from the first colon, so later colons are kept. An empty result may mean a
    // missing key, a token without a colon or an empty value.
    for (const QString& token : S.split(u'|')) {
        if (token.isEmpty() || token.at(0) != Key) continue;
        const qsizetype p = token.indexOf(u':');
        return p < 0 ? QString() : token.mid(p + 1).trimmed();
    }
    return QString();
}

void TDBTreeParser::SplitStrWithDelim(const QString& S, const QString& Delim, QString& S1, QString& S2)
{
    // Splits at the first delimiter only: "a=b=c" with "=" gives "a" and "b=c". If the delimiter
    // is empty or not found, S1 takes the whole text. S is read again after S1 is assigned, so the
    // two must be different strings.
    const qsizetype p = Delim.isEmpty() ? -1 : S.indexOf(Delim);
    S1 = p < 0 ? S : S.left(p);
    S2 = p < 0 ? QString() : S.mid(p + Delim.size());
}

void TDBTreeParser::LoadListFromArray(TStrings* List, const QStringList& Source, bool DoClear)
{
    if (!List) return;
    // Clearing and adding are enclosed in one update, so listeners see a single change. Without
    // DoClear the new strings follow the existing ones.
    List->BeginUpdate();
    if (DoClear) List->Clear();
    for (const QString& s : Source)
        List->Add(s);
    List->EndUpdate();
}
