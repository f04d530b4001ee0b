#pragma once

// The entry table between the xlsio library and its .xlsx writer module (vorna-xlsxwrite, beside the
// program). The library loads the module on the first workbook it writes, so that libxlsxwriter and the
// crypto library it links are mapped only in a process that writes one. Library and module come from one
// build: the table is plain C++ and carries no version.
#include "XlsIO.h"

#include <vector>

namespace xlsio {

// One sheet for the writer: its cells come through Cell, rows and columns from 0.
struct TXlsxSheetSource
{
    QString Name;
    int Rows = 0;
    int Cols = 0;
    TCellFunc Cell;
    // In characters, as the spreadsheet shows them; missing or non-positive ones keep the default.
    std::vector<double> ColWidths;
};

struct TXlsxWriterEntries
{
    // WriteXlsx of XlsIO.h.
    void (*WriteTable)(const QString& FileName, int Rows, int Cols, const TCellFunc& Cell,
                       const TWriteOptions& Options);
    // WriteXlsxSheets of XlsIO.h over sheet sources.
    void (*WriteSheets)(const QString& FileName, const std::vector<TXlsxSheetSource>& Sheets, int ActiveSheet);
};

} // namespace xlsio

// The module's one exported symbol.
#define VORNA_XLSX_WRITER_ENTRIES "vorna_xlsx_writer_entries"
extern "C" const xlsio::TXlsxWriterEntries* vorna_xlsx_writer_entries();
