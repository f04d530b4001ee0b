/*
 * Checks the list helpers declared in uAdvProcs.h and uAdvObjects.h on small literal inputs. Items
 * builds a throwaway list for a call, and the expected text pins down quoting, filtering, limits
 * and trimming. The last test runs a single list through split and delete in turn, so its steps
 * depend on their order.
 */
#include "TStrings.h"
#include "uAdvObjects.h"
#include "uAdvProcs.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The caller owns the list. Dereferenced inside a call, the temporary lives until the full
// expression ends.
std::unique_ptr<TStringList> Items(const QStringList& items)
{
    auto list = std::make_unique<TStringList>();
    list->AddStrings(items);
    return list;
}

} // namespace

TEST(JoinItems, QuotingFilteringAndLimits)
{
    const QString semi = QStringLiteral(";");
    EXPECT_EQ(JoinItems(*Items({"a", "b"}), semi, u'\''), QStringLiteral("'a';'b'"));
    EXPECT_EQ(JoinItems(*Items({"it's"}), semi, u'\''), QStringLiteral("'it''s'"));
    EXPECT_EQ(JoinItems(*Items({"1", "2", "3", "4", "5"}), semi, QChar(), nullptr, 2), QStringLiteral("1;2"));
    EXPECT_EQ(JoinItems(*Items({"1", "2", "3"}), semi, QChar(), nullptr, 0), QStringLiteral("1;2;3"));
    // The predicate gets the item's index, not its text: indexes 1 and 3 pass, which are "2" and
    // "4".
    EXPECT_EQ(JoinItems(*Items({"1", "2", "3", "4"}), QStringLiteral(", "), QChar(),
                        [](int i) { return i % 2 == 1; }),
              QStringLiteral("2, 4"));
    EXPECT_EQ(JoinItems(*Items({}), semi), QString());
    // An item ending in the delimiter keeps it: only the one appended last is cut.
    EXPECT_EQ(JoinItems(*Items({"x;"}), semi), QStringLiteral("x;"));
}

TEST(TrimStrWithDelim, CutsOneDelimiterOnlyWhenAsked)
{
    struct Case
    {
        const char* s;
        const char* delim;
        bool check;
        const char* expected;
    };
    // With the check off the end is cut unseen, so "abc" loses its "c" to a delimiter of length 1.
    for (const Case& c :
         {Case{"abc;;", ";", true, "abc;"}, Case{"abc", ";", true, "abc"}, Case{"abc", ";", false, "ab"},
          Case{"abcEND", "end", true, "abc"}, Case{"", ";", false, ""}, Case{"abc", "", false, "abc"}})
        EXPECT_EQ(TrimStrWithDelim(QString::fromLatin1(c.s), QString::fromLatin1(c.delim), c.check),
                  QString::fromLatin1(c.expected))
            << c.s << " / " << c.delim;
}

TEST(IsSharpStr, LeadingHashOnly)
{
    EXPECT_TRUE(IsSharpStr(QByteArray("#12")));
    EXPECT_FALSE(IsSharpStr(QByteArray()));
    EXPECT_FALSE(IsSharpStr(QByteArray(" #")));
    EXPECT_TRUE(IsSharpStr(QStringLiteral("#")));
}

TEST(StringsHelper, DelimitedTextAndDeletingTheLastItems)
{
    // Released from the temporary, which would otherwise delete the list at the end of this line;
    // owner takes it over next.
    TStringList& list = *Items({"a", "b", "c"}).release();
    std::unique_ptr<TStringList> owner(&list);
    EXPECT_EQ(TStringsHelper::GetDelimText(list, u';'), QStringLiteral("a;b;c"));
    EXPECT_EQ(TStringsHelper::GetDelimText(*Items({}), u';'), QString());

    TStringsHelper::SetDelimText(list, QStringLiteral(" x ;;y"), u';');
    EXPECT_EQ(list.ToStringList(), QStringList({"x", "", "y"}));

    TStringsHelper::DeleteLastItems(list, 1);
    EXPECT_EQ(list.ToStringList(), QStringList({"x", ""}));
    // Asking for 10 of 2 items empties the list instead of failing.
    TStringsHelper::DeleteLastItems(list, 10);
    EXPECT_EQ(list.Count(), 0);
    TStringsHelper::DeleteLastItems(list, 3);
    TStringsHelper::DeleteLastItems(list, -1);
    EXPECT_EQ(list.Count(), 0);
}
