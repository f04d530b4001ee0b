/*
 * Checks a grid form that collects rows of text, writes them to a workbook and reads them back.
 * Rows are written at a cursor that moves along with the items, and two coordinate systems meet:
 * grid cells count the fixed row and column, data cells start at 0 behind them. Imported sheets
 * are then examined for their header row, required columns and numbering. Exported files are read
 * by a separate Python script, so a mistake shared by the form's own writer and reader would still
 * show. The last test follows a device log through the whole path.
 */
#include "ExternalTools.h"
#include "ufrmExcelExportBase.h"

#include "ListView.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uBaseConst.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Debian's python3-* packages install for the system interpreter.
QStringList PythonLines(const QString& script, const QStringList& args)
{
    const QByteArray out = TestTools::RunPython(script, args, 60000);
    // Dropping empty parts removes the piece after the final newline. A blank sheet row survives
    // where the sheet has several columns, since it prints as "||" for three.
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

// The title is printed first, so data row r of the sheet is found at index r + 1.
const char* const cDumpSheet = "import sys, openpyxl\n"
                               "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                               "print(ws.title)\n"
                               "for row in ws.iter_rows(values_only=True):\n"
                               "    print('|'.join('' if v is None else str(v) for v in row))\n";

// A register sheet: header row, then three numbered rows.
void FillRegisterSheet(TfrmExcelExportBase& f)
{
    f.SetCurrentCell(0, 0);
    f.ImportStrItems({"Index", "Address", "TextValue", "ParamPath"});
    const char* const values[] = {"Ток", "Напряжение", "Частота"};
    for (int i = 0; i < 3; ++i) {
        // Moving before writing leaves the cursor on the last row filled, not on an empty one
        // below it. For i = 1 the row is 2, 257, "Напряжение", "Уставки|P1".
        f.GotoNextRow(0, 1);
        f.ImportStrItems(
            {QString::number(i + 1), QString::number(256 + i), values[i], QString("Уставки|P%1").arg(i)});
    }
}

const QStringList cTokens = {"Index", "Address", "TextValue", "ParamPath"};
// titles in kind order: Index, Address, TabSheet ... TextValue (7) ... ParamPath (9)
const QStringList cTitles = {"Index", "Address", "", "", "", "", "", "TextValue", "", "ParamPath", ""};

// Data cell (0, 0) is grid cell (1, 1), because grid column 0 and row 0 are fixed.
TEST(ExportGridCursor, CursorAndGrowth)
{
    TfrmExcelExportBase f;
    f.SetCurrentCell(0, 0);
    int c = -1, r = -1;
    f.GetCurCell(c, r);
    EXPECT_EQ(QPoint(c, r), QPoint(1, 1));
    f.GetCurrentCell(c, r);
    EXPECT_EQ(QPoint(c, r), QPoint(0, 0));

    EXPECT_EQ(f.sgData->ColCount(), 5);
    EXPECT_EQ(f.sgData->RowCount(), 2);
    // Moving the cursor is enough to grow the grid: column 10 and row 20 need at least 11 columns
    // and 21 rows.
    f.SetCurCell(10, 20);
    EXPECT_GE(f.sgData->ColCount(), 11);
    EXPECT_GE(f.sgData->RowCount(), 21);

    f.SetCurCell(1, 3);
    // Three items written from column 1 leave the cursor at column 4, just past the last one.
    f.ImportStrItems({"a", "b", "c"});
    f.GetCurCell(c, r);
    EXPECT_EQ(QPoint(c, r), QPoint(4, 3));
    // The arguments are the start cell, the step and the count; {1, 0} walks right along the row.
    EXPECT_EQ(f.ExportStrItems({1, 3}, {1, 0}, 3), QStringList({"a", "b", "c"}));
    // a negative column keeps the cursor's column
    f.GotoNextRow(-1, 2);
    f.GetCurCell(c, r);
    EXPECT_EQ(QPoint(c, r), QPoint(4, 5));
    // The column is a data column while the cursor is read in grid cells: 0 becomes 1, and row 5 +
    // 1 is 6.
    f.GotoNextRow(0, 1);
    f.GetCurCell(c, r);
    EXPECT_EQ(QPoint(c, r), QPoint(1, 6));

    // the item writer that does not move drops what passes the last column
    const int cols = f.sgData->ColCount();
    // The first item lands in the last column and the second has no cell; the grid must not grow
    // for it.
    f.ImportStrItemsEx({cols - 1, 2}, {"last", "dropped"});
    EXPECT_EQ(f.sgData->Cells(cols - 1, 2), "last");
    EXPECT_EQ(f.sgData->ColCount(), cols);
}

TEST(ExportGridCursor, SearchesNumberingAndCopies)
{
    TfrmExcelExportBase f;
    f.SetColsAndRows(4, 5);
    for (int r = 1; r < 5; ++r)
        f.ImportStrFast(1, r, QString::number(r));
    f.ImportStrFast(3, 2, "v");
    // Written by grid row and searched by data row, so "3" in grid row 3 is found at 2. A limit of
    // 2 covers rows 0 and 1 only, and a limit beyond the end does no harm.
    EXPECT_EQ(f.FindRowOfCell(0, 0, 10, "3"), 2);
    EXPECT_EQ(f.FindRowOfCell(0, 0, 2, "3"), -1);
    EXPECT_EQ(f.FindRowOfCell(0, 0, -1, "1"), -1);
    // For columns -1 means no limit, whereas the row search above finds nothing with it.
    EXPECT_EQ(f.FindColumnOfCell(0, 1, -1, "v"), 2);
    EXPECT_EQ(f.FindColumnOfCell(0, 1, 2, "v"), -1);

    // The result is true when the numbering is broken. Texts are compared, so "03" in place of "3"
    // counts as a break.
    EXPECT_FALSE(f.CheckNumeration(1, 1));
    f.ImportStrFast(1, 3, "03");
    EXPECT_TRUE(f.CheckNumeration(1, 1));

    TStringGrid g;
    g.SetColCount(2);
    g.SetRowCount(2);
    g.SetCells(1, 1, "x");
    // A tab follows each cell, the last one included, and CR LF ends the row. With the flag set
    // the fixed row and column are copied too, which adds the empty cells.
    EXPECT_EQ(CopyGrid(&g, false), "x\t\r\n");
    EXPECT_EQ(CopyGrid(&g, true), "\t\t\r\n\tx\t\r\n");

    TfrmExcelExportBase one;
    one.ImportStr(1, 1, "x");
    // Shrinks the grid to a single data cell, so the copy is "x", tab, CR and LF: the 4 bytes
    // reported.
    one.SetColsAndRows(2, 2);
    TScopedRecordingMessageBoxes boxes;
    one.CopyClick();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "4 bytes copied");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x\t\r\n");
}

