/*
 * Copies a parsed register tree into tree-view nodes, and reads or edits the type descriptions and
 * captions behind a node. FOrderRec maps item properties to view columns, so Init has to run
 * before nodes are filled or read. Descriptions are found in two ways: from the type columns of
 * the node itself, or through NodeTypeByPath, which follows the node's names through the database.
 * The setters that take a node use the second way, then look up a row and update it by rowid,
 * returning false when a lookup finds nothing. They change the database only, not the texts shown
 * in the nodes.
 */
#include "uDBTreeTVParser.h"

#include "AdvTreeView.h"
#include "Exception.h"
#include "QueryList.h"
#include "SQLite.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uLangIdent.h"

#include <memory>

namespace uDBTreeTVParser_impl {

// One setting for the whole process, created on first use and shared by every parser object. It is
// separate from the language passed to Init.
QString& LangSetting()
{
    static QString lang = QStringLiteral("Ru");
    return lang;
}

bool IsDataType(const QString& DataType, const char* Code)
{
    return DataType.compare(QLatin1String(Code), Qt::CaseInsensitive) == 0;
}

// The first value of a statement; invalid on a closed connection.
QVariant FirstValue(TFDConnection* Con, const QString& Sql, const QVariantList& Params)
{
    if (!Con || !Con->Connected()) return {};
    return Con->ExecSQLScalar(Sql, Params);
}

} // namespace uDBTreeTVParser_impl

QString GetLangName()
{
    return uDBTreeTVParser_impl::LangSetting();
}

void SetLangName(const QString& Value)
{
    // An empty value goes back to "Ru", so the setting is never empty.
    uDBTreeTVParser_impl::LangSetting() = Value.isEmpty() ? QStringLiteral("Ru") : Value;
}

// ================================================================ TOrderRec

void TOrderRec::Init(const QString& ColOrder)
{
    // Fields and letters are paired by position, so both lists must keep the same order. The order
    // string "NTDC" gives NPos 0, TPos 1, DPos 2 and CPos 3; the letters it lacks give -1, which
    // Column reads as an empty text.
    int* const fields[] = {&NPos, &TPos, &DPos, &CPos, &APos, &OPos, &SPos, &QPos};
    const char letters[] = "NTDCAOSQ";
    for (int i = 0; i < 8; ++i)
        *fields[i] = int(ColOrder.indexOf(QLatin1Char(letters[i])));
}

// ================================================================ building

void TDBTreeTVParser::Init(QObject* AOwner, TFDConnection* DBCon, TAdvTreeViewData* tvTree, const QString& Lang,
                           const TOrderRec& OrderRec)
{
    TDBRootParser::Init(AOwner, DBCon, Lang);
    TV = tvTree;
    FOrderRec = OrderRec;
}

// Expects the "|"-separated text form of an item and uses the tree without a check; ParseQueryList
// has already made sure that it is set.
TAdvTreeViewNode* TDBTreeTVParser::ParseStrForChildNode(TAdvTreeViewNode* Parent, const QString& Text)
{
    TTreeItemRec rec;
    rec.FromString(Text, u'|');
    TAdvTreeViewNode* node = TV->AddNode(Parent);
    node->SetDataInteger(0);
    node->SetDataBoolean(false);
    node->SetText(FOrderRec.NPos, rec.Name);
    node->SetText(FOrderRec.DPos, rec.DataType);
    node->SetText(FOrderRec.APos, QString::number(rec.Address));
    node->SetText(FOrderRec.OPos, QString::number(rec.Offset));
    node->SetText(FOrderRec.SPos, QString::number(rec.Size));
    node->SetText(FOrderRec.QPos, QString::number(rec.Qty));
    node->SetText(FOrderRec.CPos, rec.Caption);
    node->SetText(FOrderRec.TPos, rec.TypeName);
    return node;
}

// Adds the nodes depth first: an item's whole subtree is in place before its next sibling is
// added, which keeps siblings in list order.
void TDBTreeTVParser::ParseQueryList(TQueryList* QList, TAdvTreeViewNode* Root)
{
    if (!QList || !TV) return;
    for (int i = 0; i < QList->Count(); ++i) {
        TAdvTreeViewNode* node = ParseStrForChildNode(Root, QList->Strings(i));
        TQueryList* children = QList->GetDataList(i);
        // The node gets the pointer to the very list the recursion walks, not a new one; it is
        // null for an item without a child list.
        node->SetDataObject(children);
        if (children && children->Count() > 0) ParseQueryList(children, node);
    }
}

