// The decode records of the KV61-E5P status windows: bit texts, range lists and the two together, loaded
// from query-list texts and collected for the value the window's callback answers.

#include "Measurement/uKV61_E5P_DecodeRecs.h"
#include "QueryList.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A query list from lines written with ">" for a tab.
std::unique_ptr<TQueryList> List(const QString& Text)
{
    auto list = std::make_unique<TQueryList>();
    list->ImportFromStrWithTabs(QString(Text).replace(u'>', u'\t'), false);
    return list;
}

// The callback of a register whose value is Value: bits and ranges of it.
TEnableInfFunc ValueOf(int Value)
{
    return [Value](int Idx, bool AsBit) {
        if (AsBit) return (Value >> Idx) & 1;
        const int lo = Idx & 0xFFFF, hi = Idx >> 16;
        return (Value >> lo) & ((1 << (hi - lo + 1)) - 1);
    };
}

const char* const cDecodes = "Bits\n>Values\n>>0-2,5\n>Ru\n>>A\n>>B\n>>C\n>>D\n"
                             "Lists\n>Mode\n>>Range\n>>>2-3\n>>Ru\n>>>0\n>>>>zero\n>>>3\n>>>>three\n";

} // namespace

TEST(KV61E5PDecodeRecs, TextsOfTheSetBitsAndTheRangesValue)
{
    const auto list = List(cDecodes);
    struct Case
    {
        int Value;
        const char* Bits;
        const char* Lists;
        const char* All;
    };
    const Case cases[] = {
        {0x20, "D", "zero", "D\r\nzero"},
        {0x21, "A\r\nD", "zero", "A\r\nD\r\nzero"},
        {0x0C, "C", "three", "C\r\nthree"},
        {0x08, "", "", ""}, // bit 3 is no listed bit; range value 2 has no text
        {0x04, "C", "", "C"}, // range value 1 has no text
        {0x00, "", "zero", "zero"},
    };
    for (const Case& c : cases) {
        TKV61_Assign_Decode_Rec rec;
        rec.LoadFrom(list.get(), QStringLiteral("Ru"), ValueOf(c.Value));
        EXPECT_EQ(rec.BitRec.CollectLangValues(), QString::fromLatin1(c.Bits)) << c.Value;
        EXPECT_EQ(rec.LstRec.CollectLangValues(), QString::fromLatin1(c.Lists)) << c.Value;
        EXPECT_EQ(rec.CollectLangValues(), QString::fromLatin1(c.All)) << c.Value;
    }
}

TEST(KV61E5PDecodeRecs, ListRangesAndWhatLoadsNothing)
{
    const auto list = List("Range\n>2-3\nRu\n>0\n>>a\n>1\n>>b\n>3\n>>d\n");
    TKV61_List_Rec rec;
    int answer = 3;
    rec.LoadFrom(list.get(), QStringLiteral("Ru"), [&answer](int, bool) { return answer; });
    ASSERT_EQ(rec.LangVals.size(), 4);
    EXPECT_EQ(rec.CollectLangValues(), "d");
    for (int outside : {4, -1}) {
        answer = outside;
        EXPECT_EQ(rec.CollectLangValues(), "") << outside;
    }

    // No "-", a range wider than 16 bits, a missing language: no texts. 16 bits still load.
    const struct
    {
        const char* Text;
        qsizetype Texts;
    } ranges[] = {{"Range\n>4\nRu\n>0\n>>a\n", 0},
                  {"Range\n>0-31\nRu\n>0\n>>a\n", 0},
                  {"Range\n>0-1\nEn\n>0\n>>a\n", 0},
                  {"Range\n>3-2\nRu\n>0\n>>a\n", 0},
                  {"Range\n>0-15\nRu\n>0\n>>a\n>65535\n>>z\n", 65536}};
    for (const auto& r : ranges) {
        TKV61_List_Rec one;
        one.LoadFrom(List(QString::fromLatin1(r.Text)).get(), QStringLiteral("Ru"), ValueOf(0));
        EXPECT_EQ(one.LangVals.size(), r.Texts) << r.Text;
        EXPECT_EQ(one.Empty(), r.Texts == 0) << r.Text;
        if (r.Texts) EXPECT_EQ(one.LangVals.last(), "z");
    }

    TKV61_Assign_Decode_Rec none;
    none.LoadFrom(nullptr, QStringLiteral("Ru"), ValueOf(-1));
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.CollectLangValues(), "");
    TKV61_List_Decode_Rec lists;
    lists.LoadFrom(nullptr, QStringLiteral("Ru"), ValueOf(-1));
    EXPECT_TRUE(lists.Empty());
}
