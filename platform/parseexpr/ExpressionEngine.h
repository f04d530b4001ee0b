#pragma once

// What TExpressionParser asks of the engine behind it. The engine (muparser) is a module beside the
// program, vorna-exprengine.so, loaded when the first parser is made: muparser and the OpenMP runtime it
// links stay out of a process that evaluates no formula. Library and module come from one build.
#include <QString>

class TExpressionEngine
{
public:
    virtual ~TExpressionEngine() = default;
    // The members of TExpressionParser of the same names.
    virtual void DefineVariable(const QString& Name, double* Address) = 0;
    virtual int AddExpression(const QString& Text, bool RaiseOnError) = 0;
    virtual double EvaluateByIndex(int Index) = 0;
    virtual int ExpressionCount() const = 0;
    virtual void ClearExpressions() = 0;
    virtual double Evaluate(const QString& Text, int* ErrorPosition) = 0;
};

// The module's one exported symbol: a new engine, owned by the caller.
#define VORNA_EXPRESSION_ENGINE_ENTRY "vorna_new_expression_engine"
extern "C" TExpressionEngine* vorna_new_expression_engine();
