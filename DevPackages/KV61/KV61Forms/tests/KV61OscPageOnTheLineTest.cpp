// The oscillogram page of a relay on a serial line to the relay simulator: the count and the headers,
// the same on function 0x18, saving every oscillogram with its raw files, and reads the relay breaks off.
#include "KV61/KV61Forms/tests/KV61OscTestSupport.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestOsc.h"

#include "FileDialogs.h"
#include "StdCtrls.h"
#include "TKVGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace KV61OscTest;

namespace KV61OscPageOnTheLineTest_impl {

// Runs the page against the relay simulator. Reads go on after a click returns, so the tests wait
// with ProcessEventsUntil and then compare the requests the simulator received, the grid and the
// files.
class KV61OscPageOnTheLine : public OscLineFixture
{
protected:
    void SetUp() override
    {
        OscLineFixture::SetUp();
        // Without a ready line the page stays null, which is why each test asserts Ready() before
        // touching it.
        if (!Ready()) return;
        page = std::make_unique<TfrmKV61Test_Osc>(nullptr);
        page->Init(&info);
        page->resize(700, 300);
    }
    void TearDown() override
    {
        // The runner may refer to a finished test's locals, so it goes first. The page was given
        // the address of info and is destroyed before the base fixture is torn down.
        TFileDialog::SetRunner({});
        page.reset();
        OscLineFixture::TearDown();
    }
    // Requests without the address byte and checksum: "18 00 00 00 00" here, against the full "01
    // 14 00 00 00 00 31 C9" from Requests().
    QStringList Pdus() const { return line.RelaySimRequests(true); }
    QStringList Numbers() const
    {
        QStringList out;
        for (int r = 1; r < page->grd->RowCount(); ++r)
            out << page->grd->Cells(0, r);
        return out;
    }
    // Waits for an idle page with two rows. A list left from an earlier read can satisfy this too,
    // so a repeated read needs another condition first.
    bool Listed()
    {
        return ProcessEventsUntil([&] { return !page->Busy() && Numbers().size() == 2; }, 5000);
    }
    // Starts the run and returns while it is still reading. The chosen name reaches just the
    // headers file, all.hdr; the others are named OscRecords_ with the oscillogram's number.
    void SaveAllInto(const QString& Folder)
    {
        TFileDialog::SetRunner([Folder](TFileDialog& d) {
            d.SetFileName(QDir(Folder).filePath(QStringLiteral("all.cfg")));
            return true;
        });
        page->btnSaveAll->Click();
    }

