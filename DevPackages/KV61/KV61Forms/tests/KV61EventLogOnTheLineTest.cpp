// The event log of the family's test model kept as file records (file 1, 20 records of 12 bytes), read
// over a serial line from the relay simulator into the tree of the test package's event page and exported
// to a workbook; and the file-record oscillogram reader on the same line.
#include "KV61/KV61Forms/Log/udmKV61_LogEventTable.h"
#include "KV61/KV61Forms/Log/uKV61_OscilRead.h"
#include "KV61/KV61Forms/Log/ufrmKV61_LogEventTable.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestLog.h"

#include "AdvTreeView.h"
#include "ExternalTools.h"
#include "MBRegTypeItems.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TMBTypeInfo.h"
#include "XlsIO.h"
#include "uLogTable.h"
#include "uMBStructurDataSet.h"

#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"
#include "TestExceptions.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV61EventLogOnTheLineTest_impl {

// Sheet names, the active sheet, the widths of columns A-E of the last sheet and its filled rows.
const char* const cDumpBook = "import sys, openpyxl\n"
                              "wb = openpyxl.load_workbook(sys.argv[1])\n"
                              "print('sheets ' + '|'.join(wb.sheetnames))\n"
                              "print('active ' + wb.active.title)\n"
                              "ws = wb.worksheets[-1]\n"
                              "print('widths ' + ' '.join('%.1f' % ws.column_dimensions[c].width for c in 'ABCDE'))\n"
                              "for row in ws.iter_rows():\n"
                              "    text = '|'.join('' if c.value is None else str(c.value) for c in row)\n"
                              "    if text.strip('|'): print(str(row[0].row) + ':' + text.rstrip('|'))\n";

// Fixture that serves a private copy of the test model from the relay simulator and opens the
// event page on it as Modbus address 1. A test may change the copy freely, since it lives in a
// temporary folder.
class KV61EventLogOnTheLine : public PtyClientFixture
{
protected:
    KV61EventLogOnTheLine()
    {
        copy = dir.filePath(QStringLiteral("KV61Test.db"));
        // The result is kept, not asserted, because a constructor cannot stop a test; SlaveOptions
        // turns a false into a start failure.
        copied = QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), copy);
        // QFile::copy carries the source's permissions over, so a read-only source would otherwise
        // leave a copy that cannot be written.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        QFile file(QStringLiteral(VORNA_KV61TEST_LOGS));
        const QJsonObject scenario =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, scenario, dir.path(), Faults());
        // A scenario file that does not open and one that does not parse both end as an empty
        // object, so this one check covers them along with a failed copy.
        if (!copied || scenario.isEmpty()) options.Failure = QStringLiteral("no test model or log scenario");
        return options;
    }
    // Extra simulator arguments; a derived fixture overrides this to make chosen requests fail.
    virtual QStringList Faults() const { return {}; }
    void SetUp() override
    {
        PtyClientFixture::SetUp();
        // Leaving here keeps view null, which is why the tests assert Ready() before they touch
        // the page.
        if (!Ready()) return;
        // The map must be loaded and its registers built before the info takes it, and the info
        // must have its client, address and map before the page is initialised with it.
        map.InitDB(copy);
        map.AddRegListAndFillRegInfo();
        map.SetDataToValueFunc();
        info.Client->Connection()->SetRTU(&rtu);
        info.SetAdres(1);
        info.AssignModBusMap(&map);
        view = std::make_unique<TfrmKV61Test_Events>(nullptr);
        view->InitWithInfo(&info);
    }
    void TearDown() override
    {
        // The page goes first, while the info, the map and the line it was set up with still
        // exist; left to the member destructors, it would outlive the base class's teardown.
        view.reset();
        PtyClientFixture::TearDown();
    }
    // The named field's value in every row, as text. An inactive data set gives an empty list, so
    // a comparison fails cleanly; in an active one the field must exist, as its pointer is used
    // unchecked.
    QStringList Column(const QString& Field) const
    {
        QStringList out;
        TMBStructurDataSet* cds = view->dmLogEventTable->mbCDS;
        for (int r = 0; cds->Active() && r < cds->RecordCount(); ++r)
            out << cds->RecordValue(r, cds->FindField(Field)->Index()).toString();
        return out;
    }
    // First-column texts of the top-level nodes in tree order; children are left out.
    QStringList TopTexts() const
    {
        QStringList out;
        for (int i = 0; i < view->tv->TopCount(); ++i)
            out << view->tv->TopNode(i)->Text(0);
        return out;
    }

    // Declared first and so destroyed last: the folder with the database copy is removed after the
    // map, the info and the page are gone.
    QTemporaryDir dir;
    QString copy;
    bool copied = false;
    TKV61_ModBusMap map;
    TKV61Test_Info info;
    std::unique_ptr<TfrmKV61Test_Events> view;
};

} // namespace KV61EventLogOnTheLineTest_impl

