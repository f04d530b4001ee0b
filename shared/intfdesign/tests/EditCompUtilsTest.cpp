/*
 * Tests the helpers that rewrite the text form of components: token values, link IDs and the
 * references between them, and the search for a list by a template. The rewriting helpers change a
 * string list in place, so the tests work on copies and compare them with the lines they started
 * from. Many checks address a line by its index, which ties them to the exact order of lines in
 * the sample texts.
 */
#include "Exception.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "TStrings.h"
#include "TestHelpers.h"
#include "uDataTypes.h"
#include "uEditCompUtils.h"
#include "uRegNumber.h"

#include <gtest/gtest.h>

namespace EditCompUtilsTest_impl {

// Builds a component of seven lines: the header, five properties and the end. TokenValueStr is at
// index 3, and the tests rely on that position.
QStringList Component(const QString& values, const QString& indent = "  ")
{
    return {indent + "object numA: TRegNumber",
            indent + "  Template = 'Map\\Grp%\\Stg%\\Val'",
            indent + "  TokenSizeStr = 'GRP=240|STG=12'",
            indent + "  TokenValueStr = " + values,
            indent + "  DataOffset = 4",
            indent + "  DataSize = 2",
            indent + "end"};
}

// Works on a list of its own, so the caller's lines remain available for comparison.
QStringList Rewrite(const QStringList& lines, const QString& tokens, bool full)
{
    TStringList list;
    for (const QString& l : lines)
        list.Add(l);
    ReplaceTokenValue(&list, tokens, full);
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Strings(i);
    return out;
}

} // namespace EditCompUtilsTest_impl

TEST(EditCompUtils, ReplaceTokenValueRewritesOnlyCompleteComponents)
{
    using namespace EditCompUtilsTest_impl;
    // Values belong to levels by position, in the order of TokenSizeStr, while new tokens are
    // matched by name: "STG=2|GRP=1" turns '0|0' into '1|2'. A line is rewritten even if no level
    // is named, which drops the blanks in ' 0| 0'. A value is not added for a level the line
    // lacks, so '5' stays '5' when only STG is given. Empty values are filled only with the full
    // flag, and then with the token text itself.
    struct
    {
        const char* name;
        QString values;
        const char* tokens;
        bool full;
        QString expected; // the TokenValueStr line; empty: unchanged
    } const cases[] = {
        {"level named", "'0|0'", "GRP=3", false, "    TokenValueStr = '3|0'"},
        {"both levels", "'0|0'", "STG=2|GRP=1", false, "    TokenValueStr = '1|2'"},
        {"no level named", "' 0| 0'", "Foo=9", false, "    TokenValueStr = '0|0'"},
        {"empty values kept", "''", "GRP=3", false, ""},
        {"empty values full", "''", "GRP=3", true, "    TokenValueStr = 'GRP=3'"},
        {"fewer values", "'5'", "STG=7", false, "    TokenValueStr = '5'"},
    };
    for (const auto& k : cases) {
        const QStringList in = Component(k.values);
        const QStringList out = Rewrite(in, k.tokens, k.full);
        // An empty expectation stands for the input line, so that case checks that nothing was
        // touched.
        EXPECT_EQ(out[3], k.expected.isEmpty() ? in[3] : k.expected) << k.name;
        EXPECT_EQ(out.size(), in.size()) << k.name;
    }
    EXPECT_EQ(Rewrite(Component("'0|0'"), "", true), Component("'0|0'")) << "no tokens, nothing";
}

