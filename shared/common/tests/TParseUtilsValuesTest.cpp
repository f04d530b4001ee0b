#include "Exception.h"
#include "QueryList.h"
#include "TParseUtils.h"
#include "uBaseConst.h"

#include <gtest/gtest.h>

TEST(TParseUtilsValues, ValueRecordsReadAndWriteBack)
{
    const TNameValueIntArrayRec rec = TParseUtils::SplitIntoValueRecsInt("A=1|B=2|5|X", u'|', u'=');
    ASSERT_EQ(rec.Recs.size(), 4);
    const std::pair<const char*, int> expected[] = {{"A", 1}, {"B", 2}, {"", 5}, {"X", -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rec.Recs[i].Name, expected[i].first);
        EXPECT_EQ(rec.Recs[i].Value, expected[i].second);
    }
    EXPECT_EQ(rec.fRecDelim, u'|');
    EXPECT_EQ(TParseUtils::JoinNamesAndValues(rec), "A=1|B=2|5|X=-1");
    EXPECT_EQ(TParseUtils::JoinNamesAndValues(rec, u';', true), "1;2;5;-1");
    EXPECT_EQ(TParseUtils::JoinValueRecs(rec.Recs, QChar()), "A=1B=25X=-1");

    const TNameValueIntArray odd = TParseUtils::SplitIntoValueRecs(" =7 | name= | ", u'|');
    ASSERT_EQ(odd.size(), 3);
    EXPECT_EQ(odd[0].Value, 7);
    EXPECT_EQ(odd[1].Name, "name");
    EXPECT_EQ(odd[1].Value, -1);
    EXPECT_EQ(odd[2].Name, "");
    EXPECT_EQ(odd[2].Value, -1);
    EXPECT_TRUE(TParseUtils::SplitIntoValueRecs("", u'|').isEmpty());
    EXPECT_THROW(TParseUtils::SplitIntoValueRecs("A=x", u'|'), Exception);

    const TNameValueArray pairs = TParseUtils::SplitIntoNameValueArray("a = 1; b; c=3", u';', true);
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs[0].Name, "1");
    EXPECT_EQ(pairs[0].Value, "a");
    EXPECT_EQ(pairs[1].Name, "b"); // no separator: not swapped
    EXPECT_TRUE(pairs[1].Value.isEmpty());

    TStringDynArray names{"keep"}, values{"keep"};
    EXPECT_EQ(TParseUtils::SplitIntoNamesAndValues("", u'|', names, values), 0);
    EXPECT_EQ(names, QStringList{"keep"});
    EXPECT_EQ(TParseUtils::SplitIntoNamesAndValues("a=1|b", u'|', names, values), 2);
    EXPECT_EQ(names, QStringList({"a", "b"}));
    EXPECT_EQ(values, QStringList({"1", ""}));
}

TEST(TParseUtilsValues, IntegerListsAtAnIndex)
{
    bool ok = false;
    EXPECT_EQ(TParseUtils::GetIntValue("10|20|30", u'|', -1, &ok), 30);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TParseUtils::GetIntValue("10|20|30", u'|', 3, &ok), -1);
    EXPECT_FALSE(ok);
    EXPECT_THROW(TParseUtils::GetIntValue("10|x", u'|', 0), Exception);
    EXPECT_EQ(TParseUtils::SetIntValue("1,2,3", u',', 9, 0, &ok), "9|2|3");
    EXPECT_EQ(TParseUtils::SetIntValue("1,2,3", u',', 9, 5, &ok), "1,2,3");
    EXPECT_FALSE(ok);
    EXPECT_EQ(TParseUtils::SetEquIntValue("Count = 4", 7), "Count=7");
    EXPECT_EQ(TParseUtils::SetEquIntValue("abc", 7), "abc=7");
    EXPECT_EQ(TParseUtils::SetEquIntValue("12", 7), "7");

    int start = 1;
    EXPECT_EQ(TParseUtils::DetectIntChars("ab12c", start), 2);
    EXPECT_EQ(start, 3);
    start = 5;
    EXPECT_EQ(TParseUtils::DetectIntChars("ab12c", start), 0);
    EXPECT_EQ(start, 0);
}

TEST(TParseUtilsValues, NamesInArraysAndStrings)
{
    const TStringDynArray items{"Mode=", " Mode = 2 ", "mode=3"};
    QString value;
    EXPECT_EQ(TParseUtils::IndexOfName(items, "Mode", &value), 0);
    EXPECT_EQ(TParseUtils::IndexOfName(items, "Mode", &value, true), 1);
    EXPECT_EQ(value, "2");
    EXPECT_EQ(TParseUtils::IndexOfName(items, "MODE"), -1); // case matters
    EXPECT_EQ(TParseUtils::GetParamValue(items, "mode"), "3");
    EXPECT_EQ(TParseUtils::IndexOfNameInStr("a=1;b=2", "b", u';', &value), 1);
    EXPECT_EQ(value, "2");

    TStringDynArray keyed;
    TParseUtils::ExtractValuesByKeys("b=2;a=1;ab=9;c=;z=0", "abc", ";=", keyed);
    EXPECT_EQ(keyed, QStringList({"1", "2"}));
    TParseUtils::ExtractValuesByKeys("a=1", "a", ";", keyed);
    EXPECT_TRUE(keyed.isEmpty());
}

