/*
 * Exercises records that mark which bits of a binary structure are available, from the text form
 * of one record up to clearing bits in a memory image. The first tests parse and print single
 * records, the next turn token sizes and counts into byte offsets, and the later ones load keyed
 * sets of records from tab-indented text. The last two tests join these parts: a record's key plus
 * a calculated offset is the absolute position of one instance, which lookups resolve and ZeroBits
 * clears. The final test takes its set from the demo database instead of inline text.
 */
#include "Exception.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uMem32TextBits.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A malformed header makes SetBitStr throw, and the exception passes through this helper, which is
// what the EXPECT_THROW checks rely on.
TBitIndexRec BitRecOf(const QString& bitStr)
{
    TBitIndexRec rec;
    rec.SetBitStr(bitStr);
    return rec;
}

TEST(BitIndexRec, BitStringsReadAndWrite)
{
    // The text form is count=value|indexes, where value is the state of the listed bits and the
    // unlisted ones have the opposite state. GetBitStr(0) must therefore list the zero bits and
    // GetBitStr(1) the one bits of the same record, whichever form was read.
    struct Case
    {
        const char* in;
        const char* zeros;
        const char* ones;
    };
    const Case cases[] = {
        {"16=0|3,9", "16=0|3,9", "16=1|0,1,2,4,5,6,7,8,10,11,12,13,14,15"},
        {"8=0|2", "8=0|2", "8=1|0,1,3,4,5,6,7"},
        {"0=0|", "0=0|", "0=1|"},
        {" 4 = 1 | 1 , x ,9", "4=0|2,3", "4=1|0,1"}, // "x" counts as 0; 9 lies beyond the count
        {"8=0|", "8=0|", "8=1|0,1,2,3,4,5,6,7"},     // an empty list marks nothing
    };
    for (const Case& c : cases) {
        const TBitIndexRec rec = BitRecOf(c.in);
        EXPECT_EQ(rec.GetBitStr(0), c.zeros) << c.in;
        EXPECT_EQ(rec.GetBitStr(1), c.ones) << c.in;
    }
    // The record stores the zero bits even when the text lists the ones: 16 bits with 3 ones leave
    // 13 entries in NotUsedData, in ascending order.
    const TBitIndexRec used = BitRecOf("16=1|0,3,5");
    EXPECT_EQ(used.NotUsedData, (std::vector<std::int32_t>{1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(used.NotUsedCount, 13);

    TBitIndexRec three;
    three.Count = 3;
    three.AddIndex(0);
    three.AddIndex(2);
    EXPECT_EQ(three.GetAllBitStr(), "0:1,1:0,2:1");
    // A record without bits still makes one callback, with index -1 and false, so a callback that
    // uses the index to address something has to expect -1.
    TBitIndexRec empty;
    EXPECT_EQ(empty.GetAllBitStr(), "'");
    std::vector<std::pair<int, bool>> calls;
    empty.EnumAllBits([&](int i, bool b) { calls.emplace_back(i, b); });
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{-1, false}}));

    // Loading replaces the indexes 0 and 2 added above but keeps Count at 3, hence "3=0|1".
    three.LoadFromBitStr("1", 0);
    EXPECT_EQ(three.GetBitStr(0), "3=0|1");
}

