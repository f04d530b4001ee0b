#include "Exception.h"
#include "QueryList.h"
#include "TStringUtils.h"
#include "TStrings.h"

#include "TestStrings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keys with their values (the first line of each key's child).
void FillVars(TQueryList& vars, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    for (const auto& [k, v] : pairs)
        vars.SetValueByKey(k, v);
}

} // namespace

TEST(TStringUtilsTokens, QueryListTokens)
{
    TQueryList vars;
    FillVars(vars, {{"$a", "1"}, {"$b", "2"}});
    QString s = "$b$a";
    TStringUtils::ReplaceTokensByList(s, &vars);
    EXPECT_EQ(s, "$b1");
    s = "$b$a";
    TStringUtils::ReplaceTokensByList(s, &vars, true);
    EXPECT_EQ(s, "21");

    int pos = -1;
    EXPECT_EQ(TStringUtils::FindTokenFromList("x $b", pos, &vars), "2");
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(TStringUtils::IndexOfTokenFromList("none", pos, &vars), -1);
    EXPECT_EQ(pos, 0);
    TQueryList empty;
    pos = 42;
    EXPECT_EQ(TStringUtils::FindTokenFromList("x", pos, &empty), "");
    EXPECT_EQ(pos, 42);
}

TEST(TStringUtilsTokens, MarkerMask)
{
    const QString mask = "?|!%@";
    struct Case
    {
        const char* text;
        int part;
        int result;
        const char* after;
    };
    for (const Case& c :
         {Case{"?Eins|One", 0, 1, "Eins"}, Case{"?Eins|One", 1, 1, "One"}, Case{"!Text", 0, 1, "Text"},
          Case{"!Text", 1, 1, "!Text"}, Case{"?A%|B%x", 0, 1, "Ax"}, Case{"?A%|B%x", 1, 1, "B"},
          Case{"plain", 0, 0, "plain"}, Case{"?A|", 1, -1, "?A|"}, Case{"", 0, 0, ""}}) {
        QString s = c.text;
        EXPECT_EQ(TStringUtils::ReplaceTokensByMask(s, mask, c.part), c.result) << c.text;
        EXPECT_EQ(s, c.after) << c.text;
    }
    TQueryList vars;
    FillVars(vars, {{"$N", "7"}});
    QString s = "!Stage @$N";
    EXPECT_EQ(TStringUtils::ReplaceTokensByMask(s, mask, 0, &vars), 1);
    EXPECT_EQ(s, "Stage @7");

    TStringList list;
    Fill(list, {"?x|", "plain", "?a|b"});
    TStringUtils::DeleteItemsOrFirstChar(&list, mask, 1, nullptr);
    EXPECT_EQ(list.ToStringList(), QStringList({"plain", "b"}));
}

TEST(TStringUtilsTokens, DictionariesTranslateLists)
{
    TStringList keys, source, dest;
    Fill(keys, {"A=Alpha", "A=Other", "Z"});
    Fill(source, {"A", "B"});
    dest.BeginUpdate();
    TStringUtils::TranslateValues(&keys, &source, &dest);
    EXPECT_EQ(dest.UpdateCount(), 1); // the caller's bracket is left as it was
    dest.EndUpdate();
    EXPECT_EQ(dest.ToStringList(), QStringList({"Alpha", "B"}));
    EXPECT_EQ(dest.IntObjects(0), 0);
    EXPECT_EQ(dest.IntObjects(1), 1);

    TStringUtils::TStrStrDictionary dic;
    TStringUtils::AddKeyValuesToDic("k1 = @#1078\nk2=plain\nk1=again", dic, false, u'@');
    EXPECT_EQ(dic.value("k1"), "ж");
    EXPECT_EQ(dic.value("k2"), "plain");
    const TIntegerDynArray order{1, 7, -1, 0};
    Fill(source, {"k1", "k2"});
    TStringUtils::TranslateValues(dic, &source, &dest, &order, 0, 10);
    EXPECT_EQ(dest.ToStringList(), QStringList({"plain", "ж"}));
    EXPECT_EQ(dest.IntObjects(0), 11);

    TStringList none;
    source.Clear();
    source.AddIntObject("x", 5);
    TStringUtils::TranslateValues(&none, &source, &dest);
    EXPECT_EQ(dest.ToStringList(), QStringList({"x"}));
    EXPECT_EQ(dest.IntObjects(0), 5);
}

TEST(TStringUtilsTokens, ListFilesWithObjects)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("objects.txt");
    TStringList list;
    list.AddIntObject("Feeder", 123456);
    list.AddIntObject("Bay", -12345);
    TStringUtils::SortAndSaveListWithObjectsToFile(&list, file, u';');
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF-0012345;Bay\r\n00123456;Feeder\r\n"));
    f.close();

    TStringList back;
    TStringUtils::LoadListWithObjectsFromFile(&back, file, u';', true);
    EXPECT_EQ(back.ToStringList(), QStringList({"Bay", "Feeder"}));
    EXPECT_EQ(back.IntObjects(0), -12345);
    EXPECT_EQ(back.IntObjects(1), 123456);

    TStringList named, formatted;
    named.AddIntObject("Name", 11259375);
    TStringUtils::FormatListWithObjects(&named, &formatted, "%s=%x");
    EXPECT_EQ(formatted[0], "Name=00ABCDEF");
    TStringUtils::FormatListWithObjects(&named, &formatted, "%d|%x|%s");
    EXPECT_EQ(formatted[0], "%d|00ABCDEF|Name");

    try {
        TStringUtils::LoadListWithObjects(&back, "a;1\nb;x", u';', false, false);
        FAIL() << "a bad number must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "LoadListWithObjects - Error in line: 1 ; Line is: b;x");
    }
    EXPECT_EQ(back.ToStringList(), QStringList({"a"}));
    EXPECT_EQ(back.IntObjects(0), 1);

    // Without the byte-order mark the file reads the same.
    const QString plain = dir.filePath("plain.txt");
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("007;Ток\r\n");
    p.close();
    TStringUtils::LoadListWithObjectsFromFile(&back, plain, u';', true);
    EXPECT_EQ(back[0], "Ток");
    EXPECT_EQ(back.IntObjects(0), 7);
    try {
        TStringUtils::LoadListWithObjectsFromFile(&back, plain, u';', false);
        FAIL() << "a bad number must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "LoadListWithObjects - Error in file: " + plain + " ; Line is: 007;Ток");
    }

    TStringList utf;
    Fill(utf, {"Порт", "COM1"});
    TStringUtils::SaveToFileUTF8(&utf, plain);
    TStringList read;
    TStringUtils::LoadFromFileUTF8(&read, plain);
    EXPECT_TRUE(read.Equals(utf));
}
