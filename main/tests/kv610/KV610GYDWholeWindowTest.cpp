// The KV610-GYD window walked as the user clicks through it from the emulated-device list over the shipped
// model database, and over a line from a scan of the relay simulator serving a copy of it: every tab and
// every tab inside it, one picture per page ("kv610-gyd-whole-<road>-<tabs>.png"), every window of the
// measurement tab alone, the journal and oscillogram tabs with their counts, then every item of the
// configuration tabs' lists and every stage of every settings function in the four setting groups.

#include "KV610WholeWindowWalk.h"

using namespace scantest;

// Named: the test sources are compiled together.
namespace kv610_gyd_whole {

class KV610GYDWholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        // Information, fourteen configuration tabs, settings, measurements, two journals, oscillograms.
        fMinVisited = 20;
        fAlarmCount = QStringLiteral("2");
        fEventCount = QStringLiteral("2");
        fOscCount = QStringLiteral("1");
    }
    void WalkAll(QWidget* Window, const QString& Road)
    {
        const TWalked walked = WalkWholeWindow(Window, QStringLiteral("kv610-gyd"), Road,
                                               {"frmTeleMesurment", "frmDIStatus", "frmKLStatus", "frmVDStatus",
                                                "frmDateTime", "frmTU", "frmCntrl_BV_DI"},
                                               {0, 1, 2, 3});
        EXPECT_FALSE(walked.Lists.isEmpty());
        EXPECT_GT(walked.Stages, 0);
        EXPECT_GT(walked.Combos, 0);
    }
};

TEST_F(KV610GYDWholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    WalkAll(window, QStringLiteral("emul"));
    CloseWindow(window);
}

// The same walk over a line, the relay simulator answering from the shipped database.
TEST_F(KV610GYDWholeWindow, EveryPageOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartShippedRelay(QStringLiteral("KV610_GYD.db")));
    ScanAddress(fSlave.MasterPath(), 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
    QPointer<QWidget> window = Windows()[0];
    WalkAll(window, QStringLiteral("pty"));
    CloseWindow(window);
}

} // namespace kv610_gyd_whole
