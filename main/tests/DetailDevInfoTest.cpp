/*
 * Fills the device list form with fake devices and checks its table, its sorting, its grid and the
 * printed result. The fakes go in as plain QObject pointers and come out as rows of the form's
 * in-memory table, which the tests read back one column at a time. Printing is followed to the
 * end: the print dialog's run is replaced by one that writes a PDF, and an external program turns
 * that into text.
 */
#include "ExternalTools.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "uDBGridPrintDialog.h"
#include "uDetailDevInfo.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableView>
#include "uKVDevInfo.h"

#include <gtest/gtest.h>

namespace {

// Q_INTERFACES lets qobject_cast find the interface behind a QObject pointer. Feeder and serial
// are derived from the address, so a row can be traced to its device: address 12 gives F-12 and
// 1012.
class TFakeFoundDevice : public QObject, public IDevGlobalInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo)
public:
    TFakeFoundDevice(std::uint8_t Adres, const QString& Name) : fAdres(Adres), fName(Name) {}
    std::uint8_t GetAdres() override { return fAdres; }
    QString DeviceName() override { return fName; }
    QString SubStation() override { return QStringLiteral("PS-1"); }
    QString Fider() override { return QStringLiteral("F-%1").arg(fAdres); }
    void SetOnAdditionalRegResive(const TNotifyEvent&) override {}
    void GetAdditionalReg() override {}
    QString Spec() override { return QStringLiteral("spec"); }
    QString Serial() override { return QString::number(1000 + fAdres); }

private:
    std::uint8_t fAdres;
    QString fName;
};

// Joins one column in the table's current order, for example "3,12,200". It moves the table's
// cursor and leaves it at the end.
QString DetailColumn(TFDMemTable& Table, const QString& Field)
{
    QStringList values;
    for (Table.First(); !Table.Eof(); Table.Next())
        values << Table.FieldByName(Field)->AsString();
    return values.join(u',');
}

TEST(DetailDevInfo, ListsTheFoundDevicesAndSortsByAddress)
{
    TFakeFoundDevice a(12, QStringLiteral("KV-A")), b(3, QStringLiteral("KV-B")),
        c(200, QStringLiteral("KV-C"));
    // Lacks the interface, so it must be skipped without ending the list: four objects go in and
    // three rows come out.
    QObject notADevice;
    TfrmDetailDevInfo form;
    EXPECT_EQ(frmDetailDevInfo, &form);
    form.SetDevicesList({&a, &notADevice, &b, &c});
    EXPECT_EQ(DetailColumn(*form.tblm, QStringLiteral("DevName")), QStringLiteral("KV-A,KV-B,KV-C"));
    EXPECT_EQ(DetailColumn(*form.tblm, QStringLiteral("Fider")), QStringLiteral("F-12,F-3,F-200"));
    // The addresses 12, 3 and 200 tell a numeric sort from a text sort, which would give 12, 200,
    // 3.
    form.SortByColumn(0);
    EXPECT_EQ(form.tblm->IndexFieldNames(), QStringLiteral("Adres"));
    EXPECT_EQ(DetailColumn(*form.tblm, QStringLiteral("Adres")), QStringLiteral("3,12,200"));
    // The grid shows the table: a row per device, a column per field.
    ASSERT_NE(form.grid->model(), nullptr);
    EXPECT_EQ(form.grid->model()->rowCount(), 3);
    EXPECT_EQ(form.grid->model()->columnCount(), 6);
}

TEST(DetailDevInfo, PrintButtonPrintsTheDeviceListIntoAPdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << TestTools::MissingProgram("pdftotext").toStdString();
    TFakeFoundDevice a(12, QStringLiteral("KV-ALPHA")), b(3, QStringLiteral("KV-BRAVO"));
    TfrmDetailDevInfo form;
    form.SetDevicesList({&a, &b});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("devices.pdf"));
    // The runner stands in for the modal dialog, which would otherwise wait for a user. It
    // captures the local file name by reference, so it has to be removed again before this test
    // returns.
    TfrmDBGridPrintDialog::SetExecRunner([&](TfrmDBGridPrintDialog& d) {
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(file);
        d.PrintGrid();
    });
    // Triggering a disabled action does nothing, so this separates a disabled button from a failed
    // print.
    ASSERT_TRUE(form.btnPrint->isEnabled());
    form.btnPrint->trigger();
    TfrmDBGridPrintDialog::SetExecRunner({});
    QProcess p;
    // The "-" sends the text to standard output instead of a file.
    p.start(pdftotext, {file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("KV-ALPHA")));
    EXPECT_TRUE(text.contains(QStringLiteral("KV-BRAVO")));
}

} // namespace

#include "DetailDevInfoTest.moc"
