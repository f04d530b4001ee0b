/*
 * Evaluates one time-current characteristic with the expression parser of the base class.
 * PrepareAndAcceptVars has to run first, as it binds the pointers to the parser's variables and
 * computes the variable formulas; PrepareEquations then compiles the rows, and ComputeValue runs
 * them for a ratio. The rows pass values on through the variables they write. AExprIdx keeps the
 * common rows at index 0 and the characteristic's own at index 1, by rank.
 */
#include "uKV61_E5P_CharExpr.h"

#include "TDataSet.h"
#include "TField.h"
#include "udmKV61_E5P_Config.h"

int TKV61_E5P_CharExpr::PrepareVars()
{
    // This runs twice: the first pass binds the four pointers, the second, made by PrepareCalcVars
    // with CalcWhenInit set, returns early and keeps them.
    const int result = TKV61_E5P_DBParseExpr::PrepareVars();
    if (result < 0 || CalcWhenInit) return result;
    F_Tu = FindVar(QStringLiteral("Tu"), false);
    F_Ia = FindVar(QStringLiteral("Ia"), false);
    F_Iu = FindVar(QStringLiteral("Iu"), false);
    F_Ri = FindVar(QStringLiteral("Ri"), false);
    return F_Tu && F_Ia && F_Iu && F_Ri ? result : -1;
}

void TKV61_E5P_CharExpr::AcceptVars(double Tu, double Ia, double Iu)
{
    if (F_Tu) *F_Tu = Tu;
    if (F_Ia) *F_Ia = Ia;
    if (F_Iu) *F_Iu = Iu;
}

int TKV61_E5P_CharExpr::PrepareAndAcceptVars(double Tu, double Ia, double Iu)
{
    const int result = PrepareVars();
    if (result < 0) return result;
    AcceptVars(Tu, Ia, Iu);
    CalcVarCount = result;
    return PrepareCalcVars();
}

int TKV61_E5P_CharExpr::PrepareCalcVars()
{
    if (CalcVarCount <= 0) return 0;
    // The flag makes the next PrepareVars a computing pass. The local struct clears it on every
    // way out, exceptions included; left set, it would stop later calls from binding.
    CalcWhenInit = true;
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{CalcWhenInit};
    return PrepareVars();
}

bool TKV61_E5P_CharExpr::AcceptValue(const QString& AName, double AValue, bool DoCalc)
{
    double* var = FindVar(AName, false);
    if (!var) return false;
    *var = AValue;
    if (DoCalc) PrepareCalcVars();
    return true;
}

bool TKV61_E5P_CharExpr::PrepareEquations(int EquationID)
{
    AExprIdx[0].clear();
    AExprIdx[1].clear();
    FDS = Config() ? Config()->InitExprDataSet(FContext, exprEvaluated | exprEquations) : nullptr;
    if (!FDS) return false;
    if (!FDS->Locate(QStringLiteral("ID"), EquationID)) return false;
    FEqnID = EquationID;
    // The common part (rows of ID 0, first in the data set) is compiled first: the parser checks every
    // name when it compiles, and the characteristic reads the variables the common part writes.
    FDS->First();
    FStartIdx = FDS->FieldByName(QStringLiteral("ID"))->AsInteger();
    bool commonReady = true;
    if (FStartIdx == 0) {
        TDBExprInfo common;
        commonReady = PrepareEqn(common) && !AExprIdx[0].empty();
    }
    FDS->Locate(QStringLiteral("ID"), EquationID);
    TDBExprInfo info;
    if (!PrepareEqn(info)) return false;
    return !AExprIdx[1].empty() && commonReady;
}

bool TKV61_E5P_CharExpr::PrepareEqn(TDBExprInfo& ExprInfo)
{
    if (!FDS || FDS->Eof()) return false;
    const int id = FDS->FieldByName(QStringLiteral("ID"))->AsInteger();
    // A row of another characteristic counts as success but is not compiled.
    if (id != 0 && id != FEqnID) return true;
    if (!TKV61_E5P_DBParseExpr::PrepareEqn(ExprInfo)) return false;
    // The rank places the row in its vector; one outside 0..MaxRank is a fault of the table and is not
    // allowed to size the vector.
    if (ExprInfo.Rank < 0 || ExprInfo.Rank > MaxRank) return false;
    const size_t rank = size_t(ExprInfo.Rank);
    TExprInfoVector& vector = AExprIdx[ExprInfo.ID > 0 ? 1 : 0];
    // The vector only grows, so ranks may come in any order. Rank 2 in an empty vector makes three
    // entries, and ComputeValue passes over those with no result pointer or a negative ExprID.
    if (vector.size() < rank + 1) vector.resize(rank + 1);
    vector[rank] = ExprInfo.Expr;
    return true;
}

bool TKV61_E5P_CharExpr::PrepareCompute(double Ri)
{
    if (!F_Ri) return false;
    *F_Ri = Ri;
    return FStartIdx != 0 || ValidValue(ComputeValue(Ri, false));
}

double TKV61_E5P_CharExpr::ComputeValue(double Ri, bool DoPrepare)
{
    // PrepareCompute runs the common part by calling back here with DoPrepare false, so the
    // nesting stops after one level. That inner call reads Ri from the variable, not from the
    // parameter.
    if (DoPrepare && !PrepareCompute(Ri)) return TExpressionParser::MissingValue;
    PLastRes = nullptr;
    for (const TExprInfo& entry : AExprIdx[DoPrepare ? 1 : 0]) {
        if (!entry.Res || entry.ExprID < 0) continue;
        *entry.Res = EvalExpr(entry.ExprID);
        PLastRes = entry.Res;
    }
    return PLastRes ? *PLastRes : TExpressionParser::MissingValue;
}
