// The KV610-W4 and KV610-W5 windows walked as the user clicks through them from the emulated-device list
// over the shipped model databases: every tab and every tab inside it, one picture per page
// ("kv610-w4-whole-emul-<tabs>.png", "kv610-w5-…"), the journal and oscillogram tabs with their counts, then
// every item of the configuration tabs' lists and every stage of every settings function in both setting
// groups.

#include "KV610WholeWindowWalk.h"

using namespace scantest;

namespace {

class KV610W4W5WholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        fMinVisited = 12;
        fAlarmCount = QStringLiteral("7");
        fEventCount = QStringLiteral("12");
        fOscCount = QStringLiteral("2");
    }
    void Walk(const QString& Model)
    {
        QPointer<QWidget> window = OpenEmulated(Model);
        ASSERT_TRUE(window);
        WalkWindow(window, Model.toLower(), QStringLiteral("emul"));
        auto* main = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        ASSERT_NE(main, nullptr);
        WalkConfigLists(main);
        const auto [stages, combos] = WalkSettings(main, window, {0, 1});
        EXPECT_GT(stages, 0);
        EXPECT_GT(combos, 0);
        CloseWindow(window);
    }
};

} // namespace

TEST_F(KV610W4W5WholeWindow, EveryPageOfTheW4FromTheEmulatedList)
{
    Walk(QStringLiteral("KV610-W4"));
}

TEST_F(KV610W4W5WholeWindow, EveryPageOfTheW5FromTheEmulatedList)
{
    Walk(QStringLiteral("KV610-W5"));
}
