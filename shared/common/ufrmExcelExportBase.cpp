/*
 * Keeps a grid window between the program's data and an xlsx file: callers write rows at a moving
 * cursor and export them, or a sheet is loaded, checked and read back. Two coordinate systems meet
 * here. The cursor (SCol, SRow) and the ImportStr calls count from the grid's corner with the
 * fixed cells included, while SetCurrentCell, ExportStr, PutRow and the Find methods count from
 * the first data cell. fImportErrors links the checks to the window: XLSImport clears it, the
 * checks fill it, and FormShow enables OK by it. InitExportMessages has to run first if captions
 * and result messages are to have text.
 */
#include "ufrmExcelExportBase.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "TMiscUtils.h"
#include "TStrings.h"
#include "uDialogControls.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace ufrmExcelExportBase_impl {

// A top of 16 and a height of 25 leave 16 below the button in the 57-high panel; callers choose
// only the horizontal position.
TButton* MakeButton(TfrmExcelExportBase* Form, TPanel* Parent, const QString& Name, const QString& Caption,
                    int X)
{
    return uDialogControls::AddButton(Form, Parent, Name, Caption, X, 16, 97, 25);
}

} // namespace ufrmExcelExportBase_impl

// --- grid ---

TExportGrid::TExportGrid(QObject* AOwner) : TStringGrid(AOwner)
{
    // Interactive mode lets both the user and the code set column widths; Qt's stretch and
    // fit-to-contents modes would override them.
    Table()->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void TExportGrid::ClearAllCells()
{
    // Fixed cells are cleared too, and the grid keeps its size. A cell that was never written has
    // no item, so it is skipped rather than given an empty one.
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (QTableWidgetItem* item = Table()->item(r, c)) item->setText(QString());
}

void TExportGrid::AutoSizeColumns(int Padding)
{
    const QFontMetrics fm = Table()->fontMetrics();
    // Fixed columns keep their width, but the rows are measured from 0, so a heading in a fixed
    // row counts. A column whose widest text is 80 pixels gets 85 with a padding of 5, and an
    // empty column gets the padding alone.
    for (int c = FixedCols(); c < ColCount(); ++c) {
        int width = 0;
        for (int r = 0; r < RowCount(); ++r)
            width = qMax(width, fm.horizontalAdvance(Cells(c, r)));
        SetColWidths(c, width + Padding);
    }
}

// --- form ---

TfrmExcelExportBase::TfrmExcelExportBase(QObject* AOwner) : TForm(AOwner)
{
    using namespace ufrmExcelExportBase_impl;
    SetCaption(QStringLiteral("Export Grid to Excel"));
    SetClientWidth(1245);
    SetClientHeight(420);
    SetPosition(poScreenCenter);

    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetAlign(alTop);
    pnlButtons->SetHeight(57);
    pnlButtons->SetCaption(QString());

    CancelBtn = MakeButton(this, pnlButtons, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), 76);
    uDialogControls::MakeCancelButton(CancelBtn);
    OKBtn = MakeButton(this, pnlButtons, QStringLiteral("OKBtn"), QStringLiteral("OK"), 180);
    uDialogControls::MakeOkButton(OKBtn);
    btnCopy = MakeButton(this, pnlButtons, QStringLiteral("btnCopy"), QStringLiteral("Copy"), 292);
    btnCopy->SetOnClick(TNotifyEvent([this](QObject*) { CopyClick(); }));
    btnCopyCell =
        MakeButton(this, pnlButtons, QStringLiteral("btnCopyCell"), QStringLiteral("Copy Cell"), 396);
    btnCopyCell->SetOnClick(TNotifyEvent([this](QObject*) { CopyCellClick(); }));
    cbxHideNextTime = new TCheckBox(this);
    cbxHideNextTime->SetName(QStringLiteral("cbxHideNextTime"));
    cbxHideNextTime->SetParent(pnlButtons);
    cbxHideNextTime->SetBounds(536, 20, 110, 17);
    cbxHideNextTime->SetCaption(QStringLiteral("Hide Next Time"));
    btnShowErrors =
        MakeButton(this, pnlButtons, QStringLiteral("btnShowErrors"), QStringLiteral("Show Errors"), 655);
    btnShowErrors->SetOnClick(TNotifyEvent([this](QObject*) { ShowErrors(); }));

    sgData = new TExportGrid(this);
    sgData->SetName(QStringLiteral("sgData"));
    sgData->SetParent(this);
    sgData->SetAlign(alClient);
    sgData->SetDefaultRowHeight(30);
    // With one fixed row and one fixed column, the new grid holds one data row and four data
    // columns.
    sgData->SetRowCount(2);
    sgData->SetColCount(5);
    sgData->SetFixedRows(1);
    sgData->SetFixedCols(1);
    const int widths[] = {64, 12, 12, 12, 12};
    for (int c = 0; c < 5; ++c)
        sgData->SetColWidths(c, widths[c]);
}

