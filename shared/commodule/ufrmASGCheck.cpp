/*
 * Shows a list of named rows with check and logic states in a string grid and turns clicks into
 * state changes. Callers count data rows from 0, and GridRow translates them to grid rows behind
 * the fixed ones. The set-up methods fix which column plays which part, and SetGridRowCount then
 * builds the rows with numbers, names and state cells, so the columns have to be settled first.
 * ReadState and WriteState serve both state columns by mode: 0 is a two-state box, 1 a box with a
 * grayed state, 2 a text cell that steps through names.
 */
#include "ufrmASGCheck.h"

#include "Exception.h"
#include "Format.h"
#include "Grids.h"
#include "SysUtils.h"

#include <QTableWidget>

namespace ufrmASGCheck_impl {

QStringList SplitNames(const QString& s, QChar delim)
{
    // Splitting an empty text would give one empty name; an empty list keeps the later checks on
    // the number of names right.
    if (s.isEmpty()) return {};
    return s.split(delim);
}

} // namespace ufrmASGCheck_impl

TfrmASGCheck::TfrmASGCheck(QObject* AOwner)
    : TFrame(AOwner), stgCheckData(new TStringGrid(this)), FKeys(std::make_unique<TStringList>())
{
    // Find needs a sorted list, and GetValueByKey and SetValueByKey search with it.
    FKeys->SetSorted(true);
    stgCheckData->setObjectName(QStringLiteral("stgCheckData"));
    stgCheckData->SetParent(this);
    stgCheckData->SetColCount(3);
    stgCheckData->SetFixedRows(0);
    stgCheckData->SetDefaultRowHeight(21);
    stgCheckData->SetColWidths(0, 75);
    stgCheckData->SetColWidths(1, 127);
    stgCheckData->SetColWidths(2, 95);
    stgCheckData->SetShowHint(true);
    stgCheckData->SetOptions(stgCheckData->Options() | goColSizing | goEditing);
    stgCheckData->SetAlign(alClient);
    SetAlign(alClient);
    stgCheckData->OnCheckBoxClick = [this](int c, int r, TCheckBoxState s) { GridCheckBoxClick(c, r, s); };
    stgCheckData->OnClickCell = [this](int c, int r) { GridClickCell(c, r); };
    // Hints are asked for by data row, so a fixed row arrives as a negative number. The virtual
    // call reaches the texts of a derived class such as TSimpleCheckList.
    stgCheckData->OnGetCellHint = [this](int c, int r) { return GetHintValue(r - FixedRows(), c); };
}

TfrmASGCheck::~TfrmASGCheck() = default;

int TfrmASGCheck::FixedRows() const
{
    return stgCheckData->FixedRows();
}

int TfrmASGCheck::FixedCols() const
{
    return stgCheckData->FixedCols();
}

// Answers -1 outside the grid, which callers take as a sign to do nothing. With one fixed row and
// four grid rows, 0 to 2 become 1 to 3 and 3 gives -1.
int TfrmASGCheck::GridRow(int ARow) const
{
    const int r = ARow + FixedRows();
    return ARow >= 0 && r < stgCheckData->RowCount() ? r : -1;
}

// --- set-up ---

void TfrmASGCheck::GridSetUp(int AColCount)
{
    // Cells styled under an earlier layout go; the rows come back with the current fixed ones.
    stgCheckData->SetRowCount(0);
    stgCheckData->SetColCount(AColCount);
    stgCheckData->SetColWidths(0, 75);
    stgCheckData->SetOptions(stgCheckData->Options() | goEditing);
}

void TfrmASGCheck::FastPrepare(int AColCount, int ARowCount)
{
    // With -1 a column has no part to play: names read as empty, states as 0, and writes are
    // ignored.
    FNameCol = FCheckCol = FAliasCol = FLogicCol = -1;
    stgCheckData->SetFixedRows(1);
    stgCheckData->SetFixedCols(1);
    GridSetUp(AColCount);
    if (ARowCount >= 0) SetRowCount(ARowCount);
    SetBounds(0, 0, Width(), Height());
    stgCheckData->SetAlign(alClient);
    SetAlign(alClient);
}

