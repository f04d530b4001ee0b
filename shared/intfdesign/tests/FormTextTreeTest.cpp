/*
 * Parses form text into a tree of nested query lists, writes the tree back as form text, and
 * checks that values survive the trip. In the tree an object holds its type under @Type, its
 * properties under @Props and its children under their names; strings are kept as quoted text with
 * the character codes already decoded. Long values are the difficult part, since the reader must
 * join pieces spread over several lines. The last tests feed in text from the platform's own
 * writer and a binary value that has to be skipped.
 */
#include "uDFMTreeBuilder.h"

#include "Exception.h"
#include "FormText.h"
#include "QueryList.h"
#include "TStrings.h"

#include <gtest/gtest.h>

namespace FormTextTreeTest_impl {

// Page 101 of the design fixture.
const char* const kPage101 = R"(object pnlSettings: TRegPanel
  Left = 0
  LinkID = '$1A2B0001'
  object chkOn: TRegCheck
    Caption = #1042#1082#1083#1102#1095#1077#1085#1086
    LinkID = '$1A2B0003'
    Template = 'MapSetingsB_UST\On'
  end
  object cbMode: TRegCombo
    LinkID = '$1A2B0004'
    Items.Strings = (
      #1040#1074#1090#1086
      #1056#1091#1095#1085#1086#1081)
  end
end)";

void LoadLines(TStringList& list, const QString& text)
{
    list.SetText(text);
}

// The 26-letter cycle makes lost or swapped characters at a joint visible. A length of 100 exceeds
// the 64 characters of one literal piece, so callers get a split value.
QString Letters(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'a' + i % 26);
    return s;
}

// The "Items" property of an object list (an empty list when missing, so a failed lookup fails the test).
TQueryList* ItemsOf(TQueryList* obj)
{
    // Shared by all calls and meant for reading: anything added to it would show up in later
    // lookups that fail.
    static TQueryList none;
    TQueryList* props = obj->GetItemList(QStringLiteral("@Props"));
    // The dotted name Items.Strings is stored in two levels, a list "Items" with the lines under
    // "@Strings" inside it.
    TQueryList* items = props ? props->GetItemList(QStringLiteral("Items")) : nullptr;
    return items ? items : &none;
}

} // namespace FormTextTreeTest_impl

TEST(FormTextTree, ParsesPageIntoObjectsAndProperties)
{
    using namespace FormTextTreeTest_impl;
    TStringList src;
    LoadLines(src, QString::fromUtf8(kPage101));
    TQueryList tree;
    QList<int> progress;
    // The callback first gets the negated line count and then line numbers starting at 1. For this
    // page of 15 lines that is -15, 1 and so on up to 15.
    IntfDesign::ParseDFMList(&src, &tree, [&](int p) { progress.append(p); });

    ASSERT_EQ(tree.Count(), 1);
    TQueryList* panel = tree.GetItemList(QStringLiteral("pnlSettings"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetValueByKey(QStringLiteral("@Type"), {}), QStringLiteral("TRegPanel"));
    // Values keep their quotes in the tree, so a string stays distinct from a number or an
    // identifier.
    EXPECT_EQ(panel->GetValueByPath(QStringLiteral("@Props|LinkID"), {}), QStringLiteral("'$1A2B0001'"));
    TQueryList* chk = panel->GetItemList(QStringLiteral("chkOn"));
    ASSERT_NE(chk, nullptr);
    EXPECT_EQ(chk->GetValueByPath(QStringLiteral("@Props|Caption"), {}), QStringLiteral("'Включено'"));
    TQueryList* cb = panel->GetItemList(QStringLiteral("cbMode"));
    ASSERT_NE(cb, nullptr);
    TStrings* items = ItemsOf(cb)->GetItemStrings(QStringLiteral("@Strings"));
    ASSERT_NE(items, nullptr);
    // The parenthesis that closes the list sits on the last item's line and must not end up in its
    // text.
    EXPECT_EQ(items->ToStringList(), (QStringList{QStringLiteral("'Авто'"), QStringLiteral("'Ручной'")}));

    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), -src.Count());
    EXPECT_EQ(progress.at(1), 1);
    EXPECT_EQ(progress.last(), src.Count());
}

