// Exports of the grid log frame: the grid as it is shown (visible columns, header row first) to a CSV
// file, an .xlsx workbook or a PDF document, and the file name remembered between exports.

#include "KV61RT/Log/ufrmKV61RT_Log.h"

#include "Buttons.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "Menus.h"
#include "TVclUtils.h"
#include "XlsIO.h"
#include "uKVPaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace ufrmKV61RT_Log_Export_impl {

// One name serves all three formats; ExportFileProposal swaps the extension for the format at
// hand.
const QString cExportFileNameKey = QStringLiteral("LogFailsPage\\ExportFileName");

QString CsvField(const QString& Text)
{
    // Only a field with a comma, a quote or a line break needs quoting. The text a "b" becomes "a
    // ""b""": inner quotes are doubled first, then the outer pair is added, which must not be
    // doubled.
    if (!Text.contains(u',') && !Text.contains(u'"') && !Text.contains(u'\n') && !Text.contains(u'\r'))
        return Text;
    QString quoted = Text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Page geometry in points (the writer's resolution is 72 dots per inch).
constexpr int cPdfResolution = 72;
// An A4 page is about 595 by 842 points, which leaves a body of about 555 by 742.
constexpr double cMarginLeft = 20, cMarginTop = 50, cMarginRight = 20, cMarginBottom = 50;
constexpr double cHeaderFooterGap = 5;
constexpr double cCellPadding = 3;

// The columns of one page, side by side: a grid wider than the page goes on over further pages, each
// with the header row and the first column again.
std::vector<std::vector<int>> PdfColumnBands(const std::vector<double>& Widths, double PageWidth)
{
    // The numbers in a band are indexes into Widths, not grid columns. Widths 200, 150, 150, 300
    // on a page of 400 give the bands 0, 1, 2 and 0, 3: the repeated first column is cut to 100,
    // the next two fill the page exactly, and the last one starts a new band.
    std::vector<std::vector<int>> bands;
    if (Widths.empty()) return bands;
    const double first = std::min(Widths[0], PageWidth / 4);
    std::vector<int> band{0};
    double used = first;
    for (int c = 1; c < int(Widths.size()); ++c) {
        // The size test puts at least one further column beside the first, however wide it is;
        // otherwise a band with nothing but the repeated column would come out.
        if (band.size() > 1 && used + Widths[c] > PageWidth) {
            bands.push_back(band);
            band = {0};
            used = first;
        }
        band.push_back(c);
        used += Widths[c];
    }
    bands.push_back(band);
    return bands;
}

// The device's name, which titles the PDF's pages and names a new workbook's sheet, as the log pages of
// the window name theirs; empty without a device.
QString DeviceName(const KV61RT::TKV61RT_Dev* Dev)
{
    return Dev && Dev->Info() && Dev->Info()->Basic() ? Dev->Info()->Basic()->DeviceName() : QString();
}

} // namespace ufrmKV61RT_Log_Export_impl

namespace KV61RT {

// Shared by all log frames; when false, ExportToExcel writes the workbook without opening it.
bool TfrmKV61RT_Log::OpenExportedWorkbook = true;

void TfrmKV61RT_Log::CreateExportControls()
{
    pm = new TPopupMenu(this);
    // The handler keeps the method pointer by value, as it runs long after this method has
    // returned. Guarded receives the exceptions that the CSV and PDF exports let through.
    auto item = [this](const char* Name, const QString& Caption, void (TfrmKV61RT_Log::*Proc)()) {
        return TVclUtils::CreateMenuItem(
            pm->Items(), QString::fromLatin1(Name), Caption,
            TNotifyEvent([this, Proc](QObject*) { Guarded([&] { (this->*Proc)(); }); }), this, -1);
    };
    actToCSV = item("actToCSV", KV61RT::CommonLangValue(QStringLiteral("Экспорт в CSV")),
                    &TfrmKV61RT_Log::ExportToCSV);
    actToExcel = item("actToExcel", KV61RT::CommonLangValue(QStringLiteral("Экспорт в Excel")),
                      &TfrmKV61RT_Log::ExportToExcel);
    actToPDF = item("actToPDF", KV61RT::CommonLangValue(QStringLiteral("Экспорт в PDF")),
                    &TfrmKV61RT_Log::ExportToPDF);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) {
        // The lower left corner of the button in screen coordinates, so the menu drops down from
        // it.
        const QPoint at = btnSave->mapToGlobal(QPoint(0, btnSave->height()));
        pm->Popup(at.x(), at.y());
    }));
}