// A null node or a column missing from the layout reads as an empty string, so callers need no
// checks of their own.
QString TDBTreeTVParser::Column(TAdvTreeViewNode* Node, int Pos) const
{
    return Node && Pos >= 0 ? Node->Text(Pos) : QString();
}

// Prepending while climbing puts the root first: a node B under A under the cluster C gives C, A,
// B. A null node gives an empty list.
QStringList TDBTreeTVParser::GetStepDownArray(TAdvTreeViewNode* Node) const
{
    QStringList path;
    for (TAdvTreeViewNode* n = Node; n; n = n->Parent())
        path.prepend(Column(n, FOrderRec.NPos));
    return path;
}

// Walks the names down through the database. For the path C, A, B, the cluster C supplies type T1,
// A is looked up among the fields of T1 and supplies T2, and B is looked up in T2. Type is
// overwritten at each step, so it describes the last node only when the result is true.
bool TDBTreeTVParser::NodeTypeByPath(TAdvTreeViewNode* Node, TNodeType& Type) const
{
    const QStringList path = GetStepDownArray(Node);
    // A path of one name is the cluster itself, which has no row in tblStructure, so cluster nodes
    // are refused here and in the methods that depend on this one.
    if (path.size() < 2 || !fCon || !fCon->Connected()) return false;
    QString parent = uDBTreeTVParser_impl::FirstValue(
                         fCon, QStringLiteral("SELECT TypeName FROM tblAdresMap WHERE Name = ?"), {path[0]})
                         .toString();
    if (parent.isEmpty()) return false;
    for (int i = 1; i < path.size(); ++i) {
        std::unique_ptr<TDataSet> rs;
        fCon->ExecSQL(QStringLiteral("SELECT TypeName, DataType, CaptionName FROM tblStructure "
                                     "WHERE ParentType = ? AND Name = ? LIMIT 1"),
                      {parent, path[i]}, rs);
        if (!rs || rs->RecordCount() == 0) return false;
        rs->First();
        Type.ParentType = parent;
        Type.TypeName = rs->FieldByName(QStringLiteral("TypeName"))->AsString();
        Type.DataType = rs->FieldByName(QStringLiteral("DataType"))->AsString();
        Type.CaptionName = rs->FieldByName(QStringLiteral("CaptionName"))->AsString();
        // The type just found becomes the parent for the next name; without this step, deeper
        // names would be searched in the wrong structure.
        parent = Type.TypeName;
    }
    return true;
}

// ================================================================ reading types

void TDBTreeTVParser::GetListItemsForNode(TAdvTreeViewNode* Node, TStrings* List)
{
    using uDBTreeTVParser_impl::IsDataType;
    if (!List) return;
    // Cleared before the lookup, so a node that cannot be resolved leaves the list empty.
    List->Clear();
    TNodeType type;
    if (!NodeTypeByPath(Node, type)) return;
    QStringList items;
    if (IsDataType(type.DataType, "bin") || IsDataType(type.DataType, "lst")) {
        GetTypeDescription(fCon, IsDataType(type.DataType, "bin") ? qtBinary : qtList, type.TypeName, items, false,
                           false, false, GetLangName());
    } else if (IsDataType(type.DataType, "num")) {
        // With all columns present the long form has the entries 0 to 7, and the unit is number 7.
        // Since it comes last, removing it leaves no gap in the numbering.
        GetTypeDescription(fCon, qtNumber, type.TypeName, items, false, false, false, GetLangName());
        // The number parameters a designer edits here; the unit is not one of them.
        items.removeIf([](const QString& e) { return e.section(u'=', 1).startsWith(QLatin1String("FUnit|")); });
    }
    LoadListFromArray(List, items, false);
}

// Takes type and data type from the node's own columns, so unlike GetListItemsForNode it also
// depends on the layout containing T and D.
void TDBTreeTVParser::GetDescArrayForNode(TAdvTreeViewNode* Node, QStringList& Dst, bool ShortDesc,
                                          bool BinTypeAsList, bool ShowBitNames, QStringList* Info)
{
    FillTypeDescription(Column(Node, FOrderRec.TPos), Column(Node, FOrderRec.DPos), Dst, ShowBitNames, ShortDesc,
                        BinTypeAsList, Info);
}

void TDBTreeTVParser::GetDescListForNode(TAdvTreeViewNode* Node, TStrings* List, bool ShortDesc, bool BinTypeAsList,
                                         bool ShowBitNames)
{
    QStringList items;
    GetDescArrayForNode(Node, items, ShortDesc, BinTypeAsList, ShowBitNames);
    LoadListFromArray(List, items, false);
}