// Leaves the check and logic columns as they are, so InitStateColumn and InitLogicColumn can be
// called before it and the rows built afterwards get their state cells.
void TfrmASGCheck::Prepare(int AColCount, int ARowCount, int ANameCol, int AliasCol, const QString& ANameMask)
{
    FAliasCol = AliasCol;
    FNameCol = ANameCol;
    FNameMask = ANameMask;
    stgCheckData->SetFixedRows(1);
    stgCheckData->SetFixedCols(1);
    GridSetUp(AColCount);
    if (ARowCount >= 0) SetRowCount(ARowCount);
    SetBounds(0, 0, Width(), Height());
    SetAlign(alClient);
}

void TfrmASGCheck::Init(int AColCount, int ARowCount, int ACheckCol, int ANameCol, int AliasCol,
                        const QString& ANameMask, bool AUseTriState, const QString& AStateNames)
{
    // Two columns show name and state only: no column of row numbers.
    const int shift = AColCount == 2 ? 1 : 0;
    // The column arguments count as if the number column were there. With AColCount 2, name column
    // 1 and check column 2 become 0 and 1.
    stgCheckData->SetFixedCols(AColCount == 2 ? 0 : 1);
    stgCheckData->SetFixedRows(0);
    InitStateColumn(ACheckCol - shift, AStateNames, AUseTriState);
    FAliasCol = AliasCol < 0 ? AliasCol : AliasCol - shift;
    FNameCol = ANameCol - shift;
    // Init drops the logic column, so InitLogicColumn has to come after it.
    FLogicCol = -1;
    FNameMask = ANameMask;
    FRowCount = -1; // the rows are always rebuilt
    GridSetUp(AColCount);
    if (ARowCount >= 0) SetRowCount(ARowCount);
    SetAlign(alNone);
    SetBounds(0, 0, Width(), Height());
    stgCheckData->SetAlign(alClient);
}

void TfrmASGCheck::InitStateColumn(int ACheckCol, const QString& AStateNames, bool AUseTriState)
{
    FStateNames = ufrmASGCheck_impl::SplitNames(AStateNames, u',');
    // With AUseTriState on, the names Off,On,Auto give mode 2 and Off,On gives mode 1; without it
    // the mode is 0 whatever the names.
    FUseTriState = !AUseTriState ? 0 : FStateNames.size() > 2 ? 2 : 1;
    FCheckCol = ACheckCol;
}

void TfrmASGCheck::InitLogicColumn(int ALogicCol, const QString& ALogicNames, quint8 AUseLogicState)
{
    const QStringList names = ufrmASGCheck_impl::SplitNames(ALogicNames, u',');
    // Checked before a field changes, so a refused call leaves the earlier logic column in force.
    if (names.size() < 2) throw Exception(QStringLiteral("Error Message"));
    FLogicNames = names;
    FUseLogicState = AUseLogicState;
    FLogicCol = ALogicCol;
}

// --- rows and names ---

void TfrmASGCheck::SetGridRowCount(int Value)
{
    // A repeated count is skipped, which keeps the names and states already in the rows. 0 is
    // carried out each time, so that the blank row is cleared again.
    if (Value == FRowCount && Value != 0) return;
    if (Value > 0) {
        // The steps below reach only rows that exist, so the grid is sized first. They start at
        // row 0, so a new count also resets the names and states of earlier rows.
        stgCheckData->SetRowCount(FixedRows() + Value);
        RenumberRows(0);
        SetDefaultNames(0);
        AddCheckBoxes(0, false);
        AddLogicCheckBoxes(0, false);
    } else {
        // An empty list keeps one blank data row, so GetRowCount answers 1 while FRowCount is 0. A
        // test for emptiness has to use FRowCount.
        stgCheckData->SetRowCount(FixedRows() + 1);
        ClearRow(0);
    }
    FRowCount = Value;
    ApplyEditFlags();
}

