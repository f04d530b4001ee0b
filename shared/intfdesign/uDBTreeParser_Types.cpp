/*
 * Turns rows of the type tables into text entries and takes such entries apart again. A data-type
 * code selects a table kind, and the kind selects a row of cTables that supplies the table and
 * column names for the SQL. Bit sets and lists are read through a join with tblCaptions, numbers
 * through a plain query on one table; GetTypeDescription chooses between the two. The
 * TDBTreeParser methods at the end split the long entry form again, so a change to its separators
 * has to be made on both sides. A closed connection gives an empty result.
 */
#include "uDBTreeParser.h"

#include "Exception.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uLangIdent.h"

#include <array>

namespace uDBTreeParser_types {

struct TTableInfo
{
    const char* Table;    // empty: no table
    const char* Code;     // the data-type code that selects it
    const char* OrderKey; // the column rows are ordered by and keyed with; empty: none
    const char* ValueCol;
};

// Indexed by TQueryTableType.
constexpr std::array<TTableInfo, 7> cTables{{
    {"tblAdresMap", "", "", ""},
    {"tblStructure", "struc", "", ""},
    {"tblTypeBinary", "bin", "BitNumber", "BitName"},
    {"tblTypeList", "lst", "Value", "CaptionName"},
    {"tblTypeNumber", "num", "", "Name"},
    {"tblCaptions", "", "Name", "Name"},
    {"", "", "", ""},
}};

// Indexed by TNameFieldType, so the order must match that enum.
constexpr std::array<const char*, 4> cNameFields{"Name", "TypeName", "ParentType", "DataType"};

// The order here decides the index numbers that GetNumberFields puts in front of its entries.
constexpr std::array<const char*, 7> cNumberFields{"MinValue", "MaxValue", "IntPart", "RealPart",
                                                   "Step",     "Multiplier", "FUnit"};

// Bits that use this list get no state texts in their caption unless the caller sets
// BinTypeAsList.
const QString cNoStateList = QStringLiteral("lsOffOn");
const QChar cPilcrow(0x00B6);

// The caption column for a language, qualified and quoted; empty when the language is no identifier
// or no column of tblCaptions (the description is then empty).
QString CaptionColumn(TFDConnection* Con, const QString& Lang)
{
    // Russian is stored in the column "Value", not in one named after the language, so it skips
    // the column check below.
    if (Lang == QLatin1String("Ru")) return QStringLiteral("tblCaptions.\"Value\"");
    if (!LangIdent::IsWellFormed(Lang) || !ColumnExists(Con, QStringLiteral("tblCaptions"), Lang)) return QString();
    return QStringLiteral("tblCaptions.") + QuoteIdentifier(Lang);
}

bool Connected(TFDConnection* Con)
{
    return Con && Con->Connected();
}

// The rows of a bit-set or list type with their captions; false when the query could not run.
bool EnumJoined(TFDConnection* Con, TQueryTableType TableType, const QString& TypeName, const QString& Lang,
                const std::function<void(TFDCustomQuery*)>& Proc)
{
    if (!Connected(Con) || (TableType != qtBinary && TableType != qtList)) return false;
    const QString caption = CaptionColumn(Con, Lang);
    if (caption.isEmpty()) return false;
    const TTableInfo& t = cTables[TableType];
    // The left join keeps rows whose CaptionName has no match; their Caption is null. Only the
    // type name is a bound parameter, since table and column names cannot be bound.
    const QString sql = QStringLiteral("SELECT %1.*, %2 AS Caption FROM %1 LEFT JOIN tblCaptions "
                                       "ON tblCaptions.Name = %1.CaptionName WHERE %1.Name = :Name ORDER BY %1.%3")
                            .arg(QLatin1String(t.Table), caption, QLatin1String(t.OrderKey));
    try {
        ExecSQLAndEnumRec(nullptr, Con, sql, {TypeName}, Proc);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// "T[B]" gives "B"; a text without an opening bracket, or with no closing one after it, gives an
// empty string.
QString BracketPart(const QString& S)
{
    const qsizetype open = S.indexOf(u'[');
    if (open < 0) return QString();
    const qsizetype close = S.indexOf(u']', open + 1);
    return close < 0 ? QString() : S.mid(open + 1, close - open - 1);
}

// Appends one entry per row to Dst and returns the row count, or -1 when the query could not run.
// For type T, bit 3 named B and caption C, the long form is "3=T[B]&C" and the short form "3=C".
// ShowBitNames turns C into "C[B]", and state texts follow after "|".
int GetItemsAndIndexes(TFDConnection* Con, TQueryTableType TableType, const QString& TypeName, QStringList& Dst,
                       bool ShortDesc, bool BinTypeAsList, bool ShowBitNames, const QString& Lang)
{
    int rows = 0;
    const bool isBinary = TableType == qtBinary;
    const QString orderKey = QLatin1String(cTables[TableType].OrderKey);
    const bool ok = EnumJoined(Con, TableType, TypeName, Lang, [&](TFDCustomQuery* q) {
        ++rows;
        QString bitList;
        if (isBinary) {
            const QString listName = q->FieldByName(QStringLiteral("ListName"))->AsString();
            // This runs a second query while the first is being enumerated. The nested call reads
            // a list type, for which isBinary is false, so the nesting ends after one level.
            if (BinTypeAsList || listName != cNoStateList) bitList = GetBinListText(Con, listName, true);
        }
        const QString key = q->FieldByName(orderKey)->AsString();
        const QString typePart =
            isBinary ? QStringLiteral("%1[%2]").arg(TypeName, q->FieldByName(QStringLiteral("BitName"))->AsString())
                     : TypeName;
        QString caption = q->FieldByName(QStringLiteral("Caption"))->AsString();
        const QString bitName = BracketPart(typePart);
        if (ShowBitNames && !bitName.isEmpty()) caption += u'[' + bitName + u']';
        if (!bitList.isEmpty()) caption += u'|' + bitList;
        Dst.append(ShortDesc ? key + u'=' + caption : key + u'=' + typePart + u'&' + caption);
    });
    return ok ? rows : -1;
}

// Returns the number of entries added, -1 when the query could not be opened, and 0 unless exactly
// one row has the name. The long form starts with "0=DataType|T" and goes on with
// "1=MinValue|..."; the short form starts at "0=MinValue|...".
int GetNumberFields(TFDConnection* Con, TQueryTableType TableType, const QString& TypeName, QStringList& Dst,
                    bool ShortDesc)
{
    const std::unique_ptr<TFDQuery> q = GetDataSetByTableAndFieldType(Con, TableType, nfName, TypeName);
    if (!q) return -1;
    if (q->RecordCount() != 1) return 0;
    q->First();
    const int before = int(Dst.size());
    int index = 0;
    if (!ShortDesc) {
        Dst.append(QStringLiteral("0=DataType|") + TypeName);
        index = 1;
    }
    for (const char* name : cNumberFields) {
        TField* f = q->FindField(QLatin1String(name));
        // A column the table lacks uses up no index, so the numbers stay without gaps. A null
        // value still gets its entry, with nothing after the "|".
        if (!f) continue;
        // The number is filled in first, then name and value together in one pass, so a percent
        // sign inside the value is not taken for a placeholder.
        Dst.append(QStringLiteral("%1=%2|%3").arg(index++).arg(QLatin1String(name), f->IsNull() ? QString() : f->AsString()));
    }
    return int(Dst.size()) - before;
}

} // namespace uDBTreeParser_types

// The comparison is case-sensitive: "bin" gives qtBinary, "BIN" gives qtError. Callers that accept
// other spellings lower the code first.
TQueryTableType DetectTableType(const QString& TableCode)
{
    if (TableCode.isEmpty()) return qtCluster;
    for (int t = qtStructure; t <= qtNumber; ++t)
        if (TableCode == QLatin1String(uDBTreeParser_types::cTables[size_t(t)].Code)) return TQueryTableType(t);
    return qtError;
}

QString QueryTableName(TQueryTableType TableType)
{
    return TableType < qtError ? QLatin1String(uDBTreeParser_types::cTables[TableType].Table) : QString();
}

std::unique_ptr<TFDQuery> GetDataSetByTableAndFieldType(TFDConnection* Con, TQueryTableType TableType,
                                                        TNameFieldType FieldType, const QString& Name)
{
    using namespace uDBTreeParser_types;
    if (!Connected(Con) || TableType == qtError) return nullptr;
    const TTableInfo& t = cTables[TableType];
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t.Table));
    QVariantList params;
    if (!Name.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = :Name").arg(QLatin1String(cNameFields[FieldType]));
        params << Name;
    }
    // Tests the first character: an empty OrderKey means the rows come in whatever order the
    // database returns them.
    if (*t.OrderKey) sql += QStringLiteral(" ORDER BY %1").arg(QLatin1String(t.OrderKey));
    auto q = std::make_unique<TFDQuery>();
    q->SetConnection(Con);
    try {
        q->Open(sql, params);
    } catch (const Exception&) {
        return nullptr;
    }
    return q;
}

