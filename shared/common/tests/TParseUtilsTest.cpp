#include "TParseUtils.h"
#include "Exception.h"
#include "TStrings.h"

#include <gtest/gtest.h>

TEST(TParseUtils, FieldWalkKeepsEmptyFieldsAndOneAfterATrailingDelimiter)
{
    struct Case
    {
        const char* text;
        QStringList fields;
    };
    for (const Case& c :
         {Case{"a; b ;;c;", {"a", "b", "", "c", ""}}, Case{"", {}}, Case{"  ", {""}}, Case{"a;b", {"a", "b"}},
          Case{";", {""}}, Case{"a;;b", {"a", "", "b"}}, Case{"x", {"x"}}})
        EXPECT_EQ(TParseUtils::ExtractTokens(c.text, u';'), c.fields) << c.text;

    EXPECT_EQ(TParseUtils::ExtractParamFieldByIndex("x|y", 5, u'|'), "");
    EXPECT_EQ(TParseUtils::ExtractParamFieldByIndex("x|y", 1, u'|'), "y");

    QList<int> nextPositions;
    const int n = TParseUtils::ExtractParamFieldsEx(
        "ab;c;", [&](const QString&, int, int next) { nextPositions << next; }, u';');
    EXPECT_EQ(n, 3);
    EXPECT_EQ(nextPositions, QList<int>({4, 5, 6}));

    QStringList seen;
    EXPECT_EQ(TParseUtils::ExtractParamFieldsWithFunc(
                  "a;stop;c",
                  [&](const QString& f, int) {
                      seen << f;
                      return f == "stop";
                  },
                  u';'),
              2);
    EXPECT_EQ(seen, QStringList({"a", "stop"}));

    TStringList list;
    list.Add("old");
    EXPECT_EQ(TParseUtils::ExtractParamFieldsToList("p,q", &list, u','), 2);
    EXPECT_EQ(list[1], "q");
    EXPECT_EQ(list.IntObjects(1), 1);
}

TEST(TParseUtils, NumbersFromFields)
{
    EXPECT_THROW(TParseUtils::SplitIntoIntegers("1,x", u','), Exception);
    try {
        TParseUtils::SplitIntoIntegers("1,x", u',');
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
    }
    EXPECT_EQ(TParseUtils::SplitIntoIntegers("1, $10", u','), QList<int>({1, 16}));
    EXPECT_EQ(TParseUtils::ExtractIntegers("1,x", u','), QList<int>({1, 0}));
    EXPECT_EQ(TParseUtils::ExtractBytes("256,-1", u','), QByteArray::fromHex("00FF"));
}

TEST(TParseUtils, CopyTokensWritesOnlyTheArraysItems)
{
    auto dst = std::make_unique<TStrPointerArray>();
    int lastPos = -1;
    TParseUtils::CopyTokens("a;b;c", u';', dst.get(), 2, &lastPos);
    EXPECT_EQ((*dst)[0], "a");
    EXPECT_EQ((*dst)[1], "b");
    EXPECT_EQ((*dst)[2], "");
    EXPECT_EQ(lastPos, 4); // the delimiter after "b"

    // A count above the array's 1024 items writes those and no further.
    QString many;
    for (int i = 0; i < 1100; ++i)
        many += QString::number(i) + u',';
    TParseUtils::CopyTokens(many, u',', dst.get(), 5000);
    EXPECT_EQ((*dst)[1023], "1023");
}

TEST(TParseUtils, SplittingAtACharacterOrPosition)
{
    TSplitResult r = TParseUtils::SplitStr("key = value", u'=', true);
    EXPECT_EQ(r.s1, "key");
    EXPECT_EQ(r.s2, "value");
    EXPECT_EQ(r.flag, 3);
    r = TParseUtils::SplitStr("key = value", u'=');
    EXPECT_EQ(r.s1, "key ");
    EXPECT_EQ(r.s2, " value");
    r = TParseUtils::SplitStr("abc", u'=');
    EXPECT_EQ(r.s1, "abc");
    EXPECT_EQ(r.s2, "");
    EXPECT_EQ(r.flag, 1);
    r = TParseUtils::SplitStr("=v", u'=');
    EXPECT_EQ(r.flag, 2);
    EXPECT_EQ(TParseUtils::JoinParts(r, u':'), ":v");
    r = TParseUtils::SplitStr("abc", -1, 0, false);
    EXPECT_EQ(r.s1 + r.s2, "");
    EXPECT_EQ(r.flag, 0);

    QString s1, s2, s3;
    TParseUtils::SplitStrWithTwoChars("3.Caption=Text", u'.', u'=', s1, s2, s3);
    EXPECT_EQ(QStringList({s1, s2, s3}), QStringList({"3", "Caption", "Text"}));
    TParseUtils::SplitStrWithTwoChars("3.Caption=Text", u'.', QChar(), s1, s2, s3);
    EXPECT_EQ(QStringList({s1, s2, s3}), QStringList({"3", "Caption=Text", ""}));

    QString s = "a.b.c";
    EXPECT_EQ(TParseUtils::SplitWithLastCharEx(s, u'.', 2), "b.c");
    EXPECT_EQ(s, "a");
    s = "a.b.c";
    EXPECT_EQ(TParseUtils::SplitWithLastCharEx(s, u'.', 2, true), "a");
    EXPECT_EQ(s, "b.c");
    s = "a.b";
    EXPECT_EQ(TParseUtils::SplitWithLastCharEx(s, u'.', 3, true), "");
    EXPECT_EQ(s, "a.b");
    s = "a.b";
    EXPECT_EQ(TParseUtils::SplitWithFirstChar(s, u'#'), "a.b");
    EXPECT_EQ(s, "");

    QString name, key;
    EXPECT_EQ(TParseUtils::Split("n:", name, key, u':', "def"), 1);
    EXPECT_EQ(key, "def");
    EXPECT_EQ(TParseUtils::Split("n", name, key, u':', "def"), -1);
    EXPECT_EQ(name, "n");

    int charIndex = 0;
    // The first character of the set that occurs wins, not the leftmost hit.
    EXPECT_EQ(TParseUtils::PosAndIndexOfChar("a=b;c", ";=", 1, &charIndex), 4);
    EXPECT_EQ(charIndex, 1);
    EXPECT_EQ(TParseUtils::MinPosAndIndexOfChar("a=b;c", ";=", 1, &charIndex), 2);
    EXPECT_EQ(charIndex, 2);
}

