/*
 * Checks the line-level tools that work on form text held in a string list, without creating the
 * components it describes. SplitDFMLine breaks a line into type, nesting level and two parts.
 * Other tests cover finding objects and properties by name, changing values, cutting blocks out,
 * and walking the whole text with callbacks. Line indexes count from 0, an end index of -1 stands
 * for the end of the list, and one level is two spaces. Values stay in their text form, quotes
 * included, unless a comment says otherwise.
 */
#include "DateUtils.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "QueryList.h"
#include "TStrings.h"
#include "uDynaForm.h"

#include "QtPrinters.h"

#include "TestStrings.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QStringList Items(const TStrings& list)
{
    return list.ToStringList();
}

// The tests below rely on line positions: Panel1 starts at 2, Label1 at 4 and Label2 at 7; Panel1
// ends at 11 and the form at 12. A line added here shifts the expected indexes.
const std::initializer_list<const char*> PanelWithLabels = {
    "object Form1: TForm",
    "  Caption = 'Main'",
    "  object Panel1: TPanel",
    "    Left = 8",
    "    object Label1: TLabel",
    "      Caption = 'Ia'",
    "    end",
    "    object Label2: TLabel",
    "      Caption = 'Ib'",
    "      OnClick = Label2Click",
    "    end",
    "  end",
    "end",
};

} // namespace