// Gives grid column numbers in grid order: with column 1 of four hidden the result is 0, 2, 3. The
// writers therefore have to go through this list to get from an output position to a grid column.
QList<int> TfrmKV61RT_Log::VisibleColumns() const
{
    QList<int> cols;
    for (int c = 0; c < lvRecList->ColCount(); ++c)
        if (!lvRecList->IsHiddenColumn(c)) cols << c;
    return cols;
}

QString TfrmKV61RT_Log::ExportFileProposal(const QString& Ext) const
{
    using namespace ufrmKV61RT_Log_Export_impl;
    const QString stored =
        fMap && fMap->DBDev() ? fMap->DBDev()->GetStorageStrValue(cExportFileNameKey) : QString();
    if (!stored.isEmpty()) {
        const QFileInfo info(stored);
        // Only the last extension is replaced: "bay.1.csv" becomes "bay.1.xlsx" for a workbook, in
        // the same folder as before.
        return QDir(info.path()).filePath(info.completeBaseName() + u'.' + Ext);
    }
    const QString name =
        fDev && fDev->Info() && fDev->Info()->Basic() ? fDev->Info()->Basic()->DeviceName() : QString();
    // With no name stored yet, the device's name is made fit for a file name and placed in the
    // data folder.
    return QDir(TKVPaths::DataDir()).filePath(TKV61RT_Dev_Info_Basic::SafeFileNamePart(name) + u'.' + Ext);
}

bool TfrmKV61RT_Log::ChooseExportFile(const QString& Title, const QString& Ext, const QString& Filter,
                                      QString& FileName)
{
    const QFileInfo proposal(ExportFileProposal(Ext));
    TSaveDialog dlg(this);
    dlg.SetTitle(Title);
    dlg.SetDefaultExt(Ext);
    dlg.SetFilter(Filter);
    dlg.SetInitialDir(proposal.path());
    dlg.SetFileName(proposal.fileName());
    // FileName is left untouched when the dialog is cancelled. The export methods stop on false,
    // before anything is written or remembered.
    if (!dlg.Execute()) return false;
    FileName = dlg.FileName();
    return !FileName.isEmpty();
}

void TfrmKV61RT_Log::ExportToCSV()
{
    QString file;
    if (!ChooseExportFile(
            KV61RT::CommonLangValue(QStringLiteral("Сохранить данные в CSV файл")), QStringLiteral("csv"),
            KV61RT::CommonLangValue(QStringLiteral("Файлы CSV")) + QStringLiteral("|*.csv"), file))
        return;
    // Throws on failure, so the name below is remembered only after a complete export.
    WriteCSV(file);
    if (fMap && fMap->DBDev())
        fMap->DBDev()->SetStorageStrValue(ufrmKV61RT_Log_Export_impl::cExportFileNameKey, file);
}