TEST(TParseUtils, TokensBeforeAndAfterACharacter)
{
    EXPECT_EQ(TParseUtils::GetSecondToken("a", u'=', "def"), "def");
    EXPECT_EQ(TParseUtils::GetSecondTokenSafe("a", u'='), "a");
    EXPECT_EQ(TParseUtils::GetSecondToken(" a = b ", u'='), "b");
    EXPECT_EQ(TParseUtils::GetFirstToken(" a = b ", u'='), "a");
    EXPECT_EQ(TParseUtils::GetValueTokenEx("'Mode = 2'", "Mode"), "2");
    EXPECT_EQ(TParseUtils::GetValueTokenEx("mode=2", "Mode"), "");
    EXPECT_EQ(TParseUtils::GetLastToken("a.b.c]d", u'.', u']', "def"), "c");
    EXPECT_EQ(TParseUtils::GetLastToken("a.b", u'.', u']', "def"), "def");
    bool had = true;
    EXPECT_EQ(TParseUtils::CutLastToken("abc", u'.', &had), "abc");
    EXPECT_FALSE(had);
    EXPECT_EQ(TParseUtils::SetFirstToken("old = v", "new", u'='), "new=v");
    EXPECT_EQ(TParseUtils::SetFirstToken("old", "new", u'='), "new");
    EXPECT_EQ(TParseUtils::SetFirstToken("abcdef", "X", 3), "Xcdef");
    EXPECT_EQ(TParseUtils::SetFirstToken("abc", "X", 1), "Xabc");
    EXPECT_EQ(TParseUtils::SetSecondToken(" n = old", "new", u'='), "n=new");
    int dpos = -1;
    EXPECT_EQ(TParseUtils::GetFirstTokenEx(" ab ", ";,", &dpos), " ab ");
    EXPECT_EQ(dpos, 0);
    EXPECT_EQ(TParseUtils::GetFirstTokenEx(" ab , c", ";,", &dpos), "ab");
    EXPECT_EQ(dpos, 5);
}

TEST(TParseUtils, BracketedText)
{
    struct Case
    {
        const char* text;
        const char* str;
        const char* options;
    };
    for (const Case& c :
         {Case{"Name(x)", "Name", "x"}, Case{"Name(x)y", "Name", "x"}, Case{"F(a(b))", "F", "a(b)"},
          Case{"F(a", "F", ""}, Case{"Fa)", "", ""}, Case{"()", "", ""}}) {
        QString str = "stale";
        EXPECT_EQ(TParseUtils::ExtractStrAndOptionsWithBrackets(str, c.text, "()"), c.options) << c.text;
        EXPECT_EQ(str, c.str) << c.text;
    }

    QString before = "-", after = "-", value = "-";
    EXPECT_FALSE(TParseUtils::SplitStrWithBrackets("a[]b", "[]", before, after, value));
    EXPECT_TRUE(TParseUtils::SplitStrWithBrackets("a[v]b", "[]", before, after, value));
    EXPECT_EQ(QStringList({before, value, after}), QStringList({"a", "v", "b"}));
    before = "untouched";
    EXPECT_FALSE(TParseUtils::SplitStrWithBrackets("a[v", "[]", before, after, value));
    EXPECT_EQ(before, "untouched");
    // One character serves as both brackets.
    EXPECT_TRUE(TParseUtils::SplitStrWithBracketsPtr("x|y|z", "|", nullptr, nullptr, &value));
    EXPECT_EQ(value, "y");

    int p1 = -1, p2 = -1;
    EXPECT_EQ(TParseUtils::ExtractOptionsWithBracketsEx(p1, p2, "(a)(bc)", "()", 2), "bc");
    EXPECT_EQ(p1, 4);
    EXPECT_EQ(p2, 7);
    EXPECT_EQ(TParseUtils::ExtractOptionsWithBrackets("(a", "()"), "");
    EXPECT_EQ(TParseUtils::ExtractOptionsWithBrackets("(a)", "("), "");
}