TEST(DynaFormLines, SplitDFMLineClassifiesLines)
{
    struct Case
    {
        const char* line;
        bool ok;
        TDfmLineType typ;
        int level;
        const char* c1;
        const char* c2;
    };
    // The level is the number of leading spaces halved and rounded down: three spaces give 1, one
    // gives 0, and a tab counts as none. A quoted line is a string item unless it contains an
    // equals sign, which makes it a property. An object header without a name and colon is
    // refused, and c1 then holds the trimmed line.
    const Case cases[] = {
        {"    Caption = 'a:b'", true, dfmProperty, 2, "Caption", "'a:b'"},
        {"object A: TPanel", true, dfmObject, 0, "A", "TPanel"},
        {"object A : TPanel", true, dfmObject, 0, "A", "TPanel"},
        {"  inherited B: TForm", true, dfmObject, 1, "B", "TForm"},
        {"inline C: TFrame", false, dfmNone, 0, "inline C: TFrame", ""},
        {"      'x=1'", true, dfmProperty, 3, "'x", "1'"},
        {"      'a:b'", true, dfmString, 3, "'a:b'", ""},
        {"  #1058'x'", true, dfmString, 1, "#1058'x'", ""},
        {" end", true, dfmEndObj, 0, "end", ""},
        {"   Left = 1", true, dfmProperty, 1, "Left", "1"},
        {"\tLeft = 1", true, dfmProperty, 0, "Left", "1"},
        {"object TTimer", false, dfmNone, 0, "object TTimer", ""},
        {"    item", false, dfmNone, 2, "item", ""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that no case can pass on values left by the one before.
        TDfmLineInfo info;
        EXPECT_EQ(SplitDFMLine(QString::fromLatin1(c.line), info), c.ok) << c.line;
        EXPECT_EQ(info.Info.typ, c.typ) << c.line;
        EXPECT_EQ(info.Level, c.level) << c.line;
        EXPECT_EQ(info.Info.inf.c1, QString::fromLatin1(c.c1)) << c.line;
        EXPECT_EQ(info.Info.inf.c2, QString::fromLatin1(c.c2)) << c.line;
    }
    // A blank line leaves what the previous line gave.
    TDfmLineInfo info;
    SplitDFMLine("  Left = 5", info);
    EXPECT_FALSE(SplitDFMLine("   ", info));
    EXPECT_EQ(info.Info.typ, dfmNone);
    EXPECT_EQ(info.Info.inf.c1, "Left");
    EXPECT_EQ(info.Info.inf.c2, "5");
}

TEST(DynaFormLines, IndentationAndLevels)
{
    // An old level of -1 means that it is taken from the line. With false the new level replaces
    // it, giving two spaces; with true it is added, so 2 + 1 gives level 3 and six spaces.
    EXPECT_EQ(SetLevelTo("    Left = 1", -1, 1, false), "  Left = 1");
    EXPECT_EQ(SetLevelTo("    Left = 1", -1, 1, true), "      Left = 1");
    EXPECT_EQ(SetLevelTo("ab x", 1, 0, false), " x"); // an explicit old level cuts whatever is there
    EXPECT_EQ(SetLevelTo("  x", 1, 1, false), "  x");
    // A new level of -1 leaves the line as it is.
    EXPECT_EQ(SetLevelTo("  x", 1, -1, false), "  x");
    EXPECT_EQ(GetPrefixLen("   a b"), 3);
    EXPECT_EQ(GetLevelValue("   a"), 1);
    EXPECT_EQ(GetLevelStr(2), "    ");
    EXPECT_EQ(IndentStr("  a"), "  ");
    // A line of spaces alone has no indentation to report.
    EXPECT_EQ(IndentStr("    "), "");
    // Positions count from 1 here, which leaves 0 free to mean that no other character was found.
    EXPECT_EQ(FirstNoChar("  a", u' '), 3);
    EXPECT_EQ(FirstNoChar("   ", u' '), 0);
    EXPECT_EQ(MultiChars(u'x', 3), "xxx");
    EXPECT_EQ(MultiChars(u'x', 0), "");
    qsizetype pos = 0;
    // Returns how many characters were passed and moves pos by as many. The two spaces bring it to
    // 2; there the limit of 1 stops the next call after the "a", although "b" is in the set too.
    EXPECT_EQ(GoNextToken(QString::fromUtf8("  ab Ж"), pos, " ", true, 10), 2);
    EXPECT_EQ(GoNextToken(QString::fromUtf8("  ab Ж"), pos, "ab", true, 1), 1);
    // With false the walk passes characters that are not in the set. One character is left from
    // index 5, hence 1.
    pos = 5;
    // Characters above 255 are never in the set.
    EXPECT_EQ(GoNextToken(QString::fromUtf8("  ab Ж"), pos, QString::fromUtf8("Ж"), false, 5), 1);
}

TEST(DynaFormLines, LinesAreBuiltAndValuesReplaced)
{
    TDfmLineInfo info;
    SplitDFMLine("  object A: TPanel", info);
    // The line is rebuilt with a space before the colon, a form that SplitDFMLine reads the same
    // way.
    EXPECT_EQ(GetObjectLine(info), "  object A : TPanel");
    SplitDFMLine("    Left = 1", info);
    EXPECT_EQ(GetPropLine(info, true), "    Left = 1");
    EXPECT_EQ(GetPropLine(info, false), "    Left1");

    struct Case
    {
        const char* line;
        const char* prop;
        const char* value;
        bool ok;
        const char* out;
    };
    // The property name is matched without regard to case. Where the old value is quoted, a bare
    // new one is quoted and its inner quotes are doubled, so it's becomes 'it''s'; a value that is
    // already quoted is taken as given. The number 25 stays bare.
    const Case cases[] = {
        {"  Caption = 'old'", "caption", "it's", true, "  Caption = 'it''s'"},
        {"  Caption = 'old'", "Caption", "'new'", true, "  Caption = 'new'"},
        {"  Left = 1", "Left", "25", true, "  Left = 25"},
        {"  Left = 1", "Top", "25", false, ""},
        {"  object A: TB", "A", "x", false, ""},
    };
    for (const Case& c : cases) {
        SplitDFMLine(QString::fromLatin1(c.line), info);
        // Shows that out is emptied on failure and does not keep its former text.
        QString out = "junk";
        EXPECT_EQ(ReplacePropValue(info, QString::fromLatin1(c.prop), QString::fromLatin1(c.value), out),
                  c.ok);
        EXPECT_EQ(out, QString::fromLatin1(c.out));
    }
}

TEST(DynaFormLines, ListPropertyBoundsAndItems)
{
    TStringList list;
    Fill(list, {"object C: TComboBox", "  Items.Strings = (", "    'a'", "    'b')"});
    int first = 0, last = -1;
    // The bounds take in the property's own line and the item with the closing bracket.
    ASSERT_TRUE(DetectPropBounds(&list, "Items.Strings", first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 3);

    TStringList two;
    Fill(two, {"'x'", "'y'"});
    // Returns the number of items written. The closing bracket belongs to the last line, so it is
    // put back after 'y'.
    EXPECT_EQ(UpdatePropItems(&list, &two, "Items.Strings", 0, -1), 2);
    EXPECT_EQ(Items(list),
              QStringList({"object C: TComboBox", "  Items.Strings = (", "    'x'", "    'y')"}));

    TStringList three;
    Fill(three, {"'1'", "'2'", "'3'"});
    // Items are replaced one for one: three do not fit two places, so nothing changes and the
    // result is 0.
    EXPECT_EQ(UpdatePropItems(&list, &three, "Items.Strings", 0, -1), 0);
    EXPECT_EQ(list.Get(3), "    'y')");

    // Both bounds are changed by the calls, so they are set again before each search.
    first = 0;
    last = -1;
    EXPECT_FALSE(DetectPropBounds(&list, "", first, last));
    // Index arguments are used as given.
    first = 0;
    // Index 9 lies beyond the four lines and is not cut to the end of the list, so the search
    // throws.
    last = 9;
    EXPECT_THROW(DetectPropBounds(&list, "Nothing", first, last), Exception);
}

TEST(DynaFormLines, ObjectsAndPropertiesAreFoundAndSet)
{
    TStringList list;
    Fill(list, PanelWithLabels);
    int first, last;
    ASSERT_TRUE(DetectObjectBounds(&list, "Panel1", first, last));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 3); // up to its first child
    ASSERT_TRUE(DetectObjectBounds(&list, "Label2", first, last));
    EXPECT_EQ(first, 7);
    // The closing end at 10 is not part of the bounds.
    EXPECT_EQ(last, 9);

    QString value;
    int index = -1;
    ASSERT_TRUE(GetPropValueInDFMList(&list, "Label2", "Caption", value, &index));
    EXPECT_EQ(value, "'Ib'");
    EXPECT_EQ(index, 8);
    EXPECT_EQ(FindObjNameByPropValue(&list, "Caption", "'Ia'", &index), "Label1");
    EXPECT_EQ(index, 5);
    // Values are compared as they stand in the text, so the caption is not found without its
    // quotes.
    EXPECT_EQ(FindObjNameByPropValue(&list, "Caption", "Ia"), "");

    // The callback sees the value with its quotes and may return it bare; it is quoted again when
    // written. Emptying the value refuses the change, and the call returns false.
    EXPECT_TRUE(ReplacePropValueInDFMList(&list, "Label1", "Caption", [](QString& v, int i) {
        EXPECT_EQ(i, 5);
        v = v == "'Ia'" ? "Uab" : "";
    }));
    EXPECT_EQ(list.Get(5), "      Caption = 'Uab'");
    EXPECT_FALSE(ReplacePropValueInDFMList(&list, "Label1", "Caption", [](QString& v, int) { v.clear(); }));

    // Several property names are separated by semicolons and get the same value. It is written as
    // given, so the quoted caption becomes a bare 10.
    EXPECT_TRUE(SetPropValueInDFMList(&list, "Panel1", "Left;Caption", "10", 0, -1));
    EXPECT_EQ(list.Get(3), "    Left = 10");
    EXPECT_EQ(list.Get(5), "      Caption = 10"); // the search runs on into the children
    // One name that cannot be found, here Width, is enough for false.
    EXPECT_FALSE(SetPropValueInDFMList(&list, "Panel1", "Left;Width", "10", 0, -1));
    EXPECT_FALSE(SetPropValueInDFMListEx(&list, "", "1", 0, -1));

    TStringList names;
    // Already in the list, so it is not added a second time; the other names follow in text order.
    names.Add("Label1");
    CollectCompNames(&list, &names);
    EXPECT_EQ(Items(names), QStringList({"Label1", "Form1", "Panel1", "Label2"}));
}

TEST(DynaFormLines, ChildrenAreCutOut)
{
    TStringList list, dst;
    Fill(list, {"object Form1: TForm", "  Caption = 'x'", "end", "", ""});
    dst.Add("kept");
    // The form has properties but no child objects, so dst is left alone.
    EXPECT_FALSE(ExtractChildren(&list, &dst));
    EXPECT_EQ(Items(dst), QStringList({"kept"}));
    EXPECT_EQ(list.Count(), 3); // trailing blank lines go

    Fill(list, PanelWithLabels);
    ASSERT_TRUE(ExtractChildren(&list, &dst));
    EXPECT_EQ(dst.Count(), 10);
    EXPECT_EQ(dst.Get(0), "  object Panel1: TPanel");
    EXPECT_EQ(dst.Get(9), "  end");

    // The component's block, its children only, and without its events.
    TLabel label;
    label.setObjectName("label2"); // found without regard to case
    // With true before the last argument the event lines are left out, so OnClick is missing from
    // the block.
    ASSERT_TRUE(ExtractChildItemsEx(&list, &dst, &label, true, false));
    EXPECT_EQ(Items(dst), QStringList({"    object Label2: TLabel", "      Caption = 'Ib'", "    end"}));
    TPanel panel;
    panel.setObjectName("Panel1");
    ASSERT_TRUE(ExtractChildItemsEx(&list, &dst, &panel, false, true));
    EXPECT_EQ(dst.Count(), 7);
    EXPECT_EQ(dst.Get(0), "    object Label1: TLabel");
    EXPECT_EQ(dst.Get(6), "    end");
    int first, last;
    ExtractChildRange(&list, &panel, false, false, first, last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 11);
    TPanel stranger;
    stranger.setObjectName("Panel9");
    EXPECT_FALSE(ExtractChildItemsEx(&list, &dst, &stranger, false, false));
    // A component that is not found still empties dst, whereas ExtractChildren above kept it.
    EXPECT_EQ(dst.Count(), 0);
}

TEST(DynaFormLines, UnnamedObjectsAreRemovedWithTheirNesting)
{
    TStringList list;
    Fill(list, {
                   "object Form1: TForm",
                   "  object TTimer",
                   "    Interval = 5",
                   "  end",
                   "  object TPanel",
                   "    object Inner: TLabel",
                   "    end",
                   "  end",
                   "  object StatusBar1: TStatusBar",
                   "    Panels = <",
                   "      item",
                   "        Width = 50",
                   "      end",
                   "      item",
                   "      end>",
                   "    object TLabel",
                   "    end",
                   "  end",
                   "end",
               });
    // An unnamed object goes together with its content, so the named Inner disappears with its
    // panel. The ends of the items in Panels must not be taken for the end of StatusBar1, which
    // stays with both items and loses just the unnamed label.
    RemoveComponentsWithEmptyName(&list);
    EXPECT_EQ(Items(list), QStringList({
                               "object Form1: TForm",
                               "  object StatusBar1: TStatusBar",
                               "    Panels = <",
                               "      item",
                               "        Width = 50",
                               "      end",
                               "      item",
                               "      end>",
                               "  end",
                               "end",
                           }));
}

TEST(DynaFormLines, WalksReportObjectsAndListValues)
{
    TStringList list;
    Fill(list, PanelWithLabels);
    TStringList dst;
    std::vector<int> progress;
    // The first set names the columns and the second decides which properties give a row; when it
    // is empty, as further down, no rows come out. Captions are written without quotes here.
    SaveDFMPropsToList(&list, &dst, {"Name", "Type", "Caption"}, {"Caption"}, {}, u';', nullptr,
                       [&](int p) { progress.push_back(p); });
    EXPECT_EQ(Items(dst), QStringList({"Label1;TLabel;Ia", "Label2;TLabel;Ib"}));
    ASSERT_FALSE(progress.empty());
    // The text has 13 lines: the first report is that total with a minus sign, the last is the
    // total itself.
    EXPECT_EQ(progress.front(), -13);
    EXPECT_EQ(progress.back(), 13);
    dst.Clear();
    SaveDFMPropsToList(&list, &dst, {"Name", "Caption"}, {}, {}, u';');
    EXPECT_EQ(dst.Count(), 0);

    TQueryList props;
    SaveDFMPropLinesToQueryList(&list, &props);
    ASSERT_NE(props.GetItemList("Label2"), nullptr);
    // Unlike the rows above, the stored values keep their quotes.
    EXPECT_EQ(props.GetItemList("Label2")->GetValueByKey("Caption", ""), "'Ib'");
    EXPECT_EQ(props.GetItemList("Form1")->GetValueByKey("Caption", ""), "'Main'");

    Fill(list, {"object C: TComboBox", "  Items.Strings = (", "    'a'", "    'b')", "  Left = 2", "end"});
    std::vector<std::tuple<QString, QStringList, int, int>> calls;
    ParseDFMListWithProcEx(
        &list, [&](const QString&, const TDfmLineInfo& info, TStrings* items, int count, int i) {
            // Items is null for lines without a list value, so it is tested before use.
            calls.emplace_back(info.Info.inf.c1, items ? items->ToStringList() : QStringList(), count, i);
        });
    ASSERT_EQ(calls.size(), 5u); // the opening call, the object line, the list, Left, end
    // The opening call passes the number of lines as its count, before any line is handled.
    EXPECT_EQ(std::get<2>(calls[0]), 6);
    EXPECT_EQ(std::get<0>(calls[2]), "Items");
    EXPECT_EQ(std::get<1>(calls[2]), QStringList({"'a'", "'b'"}));
    EXPECT_EQ(std::get<2>(calls[2]), 2);
    // For a list value the index is that of its last line, 3, and the count is the number of
    // items; the closing bracket is already removed from 'b'.
    EXPECT_EQ(std::get<3>(calls[2]), 3);
    EXPECT_EQ(std::get<0>(calls[3]), "Left");
}

TEST(DynaFormLines, ListUtilities)
{
    TStringList src, dst;
    Fill(src, {"    object A: TLabel", "      Left = 1", "    end"});
    Fill(dst, {"object F: TForm", "  Caption = 'x'", "end"});
    // The inserted block is shifted as a whole to the level of its new place: four spaces become
    // two, and Left stays one level deeper than its object.
    InsertDFMLines(&src, &dst, 2);
    EXPECT_EQ(Items(dst), QStringList({"object F: TForm", "  Caption = 'x'", "  object A: TLabel",
                                       "    Left = 1", "  end", "end"}));
    // Takes off the indentation that the lines share, four spaces here, so Left keeps two.
    PackDFMLines(&src);
    EXPECT_EQ(src.Get(1), "  Left = 1");
    AddStringsWithPrefix(&src, &dst, "##", 1);
    EXPECT_EQ(dst.Get(1), "##object A: TLabel");
    // Three lines went in at index 1, which moved the caption from 1 to 4.
    EXPECT_EQ(dst.Get(4), "  Caption = 'x'");
    // An index beyond the end is accepted here, while ExtractItemsFromList below throws for one.
    AddStringsWithPrefix(&src, &dst, "", 99);
    EXPECT_EQ(dst.Get(dst.Count() - 1), "end");
    std::unique_ptr<TStringList> part = ExtractItemsFromList(&dst, 1, 3);
    EXPECT_EQ(part->Count(), 3);
    InsertItemsIntoList(&src, &dst, 1, 3);
    EXPECT_EQ(dst.Get(1), "object A: TLabel");
    // The last index is included, so Count() - 1 empties the list.
    RemoveItemsFromList(&dst, 0, dst.Count() - 1);
    EXPECT_EQ(dst.Count(), 0);
    EXPECT_THROW(ExtractItemsFromList(&src, 0, 5), Exception);

    EXPECT_EQ(IndexOfText("abc", {"x", "ABC"}, false), 1);
    EXPECT_EQ(IndexOfText("abc", {"x", "ABC"}, true), -1);
    EXPECT_EQ(TextAsVarType("string"), 256);
    EXPECT_EQ(TextAsVarType("Date"), 7);
    // A type can be given by name or by number; the dollar sign marks hexadecimal, so $0F is 15.
    // An unknown name gives -1.
    EXPECT_EQ(TextAsVarType("$0F"), 15);
    EXPECT_EQ(TextAsVarType("Text"), -1);

    // Holds the current default, which has to be taken before the change because setDefault acts
    // on the whole process.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The US locale puts the month first, so this shows that the result is day, month, year
    // whatever the locale. The 0.75 is the time 18:00, which is dropped.
    EXPECT_EQ(GetNormalDateStr(EncodeDate(2024, 3, 5) + 0.75), "05.03.2024");
    QLocale::setDefault(saved);
}