int TfrmASGCheck::GetRowCount() const
{
    return stgCheckData->RowCount() - FixedRows();
}

void TfrmASGCheck::RenumberRows(int Start)
{
    if (FixedCols() == 0) return; // column 0 holds data then
    for (int r = std::max(0, Start); r < GetRowCount(); ++r)
        stgCheckData->SetCells(0, r + FixedRows(), QString::number(r + 1));
}

QString TfrmASGCheck::GetDefaultName(int Row) const
{
    // The mask Bit %d gives Bit 3 for 3; a mask without a percent sign names all rows alike.
    if (FNameMask.contains(u'%')) return Format(FNameMask, {Row});
    return FNameMask;
}

void TfrmASGCheck::SetDefaultNames(int Start)
{
    for (int r = std::max(0, Start); r < GetRowCount(); ++r)
        SetNameValue(r, GetDefaultName(r + FNameStart) + GetInfoStr(r));
}

void TfrmASGCheck::SetDefaultNameInLastRow()
{
    SetNameValue(FRowCount - 1, GetDefaultName(FRowCount));
}

void TfrmASGCheck::SetNameMask(const QString& Value)
{
    // A mask without a percent sign is ignored. An accepted one renames all rows and overwrites
    // names set one by one.
    if (Value == FNameMask || !Value.contains(u'%')) return;
    FNameMask = Value;
    SetDefaultNames(0);
}

void TfrmASGCheck::SetInfoMask(const QString& Value)
{
    FInfoMask.clear();
    FInfoStart = 0;
    FInfoStep = 0;
    FInfoEnabled = false;
    if (Value.isEmpty()) return;
    // The parts are mask, start and step. For [%d];100;2 row 0 gets [100] and row 3 gets [106],
    // from 3 * 2 + 100. A missing start counts as 0 and a missing step as 1.
    const QStringList parts = Value.split(u';');
    FInfoMask = parts.value(0);
    if (parts.size() > 1) FInfoStart = StrToIntDef(parts[1].trimmed(), 0);
    FInfoStep = parts.size() > 2 ? StrToIntDef(parts[2].trimmed(), 1) : 1;
    FInfoEnabled = true;
}

QString TfrmASGCheck::GetInfoStr(int Idx) const
{
    if (FInfoMask.isEmpty() || !FInfoEnabled) return {};
    return Format(FInfoMask, {Idx * FInfoStep + FInfoStart});
}

void TfrmASGCheck::SetNameValue(int ARow, const QString& AName)
{
    const int r = GridRow(ARow);
    if (FNameCol < 0 || FNameCol >= stgCheckData->ColCount() || r < 0) return;
    stgCheckData->SetCells(FNameCol, r, AName);
}

QString TfrmASGCheck::GetNameValue(int ARow) const
{
    const int r = GridRow(ARow);
    if (FNameCol < 0 || r < 0) return {};
    return stgCheckData->Cells(FNameCol, r);
}

void TfrmASGCheck::SetNameAndState(int ARow, const QString& AName, bool State)
{
    SetNameValue(ARow, AName);
    SetCheckBoxState(ARow, State);
}

void TfrmASGCheck::SetCellValues(int ARow, const std::vector<int>& Indexes, const QStringList& Values)
{
    const int r = GridRow(ARow);
    if (r < 0) return;
    // Indexes are grid columns, fixed ones included. The shorter of the two lists ends the loop,
    // and columns outside the grid are skipped.
    for (size_t i = 0; i < Indexes.size() && i < size_t(Values.size()); ++i)
        if (Indexes[i] >= 0 && Indexes[i] < stgCheckData->ColCount())
            stgCheckData->SetCells(Indexes[i], r, Values[qsizetype(i)]);
}

