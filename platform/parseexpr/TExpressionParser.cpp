/*
 * Passes formula work on to an engine that lives in a separately loaded module. Each parser gets
 * its own engine on construction and keeps it until destroyed, so variables and expression indexes
 * are not shared between parsers. IsNan is the exception: it needs no engine.
 */
#include "TExpressionParser.h"

#include "Exception.h"
#include "ExpressionEngine.h"
#include "ProgramModule.h"

#include <cmath>

struct TExpressionParser::TImpl
{
    std::unique_ptr<TExpressionEngine> Engine;
};

namespace {

// A new engine from the module; raises the rtl exception when the module is not there.
std::unique_ptr<TExpressionEngine> NewEngine()
{
    QString error;
    using TEntry = TExpressionEngine* (*)();
    const auto entry = reinterpret_cast<TEntry>(
        ProgramModuleEntry(QStringLiteral("vorna-exprengine.so"), VORNA_EXPRESSION_ENGINE_ENTRY, &error));
    // A missing entry point and an entry that returns null both end in the same exception, so no
    // parser exists without an engine.
    std::unique_ptr<TExpressionEngine> engine(entry ? entry() : nullptr);
    if (!engine) throw Exception(QStringLiteral("The expression engine is not there (%1)").arg(error));
    return engine;
}

} // namespace

TExpressionParser::TExpressionParser() : fImpl(std::make_unique<TImpl>(TImpl{NewEngine()})) {}

// Defined here because unique_ptr can delete TImpl only where the type is complete.
TExpressionParser::~TExpressionParser() = default;

bool TExpressionParser::IsNan(double Value)
{
    return std::isnan(Value);
}

void TExpressionParser::DefineVariable(const QString& Name, double* Address)
{
    fImpl->Engine->DefineVariable(Name, Address);
}

int TExpressionParser::AddExpression(const QString& Text, bool RaiseOnError)
{
    return fImpl->Engine->AddExpression(Text, RaiseOnError);
}

double TExpressionParser::EvaluateByIndex(int Index)
{
    return fImpl->Engine->EvaluateByIndex(Index);
}

int TExpressionParser::ExpressionCount() const
{
    return fImpl->Engine->ExpressionCount();
}

void TExpressionParser::ClearExpressions()
{
    fImpl->Engine->ClearExpressions();
}

double TExpressionParser::Evaluate(const QString& Text, int* ErrorPosition)
{
    return fImpl->Engine->Evaluate(Text, ErrorPosition);
}
