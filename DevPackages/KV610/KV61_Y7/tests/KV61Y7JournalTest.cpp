// The KV61-Y7 journals: requests and replies of the three journal functions, the decoding hooks and the
// journal tab on an emulated device.

#include "Y7Fixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "uKV61Y7_DevInfo.h"
#include "uKV61Y7_Info.h"
#include "uMBStructurDataSet.h"
#include "uDMLog.h"
#include "ufrmKV61Y7_pgcLog.h"

#include <QProgressBar>
#include <QTableView>
#include <memory>

namespace {

using namespace KV61Y7Journal;

// Spaces are taken out before decoding, so frames below can be written byte by byte: "00 0E 00 0D"
// becomes the four bytes 0, 14, 0 and 13.
QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(QByteArray(Text).replace(' ', ""));
}

// An item reply frame: address, function, the byte count, the records each behind a byte of its own,
// two bytes in place of the CRC.
QByteArray ItemReply(const TParams& Journal, const QList<QByteArray>& Records, int Bytes = -1)
{
    QByteArray body;
    // Each record is brought to exactly RecordLength bytes, short ones filled with zeros and long
    // ones cut, so a test may pass only the leading fields or an empty array. With the byte in
    // front, thirteen event records of 15 bytes make 13 * 16 = 208 bytes.
    for (const QByteArray& r : Records)
        body += char(1 + Journal.RecordLength) + r.leftJustified(Journal.RecordLength, '\0', true);
    // A negative Bytes means the true body length. Any other value goes into the header unchanged,
    // which lets a test announce 200 bytes in front of a body of 208.
    const int b = Bytes < 0 ? int(body.size()) : Bytes;
    return QByteArray(1, '\1') + char(Journal.Function) + char(b >> 8) + char(b) + body + QByteArray(2, '\0');
}

// FirstRecords lists the number that starts each request: 1, then onward by the records per reply
// until the count is covered. At thirteen events a reply, 20 events start at 1 and 14; at four
// alarms a reply, 255 alarms take 64 requests, the last at 1 + 63 * 4 = 253.
TEST(KV61Y7Journal, ItemRequestsCoverTheCountInStepsOfTheRecordsOneReplyCarries)
{
    EXPECT_EQ(CountRequest(), Hex("00 00 00 00"));
    EXPECT_EQ(ItemRequest(1, 13), Hex("00 01 00 0D"));
    EXPECT_EQ(ItemRequest(14, 13), Hex("00 0E 00 0D"));
    EXPECT_EQ(ItemRequest(253, 4), Hex("00 FD 00 04"));
    struct Case
    {
        const TParams& Journal;
        int Count;
        int Requests;
        int Last;
    };
    // The limit lies between 255, which still yields requests, and 256, which yields none. Zero
    // and a negative count give an empty list too.
    for (const Case& c : {Case{Alarms, 4, 1, 1}, Case{Alarms, 5, 2, 5}, Case{Alarms, 255, 64, 253},
                          Case{Events, 20, 2, 14}, Case{Events, 255, 20, 248}, Case{Switches, 4, 1, 1},
                          Case{Alarms, 0, 0, 0}, Case{Events, 256, 0, 0}, Case{Events, -1, 0, 0}}) {
        const QList<int> firsts = FirstRecords(c.Journal, c.Count);
        EXPECT_EQ(firsts.size(), c.Requests) << c.Journal.Structur << " " << c.Count;
        // first() and last() may not be called on an empty list, and three of the cases expect
        // one.
        if (!firsts.isEmpty()) {
            EXPECT_EQ(firsts.first(), 1);
            EXPECT_EQ(firsts.last(), c.Last) << c.Journal.Structur << " " << c.Count;
        }
    }
}