void TfrmASGCheck::ClearRow(int ARow)
{
    const int r = GridRow(ARow);
    if (r < 0) return;
    if (FCheckCol >= 0) stgCheckData->RemoveCheckBox(FCheckCol, r);
    for (int c = 0; c < stgCheckData->ColCount(); ++c) {
        stgCheckData->SetCells(c, r, QString());
        // The cell's integer goes back to 0 too, so GetObjIntValue finds no old value in a cleared
        // row.
        stgCheckData->SetCellObject(c, r, 0);
    }
}

void TfrmASGCheck::RemoveRows(int RowIndex, int RCount)
{
    if (RCount == GetRowCount()) {
        SetGridRowCount(0);
        return;
    }
    for (int i = 0; i < RCount; ++i) {
        // The same index is used each time, because the rows below move up after a deletion.
        const int r = GridRow(RowIndex);
        if (r < 0) break;
        stgCheckData->DeleteRow(r);
    }
    if (FUseTriState == 2 && RowIndex >= 0 && size_t(RowIndex) < FStateValues.size())
        FStateValues.erase(FStateValues.begin() + RowIndex);
}

int TfrmASGCheck::CurrentRow() const
{
    return stgCheckData->Row() - FixedRows();
}

void TfrmASGCheck::SetCurrentRow(int Value)
{
    const int r = GridRow(Value);
    if (r >= 0) stgCheckData->SetRow(r);
}

QString TfrmASGCheck::CurrentName() const
{
    // The blank row of an empty list has no name, so the default name for number 1 is answered
    // instead.
    if (FRowCount <= 0) return GetDefaultName(1);
    return GetNameValue(CurrentRow());
}

bool TfrmASGCheck::CurrentState() const
{
    if (FRowCount <= 0) return false;
    return GetCheckBoxState(CurrentRow());
}

void TfrmASGCheck::SetCurrentState(bool Value)
{
    if (FRowCount > 0) SetCheckBoxState(CurrentRow(), Value);
}

// --- check and logic states ---

int TfrmASGCheck::ReadState(int Col, int Row, quint8 Mode, const QStringList& Names) const
{
    const int r = GridRow(Row);
    if (Col < 0 || r < 0) return 0;
    if (Mode == 2) {
        // In mode 2 the state is the position of the cell's text: with Off,On,Auto a cell showing
        // Auto reads as 2.
        const int i = int(Names.indexOf(stgCheckData->Cells(Col, r)));
        return i >= 0 ? i : int(Names.size()) - 1; // an unknown text reads as the last state
    }
    const TCheckBoxState s = stgCheckData->CheckBoxState(Col, r);
    return s == cbChecked ? 1 : s == cbGrayed ? 2 : 0;
}

void TfrmASGCheck::WriteState(int Col, int Row, quint8 Mode, const QStringList& Names, int Value)
{
    const int r = GridRow(Row);
    if (Col < 0 || r < 0) return;
    if (Mode == 2) {
        if (Value >= 0 && Value < Names.size()) stgCheckData->SetCells(Col, r, Names[Value]);
        return;
    }
    // A Value of 2 becomes grayed in mode 1 but checked in mode 0, where every nonzero value means
    // checked.
    const TCheckBoxState s = Value == 0 ? cbUnchecked : (Mode == 1 && Value >= 2) ? cbGrayed : cbChecked;
    stgCheckData->SetCheckBoxState(Col, r, s);
}

bool TfrmASGCheck::GetCheckBoxState(int Row) const
{
    // A grayed box counts as true, and in mode 2 so does every name but the first.
    return GetCheckBoxGrayState(Row) != 0;
}

void TfrmASGCheck::SetCheckBoxState(int Row, bool Value)
{
    SetCheckBoxGrayState(Row, Value ? 1 : 0);
}

int TfrmASGCheck::GetCheckBoxGrayState(int Row) const
{
    return ReadState(FCheckCol, Row, FUseTriState, FStateNames);
}

