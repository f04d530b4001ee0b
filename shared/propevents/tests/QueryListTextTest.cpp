/*
 * Checks how query lists turn into text and back, in the tab-indented form and in the form with
 * section headers. Most tests import a short text, then compare the one-line Dump or the exact
 * text written, line ends included. Others cover the kind of child a search creates, sorted trees,
 * merging on Assign, and the bytes that files and streams get in each encoding.
 */
#include "QueryListSupport.h"

#include <Exception.h>
#include <SysUtils.h>
#include <TEncoding.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives an empty array, so the comparison in the test fails instead of
// the read.
QByteArray ReadAll(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(QueryListText, ReaderBuildsTheTreeFromIndentation)
{
    struct Case
    {
        QString text;
        bool eqSign;
        const char* tree;
    };
    // Rows with true split a line at its first "=", so "a = b = c" has the value "b = c", and "=v"
    // has an empty key. An empty line is itself a key at the top level, which is why C lands under
    // it and not under A. Trailing blanks and tabs are dropped.
    const Case cases[] = {
        {Lines({"A", "\tB", "\t\tC", "D"}), false, "A{B{C}},D"},
        {Lines({"A", " B", "\t C"}), false, "A{B{C}}"}, // a blank is a level too
        {Lines({"A", "\t\tB", "\tC"}), false, "A{C}"},  // two levels deeper: ignored
        {Lines({"A", "\tB", "", "\tC"}), false, "A{B},{C}"},
        {Lines({"A   ", "\tB\t "}), false, "A{B}"},
        {Lines({"\t\tA", "B"}), false, "B"},
        {Lines({"Speed = 9600", "\tParity=none"}), true, "Speed{9600,Parity{none}}"},
        {Lines({"a = b = c", "x =", "=v"}), true, "a{b = c},x,{v}"},
    };
    for (const Case& c : cases) {
        TQueryList list;
        list.ImportFromStrWithTabs(c.text, c.eqSign);
        EXPECT_EQ(Dump(&list), QString::fromUtf8(c.tree)) << c.text.toStdString();
    }
}

// A first line one level deep has no key above it to belong to, which raises the index error; two
// levels deep is ignored instead, as in the table above. The old contents are cleared before the
// error, so "old" is gone.
TEST(QueryListText, IndentedFirstLineRaisesTheIndexErrorAndLeavesTheListEmpty)
{
    TQueryList list;
    list.Add(QStringLiteral("old"));
    try {
        list.ImportFromStrWithTabs(QStringLiteral("\tA\nB"), false);
        // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::ListIndex);
    }
    EXPECT_EQ(list.Count(), 0);
}

TEST(QueryListText, NestingDeeperThanAnyRealTextIsIgnored)
{
    QString text;
    // Each line is one level deeper than the last, so the depth of the result shows where the
    // reader stops.
    for (int level = 0; level < 5000; ++level)
        text += QString(level, u'\t') + QStringLiteral("k\n");
    TQueryList list;
    list.ImportFromStrWithTabs(text, false);
    int depth = 0;
    for (const TStrings* l = &list; l && l->Count() > 0; l = TQueryList::StringsOrNil(l->GetSlot(0)))
        ++depth;
    // Levels 0 to 1000 are kept, which makes 1001 lists with a line in them.
    EXPECT_EQ(depth, 1001);
}

TEST(QueryListText, WriterAndPrefixedText)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"A", "\tB", "\t\tC", "D"}), false);
    const QString text = QStringLiteral("A\r\n\tB\r\n\t\tC\r\nD\r\n");
    // Each line ends with CR LF, the last one included, and has one tab for each level.
    EXPECT_EQ(list.GetTextWithTabs(), text);
    EXPECT_EQ(list.GetTextWithTabs(QStringLiteral("HDR")), QStringLiteral("HDR\r\n") + text);

    TQueryList back;
    EXPECT_TRUE(back.SetTextWithTabs(QStringLiteral("HDR"), list.GetTextWithTabs(QStringLiteral("HDR"))));
    EXPECT_EQ(Dump(&back), QStringLiteral("A{B{C}},D"));
    // The call fails when the first line is not the prefix or when nothing follows it, and the
    // list then keeps what it had.
    EXPECT_FALSE(back.SetTextWithTabs(QStringLiteral("HDR"), QStringLiteral("OTHER\r\nX\r\n")));
    EXPECT_FALSE(back.SetTextWithTabs(QStringLiteral("HDR"), QStringLiteral("HDR\r\n")));
    EXPECT_EQ(Dump(&back), QStringLiteral("A{B{C}},D"));

    TQueryList empty;
    EXPECT_EQ(empty.GetTextWithTabs(), QString());
}

