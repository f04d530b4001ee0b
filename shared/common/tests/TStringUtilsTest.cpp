#include "TStringUtils.h"
#include "Exception.h"

#include <gtest/gtest.h>

TEST(TStringUtils, FirstAndLastCharacters)
{
    QString s = "abc;";
    EXPECT_EQ(TStringUtils::CheckForLastChar(s, u';', true), 3);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(TStringUtils::CheckForLastChar(s, u';', true), -1);
    EXPECT_EQ(s, "abc");

    s = "#";
    EXPECT_FALSE(TStringUtils::CheckForFirstCharBool(s, u'#', true));
    EXPECT_EQ(s, "");
    s = "#x";
    EXPECT_TRUE(TStringUtils::CheckForFirstCharBool(s, u'#', false));
    EXPECT_EQ(s, "#x");
    s = "$12";
    EXPECT_EQ(TStringUtils::CheckForFirstChars(s, "#$", true), 2);
    EXPECT_EQ(s, "12");

    EXPECT_EQ(TStringUtils::DeleteLastChar("ab"), "a");
    EXPECT_EQ(TStringUtils::DeleteLastChar("ab", u'B'), "a");
    EXPECT_EQ(TStringUtils::DeleteLastChar("ab", u'x'), "ab");
    EXPECT_EQ(TStringUtils::DeleteFirstChar("Ab", u'a'), "b");
    EXPECT_EQ(TStringUtils::DeleteFirstChars("*.txt", "*."), "txt");
    EXPECT_EQ(TStringUtils::DeleteFirstChars("*.txt", "*"), ".txt");
    EXPECT_EQ(TStringUtils::DeleteLastDigits("Reg12"), "Reg");
    EXPECT_EQ(TStringUtils::CountOfLastDigits("Reg12"), 2);
    EXPECT_EQ(TStringUtils::CutToLastChar("a/b/c", u'/'), "a/b/");
    EXPECT_EQ(TStringUtils::CutToLastChar("a/b/c", u'/', true), "a/b");
    EXPECT_EQ(TStringUtils::LastDelimiterEx(".", "a.b.c", 2), 2);
    EXPECT_EQ(TStringUtils::LastDelimiterEx(".", "a.b.c", 3), 0);
    EXPECT_EQ(TStringUtils::LastDelimiterEx(".", "a.b.c", 0), 5);

    QString lead, trail;
    EXPECT_EQ(TStringUtils::CutLeadAndTrailSpaces(" \tab  ", lead, trail), "ab");
    EXPECT_EQ(lead, " \t");
    EXPECT_EQ(trail, "  ");
    EXPECT_EQ(TStringUtils::CutLeadAndTrailSpaces("   ", lead, trail), "");
    EXPECT_EQ(trail, "   ");
    EXPECT_EQ(lead, "  ");

    bool had = true;
    EXPECT_EQ(TStringUtils::AddPrefix("", "$", &had, true), "");
    EXPECT_EQ(TStringUtils::AddPrefix("$1", "$", &had), "$1");
    EXPECT_TRUE(had);
}

TEST(TStringUtils, CharactersInsideAText)
{
    EXPECT_EQ(TStringUtils::PosOfCharByIndex("a,b,c", u',', 2), 4);
    EXPECT_EQ(TStringUtils::PosOfCharByIndex("a,b,c", u',', 5), 4);
    EXPECT_EQ(TStringUtils::PosOfCharByIndex("abc", u',', 1), 0);
    EXPECT_EQ(TStringUtils::InsertChars("ABCDEF", "-", 2), "AB-CD-EF");
    EXPECT_EQ(TStringUtils::InsertChars("ABCDE", "-", 2), "AB-CDE");
    EXPECT_EQ(TStringUtils::InsertChars("A", "-", 2), "A");
    try {
        TStringUtils::InsertChars("AB", "-", 0);
        ADD_FAILURE() << "a step of 0 must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Range);
    }
    EXPECT_EQ(TStringUtils::DeleteAllChars("a-b_c", "-_"), "abc");
    EXPECT_EQ(TStringUtils::GetTabStr(2), "\t\t");
}

