/*
 * Lets a user pick a number for each repeated token of a path and writes the picks back into path
 * or parameter text. UpdateGridWithPath parses a path into records and shows one row for each; the
 * chosen numbers live in the grid cells and not in the records, so the value methods read them
 * from there. Record i belongs to row i + FFixedRows. AssignEvents must come first, since without
 * a grid there are no numbers to read.
 */
#include "uRegNumRecList.h"

#include "Grids.h"
#include "SysUtils.h"

#include <QTableWidget>

#include <cmath>

namespace uRegNumRecList_impl {

// Nearest integer, a half to the even neighbour, as the platform rounds.
int RoundEven(double v)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// Splits at the first Delim into two trimmed parts; false when either is empty.
bool SplitPair(const QString& Text, QChar Delim, QString& Left, QString& Right)
{
    // Later delimiters stay in the right part: "4=Group=A" splits at '=' into "4" and "Group=A".
    const qsizetype p = Text.indexOf(Delim);
    if (p < 0) return false;
    Left = Text.left(p).trimmed();
    Right = Text.mid(p + 1).trimmed();
    return !Left.isEmpty() && !Right.isEmpty();
}

} // namespace uRegNumRecList_impl

void TRegNumRecList::Init(QChar PathDelim, QChar NameDelim, QChar ValueDelim)
{
    // The same delimiters serve for parsing a path and for filling a template, so set them before
    // either.
    FPathDelim = PathDelim;
    FNameDelim = NameDelim;
    FValueDelim = ValueDelim;
}

void TRegNumRecList::AssignEvents(TStringGrid* Grid)
{
    grd = Grid;
    if (!grd) return;
    // Read once; if the grid's fixed rows or columns change later, call AssignEvents again.
    FFixedRows = grd->FixedRows();
    FFixedCols = grd->FixedCols();
    // The handlers capture this, so the object must stay alive and in place for as long as the
    // grid can call them.
    grd->OnGetEditorType = [this](int Col, int Row, TEditorType& Editor) { OnGetEditorType(Col, Row, Editor); };
    grd->OnGetEditorProp = [this](int Col, int Row, TEditorType, TGridEditorProp& Prop) {
        OnGetEditorProp(Col, Row, Prop);
    };
    // A number whose editing is off keeps its cell read-only.
    grd->OnCanEditCell = [this](int Col, int Row, bool& CanEdit) {
        // Only narrows the answer: an earlier refusal stands, and cells without a record are left
        // as they are.
        if (const TRegNumberRec* rec = RecOfCell(Col, Row)) CanEdit = CanEdit && rec->FEditEnabled;
    };
}

void TRegNumRecList::AddRecFast(const QString& Key, const QString& Title, int Count)
{
    // Only the record is added; its row appears with the next UpdateGrid.
    TRegNumberRec rec;
    rec.SimpleInit(Key, Title, Count);
    Recs.append(rec);
}

void TRegNumRecList::BeginUpdate()
{
    // This is a plain switch and not a counter: in nested pairs the first EndUpdate turns painting
    // on again.
    if (grd) grd->Table()->setUpdatesEnabled(false);
}

void TRegNumRecList::EndUpdate()
{
    if (grd) grd->Table()->setUpdatesEnabled(true);
}

const TRegNumberRec* TRegNumRecList::RecOfCell(int Col, int Row) const
{
    // With one fixed row, row 3 stands for record 2. The column only has to lie beyond the fixed
    // ones. The pointer handed out is good only until Recs changes.
    const int i = Row - FFixedRows;
    if (Col < FFixedCols || i < 0 || i >= Recs.size()) return nullptr;
    return &Recs[i];
}

void TRegNumRecList::OnGetEditorType(int Col, int Row, TEditorType& Editor) const
{
    const TRegNumberRec* rec = RecOfCell(Col, Row);
    if (!rec)
        Editor = edNone;
    else
        Editor = rec->FParams.PrecVal == 0 ? edSpinEdit : edFloatSpinEdit;
}

void TRegNumRecList::OnGetEditorProp(int Col, int Row, TGridEditorProp& Prop) const
{
    using namespace uRegNumRecList_impl;
    const TRegNumberRec* rec = RecOfCell(Col, Row);
    if (!rec) return;
    Prop.MaxLength = 8;
    if (rec->FParams.PrecVal == 0) {
        // An integer editor needs whole bounds and a whole step, so fractions are rounded: a
        // maximum of 7.6 becomes 8.
        Prop.MinValue = RoundEven(rec->FParams.MinVal);
        Prop.MaxValue = RoundEven(rec->FParams.MaxVal);
        Prop.Increment = RoundEven(rec->FParams.IncVal);
        Prop.Precision = 0;
    } else {
        Prop.MinValue = rec->FParams.MinVal;
        Prop.MaxValue = rec->FParams.MaxVal;
        Prop.Increment = rec->FParams.IncVal;
        Prop.Precision = rec->FParams.PrecVal;
    }
}

void TRegNumRecList::UpdateGridCells()
{
    if (!grd) return;
    for (int i = 0; i < Recs.size(); ++i) {
        grd->SetCells(0, i + 1, Recs[i].FTitle);
        // Each number starts again at 1, so a refill discards what was picked before. With one
        // fixed row and one fixed column, this is the cell that NumberCell reads.
        grd->SetCells(1, i + 1, QStringLiteral("1"));
    }
}