    std::unique_ptr<TfrmKV61Test_Osc> page;
};

TEST_F(KV61OscPageOnTheLine, CountFirstThenHeadersOnEitherFunction)
{
    ASSERT_TRUE(Ready());
    page->KVActive();
    ASSERT_TRUE(ProcessEventsUntil([&] { return page->Reader()->ItemCount == 2; }, 5000));
    EXPECT_EQ(Requests(), QStringList{"01 14 00 00 00 00 31 C9"});
    // The cells are joined because the grid may already have rows, as long as their numbers are
    // blank.
    EXPECT_TRUE(Numbers().join("").isEmpty());

    page->sbnRead->Click();
    ASSERT_TRUE(Listed()) << line.RelaySimLog().join('\n').toStdString();
    // The first request came from KVActive. The read button asks for the count again as item 0,
    // then for headers 1 and 2.
    EXPECT_EQ(Requests().mid(1),
              (QStringList{"01 14 00 00 00 00 31 C9", "01 14 00 01 00 00 60 09", "01 14 00 02 00 00 90 09"}));
    EXPECT_EQ(Numbers(), (QStringList{"1", "2"}));
    EXPECT_TRUE(page->btnSaveAll->Enabled());
    // The headers stream: count, size, then each header with its length.
    EXPECT_EQ(page->HeadersStream()->data(),
              Hex("0200 0C00 0C00") + Hex(Header1) + Hex("0C00") + Hex(Header2));

    page->SetOscDataParams(0x18, 0, 6);
    page->sbnRead->Click();
    // One request from KVActive and three from the first read make four; the three on function
    // 0x18 bring them to seven. Waiting for that count keeps Listed() from accepting the old list.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Pdus().size() == 7; }, 5000));
    ASSERT_TRUE(Listed());
    EXPECT_EQ(Pdus().mid(4), (QStringList{"18 00 00 00 00", "18 00 01 00 00", "18 00 02 00 00"}));
}

TEST_F(KV61OscPageOnTheLine, SaveAllWritesEveryOscillogramsFiles)
{
    ASSERT_TRUE(Ready());
    page->KVActive();
    page->sbnRead->Click();
    ASSERT_TRUE(Listed());
    page->actAutoSaveRecs->setChecked(true);
    QTemporaryDir out;
    SaveAllInto(out.path());
    const QDir dir(out.path());
    // The .dat of the last oscillogram marks the end of the run.
    ASSERT_TRUE(ProcessEventsUntil([&] { return QFile::exists(dir.filePath("OscRecords_02.dat")); }, 8000))
        << line.RelaySimLog().join('\n').toStdString();
    // Sorting by name is case-sensitive here, so all.hdr comes after the names with a capital O.
    EXPECT_EQ(dir.entryList(QDir::Files, QDir::Name),
              (QStringList{"OscRecords_01.cfg", "OscRecords_01.dat", "OscRecords_01.osc", "OscRecords_02.cfg",
                           "OscRecords_02.dat", "OscRecords_02.osc", "all.hdr"}));
    QFile dat(dir.filePath("OscRecords_02.dat"));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    EXPECT_EQ(dat.readAll().count('\n'), 9); // two periods of four samples and the package's line
    EXPECT_EQ(Requests().filter(" 14 01 02 ").size(), 2); // oscillogram 2, record by record
    EXPECT_FALSE(page->Busy());
    EXPECT_FALSE(page->pnlWait->isVisibleTo(page.get()));
}

class KV61OscPageRefusedStep : public KV61OscPageOnTheLine
{
protected:
    // One record request for oscillogram 1 is answered with a Modbus exception: 0x94 is function
    // 0x14 with the high bit set, and 02 is the exception code.
    QJsonObject Replies() const override { return {{"14 01 01 00 01", "94 02"}}; }
};

TEST_F(KV61OscPageRefusedStep, ARefusedStepEndsTheRunAndTheNextSaveWorks)
{
    ASSERT_TRUE(Ready());
    page->KVActive();
    page->sbnRead->Click();
    ASSERT_TRUE(Listed());
    QTemporaryDir out;
    SaveAllInto(out.path());
    EXPECT_TRUE(page->Busy());
    ASSERT_TRUE(ProcessEventsUntil([&] { return !page->Busy(); }, 5000));
    EXPECT_EQ(page->ReadsInProgress(), 0);
    EXPECT_EQ(page->pbWait->value(), 0);
    EXPECT_FALSE(page->pnlWait->isVisibleTo(page.get()));
    // Lets anything still queued run, so that a late save or a next step would be seen by the
    // checks below.
    QCoreApplication::processEvents();
    const QDir dir(out.path());
    EXPECT_TRUE(dir.entryList({"*.dat"}, QDir::Files).isEmpty());
    EXPECT_EQ(Requests().filter(" 14 01 02 ").size(), 0); // the run ended with the first

    // Oscillogram 2 is not touched by the refused request, so saving it shows that the broken run
    // left nothing blocking the page.
    page->grd->SetRow(2);
    TFileDialog::SetRunner([&](TFileDialog& d) {
        d.SetFileName(dir.filePath("second.cfg"));
        return true;
    });
    page->btnSave->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return QFile::exists(dir.filePath("second.dat")); }, 5000));
    EXPECT_FALSE(page->Busy());
}

class KV61OscPageSilentRelay : public KV61OscPageOnTheLine
{
protected:
    // The simulator drops the replies on function 0x14, which carries the count as well as the
    // headers.
    QStringList Faults() const override { return {"--drop", "--fault-functions", "0x14"}; }
};

TEST_F(KV61OscPageSilentRelay, HeadersThatNeverComeLeaveThePageFree)
{
    ASSERT_TRUE(Ready());
    // The count is set by hand because its own request would get no answer either, and the header
    // read needs one to start.
    page->Reader()->ItemCount = 2;
    page->ReadOscilHeaders();
    EXPECT_TRUE(page->Busy());
    // The page must free itself once its reads time out, so the wait is longer than in the other
    // tests.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !page->Busy(); }, 8000));
    EXPECT_FALSE(page->pnlWait->isVisibleTo(page.get()));
    EXPECT_EQ(page->Reader()->WorkType(), KV61::lwtNone);
}

} // namespace KV61OscPageOnTheLineTest_impl