void TfrmKV61RT_Log::ExportToExcel()
{
    QString file;
    if (!ChooseExportFile(
            KV61RT::CommonLangValue(QStringLiteral("Сохранить данные в Excel")), QStringLiteral("xlsx"),
            KV61RT::CommonLangValue(QStringLiteral("Файлы Excel")) + QStringLiteral("|*.xlsx"), file))
        return;
    // Errors are shown here under the export's own title, unlike in the other two exports, which
    // pass them on to the caller.
    try {
        WriteXLSX(file);
    } catch (const std::exception& e) {
        // The file is left as it was: the new workbook replaces it only when complete.
        ShowErrorDialog(KV61RT::CommonLangValue(QStringLiteral("Экспорт в Excel")),
                        QString::fromUtf8(e.what()));
        // Leaves before the name is stored and before the workbook is opened.
        return;
    }
    if (fMap && fMap->DBDev())
        fMap->DBDev()->SetStorageStrValue(ufrmKV61RT_Log_Export_impl::cExportFileNameKey, file);
    if (OpenExportedWorkbook) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TfrmKV61RT_Log::ExportToPDF()
{
    QString file;
    if (!ChooseExportFile(
            KV61RT::CommonLangValue(QStringLiteral("Сохранить данные в PDF")), QStringLiteral("pdf"),
            KV61RT::CommonLangValue(QStringLiteral("Файлы PDF")) + QStringLiteral("|*.pdf"), file))
        return;
    WritePDF(file);
    if (fMap && fMap->DBDev())
        fMap->DBDev()->SetStorageStrValue(ufrmKV61RT_Log_Export_impl::cExportFileNameKey, file);
}

void TfrmKV61RT_Log::WriteCSV(const QString& FileName) const
{
    const QList<int> cols = VisibleColumns();
    QString text;
    // Row 0 is the header, so the column titles become the first line of the file.
    for (int row = 0; row < lvRecList->RowCount(); ++row) {
        QStringList fields;
        for (int col : cols)
            fields << ufrmKV61RT_Log_Export_impl::CsvField(lvRecList->Cells(col, row));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // QSaveFile collects the output in a temporary file and replaces the target in commit, so an
    // export that fails midway leaves an existing file as it was.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("Cannot create ") + FileName);
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding; without it
    // Cyrillic titles may be shown garbled.
    file.write("\xEF\xBB\xBF");
    file.write(text.toUtf8());
    // Commit also fails if one of the writes above did, which is why their results are not tested
    // one by one.
    if (!file.commit()) throw Exception(QStringLiteral("Cannot write ") + FileName);
}

void TfrmKV61RT_Log::WriteXLSX(const QString& FileName) const
{
    std::vector<xlsio::TNamedSheet> sheets;
    // An existing workbook keeps the values of all its sheets; the grid goes two rows below the last
    // row of the first one. A file the reader cannot take raises here, before anything is written.
    if (QFileInfo::exists(FileName)) sheets = xlsio::ReadAllSheets(FileName);
    // A name the workbook cannot take (too long, or with []:*?/\) leaves the writer's own.
    if (sheets.empty()) sheets.push_back({ufrmKV61RT_Log_Export_impl::DeviceName(fDev), {}});
    xlsio::TSheetData& data = sheets.front().Data;
    // Rows count from 0: a sheet with 10 rows uses 0 to 9, the grid starts at row 12, and rows 10
    // and 11 stay empty. With 5 grid rows the sheet grows to 17.
    const int start = data.Rows + 2;
    const QList<int> cols = VisibleColumns();
    const int rows = lvRecList->RowCount();
    // The larger value is taken in both directions, so a sheet wider than the grid keeps its
    // columns.
    data.Resize(std::max(data.Rows, start + rows), std::max(data.Cols, int(cols.size())));
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < cols.size(); ++i)
            data.Set(start + row, i, lvRecList->Cells(cols[i], row));
    xlsio::WriteXlsxSheets(FileName, sheets, 0);
}

void TfrmKV61RT_Log::WritePDF(const QString& FileName) const
{
    using namespace ufrmKV61RT_Log_Export_impl;
    QSaveFile out(FileName);
    if (!out.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("Cannot create ") + FileName);
    const QString title = DeviceName(fDev);
    {
        // The writer lives in its own block so that it is finished with the file before commit is
        // called on it.
        QPdfWriter writer(&out);
        writer.setResolution(cPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Without page margins the painter's coordinates cover the whole sheet; the margins are
        // taken off by hand in body, and the title and page number are drawn inside them.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setTitle(title);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(8);
        painter.setFont(font);
        // Measured for the writer, not for the screen, so that text widths come out in the units
        // the page is drawn in.
        const QFontMetricsF fm(font, &writer);
        const QRectF page(0, 0, writer.width(), writer.height());
        const QRectF body = page.adjusted(cMarginLeft, cMarginTop, -cMarginRight, -cMarginBottom);

        const QList<int> cols = VisibleColumns();
        const int rows = lvRecList->RowCount();
        std::vector<double> widths;
        for (int col : cols) {
            double w = 0;
            // The header row is measured too, so a long title widens its column. The cap below
            // keeps a single column from being wider than the body.
            for (int row = 0; row < rows; ++row)
                w = std::max(w, fm.horizontalAdvance(lvRecList->Cells(col, row)));
            widths.push_back(std::min(w + 2 * cCellPadding, body.width()));
        }
        const double rowHeight = fm.height() + 2 * cCellPadding;
        // A body 742 high with rows of 16 holds 46 rows, 45 of them data. At least one data row
        // per page is needed, since the loop below would otherwise never advance and add pages
        // without end.
        const int rowsPerPage = std::max(1, int(body.height() / rowHeight) - 1); // the header row repeats
        int pageNo = 0;
        auto newPage = [&] {
            // The writer starts with its first page open, so a new one is asked for only from the
            // second on. The number runs on across all bands.
            if (pageNo++ > 0) writer.newPage();
            painter.drawText(QRectF(page.left() + cMarginLeft, page.top() + cHeaderFooterGap, body.width(),
                                    cMarginTop - 2 * cHeaderFooterGap),
                             Qt::AlignLeft | Qt::AlignVCenter, title);
            painter.drawText(QRectF(page.left() + cMarginLeft, body.bottom() + cHeaderFooterGap, body.width(),
                                    cMarginBottom - 2 * cHeaderFooterGap),
                             Qt::AlignRight | Qt::AlignVCenter, QString::asprintf("%d", pageNo));
        };
        auto drawRow = [&](const std::vector<int>& Band, int Row, double Y) {
            double x = body.left();
            for (int i : Band) {
                // Must be the same quarter limit as in PdfColumnBands, or the columns drawn would
                // not match the widths the bands were split by.
                const double w = i == 0 ? std::min(widths[0], body.width() / 4) : widths[i];
                const QRectF cell(x, Y, w, rowHeight);
                painter.drawRect(cell);
                // i is a position among the visible columns and cols turns it into a grid column.
                // Text that does not fit the cell ends in an ellipsis.
                const QString text =
                    fm.elidedText(lvRecList->Cells(cols[i], Row), Qt::ElideRight, w - 2 * cCellPadding);
                painter.drawText(cell.adjusted(cCellPadding, 0, -cCellPadding, 0),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
                x += w;
            }
        };
        const auto bands = PdfColumnBands(widths, body.width());
        for (const auto& band : bands) {
            int row = 1;
            // All rows of one band are printed before the next band starts. The test comes at the
            // end, so a grid with only a header row still gets its page.
            do {
                newPage();
                drawRow(band, 0, body.top());
                double y = body.top() + rowHeight;
                for (int n = 0; n < rowsPerPage && row < rows; ++n, ++row, y += rowHeight)
                    drawRow(band, row, y);
            } while (row < rows);
        }
        // With no visible column there are no bands; the document then has one page with just the
        // title and the page number.
        if (bands.empty()) newPage();
        // Ends the painting, and with it the document, while the writer and the file still exist.
        painter.end();
    }
    if (!out.commit()) throw Exception(QStringLiteral("Cannot write ") + FileName);
}

} // namespace KV61RT
