/*
 * Checks splitting, scanning and range expansion of strings, and in-place editing of string
 * arrays, with literal inputs. Positions within a text count from 1, while indexes of tokens and
 * array elements count from 0. The array helpers change their first argument, so some cases carry
 * one array through several steps, where each expected value builds on the step before. The cases
 * for failing writes start each time from a fresh copy, to show that an error leaves the array as
 * it was.
 */
#include "uStringFuncs.h"

#include <Exception.h>
#include <TStrings.h>

#include <gtest/gtest.h>

TEST(uStringFuncs, Tokens)
{
    const QString text = QStringLiteral(" a , b ,,c,");
    // Tokens are trimmed and the empty one between two commas is kept, but the comma at the end
    // starts no further token: four, not five.
    EXPECT_EQ(ExtractTokens(text, u','), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(ExtractTokens(QString(), u','), QStringList());
    EXPECT_EQ(ExtractTokens(QStringLiteral(",x"), u','), QStringList({"", "x"}));
    TStringList dest;
    dest.Add(QStringLiteral("old"));
    // The count is returned, and the list is emptied first, so "old" is gone.
    EXPECT_EQ(ExtractTokens(text, dest, u','), 4);
    EXPECT_EQ(dest.ToStringList(), QStringList({"a", "b", "", "c"}));

    struct IndexCase
    {
        int index;
        const char* token;
    };
    // An index past the last token, or a negative one, gives empty text instead of an error.
    for (const IndexCase& c : {IndexCase{0, "a"}, IndexCase{3, "c"}, IndexCase{4, ""}, IndexCase{-1, ""}})
        EXPECT_EQ(ExtractTokenByIndex(text, u',', c.index), QString::fromLatin1(c.token)) << c.index;

    int pos = 1;
    EXPECT_EQ(ExtractToken(QStringLiteral("k = v"), pos, u'='), QStringLiteral("k"));
    // The delimiter stands at position 3, and pos moves just past it, ready for the next call.
    EXPECT_EQ(pos, 4);
}

TEST(uStringFuncs, SplitsAndScans)
{
    QString s1, s2, s3;
    SplitStrByChar(QStringLiteral("key=value=x"), s1, s2, u'=', false);
    // The split is at the first delimiter; later ones stay in the second part.
    EXPECT_EQ(s1 + u'|' + s2, QStringLiteral("key|value=x"));
    SplitStrByChar(QStringLiteral(" plain "), s1, s2, u'=', true);
    // Without a delimiter the whole text goes to the first part, and the second is cleared of its
    // former "value=x".
    EXPECT_EQ(s1 + u'|' + s2, QStringLiteral("plain|"));
    SplitStrByChar(QStringLiteral("a.b.c.d"), s1, s2, s3, u'.');
    // The last part takes the rest, with any further delimiters in it.
    EXPECT_EQ(QStringList({s1, s2, s3}), QStringList({"a", "b", "c.d"}));
    SplitStrByChars(QStringLiteral("k = v : w"), s1, s2, s3, u'=', u':', true);
    EXPECT_EQ(QStringList({s1, s2, s3}), QStringList({"k", "v", "w"}));

    // The last argument selects which occurrence to find: the second semicolon stands at position
    // 4. A missing one gives 0.
    EXPECT_EQ(ScanForDelim(QStringLiteral("a;b;c"), QStringLiteral(";"), 2), 4);
    EXPECT_EQ(ScanForDelim(QStringLiteral("a;b;c"), QStringLiteral(";"), 3), 0);
    // Occurrences do not overlap: after the match at 2 only one semicolon is left, so there is no
    // second match.
    EXPECT_EQ(ScanForDelim(QStringLiteral("a;;;b"), QStringLiteral(";;"), 2), 0);

    int inStr = 0, inChars = 0;
    // The order of the character list decides, not the order in the text: c is tried first and
    // found at 3, although b stands earlier.
    EXPECT_TRUE(ScanForChars(QStringLiteral("abc"), QStringLiteral("cb"), 1, &inStr, &inChars));
    EXPECT_EQ(inStr, 3);
    EXPECT_EQ(inChars, 1);
    EXPECT_FALSE(ScanForChars(QStringLiteral("abc"), QStringLiteral("xy"), 1));

    QString between;
    int ch2 = 0;
    EXPECT_TRUE(ExtractBetweenChars(QStringLiteral("x( 12 )y"), between, ch2));
    EXPECT_EQ(between, QStringLiteral("12"));
    // Position of the closing character, counted from 1 in the whole text, blanks included.
    EXPECT_EQ(ch2, 7);
    // A closing character before the opening one does not count, and below, using one character
    // for both is refused.
    EXPECT_FALSE(ExtractBetweenChars(QStringLiteral("x)(y"), between, ch2));
    EXPECT_FALSE(ExtractBetweenChars(QStringLiteral("|a|"), between, ch2, u'|', u'|'));

    EXPECT_EQ(DeleteLastChar(QStringLiteral("AB,"), u','), QStringLiteral("AB"));
    EXPECT_EQ(DeleteLastChar(QStringLiteral("ab"), u'B'), QStringLiteral("a"));
    EXPECT_EQ(DeleteLastChar(QStringLiteral("ab"), u'x'), QStringLiteral("ab"));

    int at = 2;
    ScanBlanks(QStringLiteral("a   b"), at, true);
    // Going forward from 2, the blanks end at the b in position 5; going backward from 4, they end
    // at the a in position 1.
    EXPECT_EQ(at, 5);
    at = 4;
    ScanBlanks(QStringLiteral("a   b"), at, false);
    EXPECT_EQ(at, 1);
}

TEST(uStringFuncs, ExpandStrAsIntArray)
{
    struct Case
    {
        const char* text;
        const char* expanded;
    };
    // A descending range yields nothing and leaves no empty item behind, as "1,5-3,2" shows. An
    // item with a bound missing on either side of the minus is kept as written.
    for (const Case& c : {Case{"1,3-5,7", "1,3,4,5,7"}, Case{"5-3", ""}, Case{"1,5-3,2", "1,2"},
                          Case{"-2", "-2"}, Case{"4-", "4-"}, Case{"", ""}, Case{" 8 - 9 ", "8,9"}})
        EXPECT_EQ(ExpandStrAsIntArray(QString::fromLatin1(c.text)), QString::fromLatin1(c.expanded))
            << c.text;
    // A bound that is no number raises, and so does a range that would expand to a hundred million
    // numbers.
    for (const char* bad : {"a-3", "1-b", "0-99999999"})
        EXPECT_THROW(ExpandStrAsIntArray(QString::fromLatin1(bad)), Exception) << bad;
}

TEST(uStringFuncs, ArrayInsertAppendDeleteCopy)
{
    TStringDynArray v{"a", "b"};
    TStringFuncs::Insert(v, QStringLiteral("x"), 0);
    EXPECT_EQ(v, QStringList({"x", "a", "b"}));
    TStringFuncs::Append(v, QStringLiteral("y"));
    TStringFuncs::Insert(v, TStringDynArray{"p", "q"}, 2);
    EXPECT_EQ(v, QStringList({"x", "a", "p", "q", "b", "y"}));
    // Source and destination are the same array here; its six elements must be taken as they were
    // before the append, giving 12.
    TStringFuncs::Append(v, v);
    EXPECT_EQ(v.size(), 12);

    struct DeleteCase
    {
        int index, count;
        QStringList result;
    };
    // Delete cuts a count that is too large down to the end and ignores an index outside the
    // array, where 3 is already outside. It raises in none of these cases.
    for (const DeleteCase& c : {DeleteCase{1, 1, {"a", "c"}}, DeleteCase{2, 2, {"a", "b"}},
                                DeleteCase{0, 9, {}}, DeleteCase{-1, 1, {"a", "b", "c"}},
                                DeleteCase{1, 0, {"a", "b", "c"}}, DeleteCase{3, 1, {"a", "b", "c"}}}) {
        TStringDynArray d{"a", "b", "c"};
        TStringFuncs::Delete(d, c.index, c.count);
        EXPECT_EQ(d, c.result) << c.index << "," << c.count;
    }

    TStringDynArray copy;
    // A count of -1 takes everything from the start index on.
    TStringFuncs::Copy(copy, TStringDynArray{"a", "b", "c"}, 1, -1);
    EXPECT_EQ(copy, QStringList({"b", "c"}));
    // Reads from index 0 of the source and writes to index 1 of the destination, one element: "c"
    // is overwritten by "a" and "b" stays.
    TStringFuncs::Copy(copy, TStringDynArray{"a", "b", "c"}, 0, 1, 1);
    EXPECT_EQ(copy, QStringList({"b", "a"}));
    EXPECT_EQ(TStringFuncs::ToString({"a", "b", "c"}, QStringLiteral(","), -1), QStringLiteral("a,b,c"));
    EXPECT_EQ(TStringFuncs::ToString({"a", "b", "c"}, QStringLiteral(","), 2), QStringLiteral("a,b"));
    // Starts at index 1; the 5 reaches beyond the array and is cut to what is there.
    EXPECT_EQ(TStringFuncs::ToStringEx({"a", "b", "c"}, QStringLiteral(","), 1, 5), QStringLiteral("b,c"));
    EXPECT_EQ(TStringFuncs::ToString({"a"}, QStringLiteral(","), 0), QString());
}

TEST(uStringFuncs, OutOfRangeWritesRaiseAndChangeNothing)
{
    const TStringDynArray start{"a", "b", "c"};
    const std::function<void(TStringDynArray&)> writes[] = {
        [](TStringDynArray& v) { TStringFuncs::Insert(v, QStringLiteral("x"), 4); },
        [](TStringDynArray& v) { TStringFuncs::Insert(v, QStringLiteral("x"), -2); },
        [](TStringDynArray& v) {
            // The source has both elements, but writing two from index 2 would pass the end of
            // three.
            TStringFuncs::Copy(v, TStringDynArray{"p", "q"}, 0, 2, 2);
        },
        [](TStringDynArray& v) {
            // Here the destination has room, but reading two from index 1 passes the end of the
            // source.
            TStringFuncs::Copy(v, TStringDynArray{"p", "q"}, 1, 0, 2);
        },
        [](TStringDynArray& v) {
            TStringFuncs::Copy(v, TStringDynArray{"p", "q"}, -1, 0, 1);
        },
        [](TStringDynArray& v) { TStringFuncs::Numerate(v, 2, 2, 1); },
        [](TStringDynArray& v) { TStringFuncs::Numerate(v, -1, 1, 1); },
    };
    for (const auto& write : writes) {
        TStringDynArray v = start;
        try {
            write(v);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::ListIndex);
        }
        // The whole array is compared, so a write that stored some elements before raising would
        // be noticed.
        EXPECT_EQ(v, start);
    }
    TStringDynArray v = start;
    TStringFuncs::Numerate(v, 1, 2, 7);
    // From index 1, two elements are numbered upwards from 7; the first is left alone.
    EXPECT_EQ(v, QStringList({"a", "7", "8"}));
}

