/*
 * Fills register objects and their value types from tables of an SQLite database and passes
 * register changes on to bound controls. GetRegNameList expands name patterns and writes the
 * results back to the controls, because later notices find a control by its exact register name.
 * RegInfoAhead can then fetch many AddressMap rows in one query; GetRegInfo uses such a row while
 * it still stands and otherwise looks the name up singly. FillRegInfoFromName turns the row into
 * register fields, and AddType adds the value type it names to a TMBTypeInfo. Table and column
 * names given by callers are checked against the schema before they enter SQL text.
 */
#include "uDBAutoFill.h"
#include "uDBValues.h"

#include "Exception.h"
#include "Format.h"
#include "SQLite.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TMBLib.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uLangIdent.h"
#include "uMBAutoFillIntf.h"
#include "uProgSettings.h"

#include <sqlite3.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>

#include <limits>
#include <unordered_map>

// The position in this array is the numeric value of TRegType: KindOf turns the index of a match
// straight into the enum. "num" stands at index 3 and so gives TRegType(3); a changed order would
// silently give registers another kind.
const std::array<QString, 7> RegTypeDBName = {
    QStringLiteral("none"), QStringLiteral("list"),     QStringLiteral("bit"),       QStringLiteral("num"),
    QStringLiteral("str"),  QStringLiteral("structur"), QStringLiteral("collection")};

namespace {

// Runs during static initialization, so both classes are registered by name without an explicit
// call elsewhere.
const bool gRegistered = [] {
    RegisterClass<TMBLetterAutoFill>();
    RegisterClass<TDBMBRegsAutoFill>();
    return true;
}();

IMBAutoFill* AutoFillOf(QObject* Control)
{
    return qobject_cast<IMBAutoFill*>(Control);
}

// Shared failure of the Assign methods. It does not return, so the callers use their cast pointer
// afterwards without another test.
[[noreturn]] void CannotAssign(QObject* Source, const char* Target)
{
    throw Exception(
        QStringLiteral("Cannot assign a %1 to a %2")
            .arg(Source ? QString::fromLatin1(Source->metaObject()->className()) : QStringLiteral("nil"),
                 QLatin1String(Target)),
        ExceptionKind::InvalidCast);
}

// The kind whose database text is Text, letter case counting; Fallback when none is.
TRegType KindOf(const QString& Text, TRegType Fallback)
{
    for (std::size_t i = 0; i < RegTypeDBName.size(); ++i)
        if (RegTypeDBName[i] == Text) return TRegType(i);
    return Fallback;
}

// Reads a database value as an integer. NULL counts as 0, a real number is accepted when it has no
// fraction (3.0 gives 3, 3.5 raises), and other values are read as trimmed text, so " 12 " gives
// 12.
qint64 IntOf(const QVariant& Value)
{
    if (Value.isNull()) return 0;
    switch (Value.typeId()) {
    case QMetaType::LongLong:
        return Value.toLongLong();
    case QMetaType::Double: {
        const double d = Value.toDouble();
        if (d == double(qint64(d))) return qint64(d);
        break;
    }
    default: {
        bool ok = false;
        const qint64 n = Value.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    }
    throw Exception::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Value.toString()));
}

// Works like IntOf for real numbers: NULL counts as 0, and text that is not a number raises a
// conversion error.
double FloatOf(const QVariant& Value)
{
    if (Value.isNull()) return 0;
    if (Value.typeId() == QMetaType::LongLong || Value.typeId() == QMetaType::Double) return Value.toDouble();
    bool ok = false;
    const double d = Value.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw Exception::ConvertError(
            QStringLiteral("'%1' is not a valid floating point value").arg(Value.toString()));
    return d;
}

// A database integer that the register model keeps in a narrower type: refused, never truncated.
qint64 InRange(const QVariant& Value, qint64 Min, qint64 Max, const QString& Owner, const char* Column)
{
    // Without this check a Size of 300 put into a byte would become 44. Here it raises an error
    // such as "Reg PUMP: Size 300 out of range 0..255", which names the row to correct. NULL
    // arrives as 0 and passes when the range includes 0.
    const qint64 n = IntOf(Value);
    if (n < Min || n > Max)
        throw Exception::RangeError(QStringLiteral("%1: %2 %3 out of range %4..%5")
                                        .arg(Owner, QLatin1String(Column))
                                        .arg(n)
                                        .arg(Min)
                                        .arg(Max));
    return n;
}

std::uint8_t ByteOf(const QVariant& Value, const QString& Owner, const char* Column)
{
    return std::uint8_t(InRange(Value, 0, 255, Owner, Column));
}

QString RegOwner(const QString& Name)
{
    return QStringLiteral("Reg ") + Name;
}

QString TypeOwner(const QString& Name)
{
    return QStringLiteral("Type ") + Name;
}

// The current language's text column; the ident only ever names a column of a result, never SQL text.
QString LangColumn()
{
    if (!LangIdent::IsWellFormed(ProgLanguage.Ident))
        throw Exception(QStringLiteral("Language ident '%1' is not a column name").arg(ProgLanguage.Ident));
    return ProgLanguage.Ident;
}

} // namespace

// ---------------------------------------------------------------------------------------------------

void TKVControlList::Add(QObject* Control)
{
    // The interface pointer is looked up once and kept together with the control's meta object. A
    // null control, or one that does not implement IMBAutoFill, is left out without an error.
    if (IMBAutoFill* fill = AutoFillOf(Control)) fItems.append({Control, fill, Control->metaObject()});
}

// Also drops entries whose control has been destroyed in the meantime; their pointers have become
// null.
void TKVControlList::Remove(QObject* Control)
{
    fItems.removeIf([Control](const TEntry& e) { return !e.Control || e.Control.data() == Control; });
}

