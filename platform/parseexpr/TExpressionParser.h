#pragma once

#include <QString>
#include <limits>
#include <memory>

// Compiles and evaluates arithmetic and comparison formulas over named double variables that the
// caller owns and keeps writing; variables are read at each evaluation. The syntax is described in
// ExpressionSyntax.md beside this header. Errors raise the rtl Exception with the parser's message.
class TExpressionParser
{
public:
    TExpressionParser();
    ~TExpressionParser();
    TExpressionParser(const TExpressionParser&) = delete;
    TExpressionParser& operator=(const TExpressionParser&) = delete;

    // The value callers store where a number is missing; IsNan recognises it.
    static constexpr double MissingValue = std::numeric_limits<double>::quiet_NaN();
    static bool IsNan(double Value);

    // Binds Name to *Address for every expression, those compiled before and after. The address must
    // stay valid as long as the parser holds expressions that use it.
    void DefineVariable(const QString& Name, double* Address);

    // Compiles Text at once (syntax and every name it uses) and answers its index, counted from 0.
    // A failure raises, or with RaiseOnError false answers -1 and uses up no index.
    int AddExpression(const QString& Text, bool RaiseOnError = true);
    double EvaluateByIndex(int Index);
    int ExpressionCount() const;
    void ClearExpressions();

    // Evaluates Text once, keeping no expression. On failure it raises and, if ErrorPosition is
    // given, stores there the failing position counted from 0 in Text (-1 when unknown or on success).
    double Evaluate(const QString& Text, int* ErrorPosition = nullptr);

private:
    struct TImpl;
    std::unique_ptr<TImpl> fImpl;
};
