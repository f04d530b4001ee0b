#pragma once

// The time-current characteristics of context "Char": the stage's settings go into the variables Tu, Ia
// and Iu, one characteristic is prepared by its ID, and ComputeValue gives its trip time at a current
// ratio Ri. Rows of ID 0 (types 1 and 2) are a common part computed before the characteristic's own.

#include "uKV61_E5P_DBParseExpr.h"

class TKV61_E5P_CharExpr : public TKV61_E5P_DBParseExpr
{
public:
    using TKV61_E5P_DBParseExpr::TKV61_E5P_DBParseExpr;

    // The variables; -1 when Tu, Ia, Iu or Ri is not among them.
    int PrepareVars() override;
    void AcceptVars(double Tu, double Ia, double Iu);
    // Binds the variables, sets the three and computes the variable formulas.
    int PrepareAndAcceptVars(double Tu, double Ia, double Iu);
    // Computes every variable formula into its variable; 0 when there are none.
    int PrepareCalcVars();
    // Sets an existing variable and, with DoCalc, computes the variable formulas again.
    bool AcceptValue(const QString& AName, double AValue, bool DoCalc);
    // Compiles the first rank of characteristic EquationID and of the common part.
    bool PrepareEquations(int EquationID);
    bool PrepareEqn(TDBExprInfo& ExprInfo) override;
    // The trip time at Ri (DoPrepare: the characteristic after the common part; without: the common
    // part alone); the parser's missing value when nothing could be computed.
    double ComputeValue(double Ri, bool DoPrepare);

    // The highest rank a row may have.
    static constexpr int MaxRank = 255;

    int StartIdx() const { return FStartIdx; }
    int EqnID() const { return FEqnID; }
    const TExprInfoSquare& ExprIdx() const { return AExprIdx; }

private:
    bool PrepareCompute(double Ri);

    double* F_Tu = nullptr;
    double* F_Ia = nullptr;
    double* F_Iu = nullptr;
    double* F_Ri = nullptr;
    TExprInfoSquare AExprIdx;
    int FStartIdx = 0;
    int FEqnID = 0;
    int CalcVarCount = 0;
    double* PLastRes = nullptr;
};