TEST(KV61Y7Journal, AnItemReplyIsWalkedOnlyWithTheJournalsByteCountAndAllItsBytes)
{
    QList<QByteArray> thirteen;
    for (int i = 0; i < 13; ++i)
        thirteen << QByteArray(15, char(i));
    const QByteArray full = ItemReply(Events, thirteen);
    ASSERT_EQ(full.size(), 4 + 208 + 2);
    const QList<TBytes> records = RecordsOf(Events, full);
    ASSERT_EQ(records.size(), 13);
    EXPECT_EQ(records[12], QByteArray(15, char(12))); // the byte before each record is skipped
    // The header says 200 while 208 bytes follow. The journal's count has to match exactly, even
    // though all thirteen records are present.
    EXPECT_TRUE(RecordsOf(Events, ItemReply(Events, thirteen, 200)).isEmpty());
    // A reply cut short of its byte count, as a corrupt line leaves it, gives nothing.
    EXPECT_TRUE(RecordsOf(Events, full.left(100)).isEmpty());
    // Three bytes do not even hold the four-byte header, so the length has to be checked before
    // the count is read.
    EXPECT_TRUE(RecordsOf(Events, full.left(3)).isEmpty());
    // Records of nothing but zeros are returned like the others. Cutting the list to the number of
    // stored records is left to the page.
    EXPECT_EQ(RecordsOf(Alarms, ItemReply(Alarms, {QByteArray(31, 'a'), QByteArray(31, 'b'), {}, {}})).size(), 4);
    // Count and item requests share the function code and differ in the two words behind it: all
    // zeros asks for the count, 00 01 00 0D for thirteen records from the first.
    EXPECT_TRUE(IsCountRequest(Hex("01 18 00 00 00 00 21 C8")));
    EXPECT_FALSE(IsCountRequest(Hex("01 18 00 01 00 0D B1 CD")));
    // A reply that ends before its count gives -1, the value the page also holds while its count
    // is unread.
    EXPECT_EQ(CountOf(Hex("01 18 01 00")), -1);
}

// Runs each test against a fresh device object and journal tab. The tests hand replies straight to
// a page's OnAnswer, so the page's work state, not a line, decides what is accepted.
class KV61Y7Journals : public Y7Fixture
{
protected:
    void SetUp() override
    {
        Y7Fixture::SetUp();
        // A fatal assertion inside a helper only returns from that helper. The wrapper makes SetUp
        // stop as well, so no device is built on a model that failed to start.
        ASSERT_NO_FATAL_FAILURE(StartModel());
        fDescriptor = std::make_unique<TKV61Y7_DevInfo>(true);
        fObject.reset(fDescriptor->CreateDevInfo(1));
        fInfo = qobject_cast<TKV61Y7_Info*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
        fPgc = std::make_unique<KV61Y7::TfrmpgcLog>();
        fPgc->Init(fInfo);
    }
    void TearDown() override
    {
        // The tab was initialised with fInfo, so it goes before the device object, and that goes
        // before the descriptor that made it. Left to the destructor, all three would outlive the
        // base fixture's TearDown.
        fPgc.reset();
        fObject.reset();
        fDescriptor.reset();
        Y7Fixture::TearDown();
    }
    // Activating and updating leaves the page in wCount, waiting for the count. Without this step
    // OnAnswer ignores a count reply.
    static void Show(KV61Y7::TfrmLogTable* Page)
    {
        Page->KVActive();
        Page->KVUpdate();
    }
    // Reads through the grid's model, so the tests compare the decoded text a user sees and not
    // the raw record.
    static QString Cell(KV61Y7::TfrmLogTable* Page, int Row, int Col)
    {
        return Page->grd->model()->index(Row, Col).data().toString();
    }
    static QStringList Headers(KV61Y7::TfrmLogTable* Page)
    {
        QStringList out;
        for (int c = 0; c < Page->grd->model()->columnCount(); ++c)
            out << Page->grd->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }

    std::unique_ptr<TKV61Y7_DevInfo> fDescriptor;
    std::unique_ptr<QObject> fObject;
    // Points into fObject, which owns the object; it is not valid once fObject has been reset.
    TKV61Y7_Info* fInfo = nullptr;
    std::unique_ptr<KV61Y7::TfrmpgcLog> fPgc;
};

