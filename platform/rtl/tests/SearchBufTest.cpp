#include "StrUtils.h"

#include <gtest/gtest.h>

TEST(SearchBuf, DirectionCaseAndWholeWords)
{
    const QString text = QStringLiteral("Feeder fee FEE feed");
    const int n = int(text.size());
    struct Case
    {
        int selStart, selLength;
        const char* search;
        TStringSearchOptions options;
        int expected;
    };
    for (const Case& c : {
             Case{0, 0, "fee", {soDown}, 0}, // case ignored
             Case{0, 0, "fee", {soDown, soMatchCase}, 7},
             Case{0, 0, "fee", {soDown, soWholeWord}, 7},
             Case{8, 0, "fee", {soDown, soWholeWord}, 11},
             Case{0, 8, "FEE", {soDown, soMatchCase}, 11}, // starts after the selection
             Case{0, 0, "feed", {soDown, soWholeWord, soMatchCase}, 15},
             Case{n, 0, "fee", {}, 15}, // backward: the last one
             Case{15, 0, "fee", {soWholeWord}, 11},
             Case{0, 0, "xyz", {soDown}, -1},
             Case{0, 0, "", {soDown}, -1},
         })
        EXPECT_EQ(SearchBuf(text, n, c.selStart, c.selLength, QString::fromLatin1(c.search), c.options),
                  c.expected)
            << c.search << " from " << c.selStart;
    // Only the first bufLen characters are searched.
    EXPECT_EQ(SearchBuf(text, 9, 0, 0, QStringLiteral("fee")), 0);
    EXPECT_EQ(SearchBuf(text, 9, 1, 0, QStringLiteral("fee")), -1);
    EXPECT_EQ(
        SearchBuf(QString::fromUtf8("ток Ток"), 7, 0, 0, QString::fromUtf8("ТОК"), {soDown, soWholeWord}), 0);
}