TEST(ExportGridCursor, LinesFromOtherGridsAndRecoveredHeaders)
{
    TStringGrid src;
    src.SetColCount(4);
    src.SetRowCount(3);
    src.SetCells(1, 2, "a");
    src.SetCells(2, 2, "b");
    src.SetCells(3, 2, "c");
    TfrmExcelExportBase f;
    f.SetCurrentCell(0, 0);
    TObject helper;
    int asked = 0;
    // Reads columns 1 to 3 of grid row 2 and writes them at the cursor, which stands on grid cell
    // (1, 1).
    f.ImportLine(&src, 1, 2, 3, nullptr);
    EXPECT_EQ(f.ExportStrItems({1, 1}, {1, 0}, 3), QStringList({"a", "b", "c"}));
    // The callback's text replaces the cell's own. Its key packs column and row 16 bits apart: 2 +
    // 131072 = 131074.
    EXPECT_EQ(GetCellValue(
                  &src, 2, 2, [&](TObject*, int key) { return QString::number(asked = key); }, &helper),
              QString::number(2 | 2 << 16));
    // A callback that throws must not lose the export: the cell's own text "b" is used.
    EXPECT_EQ(GetCellValue(
                  &src, 2, 2, [](TObject*, int) -> QString { throw std::runtime_error("x"); }, &helper),
              "b");
    // The fixed column gives its own empty text even though the callback would answer "obj".
    EXPECT_EQ(GetCellValue(
                  &src, 0, 2, [](TObject*, int) { return QString("obj"); }, &helper),
              "");

    // header in grid row 2: every row below it is numbered
    f.SetColsAndRows(3, 6);
    f.ImportStrItemsEx({1, 2}, {"H1", "H2"});
    // Row 2 of six is the header, so its titles are copied to the fixed row 0 and rows 3 to 5 get
    // 1, 2 and 3 in the fixed column.
    f.RecoverHeadersAndFirstColumn(2);
    EXPECT_EQ(f.ExportStrItems({1, 0}, {1, 0}, 2), QStringList({"H1", "H2"}));
    EXPECT_EQ(f.ExportStrItems({0, 3}, {0, 1}, 3), QStringList({"1", "2", "3"}));
}

