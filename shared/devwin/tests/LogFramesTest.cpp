// The log and oscillogram page shells over the test model's log record structure, offscreen.
#include "ExternalTools.h"
#include "KVLibFolderFixture.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "XlsIO.h"
#include "uDBAutoFill.h"
#include "uDMLog.h"
#include "uDualList.h"
#include "uLog.h"
#include "uLogTable.h"
#include "uMBStructurDataSet.h"
#include "uOscilRead.h"
#include "uTeleMeasurment.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTableView>

namespace {

// Supplies two heading lines above the table. The Excel test finds them in the first two rows,
// followed by an empty row and then the grid's own header.
class TTwoHeaderLogTable : public TfrmLogTable
{
public:
    using TfrmLogTable::TfrmLogTable;
    void OnNeedHeders(TStrings* Strings) override
    {
        Strings->Add("Журнал аварий");
        Strings->Add("Устройство 1");
    }
};

// The client, the types and the model are handed to each log module by address. Pages therefore
// live inside the test bodies, where they are destroyed before these members.
class LogFrames : public KVLibFolderFixture
{
protected:
    // The base SetUp runs first, because the model is opened afterwards from the path that Model()
    // gives. ReadWrite is needed for the inserts below. The three rows share address 110; the
    // tests here tell them apart by name.
    void SetUp() override
    {
        KVLibFolderFixture::SetUp();
        model.Params().SetValue("Database", Model());
        model.Params().SetValue("OpenMode", "ReadWrite");
        model.Open();
        // The log page's counter registers and one extra register.
        for (const char* name : {"Log_Alarm_Count", "Log_Alarm_Change", "EXTRA"})
            model.ExecSQL(
                "INSERT INTO AddressMap (Name, Address, ValueType, TypeName) VALUES (?, 110, 'num', "
                "'NUM_1000')",
                {QString(name)});
    }

    // A page over a fresh log module, its table loaded with three records.
    std::unique_ptr<TfrmLogTable> Page(bool TwoHeaders = false)
    {
        std::unique_ptr<TfrmLogTable> page(TwoHeaders ? new TTwoHeaderLogTable : new TfrmLogTable);
        // Each page built here carries this same name. Two tests make a second page and expect it
        // to pick up the column choice that the first one stored.
        page->setObjectName("frmAlarmLog");
        auto* dm = new TdmLog;
        dm->Init(&client, &types, &model);
        page->InitdmLog(dm);
        // LOG_REC and EXTRA join the register list behind the two counter registers, in this
        // order. The empty name in the last list adds no entry, as the check of the first four
        // names shows.
        page->LoadTableColumns(dm, "LOG_STRUCT", "", {"MODE_LIST"}, {"LOG_REC"}, {"", "EXTRA"});
        // Three records of six bytes each. The row count of 3 and the five pieces of the CSV text
        // depend on this number.
        for (const char* hex : {"0003050001F4", "0000010000C8", "0001000000FF"})
            dm->mbCDS->AddData(QByteArray::fromHex(hex));
        page->PBStop();
        return page;
    }

