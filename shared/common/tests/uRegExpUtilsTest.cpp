/*
 * Pins down the text search, pattern and renaming helpers through small inputs with exact results.
 * The tests are independent: each builds its own tasks, rows and output variables, and reuses an
 * output to show that a later call replaces what an earlier one left. Task tests go from building
 * tasks out of literals, delimited rows or tabbed text to applying them in order. Tests with
 * broken patterns hold an ErrorLines object, because the error handler is shared state that must
 * be put back afterwards.
 */
#include "uRegExpUtils.h"
#include "Exception.h"
#include "QueryList.h"
#include "TStrings.h"
#include "uStringSearch.h"

#include <gtest/gtest.h>

namespace {

// Reduces the hits to their one-based positions, so that one comparison checks both count and
// order.
QList<int> Positions(const TSearchInfoArray& infos)
{
    QList<int> r;
    for (const TSearchInfo& i : infos)
        r << i.Index;
    return r;
}

// Collects what the tasks report instead of the Qt warning output.
struct ErrorLines
{
    QStringList lines;
    ErrorLines()
    {
        // The handler captures this object's address, so the object must stay in place and live
        // until its destructor removes the handler.
        SetRegExErrorHandler([this](const QString& line) { lines << line; });
    }
    ~ErrorLines() { SetRegExErrorHandler(nullptr); }
};

} // namespace

TEST(uStringSearch, PlainOccurrences)
{
    TSearchInfoArray infos;
    // The search goes on behind a whole hit: after the hit at 1 it resumes at 3, so the
    // overlapping one at 2 is not counted.
    EXPECT_EQ(DetectStringPlaces("aaaa", "aa", {soDown}, infos), 2);
    EXPECT_EQ(Positions(infos), QList<int>({1, 3}));
    EXPECT_EQ(DetectStringPlaces("aaaa", "aa", {}, infos), 0); // nothing without soDown

    TSearchInfo info;
    EXPECT_TRUE(DetectStringInfo("a-b-a", "a", {soDown}, info));
    EXPECT_EQ(info.Index, 1);
    // The last argument asks for the last occurrence, at 5 instead of 1.
    EXPECT_TRUE(DetectStringInfo("a-b-a", "a", {soDown}, info, true));
    EXPECT_EQ(info.Index, 5);
    EXPECT_FALSE(DetectStringInfo("a-b-a", "z", {soDown}, info));
    // A failed search resets Index to 0 instead of leaving the 5 from the call before.
    EXPECT_EQ(info.Index, 0);
    EXPECT_TRUE(DetectStringInfo("Ток ТОК", "ток", {soDown, soMatchCase}, info) == false);

    // Without soMatchCase the case is ignored, yet Value returns the text as it stands in the
    // source, "ab" and not "Ab".
    TStringSearch search("Ab", {soDown});
    TStringMatch m = search.Match("xabyAB");
    EXPECT_EQ(m.Index(), 2);
    EXPECT_EQ(m.Value(), "ab");
    m = m.NextMatch();
    EXPECT_EQ(m.Index(), 5);
    EXPECT_FALSE(m.NextMatch().Success());

    EXPECT_EQ(GetTextPos("ток", "Сила ТОКА"), 6);
    TIntegerDynArray positions;
    EXPECT_EQ(GetTextPositions("ab", "abxab", positions), 2);
    EXPECT_EQ(positions, TIntegerDynArray({1, 4}));
    QString buffer = "abxab";
    // Positions refer to the text before any replacement. The second pair is still found from 4,
    // although the longer "XYZ" moves it to 5 in the result.
    EXPECT_EQ(StuffTextInPositions(buffer, "XYZ", 2, positions), 2);
    EXPECT_EQ(buffer, "XYZxXYZ");
    buffer = "abxa";
    EXPECT_EQ(StuffTextInPositions(buffer, "-", 2, {1, 4}), 1); // the second range passes the end
    EXPECT_EQ(buffer, "-xa");
    EXPECT_EQ(GetTextPosEx("b", "abcb", 2), 3);
}

TEST(uStringSearch, ProcessStrWithProcRewritesTheLastOccurrences)
{
    // The added "!" changes the length, so a wrong order of replacements would show up as shifted
    // text.
    auto upper = [](QString& s) { s = s.toUpper() + "!"; };
    // Each pattern changes its last occurrence only, which leaves the first "ab" as it was.
    EXPECT_EQ(ProcessStrWithProc("ab cd ab", {"ab", "cd"}, {soDown}, upper), "ab CD! AB!");
    // Patterns in any order and absent ones leave the rest of the text right.
    EXPECT_EQ(ProcessStrWithProc("ab cd ab", {"zz", "ab", "cd"}, {soDown}, upper), "ab CD! AB!");
    // The entry at 9 lies behind the six characters and is ignored; the one at 2 replaces "bc".
    EXPECT_EQ(ReplaceStrByInfos("abcdef", "", {{2, 2, "XY"}, {9, 1, "?"}}), "aXYdef");
}

