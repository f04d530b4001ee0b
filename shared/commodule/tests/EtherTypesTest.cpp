/*
 * These tests check how signal numbers are grouped into ranges, selected, searched and turned into
 * texts. TEtherNodeRangeRec parses ranges written as first key, count and an optional first value,
 * and maps keys to values both ways. TEtherNodeKeyRangeRecs collects such records under unique
 * names and adds a selection of keys to them. The last tests cover the hint patterns and the
 * global column variables, which have to be reset after use.
 */
#include "Exception.h"
#include "uEtherTypes.h"
#include "uEtherVars.h"

#include <QString>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

TEtherNodeRangeRec RecWith(std::initializer_list<const char*> ranges)
{
    TEtherNodeRangeRec rec;
    for (const char* r : ranges)
        rec.AddRange(QString::fromLatin1(r));
    return rec;
}

} // namespace

// Without a third number the first range's values start at 1, so keys 100 to 109 have the values 1
// to 10. The second range names 11 as its first value, so keys 200 to 204 have 11 to 15.
TEST(EtherRanges, KeysValuesAndRefusedRanges)
{
    TEtherNodeRangeRec rec;
    EXPECT_EQ(rec.AddRange("100,10"), 10);
    EXPECT_EQ(rec.AddRange("200,5,11"), 5);
    struct Case { int key; int value; } cases[] = {{100, 1}, {109, 10}, {200, 11}, {204, 15}};
    for (auto c : cases) {
        EXPECT_EQ(rec.GetValue(c.key), c.value) << c.key;
        EXPECT_EQ(rec.GetKey(c.value), c.key) << c.value;
    }
    EXPECT_EQ(rec.GetValue(110), -1);
    EXPECT_EQ(rec.GetKey(16), -1);

    EXPECT_EQ(rec.AddRange("105,3"), -1) << "first key inside a range";
    EXPECT_EQ(rec.AddRange("300"), -1);
    // The last key would be 65000 + 1000 - 1 = 65999, above 65535, the largest that a 16-bit key
    // can hold.
    EXPECT_EQ(rec.AddRange("65000,1000"), -1) << "beyond the last key";
    EXPECT_EQ(rec.AddRange("400,-1"), -1);
    EXPECT_EQ(rec.AddRange("70000,1"), -1);
    // The refused ranges left nothing behind.
    EXPECT_EQ(rec.GetCount(), 2);

    // A count of 0 is an empty range, also at key 0.
    TEtherNodeRangeRec zero = RecWith({"0,0"});
    EXPECT_EQ(zero.TotalKeyCount(), 0);
    EXPECT_EQ(zero.RangeIndex(0), -1);
    zero.FillKeyData();
    EXPECT_TRUE(zero.AData.empty());
}

// FindInfNum takes a one-based position counted across the ranges: the first holds ten keys, so
// position 11 is the first key of the second, 200.
TEST(EtherRanges, PositionsAndValueIndexes)
{
    TEtherNodeRangeRec both1 = RecWith({"100,10", "200,5"});
    EXPECT_EQ(both1.FindInfNum(1), 100);
    EXPECT_EQ(both1.FindInfNum(11), 200);
    EXPECT_EQ(both1.FindInfNum(15), 204);
    EXPECT_EQ(both1.FindInfNum(16), -1);
    EXPECT_EQ(both1.FindInfNum(0), -1);
    // ValueIndex searches by value, not position. Value 11 exists only when the second range is
    // given it as its first value, and the answer is then that range's index, 1.
    EXPECT_EQ(both1.ValueIndex(11), -1);
    EXPECT_EQ(RecWith({"100,10", "200,5,11"}).ValueIndex(11), 1);
}

