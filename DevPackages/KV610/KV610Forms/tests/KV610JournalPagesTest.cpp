// The family's journal and oscillogram pages without a line: the GOOSE item decoding, the event tree's
// order and workbook export, the journal tabs and the oscillogram list's captions.
#include "KV610Model.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ExternalTools.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Log/ufrmLogComGoose.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "StdCtrls.h"
#include "TFDMemTable.h"
#include "TKVGrid.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "XlsIO.h"

#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The two journal items of the test relay's board.
const TBytes cItem1 = TBytes::fromHex("23 0001 00000000 8000 010000000000 0000000000 030000000000 0000000000 12");
// Fields in order: marker 23, number (2 bytes), seconds since 1970 UTC (4), fraction of a second
// (2), DI before (6), KL before (5), DI after (6), KL after (5), source (1), 32 bytes in all. Here
// 65F2E6C0 is 1710417600 s, 2024.03.14 12:00:00, and 4000 is 0x4000 / 0x10000 = 0.25 s.
const TBytes cItem2 = TBytes::fromHex("23 0002 65F2E6C0 4000 000000000000 0000000000 000000000000 0100000000 05");

class KV610JournalPages : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
    }
};

// A page whose tree has three columns and whose export starts with two header lines.
class TEventPage : public TfrmKV610_LogEventTable
{
public:
    using TfrmKV610_LogEventTable::TfrmKV610_LogEventTable;
    // These labels also reach the workbook: the export writes them as a row above the rows that
    // hold three values.
    void ColumnCreate() override { tree->setHeaderLabels({"Параметр", "До", "После"}); }
    // The two lines land in rows 1 and 2 of the sheet, which puts the first event in row 4, after
    // the empty row.
    void OnNeedHeders(TStrings* Strings) override
    {
        Strings->Add("KV610-Test");
        Strings->Add("Фидер 12");
    }
    // Giving the tree to the constructor appends the node at the end of the top level and makes
    // the tree its owner, so nodes stand in the order of the calls until SortTree runs.
    QTreeWidgetItem* Top(const QString& Text)
    {
        auto* item = new QTreeWidgetItem(tree, {Text});
        return item;
    }
};

QStringList TopTexts(QTreeWidget* Tree)
{
    QStringList out;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        out << Tree->topLevelItem(i)->text(0);
    return out;
}

// Empty rows are not printed, but each printed row carries its sheet row number, so a gap such as
// 2 to 4 still shows where an empty row lies. Empty cells at the end of a row are cut, leading
// ones stay as bars and show the column.
const char* const cDumpBook = "import sys, openpyxl\n"
                              "wb = openpyxl.load_workbook(sys.argv[1])\n"
                              "for ws in wb.worksheets:\n"
                              "    print('sheet ' + ws.title)\n"
                              "    print('widths ' + ' '.join('%.1f' % ws.column_dimensions[c].width for c in 'ABCDE'))\n"
                              "    for row in ws.iter_rows():\n"
                              "        text = '|'.join('' if c.value is None else str(c.value) for c in row)\n"
                              "        if text.strip('|'): print(str(row[0].row) + ':' + text.rstrip('|'))\n";

