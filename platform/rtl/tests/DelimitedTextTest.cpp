#include "TStrings.h"

#include <gtest/gtest.h>

TEST(TStringList, DelimitedTextQuotesAndStrictness)
{
    struct ReadCase
    {
        QChar delimiter;
        bool strict;
        const char* text;
        QStringList items;
    };
    for (const ReadCase& c : {
             ReadCase{u',', false, "a b,\"c d\", e", {"a", "b", "c d", "e"}},
             ReadCase{u',', true, "a b,\"c d\", e", {"a b", "c d", " e"}},
             ReadCase{u',', false, "a,,b,", {"a", "", "b", ""}},
             ReadCase{u'|', false, "\"x|y\"|\"say \"\"hi\"\"\"", {"x|y", "say \"hi\""}},
             ReadCase{u'|', true, "", {}},
         }) {
        TStringList list;
        list.SetDelimiter(c.delimiter);
        list.SetStrictDelimiter(c.strict);
        list.SetDelimitedText(QString::fromUtf8(c.text));
        EXPECT_EQ(list.ToStringList(), c.items) << c.text;
    }

    struct WriteCase
    {
        QChar delimiter;
        bool strict;
        QStringList items;
        const char* text;
    };
    for (const WriteCase& c : {
             WriteCase{u'|', false, {"", "1", "a b"}, "|1|\"a b\""},
             WriteCase{u'|', true, {"", "1", "a b"}, "|1|a b"},
             WriteCase{u',', false, {"x,y", "q\"t"}, "\"x,y\",\"q\"\"t\""},
             WriteCase{u',', false, {""}, "\"\""},
         }) {
        TStringList list;
        list.SetDelimiter(c.delimiter);
        list.SetStrictDelimiter(c.strict);
        list.AddStrings(c.items);
        EXPECT_EQ(list.DelimitedText(), QString::fromUtf8(c.text));
        TStringList back;
        back.SetDelimiter(c.delimiter);
        back.SetStrictDelimiter(c.strict);
        back.SetDelimitedText(list.DelimitedText());
        EXPECT_EQ(back.ToStringList(), c.items) << c.text;
    }
}