TfrmExcelExportBase::~TfrmExcelExportBase() = default;

// --- cursor ---

void TfrmExcelExportBase::SetCurCell(int ACol, int ARow)
{
    // A negative row keeps the current one, whereas the column is stored as given. The grid then
    // grows to hold the cursor and is not shrunk here.
    if (ARow >= 0) SRow = ARow;
    SCol = ACol;
    // At least the cursor's own cell exists, also in a grid without fixed cells.
    const int rows = qMax(ARow + sgData->FixedRows(), ARow + 1);
    // With one fixed column, ACol 7 needs max(8, 8) = 8 columns, 0 to 7; with two fixed columns it
    // needs 9.
    const int cols = qMax(ACol + sgData->FixedCols(), ACol + 1);
    if (sgData->RowCount() < rows) sgData->SetRowCount(rows);
    if (sgData->ColCount() < cols) sgData->SetColCount(cols);
}

void TfrmExcelExportBase::SetCurrentCell(int ACol, int ARow)
{
    // Data coordinates become grid coordinates by adding the fixed cells, and a negative argument
    // keeps that part of the cursor. With one fixed row and column, (0, 3) puts the cursor at
    // column 1, row 4, and SetCurCell makes sure that at least 5 rows exist.
    if (ACol >= 0) SCol = ACol + sgData->FixedCols();
    if (ARow >= 0) SRow = ARow + sgData->FixedRows();
    SetCurCell(SCol, SRow);
}

void TfrmExcelExportBase::GetCurCell(int& ACol, int& ARow) const
{
    ACol = SCol;
    ARow = SRow;
}

void TfrmExcelExportBase::GetCurrentCell(int& ACol, int& ARow) const
{
    // Reverses the shift of SetCurrentCell. A cursor standing in a fixed cell gives a negative
    // number, for example -1 for column 0 with one fixed column.
    ACol = SCol - sgData->FixedCols();
    ARow = SRow - sgData->FixedRows();
}

void TfrmExcelExportBase::GotoNextRow(int ACol, int RShift)
{
    // ACol counts data columns, and a negative one keeps the cursor's column. Moving past the last
    // row adds rows through SetCurCell; a shift that would end above row 0 leaves the row
    // unchanged.
    SetCurCell(ACol < 0 ? SCol : ACol + sgData->FixedCols(), SRow + RShift);
}

// --- cells and items ---

void TfrmExcelExportBase::ImportStr(int ACol, int ARow, const QString& S)
{
    // The cursor moves first, which makes the target cell exist before it is written. With a
    // negative coordinate the cursor call still happens, but no text is written.
    SetCurCell(ACol, ARow);
    if (ACol >= 0 && ARow >= 0) sgData->SetCells(ACol, ARow, S);
}

// Writes that fall outside the grid are dropped: these operations never grow it.
void TfrmExcelExportBase::ImportStrFast(int ACol, int ARow, const QString& S)
{
    // A negative coordinate stands for the cursor's own, and the cursor does not move.
    const int col = ACol < 0 ? SCol : ACol;
    const int row = ARow < 0 ? SRow : ARow;
    if (col >= 0 && row >= 0 && col < sgData->ColCount() && row < sgData->RowCount())
        sgData->SetCells(col, row, S);
}

