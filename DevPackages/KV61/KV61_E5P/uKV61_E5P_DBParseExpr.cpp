/*
 * Walks a data set of equation rows, gives each bound row's name a variable cell, and turns its
 * formula into a parser expression index that is evaluated later. Init comes first, because it
 * obtains the data set the other row methods read. They share its cursor: Init, CompileExpr and
 * EvaluateExpr move it, while PrepareEqn reads the row it stands on. Parser exceptions caught here
 * become NaN or a null cell.
 */
#include "uKV61_E5P_DBParseExpr.h"

#include "Exception.h"
#include "TDataSet.h"
#include "TField.h"
#include "UCommonVarList.h"
#include "udmKV61_E5P_Config.h"

TKV61_E5P_DBParseExpr::TKV61_E5P_DBParseExpr(TdmKV61_E5P_Config* AConfig, const QString& AContext,
                                             const QString& ALang)
    : FContext(AContext), FLang(ALang), dmConfig(AConfig),
      VL(std::make_unique<TCommonVarList>(nullptr, true)), EP(std::make_unique<TExpressionParser>())
{}

TKV61_E5P_DBParseExpr::~TKV61_E5P_DBParseExpr()
{
    EP.reset();
}

QString TKV61_E5P_DBParseExpr::RowName() const
{
    return FDS->FieldByName(QStringLiteral("Name"))->AsString().trimmed();
}

QString TKV61_E5P_DBParseExpr::RowFormula() const
{
    return FDS->FieldByName(QStringLiteral("Formula"))->AsString().trimmed();
}

double TKV61_E5P_DBParseExpr::EvaluateText(const QString& Text)
{
    try {
        return EP->Evaluate(Text);
    } catch (const Exception&) {
        return TExpressionParser::MissingValue;
    }
}

double* TKV61_E5P_DBParseExpr::BindVar(const QString& Name)
{
    // The cell is made before the parser is asked, so a refused name still leaves a zero cell that
    // FindVar can find.
    double* var = FindVar(Name, true);
    try {
        EP->DefineVariable(Name, var);
    } catch (const Exception&) {
        return nullptr;
    }
    return var;
}

int TKV61_E5P_DBParseExpr::Init(int ATypes)
{
    FDS = dmConfig ? dmConfig->InitExprDataSet(FContext, ATypes) : nullptr;
    if (!FDS) return -1;
    int count = 0;
    for (FDS->First(); !FDS->Eof(); FDS->Next()) {
        const QString name = RowName();
        const QString formula = RowFormula();
        // A computed value is stored only where a cell already exists, but counts whenever it is a
        // number. A row without a formula takes the binding branch in either mode: its variable is
        // made and not counted. Binding one such row, one good formula and one rejected formula
        // gives 1.
        if (CalcWhenInit && !formula.isEmpty()) {
            const double value = EvaluateText(formula);
            if (double* var = FindVar(name, false)) *var = value;
            if (ValidValue(value)) ++count;
        } else if (BindVar(name) && !formula.isEmpty() && EP->AddExpression(formula, false) >= 0) {
            ++count;
        }
    }
    // The cursor is now past the last row, so PrepareEqn answers false until it is placed on a row
    // again.
    return count;
}

int TKV61_E5P_DBParseExpr::PrepareVars()
{
    return Init(exprVariables);
}

bool TKV61_E5P_DBParseExpr::PrepareEqn(TDBExprInfo& ExprInfo)
{
    if (!FDS || FDS->Eof()) return false;
    const QString formula = RowFormula();
    if (formula.isEmpty()) return false;
    ExprInfo.ID = FDS->FieldByName(QStringLiteral("ID"))->AsInteger();
    ExprInfo.Rank = FDS->FieldByName(QStringLiteral("Rank"))->AsInteger();
    ExprInfo.Expr.Res = BindVar(RowName());
    if (!ExprInfo.Expr.Res) return false;
    ExprInfo.Expr.ExprID = EP->AddExpression(formula, false);
    return ExprInfo.Expr.ExprID >= 0;
}

int TKV61_E5P_DBParseExpr::CompileExpr(int ID)
{
    if (!FDS || !FDS->Locate(QStringLiteral("ID"), ID)) return -1;
    const QString formula = RowFormula();
    return formula.isEmpty() ? -1 : EP->AddExpression(formula, false);
}

double TKV61_E5P_DBParseExpr::EvaluateExpr(int ExprID)
{
    if (FDS) {
        // Rows are computed in data set order from their text, so a formula sees new values of the
        // rows above it and earlier values of those below. A failed formula stores NaN in its
        // variable.
        for (FDS->First(); !FDS->Eof(); FDS->Next()) {
            if (FDS->FieldByName(QStringLiteral("ExprType"))->AsInteger() != 1) continue;
            const QString formula = RowFormula();
            if (double* var = FindVar(RowName(), false); var && !formula.isEmpty())
                *var = EvaluateText(formula);
        }
    }
    return EvalExpr(ExprID);
}

double TKV61_E5P_DBParseExpr::EvalExpr(int ExprID)
{
    // CompileExpr's -1 ends here as NaN and does not reach the parser.
    if (ExprID < 0 || ExprID >= EP->ExpressionCount()) return TExpressionParser::MissingValue;
    try {
        return EP->EvaluateByIndex(ExprID);
    } catch (const Exception&) {
        return TExpressionParser::MissingValue;
    }
}

double* TKV61_E5P_DBParseExpr::FindVar(const QString& VarName, bool DoCreate)
{
    double* var = VL->FindVar(VarName);
    if (!var && DoCreate) var = VL->AddVar(VarName, 0);
    return var;
}

QString TKV61_E5P_DBParseExpr::GetExprTitle(int ID) const
{
    return dmConfig ? dmConfig->GetExprTitle(FContext, ID, FLang) : QString();
}
