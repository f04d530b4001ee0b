#pragma once

// The rows of one equation context of the model database (table Equations) bound to an expression parser
// and a table of named variables. Formulas come from the database and are untrusted: a formula the
// parser rejects is not compiled (index -1), one that cannot be evaluated gives NaN; no parser error
// leaves these classes.

#include "TExpressionParser.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TCommonVarList;
class TDataSet;
class TdmKV61_E5P_Config;

struct TExprInfo
{
    int ExprID = -1;       // the parser's expression index
    double* Res = nullptr; // the variable that receives the result
};
using TExprInfoVector = std::vector<TExprInfo>;
using TExprInfoSquare = std::array<TExprInfoVector, 2>;

struct TDBExprInfo
{
    int ID = 0;
    int Rank = 0;
    TExprInfo Expr;
};

// Equation row types, as bits of the type mask of InitExprDataSet.
enum : int
{
    exprVariables = 1, // ExprType 0: a variable, computed by its formula when it has one
    exprEvaluated = 2, // ExprType 1: an equation also re-evaluated into its variable by EvaluateExpr
    exprEquations = 4  // ExprType 2: an equation
};

class TKV61_E5P_DBParseExpr
{
public:
    TKV61_E5P_DBParseExpr(TdmKV61_E5P_Config* AConfig, const QString& AContext, const QString& ALang);
    virtual ~TKV61_E5P_DBParseExpr();
    TKV61_E5P_DBParseExpr(const TKV61_E5P_DBParseExpr&) = delete;
    TKV61_E5P_DBParseExpr& operator=(const TKV61_E5P_DBParseExpr&) = delete;

    // Binds (or, with CalcWhenInit, computes) the context's rows of the types in ATypes; answers the
    // number of rows that compiled (computed to a number), -1 when the context has no such rows.
    int Init(int ATypes);
    // The variables (ExprType 0).
    virtual int PrepareVars();
    // Compiles the formula of the data set's current row into ExprInfo; false for an empty or rejected
    // formula or without a data set.
    virtual bool PrepareEqn(TDBExprInfo& ExprInfo);
    // Compiles the first row of ID; its expression index, -1 without one.
    int CompileExpr(int ID);
    // Re-evaluates every ExprType 1 row into its variable, then expression ExprID.
    double EvaluateExpr(int ExprID);
    double EvalExpr(int ExprID);
    // The variable's cell; a missing one is made (0) with DoCreate, else nullptr.
    double* FindVar(const QString& VarName, bool DoCreate);
    QString GetExprTitle(int ID) const;
    static bool ValidValue(double Value) { return !TExpressionParser::IsNan(Value); }

    TdmKV61_E5P_Config* Config() const { return dmConfig; }
    QString Context() const { return FContext; }
    QString Lang() const { return FLang; }

protected:
    // Evaluates Text once; NaN when the parser cannot.
    double EvaluateText(const QString& Text);
    // The variable Name made when missing and known to the parser; nullptr when the parser refuses the name.
    double* BindVar(const QString& Name);
    QString RowName() const;
    QString RowFormula() const;

    QString FContext;
    QString FLang;
    TdmKV61_E5P_Config* dmConfig;
    // The variable cells outlive the parser that points at them.
    std::unique_ptr<TCommonVarList> VL;
    std::unique_ptr<TExpressionParser> EP;
    TDataSet* FDS = nullptr;
    bool CalcWhenInit = false;
};
