// The grid print dialog: printer list, preview pages over the grid's rows, and printing to a PDF file
// whose text holds every title and row.

#include "ExternalTools.h"
#include "uDBGridPrintDialog.h"
#include "uKVLibRoutines.h"

#include <QComboBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A grid of Rows devices, as the device lists show them.
struct TDeviceGrid
{
    explicit TDeviceGrid(int Rows) : model(Rows, 2)
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Address"), QStringLiteral("Device")});
        for (int r = 0; r < Rows; ++r) {
            model.setItem(r, 0, new QStandardItem(QString::number(r + 1)));
            model.setItem(r, 1, new QStandardItem(QStringLiteral("KVDEV%1").arg(r + 1, 3, 10, QLatin1Char('0'))));
        }
        view.setModel(&model);
    }
    QStandardItemModel model;
    QTableView view;
};

TEST(GridPrintDialog, ListsThePrintersAndPreviewsEveryRow)
{
    TfrmDBGridPrintDialog dialog;
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        ASSERT_EQ(dialog.cbbPrinters->count(), 1);
        EXPECT_EQ(dialog.cbbPrinters->itemText(0), TfrmDBGridPrintDialog::PdfPrinterName());
        EXPECT_EQ(dialog.Printer()->outputFormat(), QPrinter::PdfFormat);
    } else {
        EXPECT_EQ(dialog.cbbPrinters->count(), printers.size());
        dialog.cbbPrinters->setCurrentIndex(dialog.cbbPrinters->count() - 1);
        EXPECT_EQ(dialog.Printer()->printerName(), printers.last());
    }
    TDeviceGrid few(3), many(400);
    dialog.SetDBGrid(&few.view);
    EXPECT_EQ(dialog.PreviewPageCount(), 1);
    dialog.SetDBGrid(&many.view);
    EXPECT_GT(dialog.PreviewPageCount(), 1);
    // A larger font needs more pages.
    const int pages = dialog.PreviewPageCount();
    dialog.SetPrintFont(QFont(QStringLiteral("Arial"), 20));
    EXPECT_GT(dialog.PreviewPageCount(), pages);
}

TEST(GridPrintDialog, PrintsTitlesAndRowsIntoAPdfFile)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << TestTools::MissingProgram("pdftotext").toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.pdf"));
    TDeviceGrid grid(120);
    // The service routine shows the dialog for the grid; the test prints from it instead of waiting.
    TfrmDBGridPrintDialog::SetExecRunner([&](TfrmDBGridPrintDialog& d) {
        EXPECT_EQ(d.DBGrid(), &grid.view);
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(file);
        d.edtCopies->setValue(1);
        d.PrintGrid();
    });
    TKVLibRoutines::PrintGrid(&grid.view);
    TfrmDBGridPrintDialog::SetExecRunner({});

    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Address")));
    for (int r = 1; r <= 120; ++r)
        EXPECT_TRUE(text.contains(QStringLiteral("KVDEV%1").arg(r, 3, 10, QLatin1Char('0')))) << r;
    EXPECT_GT(text.count(u'\f'), 1); // more than one page
}

} // namespace