TEST(EditCompUtils, PropertiesAfterANestedEndAreNotCountedForTheOuter)
{
    using namespace EditCompUtilsTest_impl;
    // The outer panel has two of its properties before the nested component and three after it.
    // Together they would be complete, but the nested end comes between them.
    QStringList lines = {"object RegForm: TRegForm",
                         "  object pnl: TRegPanel",
                         "    Template = 'Map\\Grp%'",
                         "    TokenSizeStr = 'GRP=240'"};
    lines << Component("'0|0'", "    ");
    lines << "    TokenValueStr = '0'"
          << "    DataOffset = 0"
          << "    DataSize = 1"
          << "  end"
          << "end";
    const QStringList out = Rewrite(lines, "GRP=4", false);
    // Four lines precede the nested component, so its TokenValueStr is at 4 + 3 = 7, and the outer
    // one follows at 11.
    EXPECT_EQ(out[7], "      TokenValueStr = '4|0'");
    EXPECT_EQ(out[11], "    TokenValueStr = '0'") << "the outer panel lost its count at the nested end";

    // The text still has five property lines, so merely counting them would take the component for
    // complete.
    QStringList repeated = Component("'0|0'");
    repeated.insert(2, "    Template = 'Map\\Again'");
    repeated.removeAt(6); // DataSize gone: the repeated Template must not stand in for it
    EXPECT_EQ(Rewrite(repeated, "GRP=4", false), repeated);
}

