#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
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

// A sheet of Rows x Cols texts. Each stored row is only as long as its last cell that was set, so a
// sparse or ragged sheet (a few rows of thousands of cells below short ones) costs what it holds, and
// setting cells in file order takes amortised constant time per cell. Rows and Cols stay within the
// format's limits and their product within the cells a grid can hold; beyond, the file error is raised.
struct TSheetData
{
    int Rows = 0;
    int Cols = 0;
    std::vector<std::vector<QString>> RowCells; // at most Rows rows, each at most Cols cells

    // Empty outside the sheet and where nothing was set.
    QString At(int Row, int Col) const;
    // Cells outside the new size are dropped.
    void Resize(int ARows, int ACols);
    // Grows the sheet to hold the cell; a negative place is ignored.
    void Set(int Row, int Col, const QString& Text);
};

// The first sheet of an .xlsx or .xls file. Numbers come back as their shortest decimal text.
TSheetData ReadFirstSheet(const QString& FileName, const TProgressProc& Progress = nullptr);

// One sheet of a workbook with its name.
struct TNamedSheet
{
    QString Name;
    TSheetData Data;
    // Column widths in characters, as the spreadsheet shows them; missing or non-positive ones keep the
    // default. Not read back by ReadAllSheets.
    std::vector<double> ColWidths;
};

// Column widths counted in 1/256 of a character (the unit of the older workbook formats), in characters.
std::vector<double> ColWidthsIn256ths(std::initializer_list<int> Widths);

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

// The legacy reader runs FreeXL in a short-lived child process (vorna-xlsread beside the running
// program): a fault inside the library ends that process, not this one. The child has a time limit and
// an address-space limit; a crash, a limit, an unknown exit or output that does not follow the child's
// format raises the reader's file error and returns nothing.
struct TXlsChild
{
    QString Program;                             // the reader program
    QStringList Arguments;                       // put before the file name and the mode
    int TimeoutMs = 30000;                       // the whole run, start to exit
    qint64 MemoryLimit = 1024LL * 1024 * 1024;   // address space of the child; 0: no limit
    qint64 OutputLimit = 512LL * 1024 * 1024;    // bytes of output taken before the child is stopped
};
// The installed reader program with the default limits.
TXlsChild DefaultXlsChild();
// Every sheet (AllSheets) or the first one (its name left empty) of a legacy workbook, read by Child.
std::vector<TNamedSheet> RunXlsChild(const QString& FileName, bool AllSheets, const TXlsChild& Child,
                                     const TProgressProc& Progress = nullptr);

} // namespace xlsio
