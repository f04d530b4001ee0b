#include "ExpressionEngine.h"

#include "Exception.h"

#include <muParser.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TExpressionParser_impl {

// The text muparser sees, with the position in the caller's text of each of its bytes, so that an
// error position can be reported where the caller wrote it.
struct TRewritten
{
    std::string Text;
    std::vector<int> SourcePos;

    void Append(const QString& part, int sourcePos)
    {
        const QByteArray bytes = part.toUtf8();
        Text.append(bytes.constData(), size_t(bytes.size()));
        SourcePos.insert(SourcePos.end(), size_t(bytes.size()), sourcePos);
    }

    int ToSource(int pos) const
    {
        if (pos < 0)
            return -1;
        if (size_t(pos) < SourcePos.size())
            return SourcePos[size_t(pos)];
        return SourcePos.empty() ? 0 : SourcePos.back() + 1;
    }
};

static bool IsComparisonLead(QChar c)
{
    return c == u'<' || c == u'>' || c == u'!' || c == u'=';
}

// Formulas written for the older parser compare with a single "=" and write "<>" for "not equal";
// muparser assigns with "=" and rejects "<>". Rewriting both means nothing a formula says can assign.
static TRewritten RewriteOperators(const QString& text)
{
    TRewritten out;
    bool inString = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            inString = !inString;
        if (inString) {
            out.Append(QString(c), i);
            continue;
        }
        const QChar prev = i > 0 ? text[i - 1] : QChar();
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == u'<' && next == u'>') {
            out.Append(QStringLiteral("!="), i);
            ++i;
        } else if (c == u'=' && !IsComparisonLead(prev) && next != u'=') {
            out.Append(QStringLiteral("=="), i);
        } else {
            out.Append(QString(c), i);
        }
    }
    return out;
}

// The rtl exception for a muparser error, its position moved into the caller's text.
static Exception ParserException(const mu::Parser::exception_type& e, const TRewritten& text, int* errorPosition)
{
    QString message = QString::fromStdString(e.GetMsg());
    const int muPos = e.GetPos();
    const int pos = text.ToSource(muPos);
    if (muPos >= 0 && pos != muPos)
        message.replace(QStringLiteral("position %1").arg(muPos), QStringLiteral("position %1").arg(pos));
    if (errorPosition)
        *errorPosition = muPos >= 0 ? pos : -1;
    return Exception(message);
}

} // namespace TExpressionParser_impl

namespace {

// The engine over muparser: one compiled parser per expression, each bound to every variable.
class TMuParserEngine final : public TExpressionEngine
{
public:
    void DefineVariable(const QString& Name, double* Address) override;
    int AddExpression(const QString& Text, bool RaiseOnError) override;
    double EvaluateByIndex(int Index) override;
    int ExpressionCount() const override;
    void ClearExpressions() override;
    double Evaluate(const QString& Text, int* ErrorPosition) override;

private:
    std::map<std::string, double*> Variables;
    std::vector<std::unique_ptr<mu::Parser>> Expressions;

    std::unique_ptr<mu::Parser> NewParser() const
    {
        auto parser = std::make_unique<mu::Parser>();
        for (const auto& [name, address] : Variables)
            parser->DefineVar(name, address);
        return parser;
    }

    // Parses and compiles; muparser then keeps the byte code for later evaluations. Throws
    // muparser's error for bad syntax or a name that is not defined. Evaluating reports an unknown
    // name with its position; the check of the used names after it makes sure no name slips through
    // as a variable muparser created by itself.
    double Compile(mu::Parser& parser, const TExpressionParser_impl::TRewritten& text) const
    {
        parser.SetExpr(text.Text);
        parser.Eval();
        for (const auto& used : parser.GetUsedVar()) {
            if (!Variables.count(used.first))
                throw mu::Parser::exception_type(mu::ecUNASSIGNABLE_TOKEN, used.first, text.Text);
        }
        return parser.Eval();
    }
};

void TMuParserEngine::DefineVariable(const QString& Name, double* Address)
{
    if (!Address)
        throw Exception(QStringLiteral("TExpressionParser.DefineVariable: no storage for %1").arg(Name));
    const std::string name = Name.toStdString();
    try {
        // Defining on a scratch parser first checks the name before anything is changed.
        NewParser()->DefineVar(name, Address);
        for (auto& parser : Expressions)
            parser->DefineVar(name, Address);
    } catch (const mu::Parser::exception_type& e) {
        throw Exception(QString::fromStdString(e.GetMsg()));
    }
    Variables[name] = Address;
}

int TMuParserEngine::AddExpression(const QString& Text, bool RaiseOnError)
{
    const auto text = TExpressionParser_impl::RewriteOperators(Text);
    auto parser = NewParser();
    try {
        Compile(*parser, text);
    } catch (const mu::Parser::exception_type& e) {
        if (RaiseOnError)
            throw TExpressionParser_impl::ParserException(e, text, nullptr);
        return -1;
    }
    Expressions.push_back(std::move(parser));
    return int(Expressions.size()) - 1;
}

double TMuParserEngine::EvaluateByIndex(int Index)
{
    if (Index < 0 || Index >= ExpressionCount())
        throw Exception::ListIndexError(Index);
    try {
        return Expressions[size_t(Index)]->Eval();
    } catch (const mu::Parser::exception_type& e) {
        throw Exception(QString::fromStdString(e.GetMsg()));
    }
}

int TMuParserEngine::ExpressionCount() const
{
    return int(Expressions.size());
}

void TMuParserEngine::ClearExpressions()
{
    Expressions.clear();
}

double TMuParserEngine::Evaluate(const QString& Text, int* ErrorPosition)
{
    if (ErrorPosition)
        *ErrorPosition = -1;
    const auto text = TExpressionParser_impl::RewriteOperators(Text);
    auto parser = NewParser();
    try {
        return Compile(*parser, text);
    } catch (const mu::Parser::exception_type& e) {
        throw TExpressionParser_impl::ParserException(e, text, ErrorPosition);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) TExpressionEngine* vorna_new_expression_engine()
{
    return new TMuParserEngine;
}