TEST(uRegExpUtils, MatchesAndSplits)
{
    EXPECT_EQ(ProcessWithLatDigitDelims("Ток 5 A", [](QString& s) { s = s.toUpper(); }), "ТОК 5 A");
    EXPECT_EQ(ProcessWithDigitDelims("Ток 5 Abc", [](QString& s) { s = s.toUpper(); }), "ТОК 5 ABC");

    TSplitInfo split;
    // The result counts delimiters. There is one token more than that, empty ones at the ends
    // included, which lets the join below restore the text exactly.
    EXPECT_EQ(SplitWithPattern("12ab3", "\\d+", split), 2);
    EXPECT_EQ(split.Tokens, QStringList({"", "ab", ""}));
    EXPECT_EQ(split.Delims, QStringList({"12", "3"}));
    EXPECT_EQ(JoinTokensWithDelims(split), "12ab3");
    SplitWithPattern("none", "\\d+", split);
    EXPECT_EQ(split.Tokens, QStringList({"none"}));
    EXPECT_TRUE(split.Delims.isEmpty());

    TRegExInfoArray infos;
    // A decimal comma comes back as a point in Value, while Index still refers to the source text.
    // Sign and exponent belong to the number.
    EXPECT_EQ(DetectFloatPlaces("U=1,5 kV; I=-2,0e3", infos), 2);
    EXPECT_EQ(infos[0].Value, "1.5");
    EXPECT_EQ(infos[0].Index, 3);
    EXPECT_EQ(infos[1].Value, "-2.0e3");
    EXPECT_TRUE(IsNumberFormat("Stage %.2d"));
    EXPECT_FALSE(IsNumberFormat("Stage %s"));
    EXPECT_TRUE(IsTwoNumbersFormat("%d-%.2d", "-"));
    EXPECT_TRUE(IsFloatNumber("x 3.14"));

    // \w is ASCII only: Cyrillic letters are not word characters.
    TRegExInfo info;
    EXPECT_TRUE(DetectPatternInfo("Ток_1 Tok", "\\w+", info));
    EXPECT_EQ(info.Value, "_1");
    EXPECT_EQ(info.Index, 4);
    EXPECT_FALSE(DetectPatternInfoPtr("Ток", "^\\w+$"));
    EXPECT_THROW(DetectPatternInfoPtr("x", "(unclosed"), Exception);
    // Two of the three patterns match, but infos keeps an entry for "z" too, with Index 0, so
    // entries line up with the patterns.
    EXPECT_EQ(DetectPatternInfos("a1b22", {"\\d+", "z", "b"}, infos), 2);
    EXPECT_EQ(infos[1].Index, 0);
    // Both $1 and \1 insert the group, $& inserts the whole match and $$ a single dollar sign.
    EXPECT_EQ(RegExReplace("a1b22", QRegularExpression("(\\d+)"), "<$1|\\1|$&|$$>"),
              "a<1|1|1|$>b<22|22|22|$>");
}

TEST(uRegExpUtils, NumberFormatsInCaptions)
{
    int value = -1;
    QString fmt, text;
    // A leading zero turns the digit count into a width: "07" gives %.2d, while "7" below gives
    // %d.
    EXPECT_EQ(DetectOneNumberFormat("Stage 07", &value, &fmt), "Stage %.2d");
    EXPECT_EQ(fmt, "%.2d");
    EXPECT_EQ(value, 7);
    // The given character stands in for the format in the returned caption only; fmt still
    // receives the real one.
    EXPECT_EQ(DetectOneNumberFormat("Stage 7", &value, &fmt, u'#'), "Stage #");
    EXPECT_EQ(fmt, "%d");
    // Two numbers leave it open which one is meant, so the result is empty.
    EXPECT_EQ(DetectOneNumberFormat("1 and 2", &value), "");
    // The digits exceed the range of a 32-bit int, which raises instead of wrapping.
    EXPECT_THROW(DetectOneNumberFormat("Stage 99999999999", &value), Exception);

    bool inverse = false;
    // Both spaces stay in the format while text comes back without them. The flag is true here,
    // with text before the number, and false for the bare "012".
    EXPECT_EQ(DetectEndNumberFormat("Feeder  12", &text, &value, &inverse), "%s  %d");
    EXPECT_EQ(text, "Feeder");
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(inverse);
    EXPECT_EQ(DetectEndNumberFormat("012", &text, &value, &inverse), "%.3d");
    EXPECT_FALSE(inverse);
    EXPECT_EQ(DetectEndNumberFormat("12 Feeder"), "");

    int pos = 0;
    // The star replaces everything from the space on; text receives that part with its space, and
    // pos is the one-based place where it starts.
    EXPECT_EQ(DetectTwoNumbersFormat("DI 1-16", &text, &pos, u'*'), "DI*");
    EXPECT_EQ(text, " 1-16");
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(DetectTwoNumbersFormat("DI 1", &text), "");
}