TEST(BitIndexRec, AvailabilityQueries)
{
    // The second argument is the bit state asked for. Bit 2 is the only zero, so asking for false
    // finds it and asking for true finds bit 3; index 9 lies outside the 8 bits and is not found.
    const TBitIndexRec rec = BitRecOf("8=0|2");
    EXPECT_TRUE(rec.BitIndexExists(2, false, false));
    EXPECT_TRUE(rec.BitIndexExists(2, false, true));
    EXPECT_FALSE(rec.BitIndexExists(9, false, true));
    EXPECT_TRUE(rec.BitIndexExists(3, true, true));
    EXPECT_FALSE(rec.BitIndexExists(3, false, false));
    std::vector<int> ones, zeros;
    rec.ForEach(true, [&](int i) { ones.push_back(i); });
    rec.ForEach(false, [&](int i) { zeros.push_back(i); });
    EXPECT_EQ(ones, (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(zeros, std::vector<int>{2});
}

TEST(BitIndexRec, WideStructuresKeepWholeIndexes)
{
    // A bit index beyond 255 keeps its identity: bit 300 is unavailable, bit 44 is not.
    const TBitIndexRec wide = BitRecOf("320=0|300");
    EXPECT_FALSE(wide.BitIndexExists(300, true, true));
    EXPECT_TRUE(wide.BitIndexExists(44, true, true));
    EXPECT_EQ(wide.NotUsedData, std::vector<std::int32_t>{300});

    // Forty zero bits at multiples of 7 end at 39 * 7 = 273. The last index no longer fits in a
    // byte, where it would turn into 17, so both the number of entries and their width are
    // covered.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QString::number(i * 7);
    const TBitIndexRec manyZeros = BitRecOf("320=0|" + many.join(','));
    EXPECT_EQ(manyZeros.NotUsedCount, 40);
    EXPECT_EQ(manyZeros.NotUsedData.back(), 273);

    // A count of 320 is accepted above, while 400 is refused with both numbers in the message.
    // FAIL() returns from the test instead of throwing, so the catch block below cannot swallow
    // it.
    try {
        BitRecOf("400=0|1");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TBitIndexRec.SetBitStr: Count 400 exceeds 320");
    }
    // A count that is not a number is an error, unlike a list entry that is not a number, which is
    // read as 0.
    EXPECT_THROW(BitRecOf("x=0|1"), Exception);
    EXPECT_THROW(BitRecOf("16"), Exception); // no value
}

TEST(BitOffsets, SizesAndCountsGiveEveryInstance)
{
    struct Case
    {
        TIntegerDynArray sizes, counts, offsets;
        bool ok;
    };
    // An offset is the sum of index * size over the levels, with each index running from 0 to its
    // count - 1. Sizes 8 and 2 with counts 3 and 2 give 0, 8, 16 plus 0 or 2, sorted ascending.
    // With sizes 8 and 4 and counts 2 and 3, offset 8 arises twice, as 1 * 8 and as 2 * 4, so six
    // combinations leave five offsets.
    const Case cases[] = {
        {{8, 2}, {3, 2}, {0, 2, 8, 10, 16, 18}, true},
        {{10}, {1}, {0}, true},
        {{8, 4}, {2, 3}, {0, 4, 8, 12, 16}, true}, // equal offsets once
        {{8, 2}, {0, 2}, {}, false},
        {{8, 2}, {-1, 2}, {}, false},
        {{1, 1}, {65536, 65536}, {}, false}, // widths add up to 32
        {{}, {}, {}, false},
        {{8}, {2, 2}, {}, false},
    };
    for (const Case& c : cases) {
        // The 99 put in beforehand shows that a refused call also empties the list, so old offsets
        // cannot pass for a result.
        TIntegerDynArray offsets{99};
        EXPECT_EQ(CalcOffsetsByIndexes(offsets, c.sizes, c.counts), c.ok) << c.counts.size();
        // Sizes first: Qt 6.4 compares two empty lists by handing memcmp their null data.
        ASSERT_EQ(offsets.size(), c.offsets.size());
        if (!offsets.isEmpty()) EXPECT_EQ(offsets, c.offsets);
    }

    // The enumeration reports combinations in counting order, not sorted: offsets 0, 8, 2, 10 for
    // these sizes. Code that needs ascending offsets has to sort them, as the results of
    // CalcOffsetsByIndexes above are.
    std::vector<std::pair<TIntegerDynArray, int>> visits;
    EXPECT_TRUE(TMem32TextBits::EnumOffsetsBySizesAndCounts(
        {8, 2}, {2, 2}, [&](const TIntegerDynArray&, const TIntegerDynArray& idx, int offset, int) {
            visits.emplace_back(idx, offset);
        }));
    ASSERT_EQ(visits.size(), 4u);
    EXPECT_EQ(visits[1], std::make_pair(TIntegerDynArray{1, 0}, 8)); // index 0 varies fastest

    TIntegerDynArray offsets;
    TTokenParamRec params;
    // Sizes and counts are matched by position, and the blank before 12 is tolerated. Two groups
    // of 100 and two stages of 12 give 0, 12, 100 and 112.
    params.TokenSizeStr = "GRP=100|STG= 12";
    params.TokenValueStr = "2|2";
    EXPECT_TRUE(CalcOffsets(offsets, params));
    EXPECT_EQ(offsets, (TIntegerDynArray{0, 12, 100, 112}));
    // Failure comes in two forms that a caller must tell apart: empty or negative counts return
    // false, while a number of counts that differs from the number of sizes throws.
    params.TokenValueStr = "";
    EXPECT_FALSE(CalcOffsets(offsets, params));
    EXPECT_TRUE(offsets.isEmpty());
    params.TokenValueStr = "2";
    try {
        CalcOffsets(offsets, params);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "CalcOffsets: Failed to Calc Offset");
    }
    params.TokenValueStr = "-2|2";
    EXPECT_FALSE(CalcOffsets(offsets, params));
}

// Nesting in the set text is given by leading tabs: the key has none, a section name one, its
// content two, and a parameter's value three.
QString SetText(const QStringList& lines)
{
    return lines.join('\n');
}

TEST(TextBits, LoadErrorsAndEmptyItems)
{
    // Bits without a Params section are an error in both loaders, and both report it under the
    // name LoadFromStr with the key.
    const QString noParams = SetText({"100", "\tNFBits", "\t\t16=0|3"});
    for (int fromList = 0; fromList < 2; ++fromList) {
        TAny32TextBits bits;
        try {
            if (fromList) {
                TStringList list;
                list.SetText(noParams);
                bits.LoadFromList(&list);
            } else {
                bits.LoadFromStr(noParams);
            }
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "TAny32TextBits.LoadFromStr: Failed to read params for Key 100");
        }
    }

    // For a key with neither section the loaders differ: the string loader creates a record with
    // the full 320 bits and no zeros, while the list loader leaves the key out.
    const QString neither = SetText({"100", "\tOther", "\t\tx"});
    TAny32TextBits fromStr;
    fromStr.LoadFromStr(neither);
    ASSERT_EQ(fromStr.Count(), 1);
    EXPECT_EQ(fromStr.BitRec(100)->Count, 320);
    EXPECT_EQ(fromStr.BitRec(100)->NotUsedCount, 0);
    TAny32TextBits fromList;
    TStringList list;
    list.SetText(neither);
    fromList.LoadFromList(&list);
    EXPECT_EQ(fromList.Count(), 0);

    EXPECT_THROW(fromStr.LoadFromStr(SetText({"abc", "\tNFBits", "\t\t8=0|1"})), Exception);
}

