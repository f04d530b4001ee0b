#include "TRegExUtils.h"
#include "Exception.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uRegExpUtils.h"

#include <gtest/gtest.h>

namespace TRegExUtilsTest_impl {

QStringList Items(const TStrings& l)
{
    QStringList out;
    for (int i = 0; i < l.Count(); ++i)
        out << l[i];
    return out;
}

void Fill(TStrings& l, const QStringList& items)
{
    l.Clear();
    for (const QString& s : items)
        l.Add(s);
}

QStringList Compressed(const QStringList& items, const TRegExUtils::TBitIndexFunc& f = {}, bool pack = false)
{
    TStringList l;
    Fill(l, items);
    TRegExUtils::CompressListWithIntPatternSmart(&l, f, pack);
    return Items(l);
}

} // namespace TRegExUtilsTest_impl

TEST(TRegExUtils, CompressesRunsOfNumberedNames)
{
    using namespace TRegExUtilsTest_impl;
    EXPECT_EQ(Compressed({"Stage1", "Stage2", "Stage3", "Total"}), QStringList({"Stage{3}", "Total"}));
    EXPECT_EQ(Compressed({"A1", "A2", "B7"}), QStringList({"A{2}", "B7"}));
    EXPECT_EQ(Compressed({"K2", "K3", "K7", "K8_x"}), QStringList({"K{2-3,7}", "K8_x"}));
    EXPECT_EQ(Compressed({"7", "U1"}), QStringList({"7", "U1"})); // no text before the number

    const auto bit = [](const QString& s) {
        const qsizetype o = s.indexOf(u'[');
        bool ok = false;
        const int v = o < 0 ? -1 : s.mid(o + 1, s.size() - o - 2).toInt(&ok);
        return ok ? v : -1;
    };
    EXPECT_EQ(Compressed({"Reg[x]", "Reg[0]", "Reg[1]", "Reg[2]", "Reg[5]"}, bit),
              QStringList({"Reg[x]", "Reg[<0-2,5>]"}));

    TStringList packed, expected;
    Fill(expected, {"Alpha", "Alpha"});
    TStringList copy;
    copy.Assign(expected);
    TStringUtils::PackList(&copy, &packed, true);
    EXPECT_EQ(Compressed({"Alpha", "Alpha"}, {}, true), Items(packed));
    EXPECT_EQ(Compressed({"Alpha", "Alpha"}), QStringList({"Alpha", "Alpha"}));

    TStringList src, dst;
    Fill(src, {"Ch1", "Ch2", "Other", "Ch3"});
    TRegExUtils::GroupListWithRegEx(&src, &dst, QRegularExpression(QStringLiteral("\\d+")), "Ch", "");
    EXPECT_EQ(Items(dst), QStringList({"Ch{2}"}));

    TStringList hinted;
    Fill(hinted, {"Grp1_A", "Grp2_A", "Grp3_A", "Grp1_B"});
    TRegExUtils::CompressListWithIntPattern(&hinted, "Grp", "Grp1_A");
    EXPECT_EQ(Items(hinted), QStringList({"Grp{3}"}));
}

TEST(TRegExUtils, ReplacesAndDetectsNumbers)
{
    struct Case
    {
        const char* s;
        const char* starts;
        const char* result;
        int n;
    };
    const Case cases[] = {
        {"UST2_Mode", "UST", "GrpB_Mode", 2},
        {"UST0_x", "UST", "Grp_x", 0},
        {"X2", "UST", "X2", -1},
        {"USTa2", "UST", "USTa2", -1}, // the number must follow the prefix at once
        {"a12b", "", "aGrpb", 12},
        {"", "", "", -1},
    };
    for (const Case& c : cases) {
        int n = 99;
        EXPECT_EQ(TRegExUtils::ReplaceIntPatternByStr(c.s, c.starts, "Grp", "ABC", &n),
                  QString::fromLatin1(c.result))
            << c.s;
        EXPECT_EQ(n, c.n) << c.s;
    }
    EXPECT_THROW(TRegExUtils::ReplaceIntPatternByStr("UST99999999999", "UST", "G", ""), Exception);

    EXPECT_EQ(TRegExUtils::DetectIntPatternByStr("Stage12"), QStringLiteral("Stage\\d+"));
    EXPECT_EQ(TRegExUtils::DetectIntPatternByStr("a1b2"), QString());
    EXPECT_EQ(TRegExUtils::DetectIntPatternByStr("Name"), QStringLiteral("Name\\d+"));

    TStringList one;
    one.Add("Item12a");
    EXPECT_EQ(TRegExUtils::DetectIntegerRegion(&one, 0, 1, 1), QStringLiteral("12"));

    QString before, after, value;
    const QRegularExpression num(QStringLiteral("\\d+"));
    EXPECT_TRUE(TRegExUtils::SplitStrIntoParts("Grp12_A", "Grp1_B", num, before, after, value));
    EXPECT_EQ(QStringList({before, value, after}), QStringList({"Grp", "12", "_A"}));
    EXPECT_FALSE(TRegExUtils::SplitStrIntoParts("Grp12_A", "Stage1", num, before, after, value));
    before = "kept";
    EXPECT_FALSE(TRegExUtils::SplitStrIntoParts("None", {}, num, before, after, value));
    EXPECT_EQ(before, QStringLiteral("kept"));
}

TEST(TRegExUtils, DetectsThePatternOfANumberedList)
{
    TStringList l;
    l.Add("Stage10_Set");
    l.Add("Stage11_Set");
    l.Add("Stage12_Set");
    int pos = 0, chars = 0, count = 0;
    const QString pattern = TRegExUtils::DetectRegExPattern(&l, 0, pos, chars, count, true);
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(QRegularExpression(pattern).match("Stage7_Set").hasMatch()) << pattern.toStdString();
    int n = 0;
    EXPECT_EQ(TRegExUtils::DetectIntegerPattern(&l, 0, n), QStringLiteral("Stage{10-12}_Set"));
    EXPECT_EQ(n, 3);
}
