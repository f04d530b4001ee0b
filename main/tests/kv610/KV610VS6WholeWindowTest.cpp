// The KV610-VS6 and KV610-VS5 windows (one window class over two records) walked as the user clicks through
// them from the emulated-device list over the shipped model database, and over a line from a scan of the relay
// simulator serving a copy of it: every tab and every tab inside it, one picture per page
// ("kv610-vs6-whole-<road>-<tabs>.png", "kv610-vs5-…"), every window of the
// measurement tab alone, the journal and oscillogram tabs with their counts, then every item of the
// configuration tabs' lists and every stage of every settings function in both setting groups.

#include "KV610WholeWindowWalk.h"

#include <ostream>

using namespace scantest;

namespace {

struct TWalkedModel
{
    const char* Name;   // as the emulated list shows it
    const char* Db;     // the shipped model database the relay simulator copies
    const char* Prefix; // of the pictures
    // What differs: the braking characteristic among the measurement windows, the pages at least visited.
    bool BrakingChart = true;
    int MinVisited = 21;
};
const TWalkedModel cVS6{"KV610-VS6", "KV610_VS6.db", "kv610-vs6"};
const TWalkedModel cVS5{"KV610-VS5", "KV610_VS5.db", "kv610-vs5"};
const TWalkedModel cY5{"KV610-Y5", "KV610_Y5.db", "kv610-y5", false, 21};

// The model's name where a test's parameter is printed: the discovered test names then stay the same from
// run to run, and the test runner keeps their costs to start the longest first.
void PrintTo(const TWalkedModel* Model, std::ostream* Out)
{
    *Out << Model->Name;
}

class KV610VS6WholeWindow : public KV610WholeWindowWalk, public testing::WithParamInterface<const TWalkedModel*>
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        fMinVisited = GetParam()->MinVisited;
        fAlarmCount = QStringLiteral("3");
        fEventCount = QStringLiteral("2");
        fOscCount = QStringLiteral("1");
    }
    void WalkAll(QWidget* Window, const QString& Road)
    {
        QStringList expected{"frmChart",         "frmDIStatus", "frmDateTime",      "frmKLStatus",
                             "frmProtectStatus", "frmTU",       "frmTeleMesurment", "frmVDStatus"};
        if (GetParam()->BrakingChart) expected << QStringLiteral("frmBrakingChart");
        const TWalked walked = WalkWholeWindow(Window, QLatin1String(GetParam()->Prefix), Road, expected, {0, 1});
        EXPECT_GT(walked.Stages, 0);
        EXPECT_GT(walked.Combos, 0);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Models, KV610VS6WholeWindow, testing::Values(&cVS6, &cVS5, &cY5),
                         [](const testing::TestParamInfo<const TWalkedModel*>& Info) {
                             return Info.param == &cVS6 ? std::string("VS6")
                                    : Info.param == &cVS5 ? std::string("VS5")
                                                          : std::string("Y5");
                         });

TEST_P(KV610VS6WholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QLatin1String(GetParam()->Name));
    ASSERT_TRUE(window);
    WalkAll(window, QStringLiteral("emul"));
    CloseWindow(window);
}

// The same walk over a line, the relay simulator answering from the shipped database.
TEST_P(KV610VS6WholeWindow, EveryPageOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartShippedRelay(QLatin1String(GetParam()->Db)));
    ScanAddress(fSlave.MasterPath(), 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
    QPointer<QWidget> window = Windows()[0];
    WalkAll(window, QStringLiteral("pty"));
    CloseWindow(window);
}