TEST_F(KV61Y7Journals, TheTabHoldsTheThreeJournalsTitledByTheirStructuresWithCountsUnread)
{
    const QStringList captions{QStringLiteral("Журнал аварий"), QStringLiteral("Журнал событий"),
                               QStringLiteral("Журнал переключений")};
    // Fatal on purpose: the loop below indexes three pages.
    ASSERT_EQ(fPgc->pgc->PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fPgc->pgc->Pages(i)->Caption(), captions[i]);
        EXPECT_EQ(fPgc->pgc->Pages(i)->ImageIndex(), (QList<int>{2, 3, 2})[i]);
    }
    EXPECT_EQ(fPgc->frmLogAlarmTable->parent(), fPgc->tsLogAlarmTable);
    EXPECT_EQ(fPgc->frmLogSwitchTable->Journal().Function, 0x17);
    for (KV61Y7::TfrmLogTable* page : {fPgc->frmLogAlarmTable, fPgc->frmLogEventTable, fPgc->frmLogSwitchTable}) {
        Show(page);
        // In emulation nothing is asked: the count stays unread and the read button off.
        EXPECT_EQ(page->lblCount->Caption(), QStringLiteral("-"));
        EXPECT_FALSE(page->btnGet->isEnabled());
    }
    EXPECT_EQ(Headers(fPgc->frmLogAlarmTable),
              (QStringList{QStringLiteral("Дата и время"), QStringLiteral("Авария"), QStringLiteral("U1, В"),
                           QStringLiteral("U2, В"), QStringLiteral("Положение")}));
    EXPECT_EQ(Headers(fPgc->frmLogEventTable),
              (QStringList{QStringLiteral("Дата и время"), QStringLiteral("Событие"), QStringLiteral("Значение")}));
    EXPECT_EQ(Headers(fPgc->frmLogSwitchTable),
              (QStringList{QStringLiteral("Дата и время"), QStringLiteral("Направление"), QStringLiteral("Режим"),
                           QStringLiteral("Положение до"), QStringLiteral("Положение после")}));
}

TEST_F(KV61Y7Journals, ACountAboveTheCapacityRaisesAndKeepsWaitingWhileOtherAnswersAreIgnored)
{
    KV61Y7::TfrmLogTable* page = fPgc->frmLogEventTable;
    const QByteArray request = Hex("01 18 00 00 00 00 21 C8");
    // The reply is well formed, with capacity 255 and count 20, but the page has not been shown
    // yet, so the count stays at -1.
    page->OnAnswer(request, Hex("01 18 00 FF 00 14 00 00")); // idle: not waited for
    EXPECT_EQ(page->Count(), -1);
    Show(page);
    ASSERT_EQ(page->Work(), KV61Y7::TfrmLogTable::wCount);
    try {
        // The first word is the capacity, the second the count: 3 records in a journal of 2
        // raises.
        page->OnAnswer(request, Hex("01 18 00 02 00 03 00 00"));
        // A non-fatal failure, so the state checks after the try block still run.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Число записей больше ёмкости журнала"));
    }
    // The exception leaves the page in wCount, which is why the valid reply further down is still
    // taken.
    EXPECT_EQ(page->Work(), KV61Y7::TfrmLogTable::wCount);
    page->OnAnswer(Hex("01 20 00 00 00 00 80 0D"), Hex("01 20 00 FF 00 05 00 00")); // another journal's
    EXPECT_EQ(page->Count(), -1);
    page->OnAnswer(request, Hex("01 18 00 FF 00 14 00 00"));
    EXPECT_EQ(page->Count(), 20);
    EXPECT_EQ(page->lblCount->Caption(), QStringLiteral("20"));
    EXPECT_TRUE(page->btnGet->isEnabled());
    EXPECT_EQ(page->Work(), KV61Y7::TfrmLogTable::wNone);
    page->SetCount(256); // shown, never read: the record number travels in one byte
    EXPECT_EQ(page->lblCount->Caption(), QStringLiteral("256"));
    // FirstRecords gives no requests for 256, so the click starts no work.
    page->btnGetClick();
    EXPECT_EQ(page->Work(), KV61Y7::TfrmLogTable::wNone);
}

