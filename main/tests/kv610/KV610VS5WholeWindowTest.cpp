// The KV610-VS5 window walked as the user clicks through it from the emulated-device list over the shipped
// model database: every tab and every tab inside it, one picture per page ("kv610-vs5-whole-emul-<tabs>.png"),
// the journal and oscillogram tabs with their counts, then every item of the configuration tabs' lists and
// every stage of every settings function in both setting groups.

#include "KV610WholeWindowWalk.h"

using namespace scantest;

namespace {

class KV610VS5WholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        // The user names hold text editors, not the combos this walk checks.
        fNotWalked = {"tsConfig-tsCustomName"};
        fMinVisited = 10;
        fAlarmCount = QStringLiteral("3");
        fEventCount = QStringLiteral("2");
        fOscCount = QStringLiteral("1");
    }
};

} // namespace

// Disabled as the KV610-VS6 walk is, on the same pages of the shared window: the configuration tabs "tsVV"
// and "tsAdition" are empty and the information page's type-code and firmware grids stay empty.
TEST_F(KV610VS5WholeWindow, DISABLED_EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS5"));
    ASSERT_TRUE(window);
    WalkWindow(window, QStringLiteral("kv610-vs5"), QStringLiteral("emul"));
    auto* main = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
    ASSERT_NE(main, nullptr);
    WalkConfigLists(main);
    const auto [stages, combos] = WalkSettings(main, window, {0, 1});
    EXPECT_GT(stages, 0);
    EXPECT_GT(combos, 0);
    CloseWindow(window);
}