void TRegNumRecList::UpdateGrid()
{
    if (!grd) return;
    // The rows must exist before their cells are filled.
    grd->SetRowCount(int(Recs.size()) + FFixedRows);
    UpdateGridCells();
    grd->Refresh();
}

int TRegNumRecList::IndexOfKey(const QString& Key) const
{
    // Keys are compared with case, and the first of two equal keys wins.
    for (int i = 0; i < Recs.size(); ++i)
        if (Recs[i].FKey == Key) return i;
    return -1;
}

QString TRegNumRecList::NumberCell(int Row) const
{
    return grd ? grd->Cells(FFixedCols, Row) : QString();
}

void TRegNumRecList::SetParam(const QString& Text)
{
    QString key, value;
    if (!uRegNumRecList_impl::SplitPair(Text, u'=', key, value)) return;
    const int i = IndexOfKey(key);
    // With one fixed row, "GRP=3" puts 3 into row 1 when GRP is record 0. The text is stored as it
    // stands, without a range check.
    if (i >= 0 && grd) grd->SetCells(FFixedCols, i + FFixedRows, value);
}

void TRegNumRecList::SetParamStr(const QString& Value, QChar Delim)
{
    for (const QString& field : Value.split(Delim))
        SetParam(field);
}

QString TRegNumRecList::GetParamValue(const QString& Key) const
{
    const int i = IndexOfKey(Key);
    return i < 0 ? QString() : NumberCell(i + FFixedRows);
}

int TRegNumRecList::ValueByIndex(int Index) const
{
    // Index is a grid row and counts the fixed rows too, unlike the record index of
    // MaxValueByIndex. In a grid of four rows, -1 reads row 3.
    if (Index < 0) Index = (grd ? grd->RowCount() : 0) - 1;
    if (Index < 0) return 0;
    return StrToInt(NumberCell(Index));
}

int TRegNumRecList::MaxValueByIndex(int Index) const
{
    // -1 means the last record; an index past the end gives 0.
    if (Index < 0) Index = int(Recs.size()) - 1;
    if (Index < 0 || Index >= Recs.size()) return 0;
    return uRegNumRecList_impl::RoundEven(Recs[Index].FParams.MaxVal);
}

QList<int> TRegNumRecList::GetPathParamValues() const
{
    QList<int> values;
    if (!grd) return values;
    // One value for each data row, in row order, so entry i belongs to record i once UpdateGrid
    // has matched the rows to the records.
    for (int row = FFixedRows; row < grd->RowCount(); ++row)
        values.append(StrToIntDef(NumberCell(row), 1));
    return values;
}

QStringList TRegNumRecList::GetPathParamKeys() const
{
    QStringList keys;
    for (const TRegNumberRec& r : Recs)
        keys.append(r.FKey);
    return keys;
}

QString TRegNumRecList::GetParamStr(const QString& Delim, bool UseKeys, bool UseVals, bool UseMin) const
{
    const QList<int> values = GetPathParamValues();
    // A differing count means that the grid does not show the current records, and values would go
    // to the wrong keys.
    if (Recs.isEmpty() || values.size() != Recs.size()) return {};
    QStringList parts;
    for (int i = 0; i < Recs.size(); ++i) {
        QString part;
        if (UseKeys) part = Recs[i].FKey + (UseVals ? QStringLiteral("=") : QString());
        // UseMin shifts the numbers to count from 0: picks 2 and 3 for GRP and FN with keys and
        // delimiter ";" give "GRP=1;FN=2".
        if (UseVals) part += QString::number(UseMin ? values[i] - 1 : values[i]);
        parts.append(part);
    }
    return parts.join(Delim);
}

QString TRegNumRecList::ApplyParamValues(const QString& Path) const
{
    if (Recs.isEmpty()) return Path;
    QStringList fields = Path.split(FPathDelim);
    if (Path.isEmpty()) return {};
    const QList<int> values = GetPathParamValues();
    // Without a grid or data rows the template comes back unfilled.
    if (values.isEmpty()) return Path;
    for (QString& field : fields) {
        // Only a field that ends in the delimiter is a placeholder; other fields pass through
        // unchanged.
        if (!field.endsWith(FNameDelim)) continue;
        field.chop(1);
        const int k = IndexOfKey(field);
        if (k >= 0 && k < values.size()) field += QString::number(values[k]);
    }
    return fields.join(FPathDelim);
}

void TRegNumRecList::UpdateGridWithPath(const QString& Path)
{
    using namespace uRegNumRecList_impl;
    BeginUpdate();
    // StrToInt below can raise on a bad count; the destructor turns painting on again on that way
    // out too.
    struct TEnd
    {
        TRegNumRecList* Self;
        ~TEnd() { Self->EndUpdate(); }
    } end{this};
    Clear();
    for (const QString& field : Path.split(FPathDelim)) {
        QString key, rest, count, title;
        // "GRP%4=Group" splits into GRP and "4=Group", then into 4 and Group. A field that lacks a
        // part gets no row.
        if (!SplitPair(field, FNameDelim, key, rest)) continue;
        if (!SplitPair(rest, FValueDelim, count, title)) continue;
        AddRecFast(key, title, StrToInt(count));
    }
    // Runs before the guard ends, so the grid is filled while painting is off.
    UpdateGrid();
}