using namespace KV61EventLogOnTheLineTest_impl;

TEST_F(KV61EventLogOnTheLine, TheCountEnablesTheReadWhichAsksEveryRecordInTwoRequests)
{
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(view->btnGet->Enabled());
    view->KVActive(); // the first showing reads the count
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->btnGet->Enabled(); }, 5000));
    // The count read from the relay becomes the range of the progress bar, which must stand at its
    // end, 20, once the log is in.
    EXPECT_EQ(view->pb->maximum(), 20);

    view->btnGet->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->tv->TopCount() == 20; }, 5000))
        << line.RelaySimLog().join('\n').toStdString();
    // 251 div (12 + 2) = 17 records a request: records 0-16, then 17-19, each of six registers.
    const QStringList files = line.RelaySimRequests(true).filter(QRegularExpression("^14 "));
    // The filter keeps function 0x14, Read File Record, so the earlier request for the count does
    // not disturb the number.
    ASSERT_EQ(files.size(), 2);
    // After the function comes the byte count, 0x77 = 119 = 17 sub-requests of 7 bytes. Each holds
    // reference type 06, file 0001, the record number and the length 0006; the second sub-request,
    // for record 0001, follows at once.
    EXPECT_TRUE(files[0].startsWith("14 77 06 00 01 00 00 00 06 06 00 01 00 01 00 06")) << files[0].toStdString();
    // The rest of the log: 0x15 = 21 = 3 sub-requests of 7 bytes, starting at record 0x11 = 17.
    EXPECT_TRUE(files[1].startsWith("14 15 06 00 01 00 11 00 06")) << files[1].toStdString();

    QStringList items, codes;
    for (int i = 1; i <= 20; ++i) {
        items << QString::number(i);
        // The model's codes repeat in threes: item 1 has 1, item 2 has 2, item 3 has 0x50, shown
        // in decimal as 80, and item 20 has 2 again, since 19 % 3 = 1.
        codes << QString::number(QList<int>{1, 2, 0x50}[(i - 1) % 3]);
    }
    EXPECT_EQ(Column("Item"), items);
    EXPECT_EQ(Column("Code_Int"), codes);
    EXPECT_EQ(TopTexts().first(), "001. 15.03.2024 10:00:30.250 - Пуск МТЗ");
    EXPECT_EQ(view->pb->value(), 20);
}

// Request 2 (records 17-19) is refused: the rows of the first request stay, none made of nothing.
class KV61EventLogRefused : public KV61EventLogOnTheLine
{
protected:
    QStringList Faults() const override { return {"--exception", "2", "--fault-at", "2", "--fault-functions", "0x14"}; }
};

TEST_F(KV61EventLogRefused, AnExceptionReplyAddsNoRows)
{
    ASSERT_TRUE(Ready());
    // The count is passed directly and the page is never activated, so no count request precedes
    // the two file requests.
    view->dmLogEventTable->ReadLogItems(TfrmKV61Test_Events::cFileID, 20);
    ASSERT_TRUE(ProcessEventsUntil([&] { return line.RelaySimRequests().size() >= 2; }, 5000));
    // The wait above proves just that the second request went out. This condition never holds, so
    // events run for the full 300 ms, giving the refusal time to arrive and any wrong rows time to
    // appear.
    ProcessEventsUntil([] { return false; }, 300);
    EXPECT_EQ(Column("Item").size(), 17);
    // A row built from an empty reply would show zeros, whereas real codes are 1, 2 and 80 and
    // items start at 1. The list is searched for whole strings, so "80" and "10" do not match.
    EXPECT_FALSE(Column("Code_Int").contains("0"));
    EXPECT_FALSE(Column("Item").contains("0"));
}

