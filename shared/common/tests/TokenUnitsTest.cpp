#include "TParseUtils.h"
#include "TStringUtils.h"
#include "uStringFuncs.h"

#include <gtest/gtest.h>

// The query-list unit and the parsing utilities have namesakes that differ on purpose, and callers
// depend on each behaviour: the query-list walk drops the empty field after a trailing delimiter, and
// its DeleteLastChar takes 0 as a character, not as "any character".
TEST(TokenUnits, NamesakesKeepTheirOwnBehaviour)
{
    EXPECT_EQ(::ExtractTokens("a; b ;;c;", u';'), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(TParseUtils::ExtractTokens("a; b ;;c;", u';'), QStringList({"a", "b", "", "c", ""}));
    EXPECT_EQ(::DeleteLastChar("ab", QChar(0)), "ab");
    EXPECT_EQ(TStringUtils::DeleteLastChar("ab", QChar(0)), "a");
}