TEST(ExportGridChecks, HeaderAndColumnsOfARegisterSheet)
{
    TfrmExcelExportBase f;
    FillRegisterSheet(f);
    // No search can yield -7, so the value shows whether an output was written.
    int headers = -7, number = -7, value = -7, param = -7, address = -7;

    f.SetMinRowCount(10);
    // Too few rows end the check before any column is looked up, hence the outputs keep -7.
    EXPECT_EQ(f.CheckDataStructure(cTokens, cTitles, 0, headers, number, value, param, address),
              TExcelImportErrors{errBadRowCount});
    EXPECT_EQ(QList<int>({headers, number, value, param, address}), QList<int>({-7, -7, -7, -7, -7}));
    EXPECT_FALSE(f.CheckMinRowCount(0));
    EXPECT_TRUE(f.CheckMinRowCount(5));

    f.SetMinRowCount(2);
    // The missing index is reported, but the text value and the path, also not among the tokens,
    // are not.
    EXPECT_EQ(f.CheckDataStructure({"Address"}, cTitles, 0, headers, number, value, param, address),
              TExcelImportErrors{errNoNumber});
    EXPECT_EQ(f.CheckDataStructure(cTokens, cTitles, 0, headers, number, value, param, address),
              TExcelImportErrors());
    // These are data positions: header row 0, then the columns of number, text value, path and
    // address.
    EXPECT_EQ(QList<int>({headers, number, value, param, address}), QList<int>({0, 0, 2, 3, 1}));

    // a title list too short for the kinds counts those titles as missing
    EXPECT_EQ(f.CheckDataStructure(cTokens, cTitles.mid(0, 2), 0, headers, number, value, param, address),
              (TExcelImportErrors{errNoTextValue, errNoParamPath}));
    EXPECT_EQ(address, 1);

    QStringList other = cTitles;
    // The sheet still says "TextValue", so this one title no longer matches. The other columns
    // must be located all the same.
    other[ckTextValue] = "Значение";
    TExcelImportErrors seen;
    f.SetErrorProc([&seen](TExcelImportErrors e) { seen = e; });
    EXPECT_EQ(f.CheckDataStructure(cTokens, other, 0, headers, number, value, param, address),
              TExcelImportErrors{errNoTextValue});
    EXPECT_EQ(QList<int>({param, address}), QList<int>({3, 1}));
    // FormShow sets the buttons from the errors the check left in the form, so it has to run again
    // after they change.
    f.FormShow();
    EXPECT_FALSE(f.OKBtn->Enabled());
    EXPECT_TRUE(f.btnShowErrors->Visible());
    EXPECT_EQ(seen, TExcelImportErrors{errNoTextValue});

    f.SetImportErrors({});
    f.FormShow();
    EXPECT_TRUE(f.OKBtn->Enabled());
    EXPECT_FALSE(f.btnShowErrors->Visible());

    QStringList titles;
    // Zero-filled, and zero means that a kind has no title.
    TColOrders orders{};
    orders[ckIndex] = 1;
    orders[ckTextValue] = 3;
    // Positions count from 1: ckIndex takes the first title. ckAddress has no position and
    // ckTextValue asks for the third of two titles, so both come out empty.
    TfrmExcelExportBase::TranslateHeadersToTitles({"Index", "Address", "TextValue"}, {"Номер", "Адрес"},
                                                  orders, titles);
    EXPECT_EQ(titles, QStringList({"Номер", "", ""}));
}