void TfrmASGCheck::SetCheckBoxGrayState(int Row, int Value)
{
    WriteState(FCheckCol, Row, FUseTriState, FStateNames, Value);
}

int TfrmASGCheck::GetLogicState(int Row) const
{
    return ReadState(FLogicCol, Row, FUseLogicState, FLogicNames);
}

void TfrmASGCheck::SetLogicState(int Row, int Value)
{
    WriteState(FLogicCol, Row, FUseLogicState, FLogicNames, Value);
}

void TfrmASGCheck::SetAllCheckState(int AState)
{
    if (FCheckCol < 0) return;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int r = GridRow(row);
        const bool now = stgCheckData->CheckBoxState(FCheckCol, r) == cbChecked;
        // 0 clears, 1 checks and other values invert. A grayed box is not cbChecked, so inverting
        // it checks it.
        const bool next = AState == 0 ? false : AState == 1 ? true : !now;
        stgCheckData->SetCheckBoxState(FCheckCol, r, next ? cbChecked : cbUnchecked);
    }
}

void TfrmASGCheck::AddBox(int Col, int Row, quint8 Mode)
{
    const int r = GridRow(Row);
    if (r < 0 || Col >= stgCheckData->ColCount()) return;
    // Two-state boxes start unchecked, those of mode 1 start checked. Mode 2 shows a text and gets
    // no box.
    if (Mode == 0) stgCheckData->AddCheckBox(Col, r, cbUnchecked, false);
    else if (Mode == 1) stgCheckData->AddCheckBox(Col, r, cbChecked, true);
}

void TfrmASGCheck::AddCheckBoxes(int Start, bool /*State*/)
{
    if (FCheckCol <= 0) return;
    // FStateValues remembers each row's position among the names for GridClickCell. Rows start at
    // position 1, the second name.
    if (FUseTriState == 2) FStateValues.assign(size_t(std::max(0, GetRowCount())), 0);
    for (int row = std::max(0, Start); row < GetRowCount(); ++row) {
        if (FUseTriState == 2) {
            FStateValues[size_t(row)] = 1;
            if (FStateNames.size() > 1) stgCheckData->SetCells(FCheckCol, GridRow(row), FStateNames[1]);
        } else {
            AddBox(FCheckCol, row, FUseTriState);
        }
    }
}

void TfrmASGCheck::AddLogicCheckBoxes(int Start, bool /*State*/)
{
    if (FLogicCol <= 0) return;
    if (FUseLogicState == 2) FLogicValues.assign(size_t(std::max(0, GetRowCount())), 0);
    for (int row = std::max(0, Start); row < GetRowCount(); ++row) {
        if (FUseLogicState == 2) {
            // Logic cells start at the last name, not at the second as check cells do.
            FLogicValues[size_t(row)] = int(FLogicNames.size()) - 1;
            if (!FLogicNames.isEmpty()) stgCheckData->SetCells(FLogicCol, GridRow(row), FLogicNames.last());
        } else {
            AddBox(FLogicCol, row, FUseLogicState);
        }
    }
}

// --- keyed columns ---

void TfrmASGCheck::SetColumnKeys(const QString& Value, const QString& Editable, QChar Delim)
{
    FKeyNames = ufrmASGCheck_impl::SplitNames(Value, Delim);
    const QStringList editable = ufrmASGCheck_impl::SplitNames(Editable, Delim);
    stgCheckData->SetColCount(int(FKeyNames.size()));
    FKeys->Clear();
    FEditStates.assign(size_t(FKeyNames.size()), 0);
    for (int i = 0; i < FKeyNames.size(); ++i) {
        // Sorting changes the order, so each key carries its column as object: for the keys b,a
        // the list begins with a, whose object 1 leads to the second column.
        FKeys->AddIntObject(FKeyNames[i], i);
        // 0 marks a column as not editable, other values are its position in Editable plus 1. For
        // keys id,name with name editable the states are 0 and 1.
        FEditStates[size_t(i)] = int(editable.indexOf(FKeyNames[i])) + 1;
    }
}

