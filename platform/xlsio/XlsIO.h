#pragma once

#include <QString>
#include <functional>
#include <vector>

// Spreadsheet files as tables of texts: the reader and writer behind the export grid.
//
// Writing always makes a new Office Open XML workbook (.xlsx) with one sheet, streamed row by row so
// memory stays bounded by the caller's table. Reading takes the first sheet of an .xlsx or of a
// legacy binary .xls (recognised by content, not by the name). Errors raise the rtl exception
// (file kind); nothing of a failed read is returned.
namespace xlsio {

// The progress receiver: sheet number and total (from 1), row number and total.
using TProgressProc = std::function<void(int Sheet, int SheetTotal, int Row, int RowTotal)>;
// The text of a cell, rows and columns from 0.
using TCellFunc = std::function<QString(int Row, int Col)>;

struct TWriteOptions
{
    QString SheetName;          // "Sheet1" when empty or not a valid sheet name
    std::vector<int> ColWidths; // pixels per column; missing ones keep the default
    TProgressProc Progress;
};

// Cells reading as plain decimal integers (no leading zeros, at most 15 digits) are written as
// numbers, every other non-empty text as a string. The file is replaced only when the whole workbook
// was written: the new workbook goes to a temporary file beside it first.
void WriteXlsx(const QString& FileName, int Rows, int Cols, const TCellFunc& Cell,
               const TWriteOptions& Options = {});

struct TSheetData
{
    int Rows = 0;
    int Cols = 0;
    std::vector<QString> Cells; // row-major, Rows * Cols

    QString At(int Row, int Col) const;
    void Resize(int ARows, int ACols);
    void Set(int Row, int Col, const QString& Text);
};

// The first sheet of an .xlsx or .xls file. Numbers come back as their shortest decimal text.
TSheetData ReadFirstSheet(const QString& FileName, const TProgressProc& Progress = nullptr);

// One sheet of a workbook with its name.
struct TNamedSheet
{
    QString Name;
    TSheetData Data;
};

// Every sheet of an .xlsx or .xls file with its name, in workbook order (cell values only).
std::vector<TNamedSheet> ReadAllSheets(const QString& FileName);
// A new .xlsx workbook of these sheets (texts as WriteXlsx writes them); ActiveSheet, from 0, is the one
// shown on opening. The file is replaced only when the whole workbook was written.
void WriteXlsxSheets(const QString& FileName, const std::vector<TNamedSheet>& Sheets, int ActiveSheet);

// Internals shared by the readers.
TSheetData ReadXlsx(const QString& FileName, const TProgressProc& Progress);
TSheetData ReadXls(const QString& FileName, const TProgressProc& Progress);
QString NumberText(double Value);
std::vector<TNamedSheet> ReadAllSheetsXlsx(const QString& FileName);
std::vector<TNamedSheet> ReadAllSheetsXls(const QString& FileName);

} // namespace xlsio