void TfrmExcelExportBase::ImportStrShift(int ColShift, int RowShift, const QString& S)
{
    // The clamp to 0 matters because ImportStrFast reads a negative coordinate as the cursor's.
    // From column 1, a shift of -3 writes to column 0; unclamped, -2 would land in column 1.
    ImportStrFast(qMax(SCol + ColShift, 0), qMax(SRow + RowShift, 0), S);
}

QString TfrmExcelExportBase::ExportStr(int ACol, int ARow) const
{
    return sgData->Cells(ACol + sgData->FixedCols(), ARow + sgData->FixedRows());
}

void TfrmExcelExportBase::ImportStrItems(const QStringList& Items)
{
    const int count = int(Items.size());
    // Moving the cursor past the items first grows the grid in one step, and the old column is
    // then worked out backwards. With the cursor at column 1 and three items, the cursor ends at
    // 4, the grid has at least 5 columns, and the items fill columns 1 to 3.
    SetCurCell(SCol + count, SRow);
    const int first = SCol - count;
    for (int i = 0; i < count; ++i)
        sgData->SetCells(first + i, SRow, Items[i]);
}

void TfrmExcelExportBase::ImportStrItemsEx(const QPoint& Start, const QStringList& Items)
{
    // Start is in grid coordinates. Unlike ImportStrItems, this neither moves the cursor nor adds
    // columns, so items past the last column are dropped.
    if (Start.y() < 0 || Start.y() >= sgData->RowCount() || Start.x() < 0) return;
    for (int i = 0; i < Items.size() && Start.x() + i < sgData->ColCount(); ++i)
        sgData->SetCells(Start.x() + i, Start.y(), Items[i]);
}

QStringList TfrmExcelExportBase::ExportStrItems(const QPoint& Start, const QPoint& Direction, int Count) const
{
    QStringList items;
    QPoint p = Start;
    // Direction is the step between cells: (1, 0) reads along a row, (0, 1) down a column. The
    // result has Count entries, so an entry's index is its distance from Start.
    for (int i = 0; i < Count; ++i, p += Direction)
        items.append(sgData->Cells(p.x(), p.y()));
    return items;
}

void TfrmExcelExportBase::ImportLine(TStringGrid* Grid, int ACol, int ARow, int Count, TObject* HelpObj)
{
    if (!Grid || Count <= 0) return;
    const int first = SCol;
    // The cursor moves as in ImportStrItems and ends one column past the copied cells. ACol and
    // ARow refer to the source grid, and each text goes through GetCellValue, so fStrObjFunc can
    // supply it when HelpObj is given.
    SetCurCell(first + Count, SRow);
    for (int i = 0; i < Count; ++i)
        sgData->SetCells(first + i, SRow, GetCellValue(Grid, ACol + i, ARow, fStrObjFunc, HelpObj));
}

void TfrmExcelExportBase::ImportGridColWidths(TStringGrid* Grid, int Start)
{
    if (!Grid || Start < 0) return;
    // Source widths are taken from column 0, fixed columns included, and Start is a grid column of
    // the target. Widths that do not fit are dropped.
    for (int i = 0; i < Grid->ColCount() && Start + i < sgData->ColCount(); ++i)
        sgData->SetColWidths(Start + i, Grid->ColWidths(i));
}

void TfrmExcelExportBase::ImportGridColWidthsEx(int Start, const QList<int>& ColWidths)
{
    if (Start < 0) return;
    for (int i = 0; i < ColWidths.size() && Start + i < sgData->ColCount(); ++i)
        sgData->SetColWidths(Start + i, ColWidths[i]);
}

void TfrmExcelExportBase::RenumberFirstColumn(int StartRow, int StartValue, int Count)
{
    if (sgData->ColCount() < 1) return;
    // Each number belongs to its position, so rows outside the grid use up their numbers: StartRow
    // -1 with StartValue 1 writes 2 into row 0.
    for (int i = 0; i < Count; ++i) {
        const int row = StartRow + i;
        if (row >= 0 && row < sgData->RowCount()) sgData->SetCells(0, row, QString::number(StartValue + i));
    }
}

