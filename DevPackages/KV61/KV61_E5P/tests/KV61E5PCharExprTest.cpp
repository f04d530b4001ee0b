// The characteristic equations over the expression parser: the shipped "Char" rows and fixture contexts
// with a characteristic alone, a common part, a formula the parser rejects and a missing variable.

#include "E5PConfigFixture.h"

#include "uKV61_E58_CharExpr.h"
#include "uKV61_E5P_CharExpr.h"
#include "udmKV61_E5P_Config.h"

#include <cmath>

namespace {

class KV61E5PCharExpr : public E5PConfig
{
protected:
    void SetUp() override
    {
        E5PConfig::SetUp();
        fModule = std::make_unique<TdmKV61_E5P_Config>();
        fModule->Init(MakeInfo());
    }
    void TearDown() override
    {
        fModule.reset();
        E5PConfig::TearDown();
    }
    static double Round3(double Value) { return std::round(Value * 1000) / 1000; }
    std::unique_ptr<TdmKV61_E5P_Config> fModule;
};

TEST_F(KV61E5PCharExpr, ShippedCharacteristicsGiveTheirTripTimes)
{
    TKV61_E5P_CharExpr expr(fModule.get(), QStringLiteral("Char"), QStringLiteral("Ru"));
    ASSERT_GE(expr.PrepareAndAcceptVars(1, 4, 5), 0);
    ASSERT_TRUE(expr.PrepareEquations(2));
    EXPECT_EQ(expr.StartIdx(), 1); // no common part
    EXPECT_DOUBLE_EQ(Round3(expr.ComputeValue(1.1, true)), 73.374);
    EXPECT_DOUBLE_EQ(Round3(expr.ComputeValue(2, true)), 10.029);

    // Characteristic 8 reads the pre-fault ratio Kp = Ia/Iu, computed again when Ia changes.
    TKV61_E58_CharExpr thermal(fModule.get(), QStringLiteral("Char"), QStringLiteral("Ru"));
    ASSERT_GE(thermal.PrepareAndAcceptVars(1, 4, 5), 0);
    ASSERT_TRUE(thermal.PrepareEquations(8));
    EXPECT_DOUBLE_EQ(Round3(thermal.ComputeValue(1.1, true)), 0.999);
    ASSERT_TRUE(thermal.AcceptValue(QStringLiteral("Ia"), 2, true));
    EXPECT_DOUBLE_EQ(*thermal.FindVar(QStringLiteral("Kp"), false), 0.4);
    EXPECT_DOUBLE_EQ(Round3(thermal.ComputeValue(1.1, true)), 1.609);
    EXPECT_FALSE(thermal.AcceptValue(QStringLiteral("Nope"), 2, true));
}

TEST_F(KV61E5PCharExpr, ACharacteristicWithoutCommonPart)
{
    TKV61_E5P_CharExpr expr(fModule.get(), QStringLiteral("Solo"), QStringLiteral("Ru"));
    ASSERT_EQ(expr.PrepareAndAcceptVars(2, 0, 5), 0); // no variable formulas
    ASSERT_TRUE(expr.PrepareEquations(3));
    EXPECT_EQ(expr.StartIdx(), 3);
    // Only the first rank is compiled: rank 1 (Tu*1000) takes no part.
    EXPECT_EQ(expr.ExprIdx()[1].size(), 1u);
    EXPECT_TRUE(expr.ExprIdx()[0].empty());
    EXPECT_DOUBLE_EQ(expr.ComputeValue(1.5, true), 3);

    // NaN at a ratio comes back as NaN.
    ASSERT_TRUE(expr.PrepareEquations(4));
    EXPECT_DOUBLE_EQ(expr.ComputeValue(0.75, true), 0.5);
    EXPECT_FALSE(TKV61_E5P_CharExpr::ValidValue(expr.ComputeValue(2, true)));

    // A formula the parser rejects, a rank out of range, a result name the parser refuses, or no such
    // characteristic: nothing prepared.
    for (int id : {5, 6, 7, 8, 42})
        EXPECT_FALSE(expr.PrepareEquations(id)) << id;
    EXPECT_TRUE(std::isnan(expr.ComputeValue(1.5, true)));
}

TEST_F(KV61E5PCharExpr, TheCommonPartComesFirstAndANaNStopsTheCharacteristic)
{
    TKV61_E5P_CharExpr expr(fModule.get(), QStringLiteral("Common"), QStringLiteral("Ru"));
    ASSERT_GE(expr.PrepareAndAcceptVars(2, 1, 4), 0);
    ASSERT_TRUE(expr.PrepareEquations(2));
    EXPECT_EQ(expr.StartIdx(), 0);
    EXPECT_EQ(expr.ExprIdx()[0].size(), 1u); // Kz (rank 1) is not compiled
    EXPECT_DOUBLE_EQ(expr.ComputeValue(2, true), 2 * 0.25 * 2);
    EXPECT_EQ(expr.FindVar(QStringLiteral("Kz"), false), nullptr); // never bound

    expr.AcceptVars(2, 0, 0);
    const double t = expr.ComputeValue(2, true);
    EXPECT_FALSE(TKV61_E5P_CharExpr::ValidValue(t));
    ASSERT_NE(expr.FindVar(QStringLiteral("T2"), false), nullptr);
    EXPECT_DOUBLE_EQ(*expr.FindVar(QStringLiteral("T2"), false), 1); // not run again: the last value stays
}

TEST_F(KV61E5PCharExpr, VariablesCompilingAndEvaluatingRows)
{
    // A context without Ri cannot compute a characteristic; an unknown context has nothing.
    TKV61_E5P_CharExpr noRi(fModule.get(), QStringLiteral("NoRi"), QStringLiteral("Ru"));
    EXPECT_EQ(noRi.PrepareVars(), -1);
    TKV61_E5P_CharExpr none(fModule.get(), QStringLiteral("Unknown"), QStringLiteral("Ru"));
    EXPECT_EQ(none.PrepareAndAcceptVars(1, 1, 1), -1);
    EXPECT_FALSE(none.PrepareEquations(1));
    EXPECT_TRUE(std::isnan(none.ComputeValue(2, true)));

    TKV61_E5P_DBParseExpr base(fModule.get(), QStringLiteral("Common"), QStringLiteral("Ru"));
    EXPECT_EQ(base.CompileExpr(1), -1); // no data set yet
    ASSERT_EQ(base.PrepareVars(), 0);
    *base.FindVar(QStringLiteral("Iu"), false) = 5;
    ASSERT_GE(base.Init(2 | 4), 0);
    EXPECT_EQ(base.CompileExpr(77), -1);
    const int t2 = base.CompileExpr(2);
    ASSERT_GE(t2, 0);
    // Evaluating first computes the type-1 row K2 = Iu*2.
    *base.FindVar(QStringLiteral("K2"), false) = 0;
    base.EvaluateExpr(t2);
    EXPECT_DOUBLE_EQ(*base.FindVar(QStringLiteral("K2"), false), 10);
    EXPECT_TRUE(std::isnan(base.EvalExpr(999)));

    EXPECT_EQ(base.FindVar(QStringLiteral("Fresh"), false), nullptr);
    double* fresh = base.FindVar(QStringLiteral("Fresh"), true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_DOUBLE_EQ(*fresh, 0);
    EXPECT_EQ(base.GetExprTitle(3), "Сильно инверсная");
}

} // namespace