TEST(QueryListText, FindItemStringsCreatesTheAskedKindOfChild)
{
    TQueryGroupList group;
    // The default kind depends on the list: a group list makes a query list, a plain one makes a
    // simpler string list.
    EXPECT_NE(dynamic_cast<TQueryList*>(group.FindItemStrings(QStringLiteral("k"), true, qlNewDefault)),
              nullptr);
    TQueryList plain;
    TStrings* child = plain.FindItemStrings(QStringLiteral("k"), true, qlNewDefault);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(dynamic_cast<TQueryList*>(child), nullptr);
    EXPECT_THROW(plain.FindItemList(QStringLiteral("k"), false), Exception); // a plain child is no query list

    try {
        // 3 is not a known kind. The error comes before the key is added, so the count stays 1.
        plain.FindItemStrings(QStringLiteral("other"), true, 3);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid new object type in TQueryList"));
    }
    EXPECT_EQ(plain.Count(), 1);
}

TEST(QueryListText, SortedListKeepsItsTreeSorted)
{
    // Sorting follows the locale, so it is fixed for the test and set back to the system's at the
    // end. Here "address" comes before "Baud"; by character codes it would come last.
    SetCollationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    TQuerySortedList list;
    for (const char* key : {"Speed", "address", "Baud"})
        list.FindItemStrings(QString::fromLatin1(key), true, qlNewQueryList);
    EXPECT_EQ(Dump(&list), QStringLiteral("address,Baud,Speed"));
    // The search ignores case, so "speed" finds the existing key and no fourth one is made.
    TQueryList* speed = list.FindItemList(QStringLiteral("speed"), true);
    EXPECT_EQ(list.Count(), 3);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(list.Objects(2), speed);
    EXPECT_TRUE(speed->Sorted());
    speed->FindItemStrings(QStringLiteral("z"), true, qlNewQueryList);
    TQueryList* a = speed->FindItemList(QStringLiteral("a"), true);
    EXPECT_EQ(Dump(speed), QStringLiteral("a,z"));
    // Children made by a sorted list are sorted themselves and hand the setting on to their own
    // children.
    EXPECT_TRUE(a->Sorted() && a->CreateSorted());
    EXPECT_EQ(a->Owner(), speed);
    SetCollationLocale(QLocale::system());
}

TEST(QueryListText, AssignMergesRepeatedKeys)
{
    TQueryList source;
    source.ImportFromStrWithTabs(Lines({"X", "\ta", "X", "\tb", "L"}), false);
    TQueryList dest;
    dest.Add(QStringLiteral("old"));
    dest.Assign(source);
    // The second X adds its line to the first one's child, and the old contents of dest are
    // replaced.
    EXPECT_EQ(Dump(&dest), QStringLiteral("X{a,b},L"));

    // From a plain list the first of two equal keys takes both children's lines.
    TStringList one, two, plain;
    one.Add(QStringLiteral("1"));
    two.Add(QStringLiteral("2"));
    // plain just points at one and two, which are local variables. "k" and "K" count as the same
    // key, and the first spelling is kept.
    plain.AddObject(QStringLiteral("k"), &one);
    plain.AddObject(QStringLiteral("m"), nullptr);
    plain.AddObject(QStringLiteral("K"), &two);
    dest.Assign(plain);
    EXPECT_EQ(Dump(&dest), QStringLiteral("k{1,2},m"));

    // Assigning a list's own child keeps the child's content.
    TQueryList tree;
    tree.ImportFromStrWithTabs(Lines({"P", "\tq", "\t\tr"}), false);
    // The source is part of the tree being replaced, so its lines have to outlast the clearing of
    // the old contents.
    tree.Assign(*tree.GetItemList(QStringLiteral("P")));
    EXPECT_EQ(Dump(&tree), QStringLiteral("q{r}"));

    TQueryList imported;
    imported.ImportFrom(&source);
    EXPECT_EQ(Dump(&imported), QStringLiteral("X{a,b},L"));
    // After ImportFrom even the leaf L has a child list, an empty one.
    ASSERT_NE(imported.GetItemList(QStringLiteral("L")), nullptr);
    EXPECT_EQ(imported.GetItemList(QStringLiteral("L"))->Count(), 0);
}