QList<QObject*> TKVControlList::Items() const
{
    QList<QObject*> r;
    r.reserve(fItems.size());
    for (const TEntry& e : fItems)
        if (e.Control) r.append(e.Control.data());
    return r;
}

// Returns the stored interface pointer as long as the control still reports the class it had when
// it was added. An object that is being destroyed reports a base class, and the stored pointer
// could then lead into a part that is already gone; in that case the cast is done afresh and may
// give null.
IMBAutoFill* TKVControlList::FillOf(const TEntry& Entry)
{
    QObject* control = Entry.Control.data();
    if (!control) return nullptr;
    return control->metaObject() == Entry.Meta ? Entry.Fill : AutoFillOf(control);
}

// Returns guarded pointers in a list of their own, so callers can go through it while controls are
// freed or the control list changes.
QList<QPointer<QObject>> TKVControlList::ControlsShowing(const QString& RegName) const
{
    QList<QPointer<QObject>> r;
    for (const TEntry& e : fItems) {
        const IMBAutoFill* fill = FillOf(e);
        if (!fill) continue;
        const QString names = fill->MBRegNames();
        // Compares the comma-separated parts whole and without copying them. For "A,B" the first
        // pass looks at "A" and sets from to 2, the second looks at "B" and sets it to 4, past the
        // end. Spaces are not trimmed and letter case counts. The break keeps a control that holds
        // the same name twice from being listed twice.
        for (qsizetype from = 0; from <= names.size();) {
            qsizetype to = names.indexOf(QLatin1Char(','), from);
            if (to < 0) to = names.size();
            if (QStringView(names).sliced(from, to - from) == RegName) {
                r.append(e.Control);
                break;
            }
            from = to + 1;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------------------------------

TMBLetterAutoFill::TMBLetterAutoFill(QObject* AOwner) : TMBLetter(AOwner) {}

TMBLetterAutoFill::~TMBLetterAutoFill() = default;

void TMBLetterAutoFill::Assign(QObject* Source)
{
    auto* source = qobject_cast<TMBLetterAutoFill*>(Source);
    if (!source) CannotAssign(Source, "TMBLetterAutoFill");
    // The type is checked before the base class copies anything, so a wrong source leaves this
    // object unchanged.
    TMBLetter::Assign(Source);
    fControlList = source->fControlList;
}

void TMBLetterAutoFill::RegDataChange(TMBReg* Reg)
{
    TMBLetter::RegDataChange(Reg);
    // A control's reaction may destroy this object as well, so the loop asks the guard before
    // every step and leaves without touching members.
    QPointer<TMBLetterAutoFill> self(this);
    // A control's new value may free other bound controls (a page that closes), so each one is
    // checked before it is told.
    for (const QPointer<QObject>& control : fControlList.ControlsShowing(Reg->Name())) {
        if (!self) return;
        if (IMBAutoFill* fill = AutoFillOf(control)) fill->SetRegValue(*Reg);
    }
}

// Tells the controls that show the register whether its write was confirmed, with the same guards
// as RegDataChange.
void TMBLetterAutoFill::WriteAnswered(TMBReg* Reg, bool Confirmed)
{
    QPointer<TMBLetterAutoFill> self(this);
    for (const QPointer<QObject>& control : fControlList.ControlsShowing(Reg->Name())) {
        if (!self) return;
        if (IMBAutoFill* fill = AutoFillOf(control)) fill->WriteAnswered(Confirmed);
    }
}

// ---------------------------------------------------------------------------------------------------

// What the fill compiled itself: its statements come from the connection's statement cache, so a text
// another fill (or an earlier one) ran on the same connection is not compiled again.
struct TDBFillStatements
{
    // Goes up when the statement cache did not hold the text; a cached statement leaves it as it
    // is.
    int Prepared = 0;
};

// One result row; fields are found by name the way SQLite compares names (letter case ignored).
struct TDBMBRegsAutoFill::TRow
{
    // Shared by the rows of one result, so the column names are stored once however many rows
    // there are.
    std::shared_ptr<const QStringList> Columns;
    QVariantList Values;

    // Raises an error for an unknown column instead of returning an empty value, so a missing
    // column does not pass for NULL.
    QVariant Value(const QString& Name) const
    {
        const int i = IndexOf(Name);
        if (i < 0) throw Exception(QStringLiteral("Field '%1' not found").arg(Name));
        return Values[i];
    }

private:
    int IndexOf(const QString& Name) const
    {
        for (int i = 0; i < Columns->size(); ++i)
            if (Columns->at(i).compare(Name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
};

// The rows stand while the connection is on the same opening with nothing changed through it since.
struct TDBMBRegsAutoFill::TRowsAhead
{
    // A name that is absent here has either no row or several; both are left to the single lookup,
    // which raises the matching error.
    QHash<QString, TRow> Rows; // names with exactly one row
    const TSQLiteConnection* Database = nullptr;
    std::uint64_t Opening = 0;
    qint64 Changes = -1;

    // Compares the database object, its count of openings and its count of changes with those
    // noted after the fetch. A closed connection, a reopened one or a row written through it makes
    // the test fail, and the registers are then read one by one. A fresh TRowsAhead has no
    // database and so does not stand.
    bool Stand(TFDConnection* Con) const
    {
        return Database && Con && Con->Connected() && &Con->Database() == Database &&
               Database->Openings() == Opening && Database->TotalChanges() == Changes;
    }
};

TDBMBRegsAutoFill::TDBMBRegsAutoFill(QObject* AOwner)
    : TMBRegsAutoFill(AOwner), fStatements(std::make_unique<TDBFillStatements>()),
      fAhead(std::make_unique<TRowsAhead>())
{}

// Defined here, where TDBFillStatements and TRowsAhead are complete types, as the unique_ptr
// members need for deleting them.
TDBMBRegsAutoFill::~TDBMBRegsAutoFill() = default;

void TDBMBRegsAutoFill::SetDBConnection(TFDConnection* Value)
{
    fDBConnection = Value;
}

int TDBMBRegsAutoFill::PreparedStatementCount() const
{
    return fStatements->Prepared;
}

void TDBMBRegsAutoFill::Clear()
{
    fControlList.Clear();
    RegNameList()->Clear();
}

// Copies the connection pointer and the name settings. The statement counter and the rows fetched
// ahead are not copied; they describe this object's own queries.
void TDBMBRegsAutoFill::Assign(QObject* Source)
{
    auto* source = qobject_cast<TDBMBRegsAutoFill*>(Source);
    if (!source) CannotAssign(Source, "TDBMBRegsAutoFill");
    TMBRegsAutoFill::Assign(Source);
    fDBConnection = source->fDBConnection;
    fDecodeRegName = source->fDecodeRegName;
    fChanelID = source->fChanelID;
    fChanelIDMask = source->fChanelIDMask;
}

// --- statements ------------------------------------------------------------------------------------

TFDConnection& TDBMBRegsAutoFill::Connection() const
{
    // Used where a missing connection is an error. GetRegInfo and GetRegInfoWithOutType test the
    // connection themselves first and report through Done instead.
    if (!fDBConnection) throw Exception(QStringLiteral("DB connection not set"));
    if (!fDBConnection->Connected()) throw Exception(QStringLiteral("DB connection is not active"));
    return *fDBConnection;
}

TDBMBRegsAutoFill::TRows TDBMBRegsAutoFill::Select(const QString& SQL, const QVariantList& Values)
{
    // The lease resets the statement when it goes back, so no read transaction stays open between calls.
    TSQLiteStatementLease lease(Connection().Database(), SQL);
    if (!lease.WasCached()) ++fStatements->Prepared;
    TSQLiteStatement& st = *lease;
    BindValues(st, Values);
    TRows rows;
    std::shared_ptr<QStringList> columns;
    while (st.Step()) {
        // Column names are read once, when the first row arrives; a query without rows returns an
        // empty list and no names.
        if (!columns) {
            columns = std::make_shared<QStringList>();
            for (int c = 0; c < st.ColumnCount(); ++c)
                columns->append(st.ColumnName(c));
        }
        TRow row{columns, {}};
        row.Values.reserve(columns->size());
        for (int c = 0; c < columns->size(); ++c)
            row.Values.append(st.Column(c));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A table name cannot be bound as a value in SQL, so it has to become part of the text. It is
// first looked up among the tables and views, ignoring letter case, and then quoted; an unknown or
// empty name raises.
QString TDBMBRegsAutoFill::CheckedTable(const QString& TableName)
{
    const TRows found =
        Select(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                              "AND name = ? COLLATE NOCASE;"),
               {TableName});
    if (found.empty() || TableName.isEmpty())
        throw Exception(QStringLiteral("Table '%1' not in database").arg(TableName));
    return QuoteIdentifier(TableName);
}

QString TDBMBRegsAutoFill::CheckedColumn(const QString& TableName, const QString& Column)
{
    const TRows found =
        Select(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE;"),
               {TableName, Column});
    if (found.empty() || Column.isEmpty())
        throw Exception(QStringLiteral("Column '%1' not in table '%2'").arg(Column, TableName));
    return QuoteIdentifier(Column);
}

// --- names -----------------------------------------------------------------------------------------

QString TDBMBRegsAutoFill::ChanelText() const
{
    // Formats the channel number with the mask; with the mask "%d" and the number 3 the result is
    // "3".
    return Format(fChanelIDMask, {fChanelID});
}

// Expands the list's own names first and then adds the names of the bound controls. With decoding
// on, "!" is replaced by the channel text before the "%" and "|" patterns are decoded; with it
// off, a control's names go through OnNameDecode when that is set and stay as they are otherwise.
void TDBMBRegsAutoFill::GetRegNameList()
{
    TStringList* list = RegNameList();
    if (fDecodeRegName) {
        const QString chanel = ChanelText();
        for (int i = 0; i < list->Count(); ++i) {
            const QString name = list->Get(i);
            if (name.contains(QLatin1Char('!')))
                list->Put(i, QString(name).replace(QLatin1Char('!'), chanel));
        }
        TMBLib::RegNameListDecode(list, QStringLiteral("%"), QStringLiteral("|"));
    }
    for (QObject* control : fControlList.Items()) {
        IMBAutoFill* fill = AutoFillOf(control);
        if (!fill) continue;
        // Gathers the expansions of all comma-separated parts. The joined result is written back
        // to the control, because ControlsShowing compares expanded names and would not find a
        // control that still held a pattern.
        QStringList expanded;
        for (const QString& part : fill->MBRegNames().split(QLatin1Char(','))) {
            QStringList names;
            if (fDecodeRegName)
                names = TMBLib::RegNameDecode(QString(part).replace(QLatin1Char('!'), ChanelText()),
                                              QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"),
                                              -1, QStringLiteral("%d"));
            else if (OnNameDecode)
                names = OnNameDecode(part);
            else
                names = QStringList{part};
            for (const QString& name : names)
                list->Add(name);
            expanded += names;
        }
        // A control holding several names gets all of their expansions at once, not only its last one's.
        fill->SetRegNames(expanded.join(QLatin1Char(',')));
    }
}

// --- register information --------------------------------------------------------------------------

void TDBMBRegsAutoFill::GetRegInfo(TMBReg* Reg, bool& Done)
{
    // Done becomes true after everything has succeeded. Without an open connection the method
    // returns quietly with false; an error from the lookup leaves as an exception, also with Done
    // still false.
    Done = false;
    if (!fDBConnection || !fDBConnection->Connected()) return;
    FillRegInfoFromName(Reg, true);
    NotifyTypeInfo(Reg);
    Done = true;
}

// Like GetRegInfo, but loads no types. A collection is then just marked as rtCollection and its
// members are not read.
void TDBMBRegsAutoFill::GetRegInfoWithOutType(TMBReg* Reg, bool& Done)
{
    Done = false;
    if (!fDBConnection || !fDBConnection->Connected()) return;
    FillRegInfoFromName(Reg, false);
    NotifyTypeInfo(Reg);
    Done = true;
}

void TDBMBRegsAutoFill::NotifyTypeInfo(const TMBReg* Reg)
{
    // The controls are asked one at a time through their guarded pointers, so one that was
    // destroyed by an earlier control's reaction is skipped.
    for (const QPointer<QObject>& control : fControlList.ControlsShowing(Reg->Name()))
        if (IMBAutoFill* fill = AutoFillOf(control)) fill->SetRegTypeInfo(*Reg);
}

void TDBMBRegsAutoFill::RegInfoAhead(const QStringList& Names)
{
    *fAhead = TRowsAhead();
    // A single name gains nothing from the fetch. What goes wrong is left to the single lookups.
    if (Names.size() < 2 || !fDBConnection || !fDBConnection->Connected()) return;
    // The fetch is a shortcut, so its failure must not stop the caller. Whatever was gathered is
    // thrown away and the single lookups report the error, if it is still there.
    try {
        FetchAhead(Names);
    } catch (const std::exception&) {
        *fAhead = TRowsAhead();
    }
}

void TDBMBRegsAutoFill::FetchAhead(const QStringList& Names)
{
    QJsonArray asked;
    for (const QString& name : Names)
        asked.append(name);
    // The names go in as one bound value and are compared as "Name = :Name" compares them; the columns
    // after the asked name are those of "SELECT *".
    TSQLiteConnection& db = Connection().Database();
    TSQLiteStatementLease lease(db, QStringLiteral("SELECT Asked.value, AddressMap.* FROM json_each(?) AS Asked "
                                                   "JOIN AddressMap ON AddressMap.Name = Asked.value;"));
    if (!lease.WasCached()) ++fStatements->Prepared;
    TSQLiteStatement& st = *lease;
    // One JSON array carries the names, so the SQL text is the same for any number of them and one
    // cached statement serves every call.
    st.Bind(1, QString::fromUtf8(QJsonDocument(asked).toJson(QJsonDocument::Compact)));
    std::shared_ptr<QStringList> columns;
    QSet<QString> twice;
    while (st.Step()) {
        if (!columns) {
            columns = std::make_shared<QStringList>();
            // Column 0 is the asked name, so the AddressMap columns start at 1. Leaving it out
            // makes these rows look like those of the single lookup.
            for (int c = 1; c < st.ColumnCount(); ++c)
                columns->append(st.ColumnName(c));
        }
        const QString name = st.Column(0).toString();
        // Handles a third and later row of a name. Without this set, the third row would be stored
        // again as if it were the only one. A name that is asked for twice also yields two rows
        // and ends up here, so it too is looked up singly.
        if (twice.contains(name)) continue;
        if (fAhead->Rows.contains(name)) {
            // "not unique" is for the single lookup to raise.
            fAhead->Rows.remove(name);
            twice.insert(name);
            continue;
        }
        TRow row{columns, {}};
        row.Values.reserve(columns->size());
        for (int c = 1; c < st.ColumnCount(); ++c)
            row.Values.append(st.Column(c));
        fAhead->Rows.insert(name, std::move(row));
    }
    // Set after the last row has been read. Until then Database is null, so a fetch that breaks
    // off leaves nothing that MapRowsOf would use.
    fAhead->Database = &db;
    fAhead->Opening = db.Openings();
    fAhead->Changes = db.TotalChanges();
}

// Gives the rows for a name, from the fetch ahead when it stands and holds the name, otherwise
// from the database. A prefetched name has exactly one row, so the caller can treat both results
// alike.
TDBMBRegsAutoFill::TRows TDBMBRegsAutoFill::MapRowsOf(const QString& Name)
{
    if (fAhead->Stand(fDBConnection))
        if (const auto found = fAhead->Rows.constFind(Name); found != fAhead->Rows.constEnd()) return {*found};
    return Select(QStringLiteral("SELECT * FROM AddressMap WHERE Name = :Name;"), {Name});
}

// Fills a register from its AddressMap row, which must exist and be the only one with that name. A
// plain register takes all its values from the row; a collection takes channel, type name and
// caption from it, and the rest from its members. An unknown ValueType text counts as rtNone.
void TDBMBRegsAutoFill::FillRegInfoFromName(TMBReg* Reg, bool WithType)
{
    const TRows rows = MapRowsOf(Reg->Name());
    if (rows.size() > 1) throw Exception(QStringLiteral("RegName not unique"));
    if (rows.empty()) throw Exception(QStringLiteral("Reg with name='%1' not in DB").arg(Reg->Name()));
    const TRow& row = rows.front();
    const TRegType kind = KindOf(TextOf(row.Value(QStringLiteral("ValueType"))), rtNone);
    // A register without a type container borrows the one of the letter's registers, so the types
    // loaded below have somewhere to go.
    if (WithType && !Reg->TypeInfo() && MBLetter()) Reg->SetTypeInfo(MBLetter()->Regs()->MBTypeInfo());
    if (kind != rtCollection) {
        FillRegFromRow(Reg, row);
        Reg->SetRegType(kind);
        if (WithType) AddType(kind, Reg->RegTypeName(), 0, Reg->TypeInfo());
        return;
    }
    Reg->SetChanelIndex(std::int32_t(
        InRange(row.Value(QStringLiteral("ChanelIndex")), std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max(), RegOwner(Reg->Name()), "ChanelIndex")));
    Reg->SetRegTypeName(TextOf(row.Value(QStringLiteral("TypeName"))));
    Reg->SetCaption(TextOf(row.Value(LangColumn())));
    if (WithType)
        FillCollection(Reg, row);
    else
        // Marked so that a fill without types can tell the collection from a plain register.
        Reg->SetRegType(rtCollection);
}

void TDBMBRegsAutoFill::FillRegFromRow(TMBReg* Reg, const TRow& Row)
{
    const QString owner = RegOwner(Reg->Name());
    Reg->SetAdress(std::uint32_t(InRange(Row.Value(QStringLiteral("Address")), 0,
                                         std::numeric_limits<std::uint32_t>::max(), owner, "Address")));
    // Must come before the caption, which replaces "!" by the register's channel index: with index
    // 3, "Pump !" becomes "Pump 3".
    Reg->SetChanelIndex(std::int32_t(
        InRange(Row.Value(QStringLiteral("ChanelIndex")), std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max(), owner, "ChanelIndex")));
    Reg->SetMBFuncRead(ByteOf(Row.Value(QStringLiteral("FuncRead")), owner, "FuncRead"));
    Reg->SetMBFuncWrite(ByteOf(Row.Value(QStringLiteral("FuncWrite")), owner, "FuncWrite"));
    Reg->SetBytesInOneReg(ByteOf(Row.Value(QStringLiteral("Size")), owner, "Size"));
    Reg->SetCount(ByteOf(Row.Value(QStringLiteral("Count")), owner, "Count"));
    Reg->SetCaption(
        TextOf(Row.Value(LangColumn())).replace(QLatin1Char('!'), QString::number(Reg->ChanelIndex())));
    Reg->SetRegTypeName(TextOf(Row.Value(QStringLiteral("TypeName"))));
}

// Builds one register out of the registers listed in TypeCollection. The members must agree in
// read function, write function, kind and register size, and the kind must be bits or text.
// Address and shared values come from the first member after sorting, and the counts are added up.
void TDBMBRegsAutoFill::FillCollection(TMBReg* Reg, const TRow& Row)
{
    Q_UNUSED(Row);
    const QString typeName = Reg->RegTypeName();
    const TRows rows =
        Select(QStringLiteral("SELECT * FROM TypeCollection WHERE TypeName = :TypeName;"), {typeName});
    if (rows.empty())
        throw Exception(
            QStringLiteral("Collection '%1' have no Regs. TypeName: %2").arg(Reg->Name(), typeName));

    // Owns the member registers until the method ends; list holds plain pointers to the same
    // objects for the sorting and checking helpers.
    std::vector<std::unique_ptr<TMBReg>> members;
    TMBRegList list;
    for (const TRow& member : rows) {
        auto reg = std::make_unique<TMBReg>();
        reg->SetName(TextOf(member.Value(QStringLiteral("RegName"))));
        // Members are read without their types. A member that is itself a collection comes back
        // marked rtCollection and is refused by the check for bits or text, so collections do not
        // nest.
        FillRegInfoFromName(reg.get(), false);
        list.append(reg.get());
        members.push_back(std::move(reg));
    }
    TMBLetter::SortMBRegs(list);
    const TMBReg* first = list.front();
    Reg->SetAdress(first->Adress());

    const auto check = [&](bool Same, const char* What) {
        if (!Same)
            throw Exception(
                QStringLiteral("Regs (%1) in collection have %2").arg(Reg->Name(), QLatin1String(What)));
    };
    check(TMBLetter::ChekSameMBFuncRead(list), "diferent read function");
    Reg->SetMBFuncRead(first->MBFuncRead());
    check(TMBLetter::ChekSameMBFuncWrite(list), "diferent write function");
    Reg->SetMBFuncWrite(first->MBFuncWrite());
    check(TMBLetter::ChekSameRegType(list), "diferent RegTypes");
    Reg->SetRegType(first->RegType());
    check(first->RegType() == rtBin || first->RegType() == rtStr, "RegType diferent from Bin and Str");
    check(TMBLetter::ChekSameSize(list), "diferent byte in one reg");
    Reg->SetBytesInOneReg(first->BytesInOneReg());

    qint64 count = 0;
    for (const TMBReg* member : list)
        count += member->Count();
    // The sum must fit a byte as well: members with counts of 200 and 100 make 300 and raise an
    // error instead of wrapping to 44.
    Reg->SetCount(ByteOf(count, RegOwner(Reg->Name()), "Count"));

    // A text collection is finished here. A bit collection still needs a joined bit type, made
    // below under the collection's type name.
    if (Reg->RegType() != rtBin) return;
    TMBTypeInfo* typeInfo = Reg->TypeInfo();
    if (!typeInfo) throw Exception(QStringLiteral("TypeInfo not assigned"));
    TMBRegTypeBin* joined = typeInfo->TypeBins()->Add();
    joined->SetName(typeName);
    // The bits are appended in sorted member order, so the numbering of the joined type follows
    // the order of the members.
    for (const TMBReg* member : list) {
        const std::unique_ptr<TMBRegTypeBin> bits = ReadBin(member->RegTypeName());
        AddToBinType(joined, bits.get());
    }
}

// Appends the bits of Src after those of Dest. Source keys are expected to run from 0 without
// gaps, as they are looked up by counting.
void TDBMBRegsAutoFill::AddToBinType(TMBRegTypeBin* Dest, const TMBRegTypeBin* Src)
{
    if (!Dest || !Src) throw Exception(QStringLiteral("Error type bin add"));
    // With an empty target the base is -1, so source bit 0 becomes bit 0. When the last key in the
    // target is 7, source bit 0 becomes 7 + 0 + 1 = 8. The base is taken before the loops because
    // they add keys.
    int base = -1;
    if (Dest->Dictionary().Count() > 0) {
        const QString key = Dest->Dictionary().Names(Dest->Dictionary().Count() - 1);
        if (key.isEmpty()) throw Exception(QStringLiteral("Bin type dictionary key is empty"));
        base = StrToInt(key);
    }
    for (int i = 0; i < Src->Dictionary().Count(); ++i)
        Dest->Dictionary().SetValue(QString::number(base + i + 1),
                                    Src->Dictionary().Values(QString::number(i)));
    for (int i = 0; i < Src->Bits().Count(); ++i)
        Dest->Bits().SetValue(QString::number(base + i + 1), Src->Bits().Values(QString::number(i)));
}

// --- types -----------------------------------------------------------------------------------------

TMBRegTypeColItem* TDBMBRegsAutoFill::LoadType(TRegType rType, const QString& rTypeName,
                                               TMBTypeInfo* MBTypeInfo)
{
    return AddType(rType, rTypeName, 0, MBTypeInfo);
}

// Loads the register's type unless a list, bit or number type of that name is already present.
// Structures are not tested here, because AddType replaces their items on every load.
void TDBMBRegsAutoFill::LoadTypeFor(TMBReg* Reg)
{
    TMBTypeInfo* info = Reg->TypeInfo();
    const QString& name = Reg->RegTypeName();
    if (info) {
        switch (Reg->RegType()) {
        case rtList:
            if (info->TypeLists()->GetItemByName(name)) return;
            break;
        case rtBin:
            if (info->TypeBins()->GetItemByName(name)) return;
            break;
        case rtNum:
            if (info->TypeNumbers()->GetItemByName(name)) return;
            break;
        default:
            break;
        }
    }
    LoadType(Reg->RegType(), name, info);
}

void TDBMBRegsAutoFill::LoadStructurType(const QString& TypeName, TMBTypeInfo* TypeInfo, int Code)
{
    AddType(rtStructur, TypeName, Code, TypeInfo);
}

void TDBMBRegsAutoFill::LoadStructurTypesByList(const TMBRegTypeList* ListType, TMBTypeInfo* TypeInfo)
{
    if (!ListType) return;
    const TTypeDictionary& dict = ListType->Dictionary();
    // The dictionary is read as code and structure name: an entry with key "7" and text "ALARM"
    // loads the structure ALARM with code 7. A key that is not a number makes StrToInt raise.
    for (int i = 0; i < dict.Count(); ++i)
        LoadStructurType(dict.ValueFromIndex(i), TypeInfo, StrToInt(dict.Names(i)));
}

// Finds or loads a type and returns the item held by TypeInfo, which owns it. Kinds without a type
// table give null, and so do structures, whose items are stored as a group and not as one object.
TMBRegTypeColItem* TDBMBRegsAutoFill::AddType(TRegType Kind, const QString& Name, int Code,
                                              TMBTypeInfo* TypeInfo)
{
    if (Kind != rtList && Kind != rtBin && Kind != rtNum && Kind != rtStructur) return nullptr;
    if (!TypeInfo) throw Exception(QStringLiteral("TypeInfo not assigned"));
    switch (Kind) {
    case rtList: {
        if (auto* found = TypeInfo->TypeLists()->GetItemByName(Name)) return found;
        // The type is read completely before an item is added, so an error while reading leaves no
        // empty item in the container. Bits and numbers keep the same order.
        const std::unique_ptr<TMBRegTypeList> read = ReadList(Name);
        TMBRegTypeList* item = TypeInfo->TypeLists()->Add();
        item->Assign(*read);
        return item;
    }
    case rtBin: {
        if (auto* found = TypeInfo->TypeBins()->GetItemByName(Name)) return found;
        const std::unique_ptr<TMBRegTypeBin> read = ReadBin(Name);
        TMBRegTypeBin* item = TypeInfo->TypeBins()->Add();
        item->Assign(*read);
        return item;
    }
    case rtNum: {
        if (auto* found = TypeInfo->TypeNumbers()->GetItemByName(Name)) return found;
        const TRows rows = Select(QStringLiteral("SELECT * FROM TypeNumber WHERE NumName = :Name;"), {Name});
        TMBRegTypeNumber read;
        read.SetName(QString());
        const int open = Name.indexOf(QLatin1Char('['));
        const int close = Name.indexOf(QLatin1Char(']'));
        // Takes the index from a name with brackets: "NUM[4]" gives 4, while "NUM[x]" gives -1.
        // This is done even when the table has no row of that name.
        if (open >= 0 && close >= 0) {
            bool ok = false;
            const int index = Name.mid(open + 1, close - open - 1).toInt(&ok);
            read.FromIndex = ok ? index : -1;
        }
        if (!rows.empty()) {
            const TRow& row = rows.front();
            const QString owner = TypeOwner(Name);
            read.SetName(TextOf(row.Value(QStringLiteral("NumName"))));
            read.MinValue = FloatOf(row.Value(QStringLiteral("MinValue")));
            read.MaxValue = FloatOf(row.Value(QStringLiteral("MaxValue")));
            read.IntPart = ByteOf(row.Value(QStringLiteral("IntPart")), owner, "IntPart");
            read.RealPart = ByteOf(row.Value(QStringLiteral("realPart")), owner, "realPart");
            read.SetStep(FloatOf(row.Value(QStringLiteral("Step"))));
            read.Multiplier = FloatOf(row.Value(QStringLiteral("Multiplier")));
            read.DisplayFormat = TextOf(row.Value(QStringLiteral("Format")));
        }
        TMBRegTypeNumber* item = TypeInfo->TypeNumbers()->Add();
        item->Assign(read);
        return item;
    }
    default:
        AddStructur(Name, Code, TypeInfo);
        return nullptr;
    }
}

// Reads a word list by value. Without rows the result is an empty list with an empty name, and the
// language column is not asked for, so a missing list raises nothing here.
std::unique_ptr<TMBRegTypeList> TDBMBRegsAutoFill::ReadList(const QString& Name)
{
    const TRows rows =
        Select(QStringLiteral("SELECT * FROM TypeList WHERE ListName = :Name ORDER BY Value ASC;"), {Name});
    auto list = std::make_unique<TMBRegTypeList>();
    list->SetName(rows.empty() ? QString() : TextOf(rows.front().Value(QStringLiteral("ListName"))));
    if (rows.empty()) return list;
    const QString lang = LangColumn();
    for (const TRow& row : rows)
        list->SetValue(IntOf(row.Value(QStringLiteral("Value"))), TextOf(row.Value(lang)));
    return list;
}

// Reads a bit type, one row per bit. Count holds the bit's number, ListName the list whose values
// 0 and 1 give the words for a clear and a set bit, and the language column gives the bit's name.
std::unique_ptr<TMBRegTypeBin> TDBMBRegsAutoFill::ReadBin(const QString& Name)
{
    const TRows rows = Select(QStringLiteral("SELECT * FROM TypeBinary WHERE BinName = :Name;"), {Name});
    auto bin = std::make_unique<TMBRegTypeBin>();
    bin->SetName(QString());
    if (rows.empty()) return bin;
    bin->SetName(TextOf(rows.front().Value(QStringLiteral("BinName"))));
    const QString lang = LangColumn();
    const QString owner = TypeOwner(Name);
    for (const TRow& row : rows) {
        const int bit = ByteOf(row.Value(QStringLiteral("Count")), owner, "Count");
        const std::unique_ptr<TMBRegTypeList> words = ReadList(TextOf(row.Value(QStringLiteral("ListName"))));
        bin->SetValue(bit, false, words->GetValue(0));
        bin->SetValue(bit, true, words->GetValue(1));
        bin->SetBitName(bit, TextOf(row.Value(lang)));
    }
    return bin;
}

void TDBMBRegsAutoFill::AddStructur(const QString& Name, int Code, TMBTypeInfo* TypeInfo)
{
    // An item may be a structure of its own; one that leads back to a structure still being loaded
    // would be loaded without end.
    if (fStructursLoading.contains(Name))
        throw Exception(QStringLiteral("Structure %1 contains itself").arg(Name));
    fStructursLoading.append(Name);
    // Takes the name off again on every way out, also when an exception passes through; otherwise
    // a failed load would make the next one report that the structure contains itself. Nested
    // loads end in reverse order, so the last entry is the right one.
    const auto loaded = qScopeGuard([this] { fStructursLoading.removeLast(); });
    TMBRegTypeStructurs* structurs = TypeInfo->TypeStructurs();
    // The items present are replaced by copies carrying the new code; otherwise they are read.
    TMBRegTypeStructureArray present = structurs->ItemsByStructurName(Name);
    // Owns the items read from the database. The container receives copies of them, so these
    // originals are freed at the end.
    std::vector<std::unique_ptr<TMBRegTypeStructure>> read;
    TMBRegTypeStructureArray items = present;
    if (present.isEmpty()) {
        const TRows rows = Select(
            QStringLiteral("SELECT * FROM TypeStructur WHERE StrucrurName = :Name ORDER BY \"Offset\";"),
            {Name});
        // The language column is not needed for a structure without rows, so a badly formed ident
        // raises nothing in that case.
        const QString lang = rows.empty() ? QString() : LangColumn();
        const QString owner = TypeOwner(Name);
        for (const TRow& row : rows) {
            auto item = std::make_unique<TMBRegTypeStructure>();
            item->SetName(TextOf(row.Value(QStringLiteral("Name"))));
            item->StructurName = Name;
            item->Offset =
                std::int16_t(InRange(row.Value(QStringLiteral("Offset")), -32768, 32767, owner, "Offset"));
            // An unknown kind text leaves the item with the kind it was created with.
            item->SetRegType(KindOf(TextOf(row.Value(QStringLiteral("ValueType"))), item->RegType()));
            item->RegTypeName = TextOf(row.Value(QStringLiteral("TypeName")));
            item->Size = std::uint16_t(InRange(row.Value(QStringLiteral("Size")), 0, 65535, owner, "Size"));
            item->Caption = TextOf(row.Value(lang));
            items.append(item.get());
            read.push_back(std::move(item));
        }
    }
    for (TMBRegTypeStructure* item : items) {
        // The linked type is loaded before the item is copied, so the copy carries the link. An
        // item that is a structure itself loads that structure with code 0 and gets a null link.
        item->MBRegTypeItem = AddType(item->RegType(), item->RegTypeName, 0, TypeInfo);
        item->Code = Code;
        structurs->Add()->Assign(*item);
    }
    // The old items go last because they were the source of the copies. They are searched by
    // pointer, since every deletion shifts the positions and the copies have the same names.
    for (TMBRegTypeStructure* old : present) {
        for (int i = 0; i < structurs->Count(); ++i)
            if (structurs->GetItem(i) == old) {
                structurs->Delete(i);
                break;
            }
    }
}

// --- loaders ---------------------------------------------------------------------------------------

void TDBMBRegsAutoFill::LoadRegDataFromDB(TMBRegs* Regs, const QString& TableName, const QString& RegNameCol,
                                          const QString& DataColName, const TMBRegProc& OnReg)
{
    // Fills the data bytes of each register from one column. Each register must match exactly one
    // row; otherwise the method stops with an error, and registers already filled keep their new
    // data.
    if (!Regs) return;
    // The checked names go in through one arg call, which replaces the three places in a single
    // pass, so a "%" inside a name is not taken for a place marker.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :RegName;")
                            .arg(CheckedColumn(TableName, DataColName), CheckedTable(TableName),
                                 CheckedColumn(TableName, RegNameCol));
    for (int i = 0; i < Regs->Count(); ++i) {
        TMBReg* reg = Regs->Items(i);
        const TRows rows = Select(sql, {reg->Name()});
        if (rows.size() != 1) throw Exception(QStringLiteral("RegName not unique in DB or not exists."));
        const QVariant value = rows.front().Values.front();
        // A blob is taken byte for byte, NULL gives no bytes, and other values become their text
        // in UTF-8: the number 12 gives the two bytes 0x31 0x32.
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                 : value.isNull()                        ? QByteArray()
                                                                         : value.toString().toUtf8();
        // Tested before ClearData, so a value that is too long leaves the register's present data
        // alone.
        if (bytes.size() > TMBReg::MaxDataBytes)
            throw Exception(QStringLiteral("More then 250 bytes in reg"));
        reg->ClearData();
        for (int b = 0; b < bytes.size(); ++b)
            reg->SetData(b, std::uint8_t(bytes[b]));
        if (OnReg) OnReg(reg);
    }
}

void TDBMBRegsAutoFill::LoadRegNameFromDBByMask(const QString& TableName, const QString& RegNameCol,
                                                const QString& Mask)
{
    const QString col = CheckedColumn(TableName, RegNameCol);
    // Mask is a LIKE pattern, in which "%" stands for any run of characters and "_" for one. It is
    // bound as a value, while the column name has been checked and quoted.
    const TRows rows = Select(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 LIKE :Mask;").arg(col, CheckedTable(TableName)), {Mask});
    for (const TRow& row : rows)
        RegNameList()->Add(TextOf(row.Values.front()));
}

void TDBMBRegsAutoFill::LoadRegNameFromDBBySQL(const QString& RegNameCol, const QString& SQL)
{
    // Checked on a statement of its own before the layer runs it: exactly one statement, one that
    // returns rows and writes nothing.
    sqlite3* db = Connection().Database().Handle();
    const QByteArray text = SQL.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, &tail);
    if (rc != SQLITE_OK) RaiseSQLiteError(db, rc);
    // These questions need the compiled statement, so they are asked before it is finalized.
    // Afterwards st just tells whether there was a statement at all.
    const bool reads = st && sqlite3_stmt_readonly(st) && sqlite3_column_count(st) > 0;
    sqlite3_finalize(st);
    bool more = false;
    // Compiles what follows the first statement. Spaces or a comment after the semicolon compile
    // to no statement and are accepted; a second statement sets more and the text is refused
    // below. Nothing is executed here.
    while (tail && *tail && !more) {
        sqlite3_stmt* next = nullptr;
        rc = sqlite3_prepare_v2(db, tail, -1, &next, &tail);
        if (rc != SQLITE_OK) RaiseSQLiteError(db, rc);
        more = next != nullptr;
        sqlite3_finalize(next);
    }
    if (!st || more)
        throw Exception(QStringLiteral("LoadRegNameFromDBBySQL: exactly one statement expected"));
    if (!reads) throw Exception(QStringLiteral("LoadRegNameFromDBBySQL: only a reading statement may run"));
    const TRows rows = Select(SQL, {});
    for (const TRow& row : rows)
        RegNameList()->Add(TextOf(row.Value(RegNameCol)));
}

// Adds the names of a table to the list, limited to rows in which at least one of the given status
// columns is 1. OnReg is called once per name and gets the same total each time, not a running
// number.
void TDBMBRegsAutoFill::LoadRegNameListFromDB(const QString& TableName, const QString& RegNameCol,
                                              const QString& StatusCol, const TOnRegCountEvent& OnReg)
{
    const QString table = CheckedTable(TableName);
    const QString col = CheckedColumn(TableName, RegNameCol);
    QStringList conditions;
    // StatusCol holds column names separated by semicolons: "A;B" becomes WHERE "A" = 1 OR "B" =
    // 1. Empty parts are skipped, and an empty text gives no condition, so the whole table is
    // read.
    for (const QString& status : StatusCol.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        conditions.append(CheckedColumn(TableName, status.trimmed()) + QStringLiteral(" = 1"));
    const QString where = conditions.isEmpty()
                              ? QString()
                              : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" OR "));
    int count = 0;
    // The total is needed before the first name is reported, and this extra query runs just when
    // there is someone to report to.
    if (OnReg)
        count = int(IntOf(Select(QStringLiteral("SELECT Count(%1) FROM %2%3;").arg(col, table, where), {})
                              .front()
                              .Values.front()));
    const TRows rows = Select(QStringLiteral("SELECT %1 FROM %2%3;").arg(col, table, where), {});
    for (const TRow& row : rows) {
        RegNameList()->Add(TextOf(row.Values.front()));
        if (OnReg) OnReg(count);
    }
}