TEST(uStringFuncs, SplitDuplicateAndLookup)
{
    TStringDynArray parts;
    TStringFuncs::Split(parts, QStringLiteral(" a;b, c;"), QStringLiteral(";,"), true);
    // Each character of the delimiter text splits on its own, and the one at the end does add an
    // empty item, unlike in ExtractTokens.
    EXPECT_EQ(parts, QStringList({"a", "b", "c", ""}));
    TStringFuncs::Split(parts, QString(), QStringLiteral(";"), true);
    EXPECT_TRUE(parts.isEmpty());
    TStringFuncs::Duplicate(parts, QStringLiteral("z"), 3);
    EXPECT_EQ(parts, QStringList({"z", "z", "z"}));

    QString value;
    // The key is found at index 2 but there are only two values: the index is still returned, with
    // an empty value.
    EXPECT_EQ(TStringFuncs::IndexOfToken({"k1", "k2", "k3"}, {"v1", "v2"}, QStringLiteral("k3"), value), 2);
    EXPECT_EQ(value, QString());
    EXPECT_EQ(TStringFuncs::IndexOfToken({"k1", "k2"}, {"v1", "v2"}, QStringLiteral("k2"), value), 1);
    EXPECT_EQ(value, QStringLiteral("v2"));
    EXPECT_EQ(TStringFuncs::IndexOf({"A", "a"}, QStringLiteral("a")), 1);
}