TEST(FormTextTree, ExtraEndRaisesAndKeepsWhatWasRead)
{
    using namespace FormTextTreeTest_impl;
    TStringList src;
    // The page closes its own objects, so the added sixteenth line finds no open object to end.
    LoadLines(src, QString::fromUtf8(kPage101) + QStringLiteral("\nend"));
    TQueryList tree;
    try {
        IntfDesign::ParseDFMList(&src, &tree, nullptr);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ParseDFMList: Parent is nil"));
    }
    // The tree is filled while reading and not rolled back on an error, so the caller still has
    // the finished panel.
    EXPECT_NE(tree.GetItemList(QStringLiteral("pnlSettings")), nullptr);
}

TEST(FormTextTree, ExportWritesFormTextBack)
{
    using namespace FormTextTreeTest_impl;
    TStringList src;
    LoadLines(src, QString::fromUtf8(kPage101));
    TQueryList tree;
    IntfDesign::ParseDFMList(&src, &tree, nullptr);
    TStringList dst;
    dst.Add(QStringLiteral("old"));
    // The target is cleared first: "old" is gone from the result.
    IntfDesign::ExportAsDFMList(&tree, &dst, 0);
    const QStringList want = {
        QStringLiteral("object pnlSettings: TRegPanel"),
        QStringLiteral("  Left = 0"),
        QStringLiteral("  LinkID = '$1A2B0001'"),
        QStringLiteral("  object chkOn: TRegCheck"),
        QStringLiteral("    Caption = #1042#1082#1083#1102#1095#1077#1085#1086"),
        QStringLiteral("    LinkID = '$1A2B0003'"),
        QStringLiteral("    Template = 'MapSetingsB_UST\\On'"),
        QStringLiteral("  end"),
        QStringLiteral("  object cbMode: TRegCombo"),
        QStringLiteral("    LinkID = '$1A2B0004'"),
        QStringLiteral("    Items.Strings = ("),
        QStringLiteral("      #1040#1074#1090#1086"),
        QStringLiteral("      #1056#1091#1095#1085#1086#1081)"),
        QStringLiteral("  end"),
        QStringLiteral("end"),
    };
    EXPECT_EQ(dst.ToStringList(), want);

    // The level counts steps of two blanks, so 2 indents the root by four. The lines of the first
    // export are replaced here too.
    IntfDesign::ExportAsDFMList(&tree, &dst, 2); // a source indented by four blanks
    EXPECT_EQ(dst.Get(0), QStringLiteral("    object pnlSettings: TRegPanel"));
}