QStringList Book(const QString& File)
{
    return QString::fromUtf8(TestTools::RunPython(cDumpBook, {File})).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// Decodes both items field by field, then a changed copy of the first, then the source texts, and
// last the input that must be refused.
TEST(KV610GooseJournal, ItemsAreDecodedWithUtcTimeStatesAndDifferences)
{
    TGooseJournalItem a, b;
    ASSERT_TRUE(GooseJournal::Decode(cItem1, a));
    EXPECT_EQ(a.ItemNumber, 1);
    EXPECT_EQ(a.Time.toString("yyyy.MM.dd hh:mm:ss.zzz"), "1970.01.01 00:00:00.500");
    EXPECT_EQ(a.Time.time().msecsSinceStartOfDay(), 500);
    // The lowest bit of the first byte is DI01 and is written leftmost: 01 gives "1000...", and 03
    // after the change gives "1100...". That leaves DI02 as the one difference.
    EXPECT_EQ(a.DI_Befor_Str, "10000000000 00000000000 00000000000 00000000000");
    EXPECT_EQ(a.DI_After_Str, "11000000000 00000000000 00000000000 00000000000");
    EXPECT_EQ(a.KL_Befor_Str, "0000000000 0000000000 0000000000 0000000000");
    EXPECT_EQ(a.DI_Dif, "DI02 (0 - 1)");
    EXPECT_EQ(a.KL_Dif, "");
    EXPECT_EQ(a.SourceStr, "Отправлен GOOSE 2");
    // The stored bytes run in the reverse order of the item: 01 00 00 00 00 00 comes out with the
    // 01 last.
    EXPECT_EQ(a.DI_Befor, TBytes::fromHex("000000000001"));

    ASSERT_TRUE(GooseJournal::Decode(cItem2, b));
    EXPECT_EQ(b.Time.toString("yyyy.MM.dd hh:mm:ss.zzz"), "2024.03.14 12:00:00.250");
    EXPECT_EQ(b.Time.time().msecsSinceStartOfDay(), 43200250);
    EXPECT_EQ(b.KL_Dif, "KL01 (0 - 1)");
    EXPECT_EQ(b.DI_Dif, "");
    EXPECT_EQ(b.SourceStr, "");
    EXPECT_EQ(b.Source, 5);

    // The board's own input: bit 7 of the sixth DI byte is kept (first of the reversed bytes).
    TBytes board = cItem1;
    // Offset 14 is the last of the six DI bytes before the change (9 to 14), so reversing makes it
    // byte 0. Its bit 7 is input 5 x 8 + 8 = 48. The same byte after the change is still 0, hence
    // "1 - 0".
    board[14] = char(0x80);
    board[31] = char(20);
    TGooseJournalItem c;
    ASSERT_TRUE(GooseJournal::Decode(board, c));
    EXPECT_EQ(quint8(c.DI_Befor[0]), 0x80);
    EXPECT_EQ(c.DI_Befor.size(), 6);
    // A partial match is needed because DI02 still differs in this copy and is listed as well.
    EXPECT_TRUE(c.DI_Dif.contains("DI48 (1 - 0)")) << c.DI_Dif.toStdString();
    EXPECT_EQ(c.SourceStr, "DI COM");

    // Received messages count from 1 and sent ones from 17, so 17 is sent message 1 and the 0x12
    // (18) of the first item is sent message 2. Values without a meaning, 0 and 21 here, give an
    // empty text.
    for (const auto& [source, text] : std::vector<std::pair<int, QString>>{
             {1, "Принят GOOSE 1"}, {3, "Принят GOOSE 3"}, {17, "Отправлен GOOSE 1"}, {20, "DI COM"}, {21, ""},
             {0, ""}})
        EXPECT_EQ(GooseJournal::SourceText(source), text) << source;

    // No marker, or not a whole item: no journal entry.
    TBytes unmarked = cItem1;
    unmarked[0] = 0;
    EXPECT_FALSE(GooseJournal::Decode(unmarked, c));
    // 31 bytes still hold the marker and lack just the source byte, so this checks the length
    // alone.
    EXPECT_FALSE(GooseJournal::Decode(cItem1.left(31), c));
}

// The leading number of the text decides the place, so nodes added as 3, 1, 2 come out as 1, 2, 3.
TEST_F(KV610JournalPages, TopNodesFollowTheirRecordNumbers)
{
    TEventPage page;
    page.Init();
    for (const char* text : {"003. (14.03.24) - c", "001. (14.03.24) - a", "002. (14.03.24) - b"})
        page.Top(text);
    page.SortTree();
    EXPECT_EQ(TopTexts(page.tree),
              QStringList({"001. (14.03.24) - a", "002. (14.03.24) - b", "003. (14.03.24) - c"}));

    // A number outside the tree or none at all: the node stays where it is.
    page.tree->clear();
    // With four nodes, 999 is no possible place and "abc" has no number. These two keep their
    // order to each other, while 001 moves ahead of 002.
    for (const char* text : {"002. b", "999. x", "001. a", "abc"})
        page.Top(text);
    page.SortTree();
    EXPECT_EQ(TopTexts(page.tree), QStringList({"001. a", "002. b", "999. x", "abc"}));
}

TEST_F(KV610JournalPages, TheCountSetsTheBarsEndOnlyWhileNoReadRuns)
{
    TEventPage page;
    TMBReg reg;
    TRegValue value;
    value.Int = 30;
    reg.SetValue(value);
    bool change = false;
    page.lblCountRegValue(nullptr, reg, change);
    EXPECT_EQ(page.pb->maximum(), 30);
    // A disabled button is how the page marks a running read. The bar's end then belongs to that
    // read, so the new count of 40 must leave it at 30.
    page.btnGet->setEnabled(false);
    value.Int = 40;
    reg.SetValue(value);
    page.lblCountRegValue(nullptr, reg, change);
    EXPECT_EQ(page.pb->maximum(), 30);
}

TEST_F(KV610JournalPages, TheTreeIsExportedToANewSheetOfTheWorkbook)
{
    TEventPage page;
    page.Init();
    QTreeWidgetItem* first = page.Top("001. (14.03.24 12:00:00) - Изменение уставки");
    // Two kinds of child are needed: a plain text node, and a node whose own child fills all three
    // columns.
    new QTreeWidgetItem(first, {"Группа 1"});
    auto* values = new QTreeWidgetItem(first, {"Уставки"});
    new QTreeWidgetItem(values, {"МТЗ I", "500", "600"});
    page.Top("002. (14.03.24 12:00:01) - Вход DI1");

    QStringList opened;
    // The hook takes the place of opening the finished file and records its path. It holds a
    // reference to the local list, so the old hook has to be back before this test returns.
    auto old = SetOpenFileHook([&](const QString& f) { opened << f; });
    QTemporaryDir out;
    const QString file = out.filePath("journal.xlsx");
    page.ToExcel(file);
    EXPECT_EQ(opened, QStringList({file}));
    // An event starts in column A, its text rows in B and its values in C to E. The node "Уставки"
    // has no row of its own: the column labels stand in its place in row 6. Widths are the units
    // divided by 256, e.g. 18000 / 256 = 70.3.
    const QStringList book = Book(file);
    // Header lines, an empty row, then each event and its rows with an empty row after it.
    // Columns 1-5 at 18000, 12000, 6000, 3000 and 3000 of 1/256 of a character.
    EXPECT_EQ(book, QStringList({"sheet Журнал событий", "widths 70.3 46.9 23.4 11.7 11.7", "1:KV610-Test", "2:Фидер 12",
                                 "4:001. (14.03.24 12:00:00) - Изменение уставки", "5:|Группа 1",
                                 "6:||Параметр|До|После", "7:||МТЗ I|500|600",
                                 "9:002. (14.03.24 12:00:01) - Вход DI1"}))
        << book.join('\n').toStdString();

    // Into an existing workbook: a new last sheet, the old one kept.
    page.ToExcel(file);
    SetOpenFileHook(old);
    const std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].Name, "Журнал событий");
    // Rows and columns count from 0 here, so (3, 0) is cell A4, the first event of the first
    // export.
    EXPECT_EQ(sheets[0].Data.At(3, 0), "001. (14.03.24 12:00:00) - Изменение уставки");
    // Two sheets of a workbook can't share a name, so just the beginning of the second one is
    // compared.
    EXPECT_TRUE(sheets[1].Name.startsWith("Журнал событий")) << sheets[1].Name.toStdString();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(KV610JournalPages, TabsWithTheGooseJournalShownOnlyOnceTheBoardIsFound)
{
    TfrmKV610_pgcLog pgc;
    pgc.Init(nullptr);
    ASSERT_EQ(pgc.pgc->PageCount(), 3);
    EXPECT_EQ(pgc.tsLogAlarmTable->Caption(), "Журнал аварий");
    EXPECT_EQ(pgc.tsLogEventTable->Caption(), "Журнал событий");
    // The tab is already among the three pages counted above; it is hidden, not absent.
    EXPECT_FALSE(pgc.tsComGoose->TabVisible());
    EXPECT_FALSE(pgc.IsChange());

    pgc.CreateComLog();
    EXPECT_TRUE(pgc.tsComGoose->TabVisible());
    ASSERT_NE(pgc.frmLogComGoose, nullptr);
    EXPECT_EQ(pgc.frmLogComGoose->parent(), pgc.tsComGoose);
    TfrmLogComGoose* goose = pgc.frmLogComGoose;
    // A repeated call must keep the page made by the first one, otherwise the journal already
    // shown would be lost.
    pgc.CreateComLog();
    EXPECT_EQ(pgc.frmLogComGoose, goose);
    // Without a device object a read does nothing.
    goose->ReadLog();
    EXPECT_FALSE(goose->Reading());
    EXPECT_TRUE(goose->btnGet->isEnabled());
    EXPECT_EQ(goose->tbl->RecordCount(), 0);
}