TEST(QueryListText, SectionFormWritesAndReadsBack)
{
    TQueryList list;
    list.ImportFromStrWithTabs(Lines({"S1", "\ta", "\tb", "S2"}), false);
    QString text;
    list.SaveToStr(text);
    // A blank line follows a section's lines; S2 has no lines, so nothing comes after its header.
    EXPECT_EQ(text, QStringLiteral("--|S1|--\r\na\r\nb\r\n\r\n--|S2|--\r\n"));

    TStringList lines;
    lines.SetText(text);
    TQueryList back;
    back.ImportFromStrings(lines, QString(), false);
    EXPECT_EQ(Dump(&back), QStringLiteral("S1{a,b},S2"));

    TStringList ini;
    ini.SetText(Lines({"x", "[One]", "1", "", "[Two]", "2"}));
    TQueryList all;
    // Lines before the first header, such as "x", are dropped, and so are the blank lines between
    // sections. The bracket style is taken from the text and remembered in LeftChars.
    all.ImportFromStrings(ini, QString(), true);
    EXPECT_EQ(Dump(&all), QStringLiteral("One{1},Two{2}"));
    EXPECT_EQ(all.LeftChars, QStringLiteral("["));
    TQueryList one;
    // A section name limits the import to that section, in any letter case.
    one.ImportFromStrings(ini, QStringLiteral("one"), true);
    EXPECT_EQ(Dump(&one), QStringLiteral("One{1}"));
}

TEST(QueryListText, FilesAndStreamsFollowTheEncoding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TQueryList list;
    list.ImportFromStrWithTabs(QString::fromUtf8("ПРИВЕТ\n\tx"), false);

    const QString ansi = dir.filePath(QStringLiteral("ansi.txt"));
    list.SaveToFileWithTabs(ansi);
    // Without a set encoding each Cyrillic letter takes one byte and no byte-order mark is
    // written.
    EXPECT_EQ(ReadAll(ansi), QByteArray("\xCF\xD0\xC8\xC2\xC5\xD2\r\n\tx\r\n"));

    const QString utf8 = dir.filePath(QStringLiteral("utf8.txt"));
    list.SetEncoding(TEncoding::UTF8());
    list.SaveToFileWithTabs(utf8);
    EXPECT_TRUE(ReadAll(utf8).startsWith("\xEF\xBB\xBF"));

    const QString utf16 = dir.filePath(QStringLiteral("utf16.txt"));
    {
        // This file is written by hand, mark first, so that reading UTF-16 is tested apart from
        // the list's own writer.
        QFile f(utf16);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xFE") +
                TEncoding::Unicode()->GetBytes(QString::fromUtf8("Порт\r\n\t1\r\n")));
    }
    TQueryList read;
    read.LoadFromFileWithTabs(utf16);
    EXPECT_EQ(Dump(&read), QString::fromUtf8("Порт{1}"));
    // A missing file raises no error and leaves the list as it was.
    read.LoadFromFileWithTabs(dir.filePath(QStringLiteral("missing.txt")));
    EXPECT_EQ(Dump(&read), QString::fromUtf8("Порт{1}"));

    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    // An empty list writes nothing at all, not even a byte-order mark.
    TQueryList().SaveToStream(stream);
    EXPECT_TRUE(stream.data().isEmpty());
    read.SaveToStream(stream);
    // The stream gets the section form in UTF-16 with no mark in front, and the blank line after
    // the section's lines is there even at the end.
    EXPECT_EQ(stream.data(), TEncoding::Unicode()->GetBytes(QString::fromUtf8("--|Порт|--\r\n1\r\n\r\n")));
}