TEST(ExportGridMessages, TextsComeFromTheStorage)
{
    TfrmExcelExportBase f;
    QStringList asked;
    auto storage = [&asked](const QString& section, const QString& key) {
        asked << section + "/" + key;
        // The short name of the log type comes from its own section, while the messages come from
        // "Logs".
        if (section == "Events" && key == "LogTypeShort") return QString("EV");
        if (key == "LogTypeShort") return QString();
        // The placeholder appears twice to show that just the first one is replaced.
        if (key == "Export_OK_Msg") return QString("$LogType saved to %s ($LogType)");
        if (key == "Export_No_Msg") return QString("%s not saved");
        return key == "Export_Caption" ? QString("Export") : QString("Save");
    };
    // An empty section name must leave the storage alone.
    f.InitExportMessages(storage, "", "Events");
    EXPECT_TRUE(asked.isEmpty());
    f.InitExportMessages(storage, "Logs", "Events");
    EXPECT_TRUE(asked.contains("Logs/Export_Caption"));
    EXPECT_TRUE(asked.contains("Logs/Dialog_Caption"));
    EXPECT_EQ(f.ExportOKMsg(), "EV saved to %s ($LogType)");
    EXPECT_EQ(f.DialogCaption(), "Save");
    // Here the log type is passed in directly instead of being looked up.
    EXPECT_EQ(f.GetStorageStr("Logs", "Export_OK_Msg", "Alarms"), "Alarms saved to %s ($LogType)");

    TScopedRecordingMessageBoxes boxes;
    f.ShowXLSResultMsg("/tmp/a.xlsx", true);
    f.ShowXLSResultMsg("/tmp/a.xlsx", false);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Export");
    EXPECT_EQ(boxes.Requests()[0].Text, "EV saved to /tmp/a.xlsx ($LogType)");
    EXPECT_EQ(boxes.Requests()[1].Text, "/tmp/a.xlsx not saved");
}

TEST(ExportGridFiles, ExportImportAndLegacyWorkbooks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("regs.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Leaves a file in the way, so the export has to replace it.
        old.write("old contents");
    }
    TfrmExcelExportBase f;
    FillRegisterSheet(f);
    EXPECT_TRUE(f.XLSExport(path, false, "Regs"));
    const QStringList lines = PythonLines(cDumpSheet, {path});
    // One line for the sheet title and four for the rows.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Regs");
    EXPECT_EQ(lines[1], "Index|Address|TextValue|ParamPath");
    EXPECT_EQ(lines[2], "1|256|Ток|Уставки|P0");
    EXPECT_EQ(lines[4], "3|258|Частота|Уставки|P2");

    const QString legacy = dir.filePath("regs.xls");
    // Builds the same sheet in the older format, with real numbers in the first two columns, to
    // see that they come back as the same texts.
    PythonLines("import sys, xlwt\n"
                "wb = xlwt.Workbook(encoding='utf-8')\n"
                "ws = wb.add_sheet('Regs')\n"
                "rows = [['Index', 'Address', 'TextValue', 'ParamPath'],\n"
                "        [1, 256, 'Ток', 'Уставки|P0'], [2, 257, 'Напряжение', 'Уставки|P1'],\n"
                "        [3, 258, 'Частота', 'Уставки|P2']]\n"
                "for r, row in enumerate(rows):\n"
                "    for c, v in enumerate(row):\n"
                "        ws.write(r, c, v)\n"
                "wb.save(sys.argv[1])\n",
                {legacy});

    for (const QString& file : {path, legacy}) {
        TfrmExcelExportBase in;
        in.SetMinRowCount(2);
        int headers, number, value, param, address;
        // Starts with an error in it, so the comparison with an empty set also fails if the
        // handler never ran.
        TExcelImportErrors checked{errGood};
        // Runs inside XLSImport once the grid is filled, and writes to the locals above by
        // reference.
        in.SetOnAfterOpenFile(TNotifyEvent([&](QObject*) {
            checked = in.CheckDataStructure(cTokens, cTitles, 0, headers, number, value, param, address);
        }));
        EXPECT_TRUE(in.XLSImport(file, false)) << file.toStdString();
        EXPECT_EQ(checked, TExcelImportErrors());
        // Grid row 2 is the first below the header, as the sheet starts in grid row 1.
        EXPECT_FALSE(in.CheckNumeration(1, 2));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(in.ExportStr(c, r), f.ExportStr(c, r))
                    << file.toStdString() << " " << r << "," << c;
        // Four rows and four columns plus the fixed ones; the import must not leave spare cells
        // behind.
        EXPECT_EQ(in.sgData->RowCount(), 5);
        EXPECT_EQ(in.sgData->ColCount(), 5);
    }

    const QString corrupt = dir.filePath("corrupt.xlsx");
    QFile bad(corrupt);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("PK\x03\x04 this is no workbook");
    bad.close();
    TfrmExcelExportBase in;
    // An unreadable or absent file is reported by the result, not by an exception.
    EXPECT_FALSE(in.XLSImport(corrupt, false));
    EXPECT_FALSE(in.XLSImport(dir.filePath("missing.xlsx"), false));
}

