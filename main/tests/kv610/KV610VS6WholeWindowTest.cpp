// The KV610-VS6 window walked as the user clicks through it from the emulated-device list over the shipped
// model database: every tab and every tab inside it, one picture per page
// ("kv610-vs6-whole-emul-<tabs>.png"), every window of the measurement tab alone, the journal and oscillogram
// tabs with their counts, then every item of the configuration tabs' lists and every stage of every settings
// function in both setting groups.

#include "KV610WholeWindowWalk.h"

using namespace scantest;

namespace {

class KV610VS6WholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        // TEMPORARY, for the lead to remove once the configuration tabs of the breaker, the additional
        // settings and the user names are merged: those three pages are still being built.
        fBeingBuilt = {"tsConfig-tsVV", "tsConfig-tsAdition", "tsConfig-tsCustomName"};
        fMinVisited = 21;
        fAlarmCount = QStringLiteral("3");
        fEventCount = QStringLiteral("2");
        fOscCount = QStringLiteral("1");
    }
    void Exercise(QWidget* Window, TTabSheet* Sheet) override
    {
        KV610WholeWindowWalk::Exercise(Window, Sheet);
        if (Sheet->objectName() == u"tsMeasurements")
            fMeasWindows = WalkMeasurementWindows(Window, Sheet, Sheet->objectName());
    }
    QStringList fMeasWindows;
};

} // namespace

TEST_F(KV610VS6WholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    WalkWindow(window, QStringLiteral("kv610-vs6"), QStringLiteral("emul"));
    fMeasWindows.sort();
    EXPECT_EQ(fMeasWindows,
              (QStringList{"frmBrakingChart", "frmChart", "frmDIStatus", "frmDateTime", "frmKLStatus",
                           "frmProtectStatus", "frmTU", "frmTeleMesurment", "frmVDStatus"}))
        << fMeasWindows.join(u' ').toStdString();
    auto* main = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
    ASSERT_NE(main, nullptr);
    WalkConfigLists(main);
    const auto [stages, combos] = WalkSettings(main, window, {0, 1});
    EXPECT_GT(stages, 0);
    EXPECT_GT(combos, 0);
    CloseWindow(window);
}