TEST(TextBits, SaveAndLoadGiveEqualRecords)
{
    TAny32TextBits bits;
    // Text values are quoted, with an inner apostrophe doubled, so the template is A\B's once
    // read. The zeros are given out of order, 300 before 3.
    bits.LoadFromStr(SetText({"100", "\tNFBits", "\t\t320=0|300,3", "\tParams", "\t\tTemplate", "\t\t\t'A\\B''s'",
                              "\t\tTokenSizeStr", "\t\t\t'GRP=100'", "\t\tTokenValueStr", "\t\t\t'2'", "\t\tTypeName",
                              "\t\t\t'tpFlags'"}));
    ASSERT_EQ(bits.Count(), 1);
    // A record made this way starts with its 8 bits at zero, and AddBit sets one of them. That is
    // why key 7 comes back as zeros everywhere except index 1.
    bits.CreateBitRec(7, 8);
    bits.AddBit(7, 1);
    const QString text = bits.SaveToStr();
    TAny32TextBits back;
    back.LoadFromStr(text);
    ASSERT_EQ(back.Count(), 2);
    for (int key : {7, 100}) {
        const TBitIndexRec* a = bits.BitRec(key);
        const TBitIndexRec* b = back.BitRec(key);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetBitStr(0), b->GetBitStr(0));
        EXPECT_EQ(a->Params.Template, b->Params.Template);
        EXPECT_EQ(a->Params.TokenSizeStr, b->Params.TokenSizeStr);
        EXPECT_EQ(a->Params.TypeName, b->Params.TypeName);
    }
    // Comparing with fixed values as well catches an error that loading makes the same way both
    // times, which the comparison of the two sets would miss.
    EXPECT_EQ(back.BitRec(100)->Params.Template, "A\\B's");
    EXPECT_FALSE(back.BitRec(100)->BitIndexExists(300, true, true));
    EXPECT_TRUE(back.BitRec(100)->BitIndexExists(44, true, true));
    EXPECT_EQ(back.BitRec(7)->GetBitStr(0), "8=0|0,2,3,4,5,6,7");
}

