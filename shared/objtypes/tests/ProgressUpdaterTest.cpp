#include "ComCtrls.h"
#include "SysUtils.h"
#include "uLibObjects.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Seconds(double s)
{
    return std::int64_t(s * 1e9);
}

// A status panel, an updater on it and a clock the test moves; numbers with "." as separator.
class ProgressFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = FormatSettings;
        FormatSettings.DecimalSeparator = u'.';
        panel = bar.AddPanel(300);
    }
    void TearDown() override { FormatSettings = saved; }

    std::unique_ptr<TStatusProgressUpdater> Updater(int calcRestAfter)
    {
        auto u = std::make_unique<TStatusProgressUpdater>(panel, calcRestAfter);
        u->TimeCounter->SetClock([this] { return now; });
        return u;
    }

    TFormatSettings saved;
    TStatusBar bar;
    TStatusPanel* panel = nullptr;
    std::int64_t now = 0;
};

} // namespace

TEST_F(ProgressFixture, RefreshesAreLimitedButTheLastStepAlwaysShows)
{
    auto up = Updater(10);
    up->UpdateProgress(-50);
    panel->SetText(QStringLiteral("before"));
    now = Seconds(0.3);
    up->UpdateProgress(10);
    EXPECT_EQ(panel->Text(), QStringLiteral("before"));
    now = Seconds(0.35);
    up->UpdateProgress(50);
    EXPECT_TRUE(panel->Text().startsWith(QStringLiteral("-- | 0.3 c")));
    EXPECT_TRUE(panel->Text().endsWith(QStringLiteral(" | 100.0%")));
    EXPECT_FALSE(up->TimeCounter->Counting());
}

TEST_F(ProgressFixture, TextOfARunWithTheRemainingTime)
{
    auto up = Updater(10);
    up->UpdateProgress(-120);
    now = Seconds(12.34);
    up->UpdateProgress(30);
    EXPECT_EQ(panel->Text(), QString::fromUtf16(u"-- | 12.3 c | 37.0 \u0441 | 25.0%"));
    EXPECT_DOUBLE_EQ(up->ElapsedTime(true), 12.34);
    EXPECT_NEAR(up->ElapsedTime(false), 49.36, 1e-9);
    EXPECT_TRUE(up->TimeCounter->Counting());
}

TEST_F(ProgressFixture, WhenTheRemainingTimeShows)
{
    struct Case
    {
        int calcRestAfter;
        double runTime;
        int step; // of 100
        bool shown;
    };
    for (const Case& c : {Case{10, 1.5, 10, false}, Case{10, 1.5, 11, true}, Case{10, 0.9, 50, false},
                          Case{-2000, 2.5, 3, false}, Case{-2000, 2.1, 4, true}, Case{-2000, 1.9, 50, false},
                          Case{0, 50, 90, false}}) {
        now = 0;
        auto up = Updater(c.calcRestAfter);
        up->UpdateProgress(-100);
        now = Seconds(c.runTime);
        up->UpdateProgress(c.step);
        EXPECT_EQ(panel->Text().contains(u'\u0441'), c.shown)
            << c.calcRestAfter << " " << c.runTime << " " << c.step << ": " << panel->Text().toStdString();
    }
}

TEST_F(ProgressFixture, SymbolsCycleAndStoppingClearsThePanel)
{
    auto up = Updater(10);
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        up->UpdateProgress(5); // no run started: the symbol alone
        seen.append(panel->Text());
    }
    EXPECT_EQ(seen, QStringList({"--", "\\ ", "| ", "/ ", "--"}));

    up->Stop();
    EXPECT_EQ(panel->Text(), QString());
    up->UpdateProgress(-10);
    up->StopActive();
    up->UpdateProgress(10);
    EXPECT_EQ(panel->Text(), QString());

    int index = 3;
    EXPECT_EQ(GetAnimateStr(index), QStringLiteral("/ "));
    EXPECT_EQ(index, 0);
    EXPECT_DOUBLE_EQ(CalcRemainedTime(10, 25), 30);
}

TEST_F(ProgressFixture, APanelFreedMeanwhileIsLeftAlone)
{
    auto* ownBar = new TStatusBar();
    auto up = std::make_unique<TStatusProgressUpdater>(ownBar->AddPanel(100), 10);
    up->UpdateProgress(-3);
    delete ownBar;
    up->UpdateProgress(3);
    up->Stop();
}