// A package's event page "frmLogIvent" with its tree panel: the panel's width is kept between runs.
TEST_F(KV610JournalPages, TheEventTreePanelsWidthComesBackAfterReopening)
{
    // Builds the page as a package would. The names come before KVActive because a stored property
    // is addressed by them, as in "page.panel.Width". The width of 150 is also set first, so a
    // stored value can replace it.
    const auto open = [](TfrmKV610_pgcLog& Pgc) {
        Pgc.Init(nullptr);
        auto* page = new TfrmPage(&Pgc);
        page->SetName(QStringLiteral("frmLogIvent"));
        page->SetParent(Pgc.tsLogEventTable);
        auto* panel = new TPanel(page);
        panel->SetName(QStringLiteral("pnlTree"));
        panel->SetParent(page);
        panel->SetWidth(150);
        Pgc.KVActive();
        return panel;
    };
    {
        // Nothing here saves by hand: the 230 has to be stored by the time the form is destroyed
        // at the end of this block.
        TfrmKV610_pgcLog pgc;
        TPanel* panel = open(pgc);
        EXPECT_EQ(panel->Width(), 150); // nothing stored yet
        panel->SetWidth(230);
    }
    TfrmKV610_pgcLog pgc;
    // The new panel starts at 150 again, so 230 can come from the stored value alone.
    EXPECT_EQ(open(pgc)->Width(), 230);
    // Not a control of the page: nothing to keep, nothing raised.
    pgc.StoredProps << QStringLiteral("frmNone.pnlTree.Width");
    pgc.SaveStoredProps();
    pgc.RestoreStoredProps();
}

TEST_F(KV610JournalPages, TheOscillogramListKeepsOnlyItsFirstRowCaption)
{
    TfrmKV610_OscilRead page;
    page.Init(nullptr);
    EXPECT_FALSE(page.lblTotal->Visible());
    EXPECT_FALSE(page.IsChange());
    TStringList captions;
    for (const char* c : {"№", "Дата", "Периодов"})
        captions.Add(c);
    page.grd->SetFixedColCaptions(&captions);
    // KVUpdate does the trimming: three captions go in and the first is left.
    page.KVUpdate();
    ASSERT_EQ(page.grd->FixedColCaptions()->Count(), 1);
    EXPECT_EQ(page.grd->FixedColCaptions()->Strings(0), "№");
}