TEST(MemTextBits, OffsetsLookupsAndClearing)
{
    TMem32TextBits bits;
    TStringList list;
    // The instances start at 100 and 120 for key 100, at 120 for key 120, and at 60, 160 and 260
    // for key 60. Keys 100 and 120 meet at 120 on purpose, and the keys are not in ascending
    // order.
    list.SetText(SetText({"100", "\tNFBits", "\t\t16=0|3,9", "\tParams", "\t\tTokenSizeStr", "\t\t\t'S=20'",
                          "\t\tTokenValueStr", "\t\t\t'2'", "120", "\tNFBits", "\t\t8=0|0", "\tParams",
                          "\t\tTokenValueStr", "\t\t\t''", "60", "\tNFBits", "\t\t16=0|15", "\tParams",
                          "\t\tTokenSizeStr", "\t\t\t'S=100'", "\t\tTokenValueStr", "\t\t\t'3'"}));
    bits.LoadFromList(&list);

    TStringList exported;
    bits.ExportOffsetList(&exported);
    const QStringList lines = exported.ToStringList();
    EXPECT_EQ(lines.mid(lines.indexOf("100"), 3), (QStringList{"100", "\tOffsets", "\t\t0,20"}));
    EXPECT_TRUE(lines.contains("\t\t0")) << "no counts: the single offset 0";

    // Absolute offset 120 belongs to key 100 (second instance) and key 120: the lower key keeps it.
    EXPECT_TRUE(bits.BitIndexExists(120, 4, true, true));
    EXPECT_FALSE(bits.BitIndexExists(120, 3, true, true));
    // LastKey holds the absolute offset of the last hit and LastValue the key of the record that
    // owns it, here 120 and 100.
    EXPECT_EQ(bits.LastValue(), 100);
    // Byte 121 belongs to the 16-bit instance at 120, but a lookup matches only the start of an
    // instance, so it misses.
    EXPECT_FALSE(bits.BitIndexExists(121, 4, true, true));
    EXPECT_EQ(bits.LastKey(), 120) << "a miss keeps the cache";
    EXPECT_TRUE(bits.BitIndexExists(160, 14, true, true));
    EXPECT_FALSE(bits.BitIndexExists(160, 15, true, true));

    // ZeroBits returns the number of instances it skipped because they do not fit in the image;
    // the others are still cleared.
    std::vector<std::uint8_t> image(250, 0xFF);
    EXPECT_EQ(bits.ZeroBits(image), 1) << "the instance at 260 does not fit";
    std::vector<std::uint8_t> expected(250, 0xFF);
    // Bit n lies in byte n / 8 under mask 1 << (n % 8). Bit 3 turns 0xFF into 0xF7, bit 9 turns
    // the following byte into 0xFD, and bit 15 turns it into 0x7F. Unlike a lookup, clearing
    // applies both records that meet at 120: bits 3 and 0 leave 0xF6.
    expected[100] = 0xF7;
    expected[120] = 0xF6; // key 100's second instance and key 120's own bit 0
    expected[101] = expected[121] = 0xFD;
    expected[61] = expected[161] = 0x7F;
    EXPECT_EQ(image, expected);
}

TEST(MemTextBits, StoredSetOfTheDemoModel)
{
    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, VORNA_PAGEDEMO_DIR "/PageDemo.db"));
    TStringList list;
    list.SetText(con.ExecSQLScalar("SELECT Value FROM tblStorage WHERE Section = :S AND Key = :K",
                                   {"MainForm", "NFBitList"})
                     .toString());
    TMem32TextBits bits;
    bits.LoadFromList(&list);
    ASSERT_NE(bits.BitRec(48), nullptr);
    EXPECT_EQ(bits.BitRec(48)->Params.TypeName, "tpFlags");

    std::vector<std::uint8_t> image(256, 0xFF);
    EXPECT_EQ(bits.ZeroBits(image), 0);
    std::vector<std::uint8_t> expected(256, 0xFF);
    // Key 48 has a second instance 100 bytes on, and bits 3 and 9 are cleared in both. Offset 150
    // starts no instance, so the last lookup fails.
    expected[48] = expected[148] = 0xF7;
    expected[49] = expected[149] = 0xFD;
    EXPECT_EQ(image, expected);
    EXPECT_FALSE(bits.BitIndexExists(148, 9, true, true));
    EXPECT_TRUE(bits.BitIndexExists(148, 4, true, true));
    EXPECT_FALSE(bits.BitIndexExists(150, 4, true, true));
}

} // namespace