TEST(EditCompUtils, BaseLanguageAndLinkIDs)
{
    // Records the message boxes, so that the test can count and read them.
    TScopedRecordingMessageBoxes boxes;
    EXPECT_FALSE(IsLangBasic({"DE", 2}, "Languages"));
    // The answer is the same with or without a caption; an empty one only suppresses the message.
    EXPECT_TRUE(IsLangBasic({"EN", 1}, ""));
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_TRUE(IsLangBasic({"EN", 1}, "Languages"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Languages");
    EXPECT_EQ(boxes.Requests()[0].Text, "Selected language is a basic one. Please select another language.");

    const QString s = SetNewLinkIDsInStr("$00000011.Caption := $00000011.Text + $0000002a.Text");
    // Split at blanks, the IDs are at the start of parts 0, 2 and 4. An ID takes 9 characters, "$"
    // and eight hex digits.
    const QStringList parts = s.split(' ');
    EXPECT_EQ(parts[0].left(9), parts[2].left(9)) << "the same old ID gets the same new one";
    EXPECT_NE(parts[0].left(9), "$00000011");
    EXPECT_NE(parts[4].left(9), parts[0].left(9));

    TStringList list;
    list.Add("$00000011.Caption");
    list.Add("plain");
    // The function returns the new ID for an old one. The line "plain" has no ID and doesn't make
    // the call fail.
    ReplaceLinkIDsInList(&list, [](const QString& id) { return id == "$00000011" ? QString("$000000AA") : QString(); });
    EXPECT_EQ(list.Strings(0), "$000000AA.Caption");
    list.Add("$00000099");
    // An empty answer means that no new ID is known, and the call throws. The first line now holds
    // $000000AA, which is answered with itself, so the failure comes from $00000099.
    EXPECT_THROW(ReplaceLinkIDsInList(&list, [](const QString& id) {
                     return id == "$000000AA" ? id : QString();
                 }),
                 Exception);
}

TEST(EditCompUtils, LinkNamesGetNewIDsAndReferencesFollow)
{
    TStringList page;
    // The ClientLink of cmb points to lbl, which comes later in the text, so a reference can't be
    // resolved from the lines read before it.
    page.SetText("object pnl: TRegPanel\n"
                 "  LinkID = '$00000011'\n"
                 "  object cmb: TRegCombo\n"
                 "    LinkID = '$00000012'\n"
                 "    ClientLink = '$00000013'\n"
                 "  end\n"
                 "  object lbl: TRegLabel\n"
                 "    LinkID = '$00000013'\n"
                 "    DataSenderID = '$00000012'\n"
                 "    ClientLink = '$000000FF'\n"
                 "  end\n"
                 "end\n");
    TStringList eqns, out;
    eqns.SetText("$00000013.Caption := $00000012.Text\nplain line\n");
    TStringList copy;
    copy.Assign(page);
    ReplaceLinkNamesEx(&copy, &eqns, &out, true);
    // Each ID is the text between the first two quotes of its line. New IDs aren't known in
    // advance, so the checks compare references with the LinkID lines.
    const QString pnl = copy.Strings(1).section('\'', 1, 1), cmb = copy.Strings(3).section('\'', 1, 1),
                  lbl = copy.Strings(7).section('\'', 1, 1);
    EXPECT_NE(pnl, "$00000011");
    EXPECT_NE(cmb, pnl);
    EXPECT_EQ(copy.Strings(4), "    ClientLink = '" + lbl + "'");
    EXPECT_EQ(copy.Strings(8), "    DataSenderID = '" + cmb + "'");
    EXPECT_EQ(copy.Strings(9), "    ClientLink = '$00000000'") << "a target outside the text";
    // Only the first ID of an equation line is exchanged; $00000012 stays although cmb has a new
    // ID.
    EXPECT_EQ(out.Strings(0), lbl + ".Caption := $00000012.Text") << "the first reference of a line";
    EXPECT_EQ(out.Strings(1), "plain line");

    // The previous call changed copy in place, so the page is taken afresh. The equation lists may
    // be null when only the page matters.
    copy.Assign(page);
    ReplaceLinkNamesEx(&copy, nullptr, nullptr, false);
    EXPECT_EQ(copy.Strings(8), "    DataSenderID = '$00000012'") << "data senders kept without the flag";

    // An equation whose ID is not in the page is an error, unlike a ClientLink without a target,
    // which is set to zeros.
    eqns.SetText("$00000077.Text\n");
    copy.Assign(page);
    EXPECT_EQ(ErrorText([&] { ReplaceLinkNamesEx(&copy, &eqns, &out, false); }),
              "ReplaceLinkNamesEx.ReplaceLinkIdsInQList: Failed to replace ID in: $00000077.Text");
}

TEST(EditCompUtils, ListByTemplateFollowsStageIndexesAndTokensOfAComponent)
{
    TQueryList tree;
    // Stage lists are named by three digits counted from 1, while token values count from 0: value
    // 2 leads to "003" and value 0 to "001".
    tree.FindItemList("Map", true)->FindItemList("Stg%", true)->FindItemList("003", true)->FindItemList("Val", true);
    struct
    {
        const char* tpl;
        const char* sizes;
        const char* values;
        bool create;
        bool found;
    } const cases[] = {
        {"Map\\Stg%\\Val", "Stg=12", "2", false, true},
        {"Map\\Stg%\\Val", "Stg=12", "0", false, false},
        {"Map\\Stg%\\Val", "stg=12", "2", false, false}, // token names match case-sensitively
        {"Map\\Stg%\\Val", "Stg=12", "0", true, true},
    };
    // The cases share one tree, so their order matters: value 0 must be looked up without the
    // create flag before the last case adds "001".
    for (const auto& k : cases) {
        TQueryList* list = FindListByTemplateRec(&tree, TTemplateRec{k.tpl, k.sizes, k.values}, k.create);
        EXPECT_EQ(list != nullptr, k.found) << k.tpl << " " << k.sizes << " " << k.values;
    }
    EXPECT_NE(tree.ItemList("Map")->ItemList("Stg%")->ItemList("001"), nullptr) << "created on the way";

    TRegNumber number;
    number.SetTemplate("Map\\Grp%\\Stg%\\Val");
    number.SetTokenSizeStr("Grp=240|Stg=12");
    number.SetTokenValueStr("3|1");
    // With the flag only the values are returned, without it each value is paired with its token
    // name.
    EXPECT_EQ(GetTokenNameAndValue(&number, true), "3|1");
    EXPECT_EQ(GetTokenNameAndValue(&number, false), "Grp=3|Stg=1");
    number.SetTokenValueStr("");
    EXPECT_EQ(GetTokenNameAndValue(&number, false), "") << "an error gives nothing";
}