int TfrmASGCheck::IndexOfKeyName(const QString& KeyName) const
{
    return int(FKeyNames.indexOf(KeyName));
}

QString TfrmASGCheck::GetValueByKey(const QString& AKey, int ARow) const
{
    int i = -1;
    if (!FKeys->Find(AKey, i)) return {};
    const int r = GridRow(ARow);
    return r < 0 ? QString() : stgCheckData->Cells(int(FKeys->IntObjects(i)), r);
}

void TfrmASGCheck::SetValueByKey(const QString& AKey, int ARow, const QString& Value)
{
    int i = -1;
    if (!FKeys->Find(AKey, i)) return;
    const int r = GridRow(ARow);
    const int c = int(FKeys->IntObjects(i));
    // The keys outlive a later GridSetUp with fewer columns, so the column is checked against the
    // present grid.
    if (r >= 0 && c < stgCheckData->ColCount()) stgCheckData->SetCells(c, r, Value);
}

// --- columns and titles ---

void TfrmASGCheck::SetColumnTitles(const QStringList& Titles)
{
    if (stgCheckData->RowCount() == 0) return;
    for (int c = 0; c < Titles.size() && c < stgCheckData->ColCount(); ++c)
        stgCheckData->SetCells(c, 0, Titles[c]);
}

void TfrmASGCheck::SetColumnTitles(const QString& Value, QChar Delim)
{
    SetColumnTitles(ufrmASGCheck_impl::SplitNames(Value, Delim));
}

QString TfrmASGCheck::ColTitles() const
{
    if (FixedRows() == 0) return {};
    QStringList titles;
    for (int c = 0; c < stgCheckData->ColCount(); ++c)
        titles << stgCheckData->Cells(c, 0);
    return titles.join(u'|');
}

void TfrmASGCheck::SetColTitles(const QString& Value)
{
    // Without a fixed row, grid row 0 holds data that titles must not overwrite.
    if (FixedRows() == 0) return;
    QString v = Value;
    // Single quotes around the whole text are dropped, so 'A|B' gives the titles A and B.
    if (v.size() >= 2 && v.startsWith(u'\'') && v.endsWith(u'\'')) v = v.mid(1, v.size() - 2);
    SetColumnTitles(v.split(u'|'));
}

void TfrmASGCheck::SetColWidths(const std::vector<int>& Widths)
{
    for (size_t c = 0; c < Widths.size() && int(c) < stgCheckData->ColCount(); ++c)
        stgCheckData->SetColWidths(int(c), Widths[c]);
}

QString TfrmASGCheck::ColWidthStr() const
{
    QStringList widths;
    for (int c = 0; c < stgCheckData->ColCount(); ++c)
        widths << QString::number(stgCheckData->ColWidths(c));
    return widths.join(u',');
}

void TfrmASGCheck::SetColWidthStr(const QString& Value)
{
    std::vector<int> widths;
    // An item that is no number becomes -1 but keeps its place, so the widths after it do not
    // shift to other columns.
    for (const QString& item : Value.split(u','))
        widths.push_back(StrToIntDef(item.trimmed(), -1));
    SetColWidths(widths);
    AdjustGridSize();
}

void TfrmASGCheck::AdjustGridSize()
{
    // Alignment goes off first, as alClient would set the bounds anew. The frame is sized before
    // the grid, whose size comes from the frame's client area.
    SetAlign(alNone);
    stgCheckData->SetAlign(alNone);
    if (TWinControl* parent = Parent())
        SetBounds(Left(), Top(), parent->ClientWidth() - Left() - 2, parent->ClientHeight() - Top() - 2);
    stgCheckData->SetBounds(stgCheckData->Left(), stgCheckData->Top(),
                            ClientWidth() - stgCheckData->Left() - 2, ClientHeight() - stgCheckData->Top() - 2);
}

