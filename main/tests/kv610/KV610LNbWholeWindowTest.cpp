// The KV610-LNb window walked as the user clicks through it from the emulated-device list over the shipped
// model database: every tab and every tab inside it, one picture per page ("kv610-lnb-whole-emul-<tabs>.png"),
// then every item of the configuration tabs' lists and every stage of every settings function in the first
// and the last setting group.

#include "KV610WholeWindowWalk.h"

using namespace scantest;

namespace {

class KV610LNbWholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        // The journal and oscillogram tabs have walks of their own.
        fNotWalked = {"tsLog", "tsOscil"};
        fMinVisited = 18;
    }
};

} // namespace

TEST_F(KV610LNbWholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    WalkWindow(window, QStringLiteral("kv610-lnb"), QStringLiteral("emul"));
    auto* main = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
    ASSERT_NE(main, nullptr);
    const QStringList lists = WalkConfigLists(main);
    EXPECT_EQ(lists, (QStringList{"tsKL", "tsDI", "tsVD", "tsLogAlarm", "tsLogEvent", "tsOscillConf",
                                  "tsCustomName"}))
        << lists.join(u' ').toStdString();
    const auto [stages, combos] = WalkSettings(main, window, {0, 15});
    // Eleven functions: OZ, ZNZ and DF with eight stages, OBR, ZN, APV, AChR-ChAPV and UROV with two,
    // KC, the general settings and OMP with one; twice.
    EXPECT_EQ(stages, 2 * 37);
    EXPECT_GT(combos, stages);
    CloseWindow(window);
}
