/*
 * Forwards workbook writing to a separately loaded module through its table of function pointers.
 * Each call first obtains the table from Entries, which raises a file error naming the workbook if
 * the module cannot serve. Sheets are handed over as sources with a cell callback, so their texts
 * are not gathered into a second table here.
 */
#include "XlsxWriterModule.h"

#include "Exception.h"
#include "ProgramModule.h"

namespace xlsio {
namespace xlsxwrite_impl {

// A writer module that cannot be loaded raises the file error of the workbook being written.
const TXlsxWriterEntries& Entries(const QString& FileName)
{
    QString error;
    using TEntriesProc = const TXlsxWriterEntries* (*)();
    const auto proc = reinterpret_cast<TEntriesProc>(
        ProgramModuleEntry(QStringLiteral("vorna-xlsxwrite.so"), VORNA_XLSX_WRITER_ENTRIES, &error));
    const TXlsxWriterEntries* entries = proc ? proc() : nullptr;
    // Both pointers are tested whichever one is needed, so callers can use the table without
    // checks of their own.
    if (!entries || !entries->WriteTable || !entries->WriteSheets)
        throw Exception(QStringLiteral("Cannot write \"%1\": the spreadsheet writer is not there (%2)")
                            .arg(FileName, error),
                        ExceptionKind::File);
    return *entries;
}

} // namespace xlsxwrite_impl

void WriteXlsx(const QString& FileName, int Rows, int Cols, const TCellFunc& Cell, const TWriteOptions& Options)
{
    xlsxwrite_impl::Entries(FileName).WriteTable(FileName, Rows, Cols, Cell, Options);
}

void WriteXlsxSheets(const QString& FileName, const std::vector<TNamedSheet>& Sheets, int ActiveSheet)
{
    const TXlsxWriterEntries& entries = xlsxwrite_impl::Entries(FileName);
    std::vector<TXlsxSheetSource> sources;
    sources.reserve(Sheets.size());
    for (const TNamedSheet& sheet : Sheets) {
        const TSheetData& data = sheet.Data;
        // The callback refers to the caller's sheet, not to a copy; Sheets outlives the
        // WriteSheets call below. Reading through At gives empty text for cells a ragged row does
        // not store.
        sources.push_back({sheet.Name, data.Rows, data.Cols,
                           [&data](int Row, int Col) { return data.At(Row, Col); }, sheet.ColWidths});
    }
    entries.WriteSheets(FileName, sources, ActiveSheet);
}

} // namespace xlsio
