/*
 * Creates .xlsx workbooks with libxlsxwriter, either one sheet from a cell callback or several
 * sheets in one book, and hands both entry points out through a single exported C function. Each
 * entry point passes a fill step to WriteThroughTemporary, which names a temporary path, lets the
 * step build and close the book there, then renames it over the target. Failures leave as file
 * exceptions, and unwinding closes the book and deletes the temporary file, so the old workbook
 * stays.
 */
#include "XlsxWriterModule.h"

#include "Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace xlsio {
namespace xlsxwriter_impl {

// The format's limit on one cell's text.
constexpr int cMaxCellChars = 32767;

[[noreturn]] void Fail(const QString& FileName, const QString& Why)
{
    throw Exception(QStringLiteral("Cannot write \"%1\": %2").arg(FileName, Why), ExceptionKind::File);
}

// Fifteen digits at most, so a double holds the number exactly. "257" and "-3" pass; "01", "1.5"
// and "0x100" do not and stay text, keeping their spelling.
bool IsPlainInteger(const QString& S)
{
    static const QRegularExpression re(QStringLiteral("^-?(0|[1-9][0-9]{0,14})$"));
    return re.match(S).hasMatch();
}

// Closes the workbook on every path; a workbook that was never closed leaves its temporary files.
struct TWorkbook
{
    lxw_workbook* Book = nullptr;
    ~TWorkbook()
    {
        if (Book) workbook_close(Book);
    }
    // Unlike the destructor, reports the library's error. Book must be set, and is cleared
    // afterwards because the library frees it even on failure; the destructor would otherwise
    // close it twice.
    lxw_error Close()
    {
        const lxw_error e = workbook_close(Book);
        Book = nullptr;
        return e;
    }
};

lxw_worksheet* AddSheet(lxw_workbook* Book, const QString& SheetName)
{
    const QByteArray name = SheetName.toUtf8();
    // An empty or refused name, for instance one that is too long or already used in this book,
    // falls through to null, and the library picks its default such as "Sheet1".
    if (!name.isEmpty() && workbook_validate_sheet_name(Book, name.constData()) == LXW_NO_ERROR)
        return workbook_add_worksheet(Book, name.constData());
    return workbook_add_worksheet(Book, nullptr);
}

void WriteCell(lxw_worksheet* Sheet, int Row, int Col, const QString& Text)
{
    if (Text.isEmpty()) return;
    if (IsPlainInteger(Text)) {
        worksheet_write_number(Sheet, lxw_row_t(Row), lxw_col_t(Col), Text.toDouble(), nullptr);
        return;
    }
    // The library refuses a longer string and would leave the cell empty, so the text is cut
    // first.
    const QByteArray utf8 = Text.left(cMaxCellChars).toUtf8();
    worksheet_write_string(Sheet, lxw_row_t(Row), lxw_col_t(Col), utf8.constData(), nullptr);
}

// Writes the workbook that Fill makes at the path it is given into a temporary file in the target's
// folder, renamed over the target only when complete.
void WriteThroughTemporary(const QString& FileName, const std::function<void(const char* TempPath)>& Fill)
{
    // Staying in the target's folder keeps the later rename within one file system.
    const QFileInfo target(FileName);
    QTemporaryFile temp(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.xlsx").arg(target.fileName())));
    if (!temp.open()) Fail(FileName, temp.errorString());
    // Only the name is needed from here on: the library opens the path itself.
    temp.close();
    const QByteArray tempPath = QFile::encodeName(temp.fileName());
    // Fill must close the book before it returns, since the library writes the file at closing.
    Fill(tempPath.constData());
    // The temporary file was made private; the workbook gets the usual permissions of a new file.
    QFile::setPermissions(temp.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // std::rename replaces an existing target, which QFile::rename refuses to do.
    if (std::rename(tempPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        Fail(FileName, QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
}

void CloseBook(const QString& FileName, TWorkbook& Book)
{
    const lxw_error e = Book.Close();
    if (e != LXW_NO_ERROR) Fail(FileName, QString::fromUtf8(lxw_strerror(e)));
}

void WriteTable(const QString& FileName, int Rows, int Cols, const TCellFunc& Cell, const TWriteOptions& Options)
{
    if (Rows < 0 || Cols < 0 || Rows > LXW_ROW_MAX || Cols > LXW_COL_MAX)
        Fail(FileName, QStringLiteral("%1 rows and %2 columns do not fit a sheet").arg(Rows).arg(Cols));
    WriteThroughTemporary(FileName, [&](const char* TempPath) {
        lxw_workbook_options opts{};
        // Rows are flushed as the next one starts, which keeps memory low but requires the
        // row-by-row order of the loop below.
        opts.constant_memory = LXW_TRUE;
        TWorkbook book;
        book.Book = workbook_new_opt(TempPath, &opts);
        if (!book.Book) Fail(FileName, QStringLiteral("the workbook could not be created"));
        lxw_worksheet* sheet = AddSheet(book.Book, Options.SheetName);
        if (!sheet) Fail(FileName, QStringLiteral("the sheet could not be created"));
        // Surplus widths are ignored and zero or negative ones keep the default; 140 pixels become
        // 20 characters.
        for (std::size_t c = 0; c < Options.ColWidths.size() && int(c) < Cols; ++c)
            if (Options.ColWidths[c] > 0)
                // Sheet widths count characters of the default font, about seven pixels each.
                worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), Options.ColWidths[c] / 7.0, nullptr);
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Cols; ++c)
                WriteCell(sheet, r, c, Cell(r, c));
            if (Options.Progress) Options.Progress(1, 1, r + 1, Rows);
        }
        // Closing inside the fill step makes a failed save throw before the rename.
        CloseBook(FileName, book);
    });
}

void WriteSheets(const QString& FileName, const std::vector<TXlsxSheetSource>& Sheets, int ActiveSheet)
{
    WriteThroughTemporary(FileName, [&](const char* TempPath) {
        TWorkbook book;
        book.Book = workbook_new(TempPath);
        if (!book.Book) Fail(FileName, QStringLiteral("the workbook could not be created"));
        for (std::size_t i = 0; i < Sheets.size(); ++i) {
            const TXlsxSheetSource& data = Sheets[i];
            if (data.Rows > LXW_ROW_MAX || data.Cols > LXW_COL_MAX)
                Fail(FileName, QStringLiteral("sheet %1 does not fit").arg(data.Name));
            lxw_worksheet* sheet = AddSheet(book.Book, data.Name);
            if (!sheet) Fail(FileName, QStringLiteral("the sheet could not be created"));
            for (int r = 0; r < data.Rows; ++r)
                for (int c = 0; c < data.Cols; ++c) WriteCell(sheet, r, c, data.Cell(r, c));
            // The writer adds a cell's padding (5 pixels of a 7-pixel character) to the width it is given.
            const std::vector<double>& widths = data.ColWidths;
            // These widths are already in characters: 10 is passed as about 9.29, and 1.2 as 1
            // rather than 0.49.
            for (std::size_t c = 0; c < widths.size() && c <= LXW_COL_MAX; ++c)
                if (widths[c] > 0)
                    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::max(1.0, widths[c] - 5.0 / 7.0),
                                         nullptr);
            // An index matching no sheet activates none, and the library then opens on the first.
            if (int(i) == ActiveSheet) worksheet_activate(sheet);
        }
        CloseBook(FileName, book);
    });
}

const TXlsxWriterEntries cEntries{&WriteTable, &WriteSheets};

} // namespace xlsxwriter_impl
} // namespace xlsio

// C linkage keeps the symbol name unmangled, so it can be looked up in the loaded module. The
// table is static and must not be used after unloading.
extern "C" __attribute__((visibility("default"))) const xlsio::TXlsxWriterEntries* vorna_xlsx_writer_entries()
{
    return &xlsio::xlsxwriter_impl::cEntries;
}
