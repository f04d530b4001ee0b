#include "TMiscUtils.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(MiscUtilsColumns, CaptionsJoinAndSplitByBars)
{
    EXPECT_EQ(TMiscUtils::JoinRegCaptions(TRegCaptions{}), "|||");
    TRegCaptions c;
    TMiscUtils::FillRegCaptions("Tab|Node", c);
    EXPECT_EQ(c, (TRegCaptions{"Tab", "Node", "", ""}));
    EXPECT_EQ(TMiscUtils::JoinRegCaptions(c), "Tab|Node||");
}

TEST(MiscUtilsColumns, OrdersAndTitlesFollowHeaderNames)
{
    TColOrders o;
    o.fill(7);
    TMiscUtils::FillColOrders(o, {"Address", "index"});
    EXPECT_EQ(o[ckIndex], 2);
    EXPECT_EQ(o[ckAddress], 1);
    EXPECT_EQ(o[ckTextValue], 0);

    QStringList titles;
    // a shorter title list gives empty titles instead of reading past it
    TMiscUtils::RebuildColTitles(o, {"Nr", "Addr"}, titles);
    EXPECT_EQ(titles, QStringList({"Nr", "Addr"}));
    o[ckBinValue] = 3;
    TMiscUtils::RebuildColTitles(o, {"Nr", "Addr"}, titles);
    EXPECT_EQ(titles, QStringList({"Nr", "Addr", ""}));
}

TEST(MiscUtilsColumns, NamesAndGeometryTexts)
{
    EXPECT_EQ(TMiscUtils::GoodColumnKindValue(ckIndex), "Index");
    EXPECT_EQ(TMiscUtils::GoodColumnKindValue(ckBinValue), "BinValue");
    EXPECT_EQ(TMiscUtils::GoodImportErrorValue(errGood), "Good");
    EXPECT_EQ(TMiscUtils::GoodImportErrorValue(errBadHeader), "BadHeader");
    EXPECT_EQ(TMiscUtils::GoodImportErrorValue(errNoAddress), "NoAddress");
    EXPECT_EQ(TMiscUtils::RectToStr(QRect(QPoint(1, 2), QSize(2, 2))), "L: 1; T: 2; R: 3; B: 4");
    EXPECT_EQ(TMiscUtils::PointToStr(QPoint(5, 6)), "X: 5; Y: 6");
}

} // namespace