TEST(TParseUtilsValues, PropertyStrings)
{
    QString name;
    QVariant value;
    EXPECT_EQ(TParseUtils::SplitPropStr("3.Caption=Text", name, value), 3);
    EXPECT_EQ(name, "Caption");
    EXPECT_EQ(value.typeId(), QMetaType::QString);
    EXPECT_EQ(TParseUtils::SplitPropStr(" 2 . Width = 40", name, value,
                                        [](int i) { return std::intptr_t(i * 10); }),
              20);
    EXPECT_EQ(value.typeId(), QMetaType::Int);
    EXPECT_EQ(value.toInt(), 40);
    EXPECT_THROW(TParseUtils::SplitPropStr("x.Caption=1", name, value), Exception);

    TQueryList list;
    TParseUtils::ExportPropValuesFromArray({"Form.Caption=Main", "Form.Width=40", "Grid.Rows=3"}, &list, u'.',
                                           u'=');
    EXPECT_EQ(list.Count(), 2);
    TStringDynArray back;
    TParseUtils::ImportPropValuesToArray(back, &list, u'.', u'=');
    EXPECT_EQ(back, QStringList({"Form.Caption=Main", "Form.Width=40", "Grid.Rows=3"}));
}

TEST(TParseUtilsValues, DialogFilters)
{
    const QString filter = "Text (*.txt)|*.txt|All (*.*)|*.*";
    EXPECT_EQ(TParseUtils::IndexOfFileExt(filter, "TXT"), 1);
    EXPECT_EQ(TParseUtils::IndexOfFileExt(filter, ".txt"), 1);
    EXPECT_EQ(TParseUtils::IndexOfFileExt(filter, "log"), 0);
    EXPECT_EQ(TParseUtils::IndexOfFileExt(filter, ""), 0);
    EXPECT_EQ(TParseUtils::IndexOfFileExt("Text (*.txt)|*.txt|All", "txt"), 0); // no whole pairs
    EXPECT_EQ(TParseUtils::GetFileExtByIndex(filter, 2, false), "*");
    EXPECT_EQ(TParseUtils::GetFileExtByIndex(filter, 1, true), ".txt");
    EXPECT_EQ(TParseUtils::GetFileExtByIndex(filter, 1, false), "txt");
    EXPECT_EQ(TParseUtils::GetFileExtByIndex(filter, 3, true), "");
    EXPECT_EQ(TParseUtils::GetFileExtByIndex(filter, 0, true), "");
    EXPECT_EQ(TParseUtils::MakeFileFilter({"Text", "Log", "Extra"}, {".txt", ".log"}),
              "Text (*.txt)|*.txt|Log (*.log)|*.log");
    EXPECT_EQ(TParseUtils::MakeFileFilter({"Text", "Log"}, {".txt", ".log"}, 1), "Text (*.txt)|*.txt");
}

TEST(TParseUtilsValues, TokenReplacement)
{
    const TStringDynArray tokens(cDevInfoTokens.begin(), cDevInfoTokens.end());
    auto device = [&](const QString& s, int index, int) -> QString {
        if (!s.isEmpty()) return {};
        return index == dtkSerial ? "'12345'" : "<" + tokens[index] + ">";
    };
    // The "$X" after the first replacement starts no token and ends the replacement.
    EXPECT_EQ(TParseUtils::ReplaceTokens("$Serial-$X-$Serial", tokens, device), "12345-$X-$Serial");
    // A replacement holding a token is not expanded again.
    EXPECT_EQ(TParseUtils::ReplaceTokens("$DevName $Lang", tokens, device), "<$DevName> <$Lang>");
    EXPECT_EQ(TParseUtils::ReplaceTokens("$Lang $Lang $Lang", tokens, device, 2), "<$Lang> <$Lang> $Lang");

    // Inspect answers «k|n»: n characters after the token belong to it, k goes to the produce call.
    auto sized = [](const QString& s, int, int k) -> QString {
        if (!s.isEmpty()) return "4 | 3";
        return QString::number(k);
    };
    EXPECT_EQ(TParseUtils::ReplaceTokens("[$Spec(x)]", {"$Spec"}, sized), "[4]");
    auto bad = [](const QString& s, int, int) -> QString { return s.isEmpty() ? "" : "a|b"; };
    EXPECT_THROW(TParseUtils::ReplaceTokens("$Spec", {"$Spec"}, bad), Exception);
    // The longest token standing at the "$" wins.
    EXPECT_EQ(TParseUtils::ReplaceTokens(
                  "$ab", {"$a", "$ab"},
                  [](const QString& s, int i, int) { return s.isEmpty() ? QString::number(i) : QString(); }),
              "1");
}