// For a list with the values 0, 1 and 2 this gives something like "0=Off;1=On"; the third entry is
// dropped. A list with fewer entries gives what it has.
QString GetBinListText(TFDConnection* Con, const QString& ListName, bool BinTypeAsList)
{
    if (ListName.isEmpty()) return QString();
    QStringList items;
    uDBTreeParser_types::GetItemsAndIndexes(Con, qtList, ListName, items, true, BinTypeAsList, false,
                                            QStringLiteral("Ru"));
    return items.mid(0, 2).join(u';');
}

void GetTypeDescription(TFDConnection* Con, TQueryTableType TableType, const QString& TypeName, QStringList& Items,
                        bool ShortDesc, bool BinTypeAsList, bool ShowBitNames, const QString& Lang)
{
    // Cleared before the kind is checked, so structures, clusters and unknown kinds leave an empty
    // list rather than old entries.
    Items.clear();
    if (TableType == qtBinary || TableType == qtList)
        uDBTreeParser_types::GetItemsAndIndexes(Con, TableType, TypeName, Items, ShortDesc, BinTypeAsList,
                                                ShowBitNames, Lang);
    else if (TableType == qtNumber)
        uDBTreeParser_types::GetNumberFields(Con, TableType, TypeName, Items, ShortDesc);
}

