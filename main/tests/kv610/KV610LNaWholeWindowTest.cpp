// The KV610-LNa window walked as the user clicks through it from the emulated-device list over the shipped
// model database, and over a line from a scan of the relay simulator serving a copy of it: every tab and
// every tab inside it, one picture per page ("kv610-lna-whole-<road>-<tabs>.png"), every window of the
// measurement tab alone, the journal and oscillogram tabs with their counts, then every item of the
// configuration tabs' lists and every stage of every settings function in groups 1 and 16.

#include "KV610WholeWindowWalk.h"

using namespace scantest;

namespace {

class KV610LNaWholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        fMinVisited = 20;
        fAlarmCount = QStringLiteral("5");
        fEventCount = QStringLiteral("30");
        fOscCount = QStringLiteral("1");
    }
    void WalkAll(QWidget* Window, const QString& Road)
    {
        const TWalked walked = WalkWholeWindow(
            Window, QStringLiteral("kv610-lna"), Road,
            {"frmDIStatus", "frmDateTime", "frmKLStatus", "frmTU", "frmTeleMesurment", "frmVDStatus"}, {0, 15});
        EXPECT_EQ(walked.Stages, 2 * 36);
        EXPECT_GT(walked.Combos, 0);
    }
};

} // namespace

TEST_F(KV610LNaWholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNa"));
    ASSERT_TRUE(window);
    WalkAll(window, QStringLiteral("emul"));
    CloseWindow(window);
}

// The same walk over a line, the relay simulator answering from the shipped database.
TEST_F(KV610LNaWholeWindow, EveryPageOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartShippedRelay(QStringLiteral("KV610_LNa.db")));
    ScanAddress(fSlave.MasterPath(), 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
    QPointer<QWidget> window = Windows()[0];
    WalkAll(window, QStringLiteral("pty"));
    CloseWindow(window);
}
