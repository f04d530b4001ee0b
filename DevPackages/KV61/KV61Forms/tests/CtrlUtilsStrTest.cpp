// Splitting, tokens, number lists, string lists, page names and translation of the family's utility
// module, with the results the device packages rely on.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include "SysUtils.h"
#include "TStrings.h"
#include "TestBytes.h"
#include "TestExceptions.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

#include <memory>

using namespace KV61;

namespace {

// Checks the text helpers, mostly through tables that put an input beside its expected result, so
// a new case is usually one more row. Lines and ListOf convert between string lists and Qt lists,
// which lets a whole list be compared in one expectation; Lines relies on StringsToArrayOfStr,
// itself one of the tested functions. Knowing supplies a one-word translator for the last test.
// Positions in the texts count from 1, while indexes into lists and arrays count from 0.
QStringList Lines(const TStrings& list)
{
    return StringsToArrayOfStr(&list);
}

// The caller owns the list and passes get() to the helpers, so the pointer must stay in a variable
// for as long as the raw one is used.
std::unique_ptr<TStringList> ListOf(const QStringList& lines)
{
    auto list = std::make_unique<TStringList>();
    list->AddStrings(lines);
    return list;
}

// A translation table that answers unknown texts unchanged, as the language tables do.
TTranslateFunc Knowing(const QString& from, const QString& to)
{
    // Both texts are captured by value because the function outlives the arguments. Only a whole
    // text matches, never a part of it.
    return [from, to](const QString& s) { return s == from ? to : s; };
}

} // namespace

TEST(KV61CtrlUtilsStr, SplitAtCharactersAndPositions)
{
    struct Case
    {
        TSplitResult result;
        const char* s1;
        const char* s2;
        int flag;
    };
    // The flag adds 1 for a non-empty first part and 2 for a non-empty second part. The cut is at
    // the first separator, so "a=b=c" keeps "b=c" together. With a position, a last argument of 1
    // keeps the character there in the second part and 0 drops it. Position 0 returns the whole
    // text from SplitStr but nothing from SplitStrFast.
    const Case cases[] = {
        {SplitStr("abc", u'='), "abc", "", 1},       {SplitStr("=abc", u'='), "", "abc", 2},
        {SplitStr("a=b=c", u'='), "a", "b=c", 3},    {SplitStr("", u'='), "", "", 0},
        {SplitStr("abc", 0, 0), "abc", "", 1},       {SplitStrFast("abc", 0, 0), "", "", 0},
        {SplitStr("abcdef", 3, 1), "ab", "cdef", 3}, {SplitStr("abcdef", 3, 0), "ab", "def", 3},
        {SplitStr("abc", -1, 0), "", "", 0},         {SplitStrFast("a=b", u'='), "a", "b", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.s1, c.s1) << c.s1 << "|" << c.s2;
        EXPECT_EQ(c.result.s2, c.s2) << c.s1 << "|" << c.s2;
        EXPECT_EQ(c.result.flag, c.flag) << c.s1 << "|" << c.s2;
    }
    // Each character of the second text is a separator of its own; neighbouring and trailing
    // separators produce empty parts.
    EXPECT_EQ(SplitString("a,;b,", ",;"), (QStringList{"a", "", "b", ""}));
    TStringList list;
    list.Add("z");
    // The parts are appended behind "z", and false drops the repeated "a".
    SplitStrToStrings("a,b,a", ",", &list, false);
    EXPECT_EQ(Lines(list), (QStringList{"z", "a", "b"}));
}