void TfrmExcelExportBase::RecoverHeadersAndFirstColumn(int HeadersRow)
{
    if (HeadersRow < 0 || HeadersRow >= sgData->RowCount() || sgData->RowCount() < 1) return;
    // The titles are copied into grid row 0 from column 1 on, so the corner cell stays as it is.
    // With 8 rows and the headers in row 2, rows 3 to 7 are then numbered 1 to 5.
    for (int c = 1; c < sgData->ColCount(); ++c)
        sgData->SetCells(c, 0, sgData->Cells(c, HeadersRow));
    // Every row below the header row is numbered, whichever row the header is in.
    RenumberFirstColumn(HeadersRow + 1, 1, sgData->RowCount() - HeadersRow - 1);
}

int TfrmExcelExportBase::FindRowOfCell(int ACol, int ARow, int ACount, const QString& Value) const
{
    // A negative ACount finds nothing here, whereas FindColumnOfCell takes it as a search to the
    // last column. Positions passed in and returned are data coordinates.
    if (ACount < 0 || ACol < 0 || ARow < 0) return -1;
    const int lastRow = sgData->RowCount() - sgData->FixedRows();
    for (int r = ARow; r < lastRow && r < ARow + ACount; ++r)
        if (ExportStr(ACol, r) == Value) return r;
    return -1;
}

int TfrmExcelExportBase::FindColumnOfCell(int ACol, int ARow, int ACount, const QString& Value) const
{
    if (ACol < 0 || ARow < 0) return -1;
    const int lastCol = sgData->ColCount() - sgData->FixedCols();
    // The end is exclusive: ACol 2 with ACount 3 looks at data columns 2, 3 and 4, or fewer if the
    // grid ends earlier.
    const int end = ACount < 0 ? lastCol : qMin(lastCol, ACol + ACount);
    for (int c = ACol; c < end; ++c)
        if (ExportStr(c, ARow) == Value) return c;
    return -1;
}

bool TfrmExcelExportBase::CheckNumeration(int ACol, int ARow) const
{
    // True means that the numbering is broken. Rows are grid rows and ARow has to show 1: with
    // ARow 1, row 1 must read "1" and row 2 "2", and the first difference ends the search.
    for (int r = qMax(ARow, 0); r < sgData->RowCount(); ++r)
        if (sgData->Cells(ACol, r) != QString::number(r - ARow + 1)) return true;
    return false;
}

int TfrmExcelExportBase::CheckNeededColumns(int, const QString&, const QString&) const
{
    return 0;
}

void TfrmExcelExportBase::SetColsAndRows(int ACols, int ARows)
{
    // Both numbers are totals that include the fixed cells, and the cursor stays where it was.
    sgData->SetRowCount(ARows);
    sgData->SetColCount(ACols);
}

void TfrmExcelExportBase::AppendColsAndRows(int ACols, int ARows)
{
    SetColsAndRows(sgData->ColCount() + ACols, sgData->RowCount() + ARows);
}

void TfrmExcelExportBase::GetTableSize(int& ACol, int& ARow) const
{
    ACol = sgData->ColCount();
    ARow = sgData->RowCount();
}

void TfrmExcelExportBase::ClearAllCells()
{
    sgData->ClearAllCells();
}

void TfrmExcelExportBase::AutoSizeColumns(bool DecColCount)
{
    // ImportStrItems and ImportLine leave the cursor, and with it a grid column, one past the last
    // text. DecColCount removes such a trailing column before the widths are measured.
    if (DecColCount && sgData->ColCount() > 0) sgData->SetColCount(sgData->ColCount() - 1);
    sgData->AutoSizeColumns(5);
}

// --- import checks ---

bool TfrmExcelExportBase::CheckMinRowCount(int Value) const
{
    // A value below 1 selects the stored minimum. The count includes the fixed rows.
    return sgData->RowCount() >= (Value < 1 ? fMinRowCount : Value);
}

