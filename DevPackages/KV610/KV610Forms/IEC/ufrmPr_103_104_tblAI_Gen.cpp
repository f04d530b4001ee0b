/*
 * Presents the data module's tblBin as a text grid and offers it for writing or export. SetDevInfo
 * rebuilds the table for a device and ShowTable copies it into the grid. From there the two
 * outputs differ: the write works through the data module, while the export reads the grid's
 * displayed text.
 */
#include "ufrmPr_103_104_tblAI_Gen.h"

#include "Grids.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/IEC/udmComInit_103_104.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "ufrmExcelExportBase.h"

#include <algorithm>
#include <iterator>

namespace {

// Pairs a field of tblBin with its column title. The array order is the grid's column order, and
// ShowTable takes the column count from the array, so a new entry needs no other change there.
// Each Field has to exist in tblBin.
struct TAIColumn
{
    const char* Field;
    const char* Title;
};
constexpr TAIColumn cAIColumns[] = {{"Item", "№"},           {"Tag", "Тэг"},
                                    {"Adres", "Адрес"},      {"RegCaption", "Канал"},
                                    {"NormValue", "Знач. нор."}, {"StrData", "Данные"}};

TButton* AIButton(TForm* Owner, const QString& Name, const QString& Caption, int Left)
{
    auto* button = new TButton(Owner);
    button->SetName(Name);
    button->SetParent(Owner);
    button->SetCaption(Caption);
    button->SetBounds(Left, 256, 100, 27);
    return button;
}

} // namespace

TfrmPr_103_104_tblAI_Gen::TfrmPr_103_104_tblAI_Gen(QObject* AOwner)
    : TForm(AOwner), dm(new TdmComInit_103_104(this))
{
    SetName(QStringLiteral("frmPr_103_104_tblAI_Gen"));
    SetCaption(QStringLiteral("Сгенерировать таблицу для МЭК 60870-5-104"));
    SetPosition(poOwnerFormCenter);
    SetClientWidth(441);
    SetClientHeight(290);
    grdTbl = new TStringGrid(this);
    grdTbl->SetName(QStringLiteral("grdTbl"));
    grdTbl->SetParent(this);
    grdTbl->SetBounds(8, 8, 425, 240);
    grdTbl->OnGetCellColor = [](int, int, bool, TGridCellLook& Look) { Look.Alignment = Qt::AlignCenter; };
    // Possible before the buttons exist because ShowTable uses just grdTbl and dm, both created by
    // now.
    ShowTable();
    btnWrite = AIButton(this, QStringLiteral("btnWrite"), QStringLiteral("Записать"), 8);
    btnWrite->SetEnabled(false);
    btnWrite->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnWriteClick(); }); }));
    btnExcel = AIButton(this, QStringLiteral("btnExcel"), QStringLiteral("В Excel"), 116);
    btnExcel->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnExcelClick(); }); }));
}

TfrmPr_103_104_tblAI_Gen::~TfrmPr_103_104_tblAI_Gen() = default;

void TfrmPr_103_104_tblAI_Gen::SetDevInfo(TKV610_RootInfo* Value)
{
    fDevInfo = Value;
    // Disabled before loading and enabled as the last step, so if building the table raises, the
    // write stays unavailable.
    btnWrite->SetEnabled(false);
    dm->Init(Value);
    if (!Value) {
        ShowTable();
        return;
    }
    dm->GetBinDataTbl();
    // Puts the cursor on the first record, which ShowTable then restores after its own pass.
    dm->tblBin->First();
    ShowTable();
    btnWrite->SetEnabled(true);
}

void TfrmPr_103_104_tblAI_Gen::btnWriteClick()
{
    // fDevInfo is a QPointer and turns null when the device object is destroyed, so a late click
    // writes nothing.
    if (fDevInfo) dm->WriteBinDataTblToDev();
}

void TfrmPr_103_104_tblAI_Gen::btnExcelClick()
{
    TSaveDialog dialog(this);
    dialog.SetTitle(QStringLiteral("В Excel"));
    dialog.SetDefaultExt(QStringLiteral("xlsx"));
    dialog.SetFilter(QStringLiteral("Excel|*.xlsx"));
    if (!dialog.Execute()) return;
    ExportToExcel(dialog.FileName());
}

void TfrmPr_103_104_tblAI_Gen::ShowTable()
{
    TFDMemTable* table = dm->tblBin;
    const int count = table->RecordCount();
    grdTbl->SetColCount(int(std::size(cAIColumns)));
    // One row more than the records for the titles: 12 records give 13 rows, and an empty table
    // leaves the title row alone.
    grdTbl->SetRowCount(count + 1);
    grdTbl->SetFixedRows(1);
    grdTbl->SetFixedCols(0);
    for (int col = 0; col < int(std::size(cAIColumns)); ++col)
        grdTbl->SetCells(col, 0, QString::fromUtf8(cAIColumns[col].Title));
    // The loop below moves the table's cursor to the end, so the position is kept and put back. A
    // value of 0 or less means there is no record to return to.
    const int recNo = table->RecNo();
    int row = 1;
    for (table->First(); !table->Eof(); table->Next(), ++row)
        for (int col = 0; col < int(std::size(cAIColumns)); ++col)
            grdTbl->SetCells(col, row, table->FieldByName(QString::fromUtf8(cAIColumns[col].Field))->AsString());
    if (recNo > 0) table->SetRecNo(recNo);
    // Read-only, whole rows, centred cells sized to their contents.
    grdTbl->SetOptions(grdTbl->Options() | goRowSelect);
    for (int col = 0; col < grdTbl->ColCount(); ++col) {
        // Each column is at least 30 pixels wide, otherwise its widest text plus 12. Texts of 10
        // and 50 pixels give 62, while a column with nothing wider than 10 stays at 30. Titles
        // count too, as row 0 is included.
        int width = 30;
        for (int r = 0; r < grdTbl->RowCount(); ++r)
            width = std::max(width, grdTbl->fontMetrics().horizontalAdvance(grdTbl->Cells(col, r)) + 12);
        grdTbl->SetColWidths(col, width);
    }
}

// Exports what the grid shows at this moment, titles included, so ShowTable has to have filled it
// first.
bool TfrmPr_103_104_tblAI_Gen::ExportToExcel(const QString& FileName)
{
    TfrmExcelExportBase sheet;
    sheet.SetCurrentCell(0, 0);
    for (int row = 0; row < grdTbl->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grdTbl->ColCount(); ++col)
            cells << grdTbl->Cells(col, row);
        // The sheet cursor already stands on the first row, so the move is made before each later
        // row; three grid rows need two moves.
        if (row > 0) sheet.GotoNextRow(0, 1);
        sheet.ImportStrItems(cells);
    }
    return sheet.XLSExport(FileName, false);
}