TEST(KV61CtrlUtilsStr, NumberListsAndRanges)
{
    // With true the numbers come sorted and without repeats; with false they keep their order and
    // repeats.
    EXPECT_EQ(SplitStrToBytes("3,1,3", 0, true), Hex("0103"));
    EXPECT_EQ(SplitStrToBytes("3,1,3", 0, false), Hex("030103"));
    // A default of -1 replaces the unreadable item and is stored as the byte FF, whereas a default
    // of 0 raises.
    EXPECT_EQ(SplitStrToBytes("3,x", -1, false), Hex("03FF"));
    EXPECT_EQ(ExceptionText([] { SplitStrToBytes("3,x", 0, false); }), "'x' is not a valid integer value");

    // Old contents show that both results are overwritten.
    QString mask = "old";
    TBytes bytes = Hex("09");
    EXPECT_TRUE(SplitMaskAndArray("UST_GRP!1,2", mask, bytes));
    EXPECT_EQ(mask, "UST_GRP!");
    EXPECT_EQ(bytes, Hex("0102"));
    // Without a "!" one is added to the mask and the list is empty, which still counts as success.
    // A text with nothing before the "!" fails and clears the mask.
    EXPECT_TRUE(SplitMaskAndArray("UST_GRP", mask, bytes));
    EXPECT_EQ(mask, "UST_GRP!");
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(SplitMaskAndArray("!1", mask, bytes));
    EXPECT_EQ(mask, "");

    EXPECT_EQ(ExpandStrToBytes("1-3,7", ",", "-"), Hex("01020307"));
    // A range that runs backwards yields nothing and does not raise.
    EXPECT_EQ(ExpandStrToBytes("5-2", ",", "-"), QByteArray());
    EXPECT_EQ(ExpandStrToBytes("4;6..7", ";", ".."), Hex("040607"));
    EXPECT_EQ(ExceptionText([] { ExpandStrToBytes("1,y", ",", "-"); }), "'y' is not a valid integer value");

    struct Case
    {
        const char* s;
        const char* expanded;
    };
    // Unlike ExpandStrToBytes, this one skips unreadable items: "2,x,4" gives "2,4". "-5" has no
    // lower bound and yields the single number 5.
    const Case cases[] = {{"1-3,7", "1,2,3,7"}, {"x", ""},        {"-5", "5"},
                          {"3-1", ""},          {"2,x,4", "2,4"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ExpandStringAsIntArray(c.s), c.expanded) << c.s;

    // A mistyped bound in database text must not expand into billions of numbers.
    EXPECT_EQ(ExceptionText([] { ExpandStringAsIntArray("1-2000000000"); }),
              "Range '1-2000000000' has too many values");
    EXPECT_EQ(ExceptionText([] { ExpandStrToBytes("1-2000000000", ",", "-"); }),
              "Range '1-2000000000' has too many values");

    const TLongRec bounds = GetBoundsFromStr("5-10", u'-');
    EXPECT_EQ(bounds.Lo, 5);
    EXPECT_EQ(bounds.Hi, 10);
    TLongRec tried;
    EXPECT_FALSE(TryGetBoundsFromStr(tried, "5-x", u'-'));
    // The lower bound read before the failure stays in the result, so callers must look at the
    // return value and not at the fields.
    EXPECT_EQ(tried.Lo, 5);
    EXPECT_EQ(tried.Hi, 0);
    EXPECT_FALSE(TryGetBoundsFromStr(tried, "-7", u'-'));
    EXPECT_TRUE(TryGetBoundsFromStr(tried, "2-9", u'-'));
    EXPECT_EQ(tried.Hi, 9);
}

TEST(KV61CtrlUtilsStr, TokensBracketsAndMarkers)
{
    EXPECT_EQ(FirstToken(" ab = c", u'='), "ab");
    // Blanks are trimmed only when the separator is found; otherwise the text comes back
    // untouched.
    EXPECT_EQ(FirstToken(" ab ", u'='), " ab ");
    // Both positions are exclusive: between 1 and 4 lie characters 2 and 3.
    EXPECT_EQ(CopyToken("abcdef", 1, 4), "bc");
    EXPECT_EQ(CopyToken("abcdef", 4, 1), "");
    EXPECT_EQ(ExtractOptionsWithBrackets("x[ab]y", "[]", 1), "ab");
    // A missing closing bracket, or a bracket text of one character, gives an empty result.
    EXPECT_EQ(ExtractOptionsWithBrackets("x[ab", "[]", 1), "");
    EXPECT_EQ(ExtractOptionsWithBrackets("x[ab]", "[", 1), "");
    QString str;
    EXPECT_EQ(ExtractStrAndOptionsWithBrackets(str, "Name(1,2)", "()"), "1,2");
    EXPECT_EQ(str, "Name");
    // A value is the marker with the one character after it; true leaves the marker out.
    EXPECT_EQ(ExtractMarkerValues("a!1b!2", "!"), (QStringList{"!1", "!2"}));
    EXPECT_EQ(ExtractMarkerValues("a!1b!2", "!", true), (QStringList{"1", "2"}));
    EXPECT_EQ(ExtractMarkerChars("a!1b!2", "!"), "12");
    const QString digits = "0123456789";
    EXPECT_EQ(GetLastNumberOf("Stage12", digits, -1), 12);
    EXPECT_EQ(GetLastNumberOf("Stage", digits, -1), -1);
    // The number must begin exactly at the position: 2 is the "1", while 1 is the "a" and gives
    // the default.
    EXPECT_EQ(GetNextNumberOf("a12b", 2, digits, -1), 12);
    EXPECT_EQ(GetNextNumberOf("a12b", 1, digits, -1), -1);
}

TEST(KV61CtrlUtilsStr, TrimmingQuotingAndFormatting)
{
    // The character is compared without regard to case.
    EXPECT_EQ(DeleteFirstChar("Xab", u'x'), "ab");
    EXPECT_EQ(DeleteLastChar("abX", u'x'), "ab");
    // Either quote is removed on its own, so a missing closing bracket does no harm.
    EXPECT_EQ(DequoteStr("[abc", "[]"), "abc");
    EXPECT_EQ(DequoteStr("[abc]", "[]"), "abc");
    EXPECT_EQ(DequoteStr("'a'", "'"), "a");
    // The characters are tried once each in the given order. "ab;," loses "," and then ";", but
    // "ab,;" does not end in "," at the first try and loses only ";".
    EXPECT_EQ(DeleteLastChars("ab;,", ",;"), "ab");
    EXPECT_EQ(DeleteLastChars("ab,;", ",;"), "ab,");
    // Three characters from position 2, "bcd", are replaced.
    EXPECT_EQ(StuffStr("abcdef", 2, 3, "XY"), "aXYef");
    EXPECT_EQ(JoinParts("KL", "1", ""), "KL@1");
    EXPECT_EQ(JoinParts("KL", "1", "2"), "KL@1@2");
    EXPECT_EQ(ApplyFormatStr("$-#-!", "a", "b", "c"), "a-b-c");
    EXPECT_EQ(ApplyFormatStr("", "a", "b", "c"), "");

    // FormatSettings is shared by the whole program, so it is saved here and put back at the end;
    // other tests would otherwise format with a comma.
    const TFormatSettings saved = FormatSettings;
    EXPECT_EQ(ValueToStr(1.5, "0.00"), "1.50");
    FormatSettings.DecimalSeparator = u',';
    FormatSettings.ThousandSeparator = u' ';
    // The decimal point stays, whatever separator the settings name.
    EXPECT_EQ(ValueToStr(1.5, "0.00"), "1.50");
    FormatSettings = saved;
}

TEST(KV61CtrlUtilsStr, EnumerationNames)
{
    TStringList names;
    names.Add("old");
    // The 3 is the number of prefix characters cut from each name, as in astKL to "KL". The old
    // line is gone: the list is refilled, not extended.
    AddOrdTypeNames(QMetaEnum::fromType<TTargetFuncMode>(), &names, 3);
    EXPECT_EQ(Lines(names), (QStringList{"Enable", "Work", "RunKL", "RunDI", "Block", "BKV", "Name"}));
    EXPECT_EQ(GoodObjTypeName(QMetaEnum::fromType<TAssignSourceType>(), astKL, 3), "KL");
}

TEST(KV61CtrlUtilsStr, ListsAndArrays)
{
    TStringDynArray arr{"a", "b"};
    const auto bc = ListOf({"b", "c"});
    // With true an item already present becomes an empty text instead of being left out, so the
    // added items keep their positions.
    AddStringsToArray(bc.get(), arr, true);
    EXPECT_EQ(arr, (QStringList{"a", "b", "", "c"}));
    arr = {"a", "b"};
    AddStringsToArray(bc.get(), arr, false);
    EXPECT_EQ(arr, (QStringList{"a", "b", "b", "c"}));

    // The bounds are inclusive, and -1 stands for the last item; a bound past the end raises.
    EXPECT_EQ(ArrayToStringEx({"a", "b", "c"}, ",", 1, -1), "b,c");
    EXPECT_EQ(ArrayToStringEx({"a", "b", "c"}, ",", 0, 1), "a,b");
    EXPECT_NE(ExceptionText([] { ArrayToStringEx({"a"}, ",", 0, 3); }), "<no exception>");

    TStringList dest;
    dest.Add("x");
    ArrayToStrings({"a", "b", "a", "c"}, 2, &dest, true, true);
    EXPECT_EQ(Lines(dest), (QStringList{"a", "b"}));

    // Blanks separate too when a separator is given; without one only line ends do.
    EXPECT_EQ(Lines(*ListFromStr("a;b c", u';')), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(Lines(*ListFromStr("a;b\nc")), (QStringList{"a;b", "c"}));
    EXPECT_TRUE(StringsToArrayOfStr(nullptr).isEmpty());

    TStringList withObjects;
    withObjects.AddIntObject("a", 4);
    withObjects.AddIntObject("b", 9);
    TStringDynArray texts;
    TIntegerDynArray objects;
    // The two arrays run in parallel: the number at an index belongs to the text at the same
    // index.
    StringsAndObjectsToArrays(&withObjects, texts, objects);
    EXPECT_EQ(texts, (QStringList{"a", "b"}));
    EXPECT_EQ(objects, (TIntegerDynArray{4, 9}));

    const auto source = ListOf({"UST_GRP!_I", "K!"});
    TStringList channel;
    // The returned pointer says which list to use: the filled one for a channel above 0, but the
    // source itself for channel 0 or when there is no target list. It is never a new list to free.
    EXPECT_EQ(ReplaceChannelInList(source.get(), &channel, 2), &channel);
    EXPECT_EQ(Lines(channel), (QStringList{"UST_GRP2_I", "K2"}));
    EXPECT_EQ(ReplaceChannelInList(source.get(), &channel, 0), source.get());
    EXPECT_EQ(ReplaceChannelInList(source.get(), nullptr, 3), source.get());
    ReplaceCharInList(source.get(), &channel, u'_', u'.');
    EXPECT_EQ(Lines(channel), (QStringList{"UST.GRP!.I", "K!"}));

    const auto keys = ListOf({"a=1", "b=5"});
    const auto updates = ListOf({"a=2", "c=3"});
    // The first list supplies the changes and the second is edited: "a" is replaced in place, "b"
    // is kept, "c" is appended.
    UpdateKeysAndValuesInStrings(updates.get(), keys.get());
    EXPECT_EQ(Lines(*keys), (QStringList{"a=2", "b=5", "c=3"}));
}

TEST(KV61CtrlUtilsStr, ContainsPosIndexForwardAndBackward)
{
    const auto lines = ListOf({"AB", "xab", "ab", "cd"});
    struct Case
    {
        int pos, count;
        bool forward;
        int start;
        int index;
    };
    const Case cases[] = {
        {0, 2, true, 0, 0},  {0, 2, true, 1, 1},   {1, 2, true, 1, -1}, {2, 0, true, 0, 1},
        {0, 2, false, 0, 2}, {0, 1, false, 0, -1}, {1, 0, false, 0, 2}, {0, 9, true, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetContainsPosIndex(lines.get(), "ab", c.pos, c.count, c.forward, c.start), c.index)
            << c.pos << " " << c.count << " " << c.forward << " " << c.start;
}

TEST(KV61CtrlUtilsStr, PageNames)
{
    struct Case
    {
        const char* name;
        bool ok;
        const char* first;
        const char* source;
        const char* target;
        const char* level;
    };
    // At least two underscores are needed. Extra leading parts stay in the first field, as "a_b"
    // shows, and with three parts the level is empty.
    const Case cases[] = {
        {"jvpg_MTZ_1_2", true, "jvpg", "MTZ", "1", "2"},
        {"jvpg_MTZ_1", true, "jvpg", "MTZ", "1", ""},
        {"a_b_MTZ_1_2", true, "a_b", "MTZ", "1", "2"},
        {"ab", false, "", "", "", ""},
        {"jvpg_MTZ", false, "", "", "", ""},
        {"abcd", false, "", "", "", ""},
        {"_1_2", true, "", "1", "2", ""},
    };
    for (const Case& c : cases) {
        // The "x" values prove that a failed split clears all four fields.
        TPageNameRec rec{"x", "x", "x", "x"};
        EXPECT_EQ(SplitPageName(c.name, rec), c.ok) << c.name;
        EXPECT_EQ(rec.First, c.first) << c.name;
        EXPECT_EQ(rec.Source, c.source) << c.name;
        EXPECT_EQ(rec.Target, c.target) << c.name;
        EXPECT_EQ(rec.Level, c.level) << c.name;
    }
    TPageNameRec rec;
    ASSERT_TRUE(SplitPageName("jvpg_MTZ_1_2", rec));
    // "!" takes the target, $L the level and $S the source.
    EXPECT_EQ(DeMaskStrWithPageNameRec("UST!_$L_$S", rec), "UST1_2_MTZ");
}

TEST(KV61CtrlUtilsStr, TranslationKeepsTheDigits)
{
    struct Case
    {
        const char* text;
        TTranslateFunc translate;
        const char* result;
    };
    // Words are looked up one by one, so a known word is translated while its unknown neighbour
    // stays. An underscore counts as a blank and comes out as one.
    const Case cases[] = {
        {"Уставка МТЗ 2", Knowing("Уставка", "Setting"), "Setting МТЗ 2"},
        {"Ступень 1", Knowing("Ступень", "Stage"), "Stage 1"},
        {"Уставка_МТЗ 2", Knowing("Уставка", "Setting"), "Setting МТЗ 2"},
        {"Ступень", Knowing("Ступень", "Stage"), "Stage"},
        {"Ток", Knowing("Ступень", "Stage"), "Ток"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateWithDigits(QString::fromUtf8(c.text), c.translate), QString::fromUtf8(c.result))
            << c.text;
}