TExcelImportErrors TfrmExcelExportBase::CheckDataStructure(const QStringList& ATokens,
                                                           const QStringList& AValues, int MaxRow,
                                                           int& HeadersRow, int& NumberCol, int& ValueCol,
                                                           int& ParamCol, int& AddressCol)
{
    TExcelImportErrors result;
    // Each exit goes through this lambda, so fImportErrors matches the returned set, also when it
    // is empty and replaces errors from an earlier check.
    auto finish = [this, &result] {
        fImportErrors = result;
        return result;
    };
    if (sgData->RowCount() < fMinRowCount) {
        // Nothing has been assigned to the column and header outputs at this point, so they keep
        // the caller's values.
        result = TExcelImportErrors{errBadRowCount};
        return finish();
    }

    // The number column sits where the column list names it; its title is the one of its kind, as for
    // the other columns, wherever the list puts it. A title list shorter than the kinds counts as a
    // missing title, never a read past its end.
    NumberCol = int(ATokens.indexOf(TMiscUtils::GoodColumnKindValue(ckIndex)));
    if (NumberCol < 0 || ckIndex >= AValues.size()) {
        NumberCol = -1;
        result.Include(errNoNumber);
        return finish();
    }
    const QString title = AValues[ckIndex];
    // The header row is recognised by the number column's title. A MaxRow of 0 limits the search
    // to the first fMinRowCount data rows: with a minimum of 5, these are rows 0 to 4.
    HeadersRow = FindRowOfCell(NumberCol, 0, MaxRow == 0 ? fMinRowCount : MaxRow, title);
    if (HeadersRow < 0) {
        result.Include(errBadHeader);
        return finish();
    }
    // ExportStrItems takes grid coordinates, hence the added fixed cells. Reading starts at the
    // first data column, so an index in this list is also a data column number, as NumberCol is.
    const QStringList header = ExportStrItems(QPoint(sgData->FixedCols(), HeadersRow + sgData->FixedRows()),
                                              QPoint(1, 0), int(AValues.size()));
    // Gives -1 both when the title list does not reach the kind and when the title is not in the
    // header row.
    auto position = [&](TColumnKind kind) {
        return kind < AValues.size() ? int(header.indexOf(AValues[kind])) : -1;
    };
    ValueCol = position(ckTextValue);
    ParamCol = position(ckParamPath);
    AddressCol = position(ckAddress);
    // Missing columns are gathered rather than ending the check, so one call can report all three.
    if (ValueCol < 0) result.Include(errNoTextValue);
    if (ParamCol < 0) result.Include(errNoParamPath);
    if (AddressCol < 0) result.Include(errNoAddress);
    return finish();
}

// --- rows written at the cursor and a settings sheet read back ---

void TfrmExcelExportBase::PutRow(int DataRow, int StartCol, const QStringList& Cells)
{
    if (DataRow < 0 || StartCol < 0) return;
    const int row = DataRow + sgData->FixedRows();
    // Only the missing rows and columns are added, and the cursor is left alone. With one fixed
    // row and column, three cells at data row 4 from column 0 go to grid row 5, columns 1 to 3,
    // and need at least 6 rows and 4 columns.
    const int last = StartCol + int(Cells.size()) + sgData->FixedCols();
    if (sgData->RowCount() <= row) sgData->SetRowCount(row + 1);
    if (sgData->ColCount() < last) sgData->SetColCount(last);
    for (int i = 0; i < Cells.size(); ++i)
        sgData->SetCells(StartCol + i + sgData->FixedCols(), row, Cells[i]);
}

int TfrmExcelExportBase::NextRow() const
{
    int col = 0, row = 0;
    GetCurrentCell(col, row);
    return row;
}

void TfrmExcelExportBase::SetNextRow(int Row)
{
    // The cursor also returns to the first data column, whatever column it was in.
    SetCurrentCell(0, Row);
}