TEST_F(KV61Y7Journals, TwentyEventsAreThirteenRowsOfTheFirstReplyAndSevenOfTheSecondDecodedByTheirCodes)
{
    KV61Y7::TfrmLogTable* page = fPgc->frmLogEventTable;
    Show(page);
    page->SetCount(20);
    page->btnGetClick();
    ASSERT_EQ(page->Work(), KV61Y7::TfrmLogTable::wItems);
    // Year 31, month 3, day 5, then 10:20:30 and the milliseconds in two bytes, 01 C2 = 450. The
    // grid shows it as 05/03/2031 10:20:30 450.
    const QByteArray time = Hex("1F 03 05 0A 14 1E 01 C2");
    // code, value: a switch-on, a clock change to summer time, CONFIG_I1 (0x22) set to 1, an unknown address.
    const QList<QByteArray> values{Hex("00 01 00 00"), Hex("00 06 00 00"), Hex("00 0C 00 01"), Hex("00 22 00 01"),
                                   Hex("77 77 00 01")};
    QList<QByteArray> first;
    for (int i = 0; i < 13; ++i)
        first << time + values[i % values.size()];
    // A reply with the wrong byte count adds no rows and does not end the reading; the page stays
    // in wItems and takes the next good one. The request passed is empty, as the item replies here
    // are matched by work state.
    page->OnAnswer({}, ItemReply(Events, first, 200)); // not the journal's byte count
    EXPECT_EQ(page->dmLog()->mbCDS->RecordCount(), 0);
    page->OnAnswer({}, ItemReply(Events, first));
    EXPECT_EQ(page->dmLog()->mbCDS->RecordCount(), 13);
    EXPECT_EQ(page->Work(), KV61Y7::TfrmLogTable::wItems);
    // The second reply again carries thirteen records, but only 20 - 13 = 7 are still due. The
    // other six are dropped and the work ends.
    page->OnAnswer({}, ItemReply(Events, first));
    EXPECT_EQ(page->dmLog()->mbCDS->RecordCount(), 20);
    EXPECT_EQ(page->Work(), KV61Y7::TfrmLogTable::wNone);
    EXPECT_FALSE(page->pb->isVisible());
    EXPECT_EQ(Cell(page, 0, 0), QStringLiteral("05/03/2031 10:20:30 450"));
    EXPECT_EQ(Cell(page, 0, 1), QStringLiteral("Включение"));
    // The value text depends on the event code: 1 behind the clock change reads as summer time, 1
    // behind CONFIG_I1 as 5 А, and codes without a readable value show a dash.
    const QStringList shown{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Летнее время"),
                            QStringLiteral("5 А"), QStringLiteral("-")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Cell(page, i, 2), shown[i]) << i;
}

// The first byte after the time is the direction: low nibble 1 or 2 for up or down, high nibble 1
// for remote and 0 for local. The second is the mode: high nibble 1 for automatic and 0 for
// manual, low nibble 0 for success, 1 for refusal and 2 for no suffix.
TEST_F(KV61Y7Journals, TheDirectionAndModeOfASwitchingCarryTheirSuffixesByTheOtherNibble)
{
    KV61Y7::TfrmLogTable* page = fPgc->frmLogSwitchTable;
    Show(page);
    // Three records are due while the reply has places for four, so the empty fourth one must not
    // become a row.
    page->SetCount(3);
    page->btnGetClick();
    const QByteArray time = Hex("1F 03 05 0A 14 1E 01 C2");
    // 12 10 reads as down, remote, automatic, successful, and 00 03 is the position before. The
    // third record stops after its mode byte and is filled up with zeros.
    page->OnAnswer({}, ItemReply(Switches, {time + Hex("12 10 00 03 00 04"), time + Hex("01 12 00 04 00 03"),
                                            time + Hex("02 01"), {}}));
    ASSERT_EQ(page->dmLog()->mbCDS->RecordCount(), 3);
    EXPECT_EQ(Cell(page, 0, 1), QStringLiteral("Убавить (дист.)"));
    EXPECT_EQ(Cell(page, 0, 2), QStringLiteral("Авто - успешно"));
    EXPECT_EQ(Cell(page, 0, 3), QStringLiteral("3"));
    EXPECT_EQ(Cell(page, 1, 1), QStringLiteral("Прибавить (местн.)"));
    EXPECT_EQ(Cell(page, 1, 2), QStringLiteral("Авто"));
    EXPECT_EQ(Cell(page, 2, 2), QStringLiteral("Ручной - отказ"));
    EXPECT_EQ(page->Work(), KV61Y7::TfrmLogTable::wNone);
}

} // namespace