TEST(uRegExpUtils, TasksAndTheirSources)
{
    // A lone dot does not make a pattern, so "a.b" is searched literally. The backslash in the
    // next task makes it a regular expression.
    const TRegExTask plain = TRegExTask::Create("a.b", "X");
    EXPECT_TRUE(plain.SystemRep);
    EXPECT_TRUE(plain.IsMatching("xa.by"));
    EXPECT_FALSE(plain.IsMatching("xazby"));
    const TRegExTask regex = TRegExTask::Create("a\\.b", "X");
    EXPECT_FALSE(regex.SystemRep);
    EXPECT_TRUE(regex.IsMatching("xa.by"));
    EXPECT_FALSE(regex.IsMatching("xazby"));
    // An empty regular expression would match everywhere; an empty task matches nothing.
    EXPECT_FALSE(TRegExTask::Create("", "X").IsMatching("abc"));

    int count = -1;
    // Each task works on the result of the one before: A becomes B, then B becomes C, which counts
    // as two replacements.
    const TRegExTaskArray chain{TRegExTask::Create("A", "B"), TRegExTask::Create("B", "C")};
    EXPECT_EQ(ReplaceStrWithTaskArray("A", chain, &count), "C");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ReplaceStrWithTaskArray("", chain, &count), "");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(GetMatchIndexByTaskArray("xB", chain), 1);
    EXPECT_EQ(GetMatchIndexByTaskArray("x", chain), -1);

    TStringList rows;
    rows.Add("x,\\d+,N");
    rows.Add("   ");
    rows.Add("short");
    rows.Add("y,Q");
    TRegExTaskArray tasks;
    // Column 1, counted from zero, holds the pattern and the next column the replacement. The
    // blank row and "short" have no such column and are skipped; "y,Q" gets an empty replacement.
    FillRegExpArray(&rows, tasks, 1);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0].SubText, "\\d+");
    EXPECT_EQ(tasks[0].Replace, "N");
    EXPECT_FALSE(tasks[0].SystemRep);
    EXPECT_EQ(tasks[1].SubText, "Q");
    EXPECT_EQ(tasks[1].Replace, "");
    FillRegExpArray(&rows, tasks, 1, 1, 3);
    // The two tasks from the call before are dropped even though this one yields none.
    EXPECT_TRUE(tasks.isEmpty());

    TQueryList source;
    source.ImportFromStrWithTabs("Other\n\tT\n\t\tSubText = a\n", true);
    ImportRegExpArray(&source, tasks, "Captions");
    EXPECT_TRUE(tasks.isEmpty());
}

TEST(uRegExpUtils, AnInvalidTaskIsSkippedAndReported)
{
    ErrorLines errors;
    TStringList rows;
    rows.Add("\\d+,N");
    rows.Add("(\\d,bad");
    rows.Add("x,y");
    TRegExTaskArray tasks;
    FillRegExpArray(&rows, tasks);
    ASSERT_EQ(tasks.size(), 2);
    // The broken row leaves no gap: the task after it moves up to index 1.
    EXPECT_EQ(tasks[1].SubText, "x");
    ASSERT_EQ(errors.lines.size(), 1);
    EXPECT_TRUE(errors.lines[0].contains("(\\d")) << errors.lines[0].toStdString();
    EXPECT_TRUE(errors.lines[0].contains("missing")) << errors.lines[0].toStdString();
    // The pattern functions still raise.
    TSplitInfo split;
    EXPECT_THROW(SplitWithPattern("x", "(\\d", split), Exception);
}

TEST(uRegExpUtils, CaptionsRenamedByTasksFromQueryListText)
{
    ErrorLines errors;
    TQueryList source;
    // Tab depth sets the level: section, task, then property.
    source.ImportFromStrWithTabs("Captions\n"
                                 "\tTask1\n"
                                 "\t\tSubText = Ток\n"
                                 "\t\tReplace = Current\n"
                                 "\tTask2\n"
                                 "\t\tSubText = ([АВС])\\s*(\\d)\n"
                                 "\t\tReplace = $1-$2\n"
                                 "\tBroken\n"
                                 "\t\tSubText = [\\d\n"
                                 "\t\tReplace = never\n"
                                 "\tEmpty\n"
                                 "Other\n"
                                 "\tTask9\n"
                                 "\t\tSubText = Current\n"
                                 "\t\tReplace = Wrong\n",
                                 true);
    TRegExTaskArray tasks;
    ImportRegExpArray(&source, tasks, "Captions");
    // Task1 and Task2 remain. Broken is reported, Empty has no pattern and is dropped without a
    // report, and Task9 belongs to another section.
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(errors.lines.size(), 1);

    TStringList captions;
    captions.Add("Ток фазы А 1");
    captions.Add("Напряжение В2");
    captions.Add("Частота");
    // In the first caption Task1 puts in "Current", then Task2 turns "А 1" into "А-1". "В2"
    // matches as well because the space is optional.
    ReplaceStringsWithTaskArray(&captions, tasks);
    EXPECT_EQ(captions.ToStringList(), QStringList({"Current фазы А-1", "Напряжение В-2", "Частота"}));

    // The fourth argument narrows the import to the task of that name.
    ImportRegExpArray(&source, tasks, "Captions", "Task1");
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].Replace, "Current");
}