TEST(EtherRanges, SelectionPackAndEnumeration)
{
    TEtherNodeKeyRangeRecs recs;
    recs.AddRangeRec("DI", 1)->AddRange("160,3");
    recs.AddRangeRec("E0", 1)->AddRange("500,0");
    recs.AddRangeRec("E1", 1);
    EXPECT_EQ(recs.AddRangeRec("DI", 2), nullptr);
    EXPECT_EQ(recs.IndexOfName("di"), -1) << "names are compared exactly";
    // Pack drops the records without keys: E0, whose range has a count of 0, and E1, which has no
    // range.
    recs.Pack();
    ASSERT_EQ(recs.RangeRecCount(), 1);

    // A key is stored once however often it is added, and 999 is ignored because it lies in no
    // range.
    recs.AddKeyToData(161);
    recs.AddKeyToData(161);
    recs.AddKeyToData(999);
    EXPECT_EQ(recs.GetKeyData("DI"), (std::vector<std::uint16_t>{161}));
    recs.FillKeyData("DI");
    EXPECT_EQ(recs.GetKeyData("DI"), (std::vector<std::uint16_t>{160, 161, 162}));
    // This takes 160 out of the selection but not out of the range, so the enumeration below still
    // reports it.
    EXPECT_EQ(recs.RemoveKeyFromData(160, "DI"), 0);
    EXPECT_EQ(recs.RemoveKeyFromData(160, "XX"), -1);

    std::vector<std::tuple<int, int, QString, int>> calls;
    // The record itself is reported first, with key 0 and value 0, followed by its keys with their
    // values.
    recs.EnumKeysAndValues([&](int k, int v, const QString& n, int id) { calls.emplace_back(k, v, n, id); });
    const std::vector<std::tuple<int, int, QString, int>> expected{
        {0, 0, "DI", 1}, {160, 1, "DI", 1}, {161, 2, "DI", 1}, {162, 3, "DI", 1}};
    EXPECT_EQ(calls, expected);

    TEtherNodeRec node;
    EXPECT_TRUE(recs.FindAndExportNodeRec(162, &node));
    EXPECT_EQ(node.AKey, "DI");
    EXPECT_EQ(node.AMin, 160);
    EXPECT_EQ(node.AMax, 162);
    EXPECT_EQ(node.AValue, 162);
    EXPECT_FALSE(recs.FindAndExportNodeRec(162, nullptr, "XX", true));
    TEtherCellData cell;
    EXPECT_TRUE(recs.FindAndExportCellData(161, cell));
    EXPECT_EQ(cell.AText, "DI");
    // The index is the key's one-based value: 161 is the second key of 160 to 162.
    EXPECT_EQ(cell.AIndex, 2);
}

TEST(EtherRanges, HintPatterns)
{
    const TConvertHintRec one("IOA %d", ",", ',');
    EXPECT_EQ(one.Count, 1);
    EXPECT_EQ(one.Convert(4), "IOA 5");
    // The pattern asks for two numbers per hint, enclosed in brackets. Index 1 therefore starts at
    // 1 * 2 + 1 = 3 and gives IOA 3 and IOA 4.
    const TConvertHintRec pair("IOA %d,2,[]", ",", ',');
    EXPECT_EQ(pair.Convert(0), "[IOA 1,IOA 2]");
    EXPECT_EQ(pair.Convert(1), "[IOA 3,IOA 4]");
    // A text without a number placeholder is marked by a count of -1.
    EXPECT_EQ(TConvertHintRec("IOA", ",", ',').Count, -1);
    EXPECT_EQ(TConvertHintRec("", ",", ',').Count, 0);
    try {
        // The second part has to be a number, so "x" raises a conversion error.
        TConvertHintRec bad("IOA %d,x", ",", ',');
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
    }
}

TEST(EtherRanges, ColumnVariables)
{
    // Both assignments are made only to show that InitEtherVars undoes them.
    AssignEtherGridVar(evtClass, 7);
    AssignEtherTreeVar(evtName, 4);
    InitEtherVars();
    EXPECT_EQ((std::vector<int>{ctgKind, ctgName, ctgNumber, ctgClass, ctgText, ctgValue}),
              (std::vector<int>{1, 2, 3, -1, 4, 5}));
    EXPECT_EQ((std::vector<int>{ctiName, ctiNumber, ctiClass, ctiText}), (std::vector<int>{0, 1, -1, 3}));
    // The tree has no column for kind or value, so these two calls change nothing, not even the
    // grid variables of the same kinds.
    AssignEtherTreeVar(evtKind, 9);
    AssignEtherTreeVar(evtValue, 9);
    AssignEtherTreeVar(evtClass, 2);
    EXPECT_EQ((std::vector<int>{ctiName, ctiNumber, ctiClass, ctiText}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ((std::vector<int>{ctgKind, ctgValue}), (std::vector<int>{1, 5}));
    InitEtherVars();
}