void TDBTreeTVParser::GetDescArrayForNodeByRec(const TTreeItemRec& Rec, QStringList& Dst, bool ShortDesc,
                                               bool BinTypeAsList, bool ShowBitNames, QStringList* Info)
{
    GetDescArrayForNodeByRecEx(Rec, fCon, Dst, ShortDesc, BinTypeAsList, ShowBitNames, Info);
}

void TDBTreeTVParser::GetDescArrayForNodeByRecEx(const TTreeItemRec& Rec, TFDConnection* FDCon, QStringList& Dst,
                                                 bool ShortDesc, bool BinTypeAsList, bool ShowBitNames,
                                                 QStringList* Info)
{
    Dst.clear();
    // Info is filled before the kind is tested, so structures and unknown types get the two lines
    // as well. The ListType line has no value.
    if (Info) *Info = QStringList{QStringLiteral("TypeName=") + Rec.TypeName, QStringLiteral("ListType=")};
    // DetectTableType compares case-sensitively, hence the lowering. An empty data type counts as
    // a cluster and ends at the next test with Dst empty.
    const TQueryTableType t = DetectTableType(Rec.DataType.toLower());
    if (t != qtBinary && t != qtList && t != qtNumber) return;
    GetTypeDescription(FDCon, t, Rec.TypeName, Dst, ShortDesc, BinTypeAsList, ShowBitNames, GetLangName());
}

// The flags stand in a different order here than in GetDescArrayForNodeByRecEx: ShowBitNames comes
// first instead of last. As they are all bool, a mix-up would compile without an error.
void TDBTreeTVParser::FillTypeDescription(const QString& TypeName, const QString& DataType, QStringList& Dst,
                                          bool ShowBitNames, bool ShortDesc, bool BinTypeAsList, QStringList* Info)
{
    TTreeItemRec rec;
    rec.TypeName = TypeName;
    rec.DataType = DataType;
    GetDescArrayForNodeByRecEx(rec, fCon, Dst, ShortDesc, BinTypeAsList, ShowBitNames, Info);
}

void TDBTreeTVParser::FillTypeDescriptionFast(const QString& TypeName, const QString& DataType, QStringList& Dst)
{
    // In this order the flags mean no bit names, short entries, and state texts for every bit that
    // has a list with entries, lsOffOn included.
    FillTypeDescription(TypeName, DataType, Dst, false, true, true);
}

QStringList TDBTreeTVParser::GetBinIndexListFull(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim)
{
    return TDBTreeParser::GetBinIndexListFull(Rec, FDCon, Delim, GetLangName());
}

QString TDBTreeTVParser::GetBinIndexList(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim)
{
    return TDBTreeParser::GetBinIndexList(Rec, FDCon, Delim, GetLangName());
}

// Gives entries such as "3=lsOffOn", ordered by bit number, and returns their count, or -1 when
// the query fails. An empty TypeName puts no filter on the query and returns the bits of all
// types.
int TDBTreeTVParser::GetBinaryListNames(const QString& TypeName, QStringList& Dst)
{
    Dst.clear();
    const std::unique_ptr<TFDQuery> q = GetDataSetByTableAndFieldType(fCon, qtBinary, nfName, TypeName);
    if (!q) return -1;
    for (q->First(); !q->Eof(); q->Next())
        Dst << q->FieldByName(QStringLiteral("BitNumber"))->AsString() + u'=' +
                   q->FieldByName(QStringLiteral("ListName"))->AsString();
    return int(Dst.size());
}

// Both values must be present. On false the two outputs keep what the caller had in them, since
// they are assigned only after the last check.
bool TDBTreeTVParser::GetIntParams(const QString& TypeName, int& IntPart, int& RealPart)
{
    const std::unique_ptr<TFDQuery> q = GetDataSetByTableAndFieldType(fCon, qtNumber, nfName, TypeName);
    if (!q || q->RecordCount() == 0) return false;
    q->First();
    TField* i = q->FindField(QStringLiteral("IntPart"));
    TField* r = q->FindField(QStringLiteral("RealPart"));
    if (!i || !r || i->IsNull() || r->IsNull()) return false;
    IntPart = i->AsInteger();
    RealPart = r->AsInteger();
    return true;
}

void TDBTreeTVParser::FillSelectionRec(TAdvTreeViewNode* Node, TSelectionRec& Rec, bool ShortDesc,
                                       bool BinTypeAsList, bool ShowBitNames)
{
    // Starting from a fresh record keeps values of an earlier selection out of fields that are not
    // set below.
    Rec = TSelectionRec();
    Rec.ItemType = Column(Node, FOrderRec.DPos);
    Rec.ItemCaption = Column(Node, FOrderRec.CPos);
    Rec.TypeName = Column(Node, FOrderRec.TPos);
    Rec.Address = StrToInt(Column(Node, FOrderRec.APos));
    Rec.ItemOffset = StrToInt(Column(Node, FOrderRec.OPos));
    Rec.ItemSize = StrToInt(Column(Node, FOrderRec.SPos));
    GetDescArrayForNode(Node, Rec.Choices, ShortDesc, BinTypeAsList, ShowBitNames);
}

