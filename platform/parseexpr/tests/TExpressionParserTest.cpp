/*
 * Tests the parser through its public interface, with the real engine module behind it, so the
 * module must be loadable when they run. They cover the rewritten comparison operators, index
 * numbering, late variable binding, error positions and non-finite results.
 */
#include "TExpressionParser.h"

#include "Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ExprCase
{
    const char* text;
    double expected;
};

// Each test gets a fresh fixture, with A bound to a member that starts at 2. That member is
// declared before the parser, so it outlives the parser that holds its address.
class ExpressionParserTest : public ::testing::Test
{
protected:
    void SetUp() override { parser.DefineVariable(QStringLiteral("A"), &a); }

    double a = 2;
    TExpressionParser parser;
};

TEST_F(ExpressionParserTest, CompiledExpressionsReadVariablesAtEvaluation)
{
    const ExprCase cases[] = {
        {"A = 2", 1}, {"A <> 2", 0}, {"A >= 2", 1}, {"(A + 1) * 2", 6},
        {"A == 2", 1}, {"A != 2", 0}, {"A<=1", 0}, {"A=2 && A<>3", 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(parser.AddExpression(QString::fromLatin1(cases[i].text)), int(i)) << cases[i].text;
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(parser.EvaluateByIndex(int(i)), cases[i].expected) << cases[i].text;

    // Only the variable changes and nothing is compiled again: index 0 turns false and index 3
    // becomes (3 + 1) * 2 = 8.
    a = 3;
    EXPECT_EQ(parser.EvaluateByIndex(0), 0);
    EXPECT_EQ(parser.EvaluateByIndex(3), 8);
    EXPECT_EQ(a, 3) << "a single '=' compares, it never assigns";
}

TEST_F(ExpressionParserTest, BadExpressionsFailWhenAddedAndUseUpNoIndex)
{
    // In order: a missing operand, an undefined name, an assignment operator, and a comparison
    // without its right side. Each is tried in both error modes, and neither may leave an
    // expression behind.
    for (const char* text : {"A +", "B + 1", "A += 1", "A <>"}) {
        EXPECT_THROW(parser.AddExpression(QString::fromLatin1(text)), Exception) << text;
        EXPECT_EQ(parser.AddExpression(QString::fromLatin1(text), false), -1) << text;
    }
    EXPECT_EQ(parser.ExpressionCount(), 0);
    EXPECT_EQ(parser.AddExpression(QStringLiteral("A")), 0);
    EXPECT_THROW(parser.EvaluateByIndex(1), Exception);
    EXPECT_THROW(parser.EvaluateByIndex(-1), Exception);
}

TEST_F(ExpressionParserTest, VariableDefinedLaterReachesEarlierExpressions)
{
    double b = 5;
    ASSERT_EQ(parser.AddExpression(QStringLiteral("A * 10")), 0);
    // B is defined after the first expression was compiled; that expression must still evaluate,
    // and the next one can use the name.
    parser.DefineVariable(QStringLiteral("B"), &b);
    ASSERT_EQ(parser.AddExpression(QStringLiteral("B + A")), 1);
    EXPECT_EQ(parser.EvaluateByIndex(0), 20);
    EXPECT_EQ(parser.EvaluateByIndex(1), 7);
}

TEST_F(ExpressionParserTest, ClearExpressionsRestartsIndexes)
{
    parser.AddExpression(QStringLiteral("A"));
    parser.AddExpression(QStringLiteral("A + 1"));
    parser.ClearExpressions();
    EXPECT_EQ(parser.ExpressionCount(), 0);
    EXPECT_EQ(parser.AddExpression(QStringLiteral("A * 4")), 0);
    EXPECT_EQ(parser.EvaluateByIndex(0), 8);
}

TEST_F(ExpressionParserTest, EvaluateTextKeepsNoExpression)
{
    EXPECT_EQ(parser.Evaluate(QStringLiteral("A * 3")), 6);
    EXPECT_EQ(parser.ExpressionCount(), 0);
    EXPECT_THROW(parser.Evaluate(QStringLiteral("2 +")), Exception);
}

TEST_F(ExpressionParserTest, ErrorPositionCountsInTheCallersText)
{
    // muparser sees "A == B"; the caller wrote "A = B" and B is at 4 there.
    int pos = -2;
    try {
        parser.Evaluate(QStringLiteral("A = B"), &pos);
        FAIL() << "an undefined name must raise";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("position 4"))) << e.Message().toStdString();
    }
    EXPECT_EQ(pos, 4);

    pos = -2;
    EXPECT_THROW(parser.Evaluate(QStringLiteral("A <> 2 +"), &pos), Exception);
    // The text has 8 characters, so 8 is the place just past its end, where the operand is
    // missing.
    EXPECT_EQ(pos, 8);

    pos = -2;
    EXPECT_EQ(parser.Evaluate(QStringLiteral("1"), &pos), 1);
    EXPECT_EQ(pos, -1);
}

TEST_F(ExpressionParserTest, NanAndInfinity)
{
    // Division by zero does not raise; it follows floating-point rules, and IsNan must tell NaN
    // from infinity.
    EXPECT_TRUE(TExpressionParser::IsNan(parser.Evaluate(QStringLiteral("0/0"))));
    EXPECT_TRUE(TExpressionParser::IsNan(TExpressionParser::MissingValue));
    const double inf = parser.Evaluate(QStringLiteral("1/0"));
    EXPECT_TRUE(std::isinf(inf));
    EXPECT_FALSE(TExpressionParser::IsNan(inf));
}

} // namespace