void TfrmExcelExportBase::PutInfoLines(int StartCol, const QStringList& Lines,
                                       const std::function<QString(const QString& Cell)>& CellText)
{
    for (const QString& line : Lines) {
        // Each part between bars gets its own cell. CellText runs after the split, so a bar in a
        // replaced text does not open another column.
        QStringList cells = line.split(u'|');
        if (CellText)
            for (QString& cell : cells)
                cell = CellText(cell);
        // PutRow does not move the cursor, so the step to the next row has to follow it; otherwise
        // all lines would land in the same row.
        PutRow(NextRow(), StartCol, cells);
        GotoNextRow(0, 1);
    }
    // Leaves one blank row after the block: three lines starting at data row 0 fill rows 0 to 2,
    // and the next write goes to row 4.
    GotoNextRow(0, 1);
}

TExcelImportErrors TfrmExcelExportBase::CheckSettingsSheet(int InfoLines, const QStringList& Tokens,
                                                           const QStringList& Titles, TSettingsColumns& Columns)
{
    Columns = TSettingsColumns();
    // Two rows are added to the info lines, for the blank row that PutInfoLines leaves and for the
    // header. With 3 lines the minimum is 5, which is also how far CheckDataStructure searches for
    // the header, since it is given a MaxRow of 0.
    SetMinRowCount(InfoLines + 2);
    // The grid counts its fixed row; the sheet is what lies below it.
    if (sgData->RowCount() - sgData->FixedRows() < MinRowCount()) {
        SetImportErrors(TExcelImportErrors{errBadRowCount});
        return ImportErrors();
    }
    return CheckDataStructure(Tokens, Titles, 0, Columns.HeadersRow, Columns.NumberCol, Columns.ValueCol,
                              Columns.ParamCol, Columns.AddressCol);
}

QString TfrmExcelExportBase::SheetDevName(const QStringList& InfoLines) const
{
    // The index of a template line is taken as its data row, so the info block must start at the
    // top of the sheet. Column 2 is where the second part of a line lands when PutInfoLines wrote
    // it with StartCol 1.
    for (int i = 0; i < InfoLines.size(); ++i)
        if (InfoLines[i].contains(QStringLiteral("|$DevName"))) return ExportStr(2, i).trimmed();
    return {};
}

QStringList TfrmExcelExportBase::ImportErrorTexts(TExcelImportErrors Errors, const TStorageStrFunc& LangFunc)
{
    QStringList texts;
    if (!LangFunc) return texts;
    // The loop walks the enum by number, so an error numbered above errNoAddress would not be
    // reported until this bound is moved.
    for (int k = errGood; k <= errNoAddress; ++k) {
        if (!Errors.Contains(TExcelImportError(k))) continue;
        const QString text =
            LangFunc(QStringLiteral("ImportError"), TMiscUtils::GoodImportErrorValue(TExcelImportError(k)));
        // Errors without a text are left out, so the list can be shorter than the set of errors.
        if (!text.isEmpty()) texts << text;
    }
    return texts;
}

void TfrmExcelExportBase::TranslateHeadersToTitles(const QStringList& TypeHeaders,
                                                   const QStringList& LangHeaders,
                                                   const TColOrders& ColOrders, QStringList& Titles)
{
    // The highest order number sets the number of titles: orders 1, 2, 0 and 3 give three entries,
    // which stay empty until a title is placed.
    int count = 0;
    for (int order : ColOrders)
        count = qMax(count, order);
    Titles = QStringList(count);
    for (std::size_t k = 0; k < ColOrders.size(); ++k) {
        // Order 0 leaves the column out. For the others, the place in TypeHeaders decides where
        // the title goes, not the order number; LangHeaders is indexed by kind and yields an empty
        // title if it is too short.
        if (ColOrders[k] == 0) continue;
        const qsizetype p = TypeHeaders.indexOf(TMiscUtils::GoodColumnKindValue(TColumnKind(k)));
        if (p >= 0 && p < Titles.size()) Titles[p] = LangHeaders.value(qsizetype(k));
    }
}

// --- messages and files ---