void TfrmASGCheck::SetObjIntValue(int ARow, int ACol, int Value)
{
    const int r = GridRow(ARow);
    // ACol counts from the first column that is not fixed: with one fixed column, 0 is grid column
    // 1. TSimpleCheckList keeps its rows' bit numbers in that first data cell.
    const int c = ACol + FixedCols();
    if (r < 0 || c < 0 || c >= stgCheckData->ColCount()) return;
    stgCheckData->SetCellObject(c, r, Value);
}

int TfrmASGCheck::GetObjIntValue(int ARow, int ACol) const
{
    const int r = GridRow(ARow);
    if (r < 0) return 0;
    return int(stgCheckData->CellObject(ACol + FixedCols(), r));
}

// --- grid events ---

bool TfrmASGCheck::CanEditCol(int ACol, int Option) const
{
    // The Option bits combine: 1 name, 2 check, 4 alias, 8 logic. An Option of 3 admits the name
    // column and a two-state check column.
    if (ACol == FNameCol && (Option & 1)) return true;
    if (ACol == FAliasCol && (Option & 4)) return true;
    if (ACol == FCheckCol && FUseTriState == 0 && (Option & 2)) return true;
    if (ACol == FLogicCol && FUseLogicState <= 1 && (Option & 8)) return true;
    return false;
}

QString TfrmASGCheck::GetHintValue(int, int)
{
    return {};
}

// The grid asks with the flag 2 alone: only a two-state check column is the user's to change.
// Column 0 and the check column are centred.
void TfrmASGCheck::ApplyEditFlags()
{
    for (int row = 0; row < GetRowCount(); ++row) {
        const int r = GridRow(row);
        for (int c = 0; c < stgCheckData->ColCount(); ++c) {
            if (stgCheckData->HasCheckBox(c, r)) stgCheckData->SetCheckBoxEnabled(c, r, CanEditCol(c, 2));
            if (QTableWidgetItem* item = stgCheckData->Table()->item(r, c)) {
                // goEditing is on for the whole grid, so the flag is taken from each item to keep
                // the user from typing over its text.
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                if (c == 0 || c == FCheckCol) item->setTextAlignment(Qt::AlignCenter);
            }
        }
    }
}

void TfrmASGCheck::GridCheckBoxClick(int ACol, int ARow, TCheckBoxState State)
{
    if (FUseTriState != 0 || ACol != FCheckCol) return;
    // The row's selection mark follows the new state.
    if (QTableWidgetItem* item = stgCheckData->Table()->item(ARow, ACol)) item->setSelected(State == cbChecked);
    if (FOnChange.Assigned()) FOnChange(this);
}

void TfrmASGCheck::GridClickCell(int ACol, int ARow)
{
    const int row = ARow - FixedRows();
    // A click on a fixed row gives a negative data row and changes nothing.
    if (row < 0) return;
    if (FUseTriState == 2 && ACol == FCheckCol && !FStateNames.isEmpty()) {
        if (size_t(row) >= FStateValues.size()) FStateValues.resize(size_t(row) + 1, 0);
        int& pos = FStateValues[size_t(row)];
        // Steps on from the remembered position and wraps at the end: with three names, 2 is
        // followed by 0.
        pos = (pos + 1) % int(FStateNames.size());
        stgCheckData->SetCells(ACol, ARow, FStateNames[pos]);
    } else if (FUseLogicState == 2 && ACol == FLogicCol && !FLogicNames.isEmpty()) {
        if (size_t(row) >= FLogicValues.size()) FLogicValues.resize(size_t(row) + 1, 0);
        int& pos = FLogicValues[size_t(row)];
        pos = (pos + 1) % int(FLogicNames.size());
        stgCheckData->SetCells(ACol, ARow, FLogicNames[pos]);
    }
}