namespace uDBTreeTVParser_impl {

double NumberOf(const QString& S)
{
    bool ok = false;
    const double v = S.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Whole numbers are read directly; text such as "2.0" fails that and goes through the
// floating-point reading, which cuts off the fraction, so "2.9" gives 2.
int IntegerOf(const QString& S)
{
    bool ok = false;
    const int v = S.trimmed().toInt(&ok);
    return ok ? v : int(NumberOf(S));
}

QString Unquoted(const QString& S)
{
    // The length check keeps a single quote character from being taken as both the opening and the
    // closing one.
    return S.size() >= 2 && S.startsWith(u'\'') && S.endsWith(u'\'') ? S.mid(1, S.size() - 2) : S;
}

} // namespace uDBTreeTVParser_impl

// Values are found by name, not by index, so the short and long entry forms both work; the short
// one just leaves DataType empty. Names are case-sensitive here. A missing parameter becomes 0 or
// an empty string.
TRegNumSelParams TDBTreeTVParser::GetNumSelParams(const QStringList& DescArray)
{
    using namespace uDBTreeTVParser_impl;
    QHash<QString, QString> values;
    for (const QString& entry : DescArray) {
        QString index, rest, name, value;
        SplitStrWithDelim(entry, QStringLiteral("="), index, rest);
        SplitStrWithDelim(rest, QStringLiteral("|"), name, value);
        values.insert(name.trimmed(), value);
    }
    TRegNumSelParams p;
    p.DataType = Unquoted(values.value(QStringLiteral("DataType")));
    p.FUnit = Unquoted(values.value(QStringLiteral("FUnit")));
    p.MinValue = NumberOf(values.value(QStringLiteral("MinValue")));
    p.MaxValue = NumberOf(values.value(QStringLiteral("MaxValue")));
    p.Step = NumberOf(values.value(QStringLiteral("Step")));
    p.IntPart = IntegerOf(values.value(QStringLiteral("IntPart")));
    p.RealPart = IntegerOf(values.value(QStringLiteral("RealPart")));
    p.Multiplier = IntegerOf(values.value(QStringLiteral("Multiplier")));
    return p;
}

// ================================================================ writing

bool TDBTreeTVParser::WriteCaption(const QString& CaptionName, const QString& Lang, const QString& ACaption)
{
    if (CaptionName.isEmpty() || !fCon || !fCon->Connected()) return false;
    const QString table = QStringLiteral("tblCaptions");
    QVariant row;
    QString column;
    if (Lang == QLatin1String("Ru")) {
        // The Russian text is the Value of the caption's "Ru" row; a table without language rows has none.
        if (!ColumnExists(fCon, table, QStringLiteral("Lang"))) return false;
        row = fCon->ExecSQLScalar(
            QStringLiteral("SELECT rowid FROM tblCaptions WHERE Name = ? AND Lang = 'Ru' LIMIT 1"), {CaptionName});
        column = QStringLiteral("\"Value\"");
    } else {
        // A column name cannot be bound as a parameter, so it has to be a well-formed identifier
        // and an existing column before it goes into the SQL text.
        if (!LangIdent::IsWellFormed(Lang) || !ColumnExists(fCon, table, Lang)) return false;
        row = fCon->ExecSQLScalar(QStringLiteral("SELECT rowid FROM tblCaptions WHERE Name = ? ORDER BY rowid LIMIT 1"),
                                  {CaptionName});
        column = LangIdent::QuotedColumn(Lang);
    }
    // Without a matching caption row nothing is inserted; the caller gets false.
    if (!row.isValid() || row.isNull()) return false;
    // The rowid limits the change to one row. That row belongs to the caption name, so every item
    // that refers to the same name shows the new text.
    fCon->ExecSQL(QStringLiteral("UPDATE tblCaptions SET %1 = ? WHERE rowid = ?").arg(column), {ACaption, row});
    return true;
}

bool TDBTreeTVParser::SetNormalNodeCaption(TAdvTreeViewNode* Node, const QString& Lang, const QString& ACaption)
{
    TNodeType type;
    return NodeTypeByPath(Node, type) && WriteCaption(type.CaptionName, Lang, ACaption);
}

bool TDBTreeTVParser::SetBinaryCaption(TAdvTreeViewNode* Node, int BitNumber, const QString& ACaption,
                                       const QString& Lang)
{
    TNodeType type;
    if (!NodeTypeByPath(Node, type) || !uDBTreeTVParser_impl::IsDataType(type.DataType, "bin")) return false;
    // A bit that does not exist gives an empty name, which WriteCaption refuses.
    const QString caption =
        uDBTreeTVParser_impl::FirstValue(
            fCon, QStringLiteral("SELECT CaptionName FROM tblTypeBinary WHERE Name = ? AND BitNumber = ? LIMIT 1"),
            {type.TypeName, BitNumber})
            .toString();
    return WriteCaption(caption, Lang, ACaption);
}

QString TDBTreeTVParser::ListCaptionName(const QString& ListName, int Value) const
{
    return uDBTreeTVParser_impl::FirstValue(
               fCon, QStringLiteral("SELECT CaptionName FROM tblTypeList WHERE Name = ? AND Value = ? LIMIT 1"),
               {ListName, Value})
        .toString();
}

bool TDBTreeTVParser::SetLstItemCaption(TAdvTreeViewNode* Node, int AIndex, const QString& ACaption,
                                        const QString& Lang)
{
    TNodeType type;
    if (!NodeTypeByPath(Node, type) || !uDBTreeTVParser_impl::IsDataType(type.DataType, "lst")) return false;
    // AIndex is compared with the Value column and is not a position: in a list with the values 0
    // and 5, the second item is reached with 5.
    return WriteCaption(ListCaptionName(type.TypeName, AIndex), Lang, ACaption);
}

bool TDBTreeTVParser::SetBinaryListItems(TAdvTreeViewNode* Node, int BitNumber, const QStringList& Items,
                                         const QString& Lang)
{
    if (Items.size() != 2) return false;
    // The texts belong to the list, not to the bit, so other bits that use the same list change
    // with it.
    const QString listName = FindBinItemListName(Node, BitNumber);
    if (listName.isEmpty()) return false;
    // Items[0] goes to value 0 and Items[1] to value 1, one write after the other. If the second
    // one fails, the result is false although the first text has been written.
    for (int value = 0; value < 2; ++value)
        if (!WriteCaption(ListCaptionName(listName, value), Lang, Items[value])) return false;
    return true;
}

QString TDBTreeTVParser::FindBinItemListName(TAdvTreeViewNode* Node, int BitNumber)
{
    TNodeType type;
    if (!NodeTypeByPath(Node, type) || !uDBTreeTVParser_impl::IsDataType(type.DataType, "bin")) return {};
    return uDBTreeTVParser_impl::FirstValue(
               fCon, QStringLiteral("SELECT ListName FROM tblTypeBinary WHERE Name = ? AND BitNumber = ? LIMIT 1"),
               {type.TypeName, BitNumber})
        .toString();
}

bool TDBTreeTVParser::SetNumberFieldValue(TAdvTreeViewNode* Node, const QString& FieldName, const QString& FieldValue)
{
    TNodeType type;
    if (!NodeTypeByPath(Node, type)) return false;
    // The table follows the data type, so bin and lst types are accepted besides num. An unknown
    // code gives an empty name and is refused below, as is a structure.
    const QString table = QueryTableName(DetectTableType(type.DataType.toLower()));
    if (table.isEmpty() || table == QLatin1String("tblStructure") || !ColumnExists(fCon, table, FieldName))
        return false;
    const QVariant row = fCon->ExecSQLScalar(
        QStringLiteral("SELECT rowid FROM %1 WHERE Name = ? ORDER BY rowid LIMIT 1").arg(table), {type.TypeName});
    if (!row.isValid() || row.isNull()) return false;
    // Changes the type's first row by rowid, and so the value for every field declared with that
    // type.
    fCon->ExecSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, QuoteIdentifier(FieldName)),
                  {FieldValue, row});
    return true;
}

// With equal lengths only the differing lines are written, and their number is returned: a, b, c
// against a, x, c gives 1. With different lengths the list is reloaded and the new length is
// returned, so emptying a filled list gives 0.
int TDBTreeTVParser::LoadListFromArrayWithCheck(TStrings* List, const QStringList& Source)
{
    if (!List) return 0;
    if (List->Count() != Source.size()) {
        LoadListFromArray(List, Source, true);
        return int(Source.size());
    }
    int changed = 0;
    for (int i = 0; i < List->Count(); ++i)
        if (List->Get(i) != Source[i]) {
            List->Put(i, Source[i]);
            ++changed;
        }
    return changed;
}
