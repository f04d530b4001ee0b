#include "XlsxWriterModule.h"

#include "Exception.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <mutex>

namespace xlsio {
namespace xlsxwrite_impl {

// The writer module beside the running program (the program, its tests and its benchmarks share one
// folder), loaded once and kept for the rest of the process. A module that cannot be loaded raises the
// file error of the workbook being written; the next write tries again.
const TXlsxWriterEntries& Entries(const QString& FileName)
{
    static std::mutex lock;
    static const TXlsxWriterEntries* entries = nullptr;
    const std::lock_guard<std::mutex> guard(lock);
    if (entries) return *entries;
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString path = QFileInfo(self).dir().filePath(QStringLiteral("vorna-xlsxwrite.so"));
    const auto fail = [&FileName](const QString& Why) {
        throw Exception(QStringLiteral("Cannot write \"%1\": %2").arg(FileName, Why), ExceptionKind::File);
    };
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) fail(QStringLiteral("the spreadsheet writer is not loaded: ") + QString::fromLocal8Bit(dlerror()));
    using TEntriesProc = const TXlsxWriterEntries* (*)();
    const auto proc = reinterpret_cast<TEntriesProc>(dlsym(module, VORNA_XLSX_WRITER_ENTRIES));
    const TXlsxWriterEntries* found = proc ? proc() : nullptr;
    if (!found || !found->WriteTable || !found->WriteSheets) {
        dlclose(module);
        fail(QStringLiteral("the spreadsheet writer %1 has no entry table").arg(path));
    }
    entries = found;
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
        sources.push_back({sheet.Name, data.Rows, data.Cols,
                           [&data](int Row, int Col) { return data.At(Row, Col); }, sheet.ColWidths});
    }
    entries.WriteSheets(FileName, sources, ActiveSheet);
}

} // namespace xlsio