TEST(FormTextTree, QuotesAndMultiLineValues)
{
    using namespace FormTextTreeTest_impl;
    const QString longText = Letters(100);
    TStringList src;
    src.Add(QStringLiteral("object p: TRegPanel"));
    src.Add(QStringLiteral("  Hint = 'It'#39's'"));
    // Nothing follows the equals sign; the value starts on the lines after it.
    src.Add(QStringLiteral("  Caption = "));
    TStringList lits;
    lits.Add(longText);
    IntfDesign::SaveToUni(&lits, &src, QStringLiteral("    ")); // prefix line, then two joined lines
    src.Add(QStringLiteral("  Items.Strings = ("));
    IntfDesign::SaveToUni(&lits, &src, QStringLiteral("    "));
    // The list ends with a parenthesis on its last literal, so that line is taken out, extended
    // and put back.
    src.Put(src.Count() - 1, src.Get(src.Count() - 1) + u')');
    src.Add(QStringLiteral("  Picture.Data = {"));
    src.Add(QStringLiteral("    0A0B0C"));
    src.Add(QStringLiteral("    0D0E}"));
    // A property after the binary block shows that reading resumes behind the closing brace.
    src.Add(QStringLiteral("  Tag = 5"));
    src.Add(QStringLiteral("end"));

    TQueryList tree;
    QString unsupported;
    // The optional string receives a note about a value that was skipped, and parsing goes on
    // without raising.
    IntfDesign::ParseDFMList(&src, &tree, nullptr, &unsupported);
    TQueryList* p = tree.GetItemList(QStringLiteral("p"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetValueByPath(QStringLiteral("@Props|Hint"), {}), QStringLiteral("'It''s'"));
    // Both pieces come back as one text, with neither the plus sign nor the inner quotes left in
    // it.
    EXPECT_EQ(p->GetValueByPath(QStringLiteral("@Props|Caption"), {}), u'\'' + longText + u'\'');
    TStrings* items = ItemsOf(p)->GetItemStrings(QStringLiteral("@Strings"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->ToStringList(), QStringList{u'\'' + longText + u'\''});
    EXPECT_EQ(p->GetValueByPath(QStringLiteral("@Props|Tag"), {}), QStringLiteral("5"));
    EXPECT_TRUE(p->GetItemList(QStringLiteral("@Props"))->IndexOf(QStringLiteral("Picture.Data")) < 0);
    EXPECT_EQ(unsupported,
              QStringLiteral("ParseDFMList: multi-line value of Picture.Data at line 11 is not supported"));

    TStringList dst;
    IntfDesign::ExportAsDFMList(&tree, &dst, 0);
    EXPECT_EQ(dst.Get(1), QStringLiteral("  Hint = 'It'#39's'"));
    // Export puts the long value on one line, its pieces joined by ' +', instead of restoring the
    // separate lines. The item therefore sits at index 4, right after the Items line at 3.
    EXPECT_EQ(dst.Get(2), QStringLiteral("  Caption = ") + IntfDesign::Str2Uni(longText));
    EXPECT_EQ(dst.Get(4), QStringLiteral("    ") + IntfDesign::Str2Uni(longText) + u')');

    // what was written reads back to the same values
    TQueryList again;
    // Text with that inline joint has to be readable as well, otherwise a second pass would lose
    // data.
    IntfDesign::ParseDFMList(&dst, &again, nullptr);
    EXPECT_EQ(again.GetItemList(QStringLiteral("p"))->GetValueByPath(QStringLiteral("@Props|Caption"), {}),
              u'\'' + longText + u'\'');
}

// What the platform's form-text writer produces (long values over lines of their own) goes through the
// tree and comes back as text the form-text reader accepts, with the same values.
TEST(FormTextTree, PlatformFormTextSurvivesTheTree)
{
    using namespace FormTextTreeTest_impl;
    const QString longText = Letters(100);
    TFormObject root;
    root.Name = QStringLiteral("pnlSettings");
    root.ClassName = QStringLiteral("TRegPanel");
    TFormObject chk;
    chk.Name = QStringLiteral("chkOn");
    chk.ClassName = QStringLiteral("TRegCheck");
    chk.Properties.push_back({QStringLiteral("Caption"), TFormValue::String(longText), 0});
    TFormObject cb;
    cb.Name = QStringLiteral("cbMode");
    cb.ClassName = QStringLiteral("TRegCombo");
    cb.Properties.push_back(
        {QStringLiteral("Items.Strings"), TFormValue::StringList({QStringLiteral("Авто"), longText}), 0});
    // The children are copied into the root, so their properties have to be set before this point.
    root.Children = {chk, cb};

    TStringList src, dst;
    src.AddStrings(FormTextLines(root));
    TQueryList tree;
    IntfDesign::ParseDFMList(&src, &tree, nullptr);
    IntfDesign::ExportAsDFMList(&tree, &dst, 0);

    // The platform's parser is the judge here, not ParseDFMList, so a mistake shared by this
    // reader and writer would still show.
    const TFormObject back = ParseFormText(dst.ToStringList().join(u'\n'));
    EXPECT_EQ(back.Name, QStringLiteral("pnlSettings"));
    // Fatal on a mismatch, because the lines below index both children.
    ASSERT_EQ(back.Children.size(), 2u);
    EXPECT_EQ(back.Children[0].Name, QStringLiteral("chkOn"));
    const TFormProperty* caption = back.Children[0].FindProperty(QStringLiteral("Caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Value.Text, longText);
    const TFormProperty* items = back.Children[1].FindProperty(QStringLiteral("Items.Strings"));
    ASSERT_NE(items, nullptr);
    // Compares the whole list value, so the order of the entries counts as well as their text.
    EXPECT_EQ(items->Value, TFormValue::StringList({QStringLiteral("Авто"), longText}));
}

// A binary value is passed over: the captions around it are still read.
TEST(FormTextTree, BinaryValueIsPassedOver)
{
    TStringList src;
    // The closing brace shares a line with the last data. If the skip stopped too late, the
    // caption after it would be swallowed.
    src.SetText(QStringLiteral("object img: TRegCheck\n  Picture.Data = {\n    0A0B\n    0C0D}\n"
                               "  Caption = 'Pic'\nend"));
    TStringList items, keys;
    IntfDesign::CollectLangItems(&src, &items, &keys);
    // One line results, and the picture leaves no trace in it. The object has no link ID or
    // template, so those columns show "?".
    EXPECT_EQ(items.ToStringList(), QStringList{QStringLiteral("img\tTRegCheck\t?\t?\t\t@C\t-1\t?\tPic")});
}