// --- TDBTreeParser: type descriptions ---

QStringList TDBTreeParser::GetBinIndexListFull(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim,
                                               const QString& Lang)
{
    // Only GetBinIndexList uses the delimiter, to join its keys; the entries here have fixed
    // separators.
    Q_UNUSED(Delim);
    QStringList items;
    GetTypeDescription(FDCon, DetectTableType(Rec.DataType), Rec.TypeName, items, false, false, false, Lang);
    return items;
}

QStringList TDBTreeParser::GetBinIndexArray(const TTreeItemRec& Rec, const QString& Delim, const QString& Lang)
{
    return GetBinIndexListFull(Rec, fCon, Delim, Lang);
}

// Relies on the long entry form: "3=T[B]&C" is split at "=" into key 3 and the rest, then at "&"
// to reach the caption that decides whether the key is kept.
QString TDBTreeParser::GetBinIndexList(const TTreeItemRec& Rec, TFDConnection* FDCon, const QString& Delim,
                                       const QString& Lang)
{
    QStringList keys;
    for (const QString& entry : GetBinIndexListFull(Rec, FDCon, Delim, Lang)) {
        QString key, rest, typePart, caption;
        SplitStrWithDelim(entry, QStringLiteral("="), key, rest);
        SplitStrWithDelim(rest, QStringLiteral("&"), typePart, caption);
        // Entries with no caption, or with one that starts with "?" or a pilcrow sign, are left
        // out of the key list.
        if (caption.isEmpty() || caption.startsWith(u'?') || caption.startsWith(uDBTreeParser_types::cPilcrow)) continue;
        keys << key;
    }
    return keys.join(Delim);
}

int TDBTreeParser::GetNumParamValues(const TTreeItemRec& Rec, const QStringList& NumProps, QStringList& Dest)
{
    // Dest is brought to the length of NumProps so that both share positions. Strings already in
    // Dest stay where no parameter of that name is found.
    while (Dest.size() < NumProps.size())
        Dest.append(QString());
    while (Dest.size() > NumProps.size())
        Dest.removeLast();
    int found = 0;
    for (const QString& entry : GetBinIndexListFull(Rec, fCon, QString(), QStringLiteral("Ru"))) {
        if (found == NumProps.size()) break;
        QString index, rest, name, value;
        SplitStrWithDelim(entry, QStringLiteral("="), index, rest);
        SplitStrWithDelim(rest, QStringLiteral("|"), name, value);
        name = name.trimmed();
        for (qsizetype i = 0; i < NumProps.size(); ++i) {
            if (NumProps.at(i).compare(name, Qt::CaseInsensitive) != 0) continue;
            Dest[i] = value.trimmed();
            ++found;
            // Each entry fills one position, so a name given twice in NumProps gets its value at
            // the first place only.
            break;
        }
    }
    return found;
}

void TDBTreeParser::ExportNames(const QStringList& Src, TStrings* Dst)
{
    if (!Dst) return;
    Dst->BeginUpdate();
    for (const QString& entry : Src) {
        QString key, rest, typePart, caption;
        SplitStrWithDelim(entry, QStringLiteral("="), key, rest);
        SplitStrWithDelim(rest, QStringLiteral("&"), typePart, caption);
        // An entry without "&", such as one of a number type, still adds an empty line, so line i
        // of the added block belongs to Src[i].
        Dst->Add(rest.contains(u'&') ? caption.trimmed() : QString());
    }
    Dst->EndUpdate();
}