    TFDConnection model;
    TMBClient client;
    TMBTypeInfo types;
    QTemporaryDir out;
};

// Every sheet of a workbook read back by Debian's openpyxl: "active <title>", then per sheet its title
// and its rows with cells joined by "|".
const char* const cDumpBook = "import sys, openpyxl\n"
                              "wb = openpyxl.load_workbook(sys.argv[1])\n"
                              "print('active ' + wb.active.title)\n"
                              "for ws in wb.worksheets:\n"
                              "    print(ws.title)\n"
                              "    for row in ws.iter_rows(values_only=True):\n"
                              "        print('|'.join('' if v is None else str(v) for v in row))\n";

// Runs a script with a limit of 60000 ms and returns its output as lines. Empty lines are dropped,
// so an index counts only lines with text; a sheet row of two empty cells still prints "|" and
// keeps its place.
QStringList Python(const QString& Script, const QStringList& Args)
{
    const QByteArray out = TestTools::RunPython(Script, Args, 60000);
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

// If the file cannot be opened, the result is an empty array, so a check for a prefix or for
// contained text then fails.
QByteArray ReadAll(const QString& File)
{
    QFile f(File);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST_F(LogFrames, ColumnsCounterAndHiddenColumns)
{
    auto page = Page();
    QAbstractItemModel* m = page->grd->model();
    ASSERT_GE(m->columnCount(), 4);
    EXPECT_EQ(m->rowCount(), 3);
    // Column c of the grid must match field c of the dataset: the headings are compared with the
    // field labels one by one, not with fixed texts.
    TMBStructurDataSet* cds = page->dmLog()->mbCDS;
    for (int c = 0; c < m->columnCount(); ++c) {
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), cds->Fields(c)->DisplayLabel());
        EXPECT_EQ(m->index(0, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    EXPECT_EQ(page->grd->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);

    const QStringList names = page->dmLog()->DBAutoFill->RegNameList()->ToStringList();
    EXPECT_EQ(names.mid(0, 4), (QStringList{"Log_Alarm_Count", "Log_Alarm_Change", "LOG_REC", "EXTRA"}));
    EXPECT_EQ(page->lblCount->RegName(), "Log_Alarm_Count");

    // Three entries go in: a valid index, a text that is no number, and the last column. The grid
    // hides both numbered columns, yet the list read back holds only the 2.
    const int last = page->GridColCount() - 1;
    page->SetHideColsIndex({"2", "x", QString::number(last)});
    EXPECT_TRUE(page->GridColHidden(2));
    EXPECT_TRUE(page->GridColHidden(last));
    EXPECT_FALSE(page->GridColHidden(1));
    EXPECT_EQ(page->GetHideColsIndex(), QStringList{"2"}); // never the last column

    // The choice survives the page.
    page->SaveHiddenColumns();
    // The first page is still alive here, so the second one can know of the choice only through
    // what SaveHiddenColumns stored, not through something written on destruction.
    auto next = Page();
    EXPECT_TRUE(next->GridColHidden(2));
}

TEST_F(LogFrames, HideLastEmptyColsKeepsTheFirstColumn)
{
    // This page has no log module and no loaded columns. Its grid still counts one column, and
    // hiding empty columns must not take that one away.
    TfrmLogTable page;
    page.HideLastEmptyCols(); // nothing to hide on an empty grid
    EXPECT_EQ(page.GridColCount(), 1);
    page.ShowColumnDialog(); // an empty grid shows no dialog
}

TEST_F(LogFrames, CsvExcelAndPdfExports)
{
    auto page = Page(true);
    const QString csv = out.filePath("log.csv");
    page->ExportToCSV(csv);
    const QByteArray text = ReadAll(csv);
    // The text starts with the three bytes of the UTF-8 byte order mark, followed at once by the
    // first cell's quote. Skipping three bytes below lets the first line be checked like the
    // others.
    ASSERT_TRUE(text.startsWith("\xEF\xBB\xBF\""));
    const QList<QByteArray> lines = text.mid(3).split('\n');
    EXPECT_EQ(lines.size(), 5); // header, three records, the empty tail after the last CR LF
    // Splitting at LF leaves the CR at the end of each piece, hence the quote and CR in the check.
    // The loop stops before the fifth piece, which is empty.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i].endsWith("\"\r")) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].startsWith('"'));
    }

    // A new workbook: the header lines in column A, the grid from row 4.
    const QString xlsx = out.filePath("log.xlsx");
    EXPECT_EQ(page->ExportToExcel(xlsx), xlsx);
    const QString first = page->grd->model()->headerData(0, Qt::Horizontal).toString();
    // In the dump, entry 0 is the active sheet, entry 1 the sheet title and entries 2 to 5 the
    // first four rows. Entry 5 is thus row 4, where the grid's header starts.
    QStringList dump = Python(cDumpBook, {xlsx});
    ASSERT_GE(dump.size(), 6);
    EXPECT_EQ(dump[0], "active Sheet1");
    EXPECT_EQ(dump[1], "Sheet1");
    EXPECT_EQ(dump[2].section('|', 0, 0), "Журнал аварий");
    EXPECT_EQ(dump[3].section('|', 0, 0), "Устройство 1");
    EXPECT_EQ(dump[4].section('|', 0, 0), "");
    EXPECT_EQ(dump[5].section('|', 0, 0), first);

    // An existing workbook keeps its sheet and gets the new one last and active.
    const QString book = out.filePath("book.xlsx");
    // A value in B2 makes the old sheet two rows by two columns, so its rows print as "|" and
    // "|kept".
    Python("import sys, openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\nws.title = 'Old'\n"
           "ws['B2'] = 'kept'\nwb.save(sys.argv[1])\n",
           {book});
    EXPECT_EQ(page->ExportToExcel(book), book);
    dump = Python(cDumpBook, {book});
    ASSERT_GE(dump.size(), 3);
    EXPECT_EQ(dump[0], "active Sheet2");
    EXPECT_EQ(dump[1], "Old");
    EXPECT_EQ(dump[2], "|");
    EXPECT_EQ(dump[3], "|kept");
    EXPECT_TRUE(dump.contains("Sheet2"));

    // A legacy .xls target stays; the result is the .xlsx of the same name.
    const QString legacy = out.filePath("old.xls");
    // The xlwt module writes the old binary format, which openpyxl does not read. The carried-over
    // content is therefore checked in the new .xlsx.
    Python("import sys, xlwt\nwb = xlwt.Workbook(encoding='utf-8')\nws = wb.add_sheet('Legacy')\n"
           "ws.write(0, 0, 'x')\nwb.save(sys.argv[1])\n",
           {legacy});
    // Taken before the export, so that the comparison afterwards shows the old file unchanged byte
    // for byte.
    const QByteArray legacyBytes = ReadAll(legacy);
    EXPECT_EQ(page->ExportToExcel(legacy), out.filePath("old.xlsx"));
    EXPECT_EQ(ReadAll(legacy), legacyBytes);
    dump = Python(cDumpBook, {out.filePath("old.xlsx")});
    ASSERT_GE(dump.size(), 3);
    EXPECT_EQ(dump[0], "active Sheet2");
    EXPECT_EQ(dump[1], "Legacy");
    EXPECT_EQ(dump[2], "x");

    const QString pdf = out.filePath("log.pdf");
    page->ExportToPDF(pdf);
    ASSERT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    // When pdftotext cannot be started, the text checks are skipped and only the PDF signature has
    // been tested.
    QProcess toText;
    toText.start("pdftotext", {"-layout", pdf, "-"});
    if (toText.waitForStarted(5000)) {
        toText.waitForFinished(30000);
        const QString shown = QString::fromUtf8(toText.readAllStandardOutput());
        const QAbstractItemModel* m = page->grd->model();
        // Looks for the last column's text of each row, because a table cut off at its right edge
        // or after some rows would lose exactly these cells.
        for (int r = 0; r < m->rowCount(); ++r)
            EXPECT_TRUE(shown.contains(m->index(r, m->columnCount() - 1).data().toString())) << r;
        EXPECT_TRUE(shown.contains("1")); // the page number
    }
}

TEST_F(LogFrames, OscillogramAndLogPages)
{
    // The placeholders are found in any letter case: {MAX} and {real} here, {max} and {REAL}
    // further down.
    EXPECT_EQ(TotalCountCaption("Всего {MAX}, прочитано {real}", 10, 7), "Всего 10, прочитано 7");

    TfrmOscilRead oscil;
    EXPECT_EQ(oscil.PointsPerCycle(), 3);
    EXPECT_EQ(oscil.lblTotal->Caption(), "Total = 0 Count = 0");
    // Four rows are set first so that row 1 exists: ProgBarStart moves the grid to it while it
    // shows the wait panel.
    oscil.grd->SetRowCount(4);
    oscil.ProgBarStart();
    EXPECT_FALSE(oscil.pnlWait->isHidden());
    EXPECT_EQ(oscil.grd->Row(), 1);
    oscil.ProgBarReset();
    EXPECT_TRUE(oscil.pnlWait->isHidden());

    TfrmLog log;
    log.SetTotalCountCaption("{max}/{REAL}", 3, 2);
    EXPECT_EQ(log.lblTotal->Caption(), "3/2");

    // In the page's bottom row the total line keeps the width of its text.
    for (QWidget* page : {static_cast<QWidget*>(&oscil), static_cast<QWidget*>(&log)}) {
        page->resize(900, 300);
        page->show();
    }
    // The texts grow after the pages were shown, so a label that kept the width of its old caption
    // would cut off the new one. The check compares each width with the text measured in the
    // label's own font.
    oscil.SetTotalCountCaption("Сохраненных осциллограмм: {real} из {max}", 40, 12);
    log.SetTotalCountCaption("Всего записей {max}, прочитано {real}", 300, 120);
    QCoreApplication::processEvents();
    for (QWidget* page : {static_cast<QWidget*>(&oscil), static_cast<QWidget*>(&log)})
        page->resize(1000, 300); // the row is laid out again
    QCoreApplication::processEvents();
    for (TLabel* total : {oscil.lblTotal, log.lblTotal})
        EXPECT_GE(total->width(), QFontMetrics(total->Font()->ToQFont()).horizontalAdvance(total->Caption()))
            << total->Caption().toStdString();
    // SetCells takes the column before the row, so the second row holds 1 and x"y. In the CSV it
    // becomes "1";"x""y", with the inner quote doubled.
    log.grd->SetColCount(2);
    log.grd->SetRowCount(2);
    log.grd->SetCells(0, 0, "A");
    log.grd->SetCells(1, 0, "B");
    log.grd->SetCells(0, 1, "1");
    log.grd->SetCells(1, 1, "x\"y");
    QStringList opened;
    // The hook receives the file name in place of opening the file. It captures a local list, so
    // the former hook must be put back before the test ends.
    auto old = SetOpenFileHook([&](const QString& f) { opened << f; });
    const QString csv = out.filePath("j.csv");
    log.SaveGrdToCSV(csv);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ReadAll(csv).contains("\"1\";\"x\"\"y\""));
    // Only the second save runs with the box checked, so the list must hold the file name exactly
    // once.
    log.chkOpenAfterSave->SetChecked(true);
    log.SaveGrdToCSV(csv);
    SetOpenFileHook(old);
    EXPECT_EQ(opened, QStringList{csv});

    // The folder and the choice are there for the next page of that name.
    TfrmLog next;
    // CSVPath is expected to be the folder of the saved file, without the file name.
    next.KVActive();
    EXPECT_EQ(next.CSVPath, out.path());
    EXPECT_TRUE(next.chkOpenAfterSave->Checked());
}

TEST_F(LogFrames, CaptionsComeFromTheLanguageTables)
{
    // The language has to be set before the forms are made: tele has its English caption right
    // after construction, while the log page shows its built-in Russian text until KVActive.
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    TfrmTeleMeasurment tele;
    EXPECT_EQ(tele.Caption(), "Telemeasurement");
    TfrmOscilRead oscil;
    oscil.KVActive();
    EXPECT_EQ(oscil.btnSaveAll->Caption(), "Save all");
    // The log page's column chooser: a glyph with its caption and hint.
    TfrmLogTable log;
    EXPECT_EQ(log.btn2->Caption(), QStringLiteral("Видимость"));
    log.KVActive();
    EXPECT_EQ(log.btn2->Caption(), "Visibility");
    EXPECT_EQ(log.btn2->Hint(), "Visibility");
    EXPECT_FALSE(log.btn2->PushButton()->icon().isNull());
}

TEST_F(LogFrames, TelemeasurementWindowKeepsItsSizeAndFont)
{
    {
        TfrmTeleMeasurment tele;
        tele.Add({"IA"}, 1, "А", "%.2f", "А", "%.2f", 1, false, "");
        tele.resize(420, 310);
        tele.cbbFont->setCurrentText("20");
        // Closing is done by hand, since the window is never shown. The block then ends it, so the
        // next window can take size and font only from what was stored.
        tele.DoOnClose();
    }
    TfrmTeleMeasurment again;
    again.Add({"IA"}, 1, "А", "%.2f", "А", "%.2f", 1, false, "");
    // Called once the last pair is in, so that the stored size is judged against the full content.
    again.AfterAllPairAdd();
    EXPECT_EQ(again.width(), 420);
    // The height is capped by the visible pairs once they are laid out again.
    EXPECT_EQ(again.height(), std::min(310, again.maximumHeight()));
    EXPECT_EQ(again.cbbFont->currentText(), "20");
}

TEST_F(LogFrames, ColumnAndPairChoosers)
{
    auto page = Page();
    page->SetHideColsIndex({"2"});
    TDualListChoice seen;
    // The runner takes the place of the modal dialog, and returning true accepts the choice. The
    // copy in seen is made before the lists change, so the checks see what the page offered.
    auto old = SetDualListRunner([&](TDualListChoice& Choice) {
        seen = Choice;
        // Column 1 goes to the hidden list, column 2 comes back.
        Choice.Right = {Choice.Left.takeFirst()};
        // Only the index counts on the way back: column 2 is shown again although its entry has an
        // empty text.
        Choice.Left.prepend({"", 2});
        return true;
    });
    page->ShowColumnDialog();
    EXPECT_EQ(seen.LeftCaption, "Видимые");
    ASSERT_EQ(seen.Right.size(), 1);
    EXPECT_EQ(seen.Right[0].Index, 2);
    EXPECT_TRUE(page->GridColHidden(1));
    EXPECT_FALSE(page->GridColHidden(2));
    EXPECT_TRUE(Page()->GridColHidden(1)); // stored for the next page

    TfrmTeleMeasurment tele;
    tele.Add({"IA", "IB", "IC"}, 1, "А", "%.2f", "А", "%.2f", 1, false, "");
    // Takes the second pair, IB, out of the visible list. This call's return value is the runner
    // set above and is dropped; the variable old still holds the first one, which is put back
    // below.
    SetDualListRunner([&](TDualListChoice& Choice) {
        Choice.Right = {Choice.Left.takeAt(1)};
        return true;
    });
    tele.ChooseVisiblePairs();
    SetDualListRunner(old);
    // isVisibleTo tells whether the pair would appear if sbWork were shown. With tele itself not
    // shown, isVisible would be false for both pairs.
    EXPECT_FALSE(tele.PairList[1]->isVisibleTo(tele.sbWork));
    EXPECT_TRUE(tele.PairList[2]->isVisibleTo(tele.sbWork));
}