// A device window's export form: its device-information block names values by tokens.
class TDeviceLogExport : public TfrmExcelExportBase
{
public:
    void ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName) override
    {
        for (int i = 0; i < List->Count(); ++i) {
            QStringList items = List->Strings(i).split('|');
            for (QString& item : items)
                if (item == cDevInfoTokens[dtkDevName])
                    item = "KV610-LNb";
                else if (item == cDevInfoTokens[dtkSerial])
                    item = "00123";
                else if (item == cDevInfoTokens[dtkLogType])
                    item = LogTypeName;
            // Row -1 keeps the current row, so the block starts wherever the cursor was left.
            SetCurrentCell(StartCol, -1);
            ImportStrItems(items);
            GotoNextRow(StartCol, 1);
        }
        // Leaves a blank row after the block and the cursor on the row for the header.
        GotoNextRow(StartCol, 1);
    }
};

TEST(ExportGridEndToEnd, DeviceLogOfTwoHundredEvents)
{
    TListView events;
    const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
    for (int i = 0; i < 200; ++i) {
        TListItem* item = events.Items()->Add();
        item->SetCaption(QString::number(i + 1));
        // Steps of 61 seconds give each event a different time text.
        item->SubItems()->Add(start.addSecs(i * 61).toString("dd.MM.yyyy hh:mm:ss"));
        item->SubItems()->Add(QString("Срабатывание ступени %1").arg(i % 4 + 1));
    }

    TDeviceLogExport f;
    f.SetCurrentCell(0, 0);
    TStringList info;
    info.Add("Устройство|$DevName");
    info.Add("Заводской номер|$Serial");
    info.Add("Журнал|$LogType");
    f.ExportDeviceInfoEx(0, &info, "События");
    int c, headerRow;
    // Three lines and a blank take rows 0 to 3, so the header goes to row 4. It is read from the
    // cursor, so the checks below follow if the block changes length.
    f.GetCurrentCell(c, headerRow);
    f.ImportStrItems({"Index", "Time", "Event"});
    for (int i = 0; i < events.Items()->Count(); ++i) {
        f.GotoNextRow(0, 1);
        TListItem* item = events.Items()->Item(i);
        f.ImportStrItems({item->Caption(), item->SubItems()->Strings(0), item->SubItems()->Strings(1)});
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("events.xlsx");
    ASSERT_TRUE(f.XLSExport(path, false, "Events"));
    const QStringList lines = PythonLines(cDumpSheet, {path});
    // Sheet title, three information rows and a blank, header, events: 206 lines.
    ASSERT_EQ(lines.size(), 1 + 4 + 1 + 200);
    // The sheet is three columns wide, so a row with two values prints an empty third.
    EXPECT_EQ(lines[1], "Устройство|KV610-LNb|");
    EXPECT_EQ(lines[2], "Заводской номер|00123|"); // leading zeros keep it a text
    EXPECT_EQ(lines[3], "Журнал|События|");
    EXPECT_EQ(lines[headerRow + 1], "Index|Time|Event");
    for (int i = 0; i < 200; ++i) {
        const QStringList row = lines[headerRow + 2 + i].split('|');
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0], QString::number(i + 1));
        EXPECT_EQ(row[2], QString("Срабатывание ступени %1").arg(i % 4 + 1));
    }

    TfrmExcelExportBase in;
    ASSERT_TRUE(in.XLSImport(path, false));
    EXPECT_EQ(in.FindRowOfCell(0, 0, 10, "Index"), headerRow);
    // headerRow is a data row: the header is at grid row headerRow + 1 and the first number one
    // below it.
    EXPECT_FALSE(in.CheckNumeration(1, headerRow + 2));
    EXPECT_EQ(in.ExportStr(1, headerRow + 200), f.ExportStr(1, headerRow + 200));
}

} // namespace