TEST_F(KV61EventLogOnTheLine, TheTreeSortsByRecordNumberAndExportsToAWorkbook)
{
    ASSERT_TRUE(Ready());
    TAdvTreeView* tv = view->tv;
    // Out of order on purpose, with a gap (999) and a text that has no number at all.
    for (const char* text : {"002 b", "999 z", "003 c", "001 a", "x"}) {
        TAdvTreeViewNode* node = tv->AddNode();
        node->SetText(0, QString::fromLatin1(text));
    }
    // Nested nodes hang under "002 b" so that the sort has a subtree to carry along; they must not
    // turn up among the top nodes.
    TAdvTreeViewNode* values = tv->AddNode(tv->TopNode(0));
    values->SetText(0, "Значения");
    TAdvTreeViewNode* leaf = tv->AddNode(tv->TopNode(0));
    leaf->SetText(0, "Примечание");
    TAdvTreeViewNode* value = tv->AddNode(values);
    value->SetText(0, "Код");
    value->SetText(1, "1");
    value->SetText(2, "100");
    view->SortTree();
    const QStringList sorted = TopTexts();
    // With "001 a" first and "003 c" third, one place is left between them for "002 b"; "x" may
    // not come ahead of the numbered rows.
    EXPECT_EQ(sorted.indexOf("003 c"), 2);
    EXPECT_EQ(sorted.indexOf("001 a"), 0);
    EXPECT_EQ(sorted.size(), 5);

    // Into an existing workbook: the new sheet is last and active; without the language text it is "Error".
    tv->ClearNodes();
    TAdvTreeViewNode* top = tv->AddNode();
    top->SetText(0, "001. event");
    tv->AddNode(top)->SetText(0, "note");
    TAdvTreeViewNode* group = tv->AddNode(top);
    group->SetText(0, "Значения");
    TAdvTreeViewNode* g = tv->AddNode(group);
    g->SetText(0, "Код");
    g->SetText(1, "1");
    g->SetText(2, "100");
    tv->AddNode()->SetText(0, "002. next");
    const QString file = dir.filePath("events.xlsx");
    xlsio::TNamedSheet old;
    old.Name = "Old";
    old.Data.Set(0, 0, "kept");
    xlsio::WriteXlsxSheets(file, {old}, 0);
    QString opened;
    // The hook catches the request to open the finished workbook, so no outside program starts. It
    // captures a local by reference and must be put back before that local goes out of scope.
    const TOpenFileHook previous = SetOpenFileHook([&](const QString& f) { opened = f; });
    EXPECT_EQ(view->ToExcel(file), file);
    SetOpenFileHook(previous);
    EXPECT_EQ(opened, file);
    const QStringList book =
        QString::fromUtf8(TestTools::RunPython(cDumpBook, {file})).split('\n', Qt::SkipEmptyParts);
    // Tree depth picks the column: events in A, notes in B, values from C on. The group node's own
    // text is not written; a heading row takes its place. Row 6 is blank and the dump skips it,
    // hence the jump from 5 to 7.
    EXPECT_EQ(book, (QStringList{"sheets Old|Error", "active Error", "widths 70.3 46.9 23.4 11.7 11.7",
                                 "2:001. event", "3:|note", "4:||Событие|Параметр|Значение", "5:||Код|1|100",
                                 "7:002. next"}))
        << book.join('\n').toStdString();
}

TEST_F(KV61EventLogOnTheLine, TheOscillogramReaderNeedsAClientAndEndsOnAFailedReply)
{
    ASSERT_TRUE(Ready());
    TKV61_OscilRead reader;
    // Both calls throw for want of a client, so nothing reaches the line, which the empty request
    // list below confirms as well.
    EXPECT_EQ(ExceptionText([&] { reader.GetInfo(3); }), "Client not assigned");
    EXPECT_EQ(ExceptionText([&] { reader.GetData(7, 2); }), "Client not assigned");
    reader.SetClient(&client);
    reader.GetInfo(3); // no information file: nothing asked
    EXPECT_TRUE(line.RelaySimRequests().isEmpty());

    // File 5 holds no oscillogram: the relay refuses, and nothing more is expected.
    reader.FileIDInfo = 5;
    // The event log's structure serves as the record layout here. The list is checked for being
    // non-empty so that the request is made with a real layout.
    reader.StructureInfoAr = map.ti->TypeStructurs()->ItemsByStructurName("sEventLog");
    ASSERT_FALSE(reader.StructureInfoAr.isEmpty());
    int failed = 0;
    reader.OnExcept = [&](TOscilRead*, TServerReply) { ++failed; };
    reader.GetInfo(3);
    ASSERT_TRUE(ProcessEventsUntil([&] { return failed > 0; }, 5000));
    // After the refusal both counts read -1, not 0, so "unknown" can be told from "none".
    EXPECT_EQ(reader.OscilsExpected(), -1);
    EXPECT_EQ(reader.PointsInDataFile(), -1);
}