TEST(TStringUtils, Quoting)
{
    struct Case
    {
        const char* text;
        const char* quotes;
        const char* dequoted;
        const char* quoted;
        const char* safe;
    };
    for (const Case& c :
         {Case{"'abc", "'", "abc", "'''abc'", "'abc'"}, Case{"(x", "()", "x", "((x)", "(x)"},
          Case{"it's", "'", "it's", "'it''s'", "'it's'"}, Case{"it's", "[]", "it's", "[it's]", "[it's]"},
          Case{"[x", "[]", "x", "[[x]", "[x]"}, Case{"", "[]", "", "[]", "[]"}}) {
        EXPECT_EQ(TStringUtils::DequoteStr(c.text, c.quotes), c.dequoted) << c.text << c.quotes;
        EXPECT_EQ(TStringUtils::QuotedStr(c.text, c.quotes), c.quoted) << c.text << c.quotes;
        EXPECT_EQ(TStringUtils::SafeQuotedStr(c.text, c.quotes), c.safe) << c.text << c.quotes;
    }
    QString quotes = "-";
    EXPECT_EQ(TStringUtils::RemoveQuotes("{v}", &quotes), "v");
    EXPECT_EQ(quotes, "{}");
    EXPECT_EQ(TStringUtils::RemoveQuotes("v", &quotes), "v");
    EXPECT_EQ(quotes, "");
    EXPECT_EQ(TStringUtils::DetectQuotes(QString::fromUtf8("«x»")), QString::fromUtf8("«»"));
    EXPECT_EQ(TStringUtils::AddQuotes("'a'", "'"), "'a'");
    EXPECT_FALSE(TStringUtils::IsQuotedStr("'", "'"));
}

TEST(TStringUtils, BytesAsText)
{
    const TBytes bytes = QByteArray::fromHex("010AFF");
    EXPECT_EQ(TStringUtils::BytesToStringEx(bytes, "-", 0, -1, 3, false), "001-010-255");
    EXPECT_EQ(TStringUtils::BytesToStringEx(bytes, ",", 1, 2, 1, true), "A,FF");
    EXPECT_EQ(TStringUtils::BytesToHexDelim(bytes), "01 0A FF");
    EXPECT_EQ(TStringUtils::BytesToHex(bytes), "010AFF");
    EXPECT_EQ(TStringUtils::StrToHex("AB", 1), "41");
    EXPECT_EQ(TStringUtils::ChrToHex(ConstMemBlock(QByteArray("AB\0CD", 5))), "4142");
    EXPECT_EQ(TStringUtils::Data_to_ASCII_Str(ConstMemBlock(QByteArray("A\xC1z")), 3), "A?z");
    EXPECT_EQ(TStringUtils::Data_to_ASCII_Str({}, 3), "");

    int valid = -1;
    EXPECT_EQ(TStringUtils::ConvertHexToStr("4142 43", &valid), "AB");
    EXPECT_EQ(valid, 2);
    // Bytes after the first zero are counted but are not text; the rest reads as Windows-1251.
    EXPECT_EQ(TStringUtils::ConvertHexToStr("C0410042", &valid), QString::fromUtf8("АA"));
    EXPECT_EQ(valid, 4);
}

TEST(TStringUtils, ByteRangesOutsideTheArrayRaise)
{
    const TBytes bytes = QByteArray::fromHex("010203");
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { TStringUtils::BytesToStringEx(bytes, " ", 2, 2); },
             [&] { TStringUtils::BytesToStringEx(bytes, " ", -1, 1); },
             [&] { TStringUtils::DataToHex(ConstMemBlock(bytes), 4); },
             [&] { TStringUtils::BytesToHex(bytes, 9); },
             [&] { TStringUtils::ChrToHex(ConstMemBlock(bytes), 5); },
             [&] { TStringUtils::Data_to_ASCII_Str(ConstMemBlock(bytes), 200); }}) {
        try {
            call();
            ADD_FAILURE() << "no range error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Range) << e.what();
        }
    }
}