void TfrmExcelExportBase::InitExportMessages(const TStorageStrFunc& StorageFunc, const QString& Section,
                                             const QString& LogType)
{
    // The function is kept even when the section is empty, so GetStorageStr works afterwards; the
    // messages then keep their earlier texts.
    fStorageFunc = StorageFunc;
    if (!fStorageFunc || Section.isEmpty()) return;
    fExport_Caption = GetStorageStr(Section, QStringLiteral("Export_Caption"), LogType);
    fExport_No_Msg = GetStorageStr(Section, QStringLiteral("Export_No_Msg"), LogType);
    fExport_OK_Msg = GetStorageStr(Section, QStringLiteral("Export_OK_Msg"), LogType);
    fDialog_Caption = GetStorageStr(Section, QStringLiteral("Dialog_Caption"), LogType);
}

QString TfrmExcelExportBase::GetStorageStr(const QString& Section, const QString& Key,
                                           const QString& LogType) const
{
    if (!fStorageFunc) return QString();
    QString t = fStorageFunc(Section, Key);
    if (!LogType.isEmpty()) {
        QString shortName = fStorageFunc(LogType, QStringLiteral("LogTypeShort"));
        // A log type without a stored short name appears under its own name.
        if (shortName.isEmpty()) shortName = LogType;
        const qsizetype at = t.indexOf(QLatin1String("$LogType"));
        // 8 is the length of "$LogType". Only its first occurrence is replaced.
        if (at >= 0) t.replace(at, 8, shortName);
    }
    return t;
}

void TfrmExcelExportBase::ShowXLSResultMsg(const QString& FileName, bool Result)
{
    TDialogUtils::ShowInfoDialog(fExport_Caption,
                                 Format(Result ? fExport_OK_Msg : fExport_No_Msg, {FileName}));
}

bool TfrmExcelExportBase::XLSExport(const QString& FileName, bool DoModal, const QString& SheetName,
                                    int SheetPos, int SelectSheet, bool InsertInSheet)
{
    Q_UNUSED(SheetPos);
    Q_UNUSED(SelectSheet);
    Q_UNUSED(InsertInSheet);
    SetCaption(fDialog_Caption + u' ' + FileName);
    // Cancelling returns before the writer is called, so no file is written. Without DoModal the
    // grid is exported as it stands.
    if (DoModal && ShowModal() != mrOk) return false;
    const int fixedCols = sgData->FixedCols();
    const int fixedRows = sgData->FixedRows();
    xlsio::TWriteOptions options;
    options.SheetName = SheetName;
    options.Progress = fProgressEvent;
    for (int c = fixedCols; c < sgData->ColCount(); ++c)
        options.ColWidths.push_back(sgData->ColWidths(c));
    // The writer counts rows and columns from 0 without the fixed cells, and the callback adds
    // them back. A grid of 10 x 6 with one fixed row and column becomes a sheet of 9 x 5.
    xlsio::WriteXlsx(
        FileName, qMax(sgData->RowCount() - fixedRows, 0), qMax(sgData->ColCount() - fixedCols, 0),
        [this, fixedCols, fixedRows](int r, int c) { return sgData->Cells(c + fixedCols, r + fixedRows); },
        options);
    return true;
}

bool TfrmExcelExportBase::XLSImport(const QString& FileName, bool DoModal)
{
    // An exception from reading the file, from the after-open handler or from the window ends as
    // false, the same answer as a cancel or a failed check.
    try {
        SetCaption(fDialog_Caption + u' ' + FileName);
        // The file is read before the grid is touched, so a failed read leaves the old contents in
        // place.
        const xlsio::TSheetData sheet = xlsio::ReadFirstSheet(FileName, fProgressEvent);
        const int fixedCols = sgData->FixedCols();
        const int fixedRows = sgData->FixedRows();
        sgData->ClearAllCells();
        // An empty sheet still gets one data row and one data column.
        sgData->SetRowCount(qMax(sheet.Rows, 1) + fixedRows);
        sgData->SetColCount(qMax(sheet.Cols, 1) + fixedCols);
        for (std::size_t r = 0; r < sheet.RowCells.size(); ++r)
            for (std::size_t c = 0; c < sheet.RowCells[r].size(); ++c) {
                const QString& text = sheet.RowCells[r][c];
                // Rows of the sheet may differ in length. Empty texts can be skipped because the
                // grid was cleared beforehand.
                if (!text.isEmpty()) sgData->SetCells(int(c) + fixedCols, int(r) + fixedRows, text);
            }
        // Errors are reset before the handler runs, so that what its checks record belongs to this
        // file. With no handler the set stays empty and the import counts as good.
        fImportErrors = TExcelImportErrors();
        if (fOnAfterOpenFile.Assigned()) fOnAfterOpenFile(this);
        bool result = fImportErrors.Empty();
        if (DoModal) {
            AutoSizeColumns(false);
            // With the window shown, the user's answer replaces the check result; FormShow
            // disables OK while there are errors.
            result = ShowModal() == mrOk;
        }
        return result;
    } catch (...) {
        return false;
    }
}

bool TfrmExcelExportBase::HideNextTime() const
{
    return cbxHideNextTime->Checked();
}

void TfrmExcelExportBase::SetHideNextTime(bool Value)
{
    cbxHideNextTime->SetChecked(Value);
}

void TfrmExcelExportBase::ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName)
{
    Q_UNUSED(StartCol);
    Q_UNUSED(List);
    Q_UNUSED(LogTypeName);
}

void TfrmExcelExportBase::CopyClick()
{
    const QString text = CopyGrid(sgData, false);
    QGuiApplication::clipboard()->setText(text);
    MessageBox(Format(QStringLiteral("%d bytes copied"), {int(text.size())}), ApplicationTitle(), MB_OK);
}

void TfrmExcelExportBase::CopyCellClick()
{
    QGuiApplication::clipboard()->setText(CopyCell(sgData));
}

void TfrmExcelExportBase::ShowErrors()
{
    if (fErrorProc && !fImportErrors.Empty()) fErrorProc(fImportErrors);
}

void TfrmExcelExportBase::FormShow()
{
    // Import errors block OK and bring up the Show Errors button. They are also reported straight
    // away, if fErrorProc is set.
    OKBtn->SetEnabled(fImportErrors.Empty());
    btnShowErrors->SetVisible(!fImportErrors.Empty());
    ShowErrors();
}

void TfrmExcelExportBase::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // FormShow can run the caller's fErrorProc, and Qt does not support exceptions that leave an
    // event handler, so the call goes through Guarded.
    Guarded([this] { FormShow(); });
}

// --- unit routines ---

QString GetCellValue(TStringGrid* Grid, int ACol, int ARow, const TStrObjFunc& StrObjFunc, TObject* HelpObj)
{
    if (!Grid) return QString();
    // Row 0 and column 0 yield the grid's own text, as does a call without HelpObj or without a
    // function.
    if (ACol > 0 && ARow > 0 && HelpObj && StrObjFunc) {
        try {
            // The cell position travels in one integer, column in the low 16 bits and row above
            // them: column 3, row 2 gives 2 * 65536 + 3 = 131075. StrObjFunc has to unpack it the
            // same way.
            return StrObjFunc(HelpObj, (ACol & 0xFFFF) | (ARow << 16));
        } catch (...) {
            // the cell's own text stands in for a source that failed
        }
    }
    return Grid->Cells(ACol, ARow);
}

QString CopyCell(TStringGrid* Grid)
{
    return Grid ? Grid->Cells(Grid->Col(), Grid->Row()) : QString();
}

QString CopyGrid(TStringGrid* Grid, bool IncludeFixed)
{
    if (!Grid) return QString();
    const int firstCol = IncludeFixed ? 0 : Grid->FixedCols();
    QString s;
    // With no column to copy, the result is empty rather than one bare line end per row.
    if (firstCol >= Grid->ColCount()) return s;
    for (int r = IncludeFixed ? 0 : Grid->FixedRows(); r < Grid->RowCount(); ++r) {
        // A tab follows each cell, the last one included, so a row holding a and b becomes a, tab,
        // b, tab and then the line end.
        for (int c = firstCol; c < Grid->ColCount(); ++c)
            s += Grid->Cells(c, r) + u'\t';
        s += QStringLiteral("\r\n");
    }
    return s;
}
