// The substitution language of the module description: $-tokens, the parameter stack, arithmetic,
// range functions and object references in property values.

#include "uComModuleSettings.h"

#include "Exception.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TExpressionParser.h"
#include "uFuncList.h"
#include "uPropUtils.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace uComModuleSettings_Params_impl {

// Token kinds in table order; each has a short and a long form.
enum TTokenKind
{
    tkName,
    tkParams,
    tkLink,
    tkSelf,
    tkIndex,
    tkCommon,
    tkKey,
    tkExtra
};

struct TTokenForm
{
    const char16_t* Text;
    TTokenKind Kind;
};

constexpr std::array<TTokenForm, 16> kTokens{{
    {u"$N", tkName},     {u"$Name", tkName},   {u"$P", tkParams},  {u"$Params", tkParams},
    {u"$L", tkLink},     {u"$Link", tkLink},   {u"$S", tkSelf},    {u"$Self", tkSelf},
    {u"$I", tkIndex},    {u"$Index", tkIndex}, {u"$C", tkCommon},  {u"$Common", tkCommon},
    {u"$K", tkKey},      {u"$Key", tkKey},     {u"$E", tkExtra},   {u"$Extra", tkExtra},
}};

// A text that can replace itself for ever is stopped here.
constexpr int kMaxReplacements = 1000;

QString ListItem(const QStringList& List, qsizetype Index)
{
    if (Index < 0 || Index >= List.size()) throw Exception::ListIndexError(Index);
    return List[Index];
}

bool IsQuoted(const QString& S)
{
    return S.size() >= 2 && S.startsWith(u'\'') && S.endsWith(u'\'');
}

QString Unquote(const QString& S)
{
    return IsQuoted(S) ? S.mid(1, S.size() - 2) : S;
}

// Decimal, or hexadecimal with "$".
bool IsIntText(const QString& S)
{
    int v = 0;
    return TryStrToInt(S.trimmed(), v) && !S.trimmed().isEmpty();
}

} // namespace uComModuleSettings_Params_impl

// --- the parameter stack: each frame is its items followed by a line with their count ---

void TfrmComModuleSettings::PushParams(const QStringList& List)
{
    fParams << List;
    fParams << QString::number(List.size());
}

void TfrmComModuleSettings::PopParams()
{
    if (fParams.isEmpty()) return;
    const int n = fParams.takeLast().toInt();
    for (int i = 0; i < n && !fParams.isEmpty(); ++i)
        fParams.removeLast();
}

QStringList TfrmComModuleSettings::GetLastParams(int Level) const
{
    qsizetype end = fParams.size(); // one past the frame's count line
    for (int level = 1; end > 0; ++level) {
        bool ok = false;
        const int n = fParams[end - 1].toInt(&ok);
        if (!ok || n < 0 || n > end - 1) return {};
        const qsizetype first = end - 1 - n;
        if (level == Level) return fParams.mid(first, n);
        end = first;
    }
    return {};
}

// --- tokens ---

QString TfrmComModuleSettings::ReplaceParams(const QStringList& AParams, const QString& AName,
                                             const QString& AFormat, QObject* ASelf, QObject* ALink, int MaxCount)
{
    using namespace uComModuleSettings_Params_impl;
    QString r = AFormat;
    for (int count = 0;; ++count) {
        if (MaxCount > 0 && count >= MaxCount) break;
        const qsizetype p = r.indexOf(u'$');
        if (p < 0) break;
        const TTokenForm* token = nullptr;
        qsizetype tokenLen = 0;
        for (const TTokenForm& t : kTokens) {
            const QStringView text(t.Text);
            if (text.size() > tokenLen && QStringView(r).mid(p).startsWith(text)) {
                token = &t;
                tokenLen = text.size();
            }
        }
        // A "$" that starts no token ends the whole replacement.
        if (!token) break;
        if (count >= kMaxReplacements)
            throw Exception(QStringLiteral("ReplaceParams: endless replacement in %1").arg(AFormat));

        const qsizetype after = p + tokenLen;
        qsizetype consumed = 0;
        QString value;
        switch (token->Kind) {
        case tkParams: {
            const qsizetype close = r.indexOf(u']', after);
            if (after >= r.size() || r[after] != u'[' || close < 0) throw Exception::ConvertError(
                QStringLiteral("'%1' is not a valid integer value").arg(r.mid(after)));
            value = ListItem(AParams, StrToInt(r.mid(after + 1, close - after - 1)));
            consumed = close - after + 1;
            break;
        }
        case tkSelf:
        case tkLink:
            if (after < r.size() && r[after] == u'.') {
                qsizetype end = after + 1;
                while (end < r.size() && !QStringView(u" +*-").contains(r[end]))
                    ++end;
                const QString prop = r.mid(after + 1, end - after - 1);
                QObject* obj = token->Kind == tkSelf ? ASelf : ALink;
                const QVariant v = obj ? GetObjPropValue(obj, prop) : QVariant();
                value = QString::number(StrToInt(v.isNull() ? QString() : v.toString()));
                consumed = end - after;
            } else {
                value = QStringLiteral("-1");
            }
            break;
        case tkIndex:
        case tkCommon:
        case tkKey:
            value = ListItem(AParams, token->Kind == tkIndex ? 0 : token->Kind == tkCommon ? 1 : 2);
            if (after < r.size() && r[after] == u'`') consumed = 1;
            break;
        case tkName:
            value = AName;
            break;
        case tkExtra:
            break;
        }
        r.replace(p, tokenLen + consumed, Unquote(value));
    }
    return r;
}

QString TfrmComModuleSettings::ReplaceSpecialChars(const QString& Text, int StackLevelDef)
{
    if (!Text.contains(u'$')) return Text;
    // "$K" is kept for the cycles: it is hidden as "#" while the rest is replaced.
    QString r = Text;
    r.replace(QStringLiteral("$K"), QStringLiteral("#"));
    if (r.contains(u'$')) {
        const qsizetype comma = r.indexOf(u',');
        int level = StackLevelDef;
        if (comma >= 0) {
            bool ok = false;
            const int n = r.mid(comma + 1).trimmed().toInt(&ok);
            if (ok) level = n;
            r = r.left(comma).trimmed();
        }
        r = ReplaceParams(GetLastParams(level), QString(), r, nullptr, nullptr);
    }
    r.replace(u'#', QStringLiteral("$K"));
    return r;
}

QString TfrmComModuleSettings::GetValueByKeyFromStack(TQueryList* List, const QString& Key)
{
    return List ? ReplaceSpecialChars(List->GetValueByKey(Key, QString()), 1) : QString();
}

QString TfrmComModuleSettings::GetValueByKeyWithParams(TQueryList* List, const QString& Key, const QStringList& Params)
{
    return List ? ReplaceParams(Params, QString(), List->GetValueByKey(Key, QString()), nullptr, nullptr) : QString();
}

// --- arithmetic ---

QString TfrmComModuleSettings::ReplaceMath(const QString& Text)
{
    using namespace uComModuleSettings_Params_impl;
    if (IsQuoted(Text)) return Text;
    static const QRegularExpression trigger(QStringLiteral("[-+*()]"));
    if (!Text.contains(trigger)) return Text;
    return QString::number(Round(EvaluateMath(Text)));
}

QString TfrmComModuleSettings::ReplaceParamsWithMath(const QString& Text, const QStringList& AParams,
                                                     QObject* ASelf, QObject* ALink)
{
    using namespace uComModuleSettings_Params_impl;
    if (Text.contains(u'%') || IsIntText(Text)) return Text;
    const bool quoted = IsQuoted(Text);
    QString r = quoted ? Unquote(Text) : Text;
    if (r.contains(u'$')) r = ReplaceParams(AParams, QString(), Text, ASelf, ALink);
    if (!quoted && !r.contains(u'%')) r = ReplaceMath(r);
    return r;
}

void TfrmComModuleSettings::ReplaceParamsWithArguments(QStringList& Values, bool UseMath)
{
    using namespace uComModuleSettings_Params_impl;
    const QStringList top = GetLastParams(1);
    if (top.isEmpty()) return;
    for (QString& item : Values) {
        if (item.isEmpty() || item.startsWith(u'~')) continue;
        if (item.startsWith(u'@')) {
            QString result;
            GetSysFuncStr(item, result);
            item = result;
            continue;
        }
        const qsizetype amp = item.indexOf(u'&');
        QString parts[2] = {amp < 0 ? item : item.left(amp), amp < 0 ? QString() : item.mid(amp + 1)};
        const bool both = amp >= 0 && !parts[0].isEmpty() && !parts[1].isEmpty();
        bool anyQuoted = false;
        for (QString& part : parts) {
            if (part.isEmpty()) continue;
            if (IsQuoted(part)) {
                anyQuoted = true;
                if (both) part = Unquote(part);
            } else {
                part = ReplaceParams(top, QString(), part, nullptr, nullptr);
                if (UseMath) part = ReplaceMath(part);
            }
        }
        item = parts[0] + parts[1];
        if (both && anyQuoted) item = u'\'' + QString(item).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
}

// --- range functions over the device configuration ---

bool TfrmComModuleSettings::GetSysFuncStr(const QString& Expr, QString& Result)
{
    Result.clear();
    if (!Expr.startsWith(u'@')) return false;
    const qsizetype open = Expr.indexOf(u'(');
    const qsizetype close = Expr.lastIndexOf(u')');
    if (open < 2 || close < open)
        throw Exception(QStringLiteral("Error in GetSysFuncStr - Invalid expression: %1").arg(Expr));
    const QString func = Expr.mid(1, open - 1).trimmed();
    const QString arg = Expr.mid(open + 1, close - open - 1).trimmed();
    const int status = GetSysFuncValue(func, arg, Result);
    if (status == 0) return true;
    const QString what = status == 1   ? QStringLiteral("Invalid function")
                         : status == 2 ? QStringLiteral("Invalid arguments")
                                       : QStringLiteral("Uknown error");
    throw Exception(QStringLiteral("Error in GetSysFuncStr - %1: %2").arg(what, Expr));
}

int TfrmComModuleSettings::GetSysFuncValue(const QString& Func, const QString& Arg, QString& Result)
{
    using namespace uComModuleSettings_Params_impl;
    Result.clear();
    TQueryList* ranges = fCfgDevList->GetItemList(QStringLiteral("Ranges"));
    if (!ranges) return -1;
    TQueryList* func = ranges->GetItemList(Func);
    TStrings* range = func ? func->GetItemStrings(QStringLiteral("Range")) : nullptr;
    if (!range || range->Count() == 0 || !IsQuoted(Arg)) return 1;
    const QString arg = Unquote(Arg);
    const bool start = arg.compare(u"Start", Qt::CaseInsensitive) == 0;
    if (!start && arg.compare(u"Count", Qt::CaseInsensitive) != 0) return 1;
    const QStringList items = range->Strings(0).split(u',');
    if (items.size() < 2) Result = QStringLiteral("0");
    else Result = items[start ? 0 : 1].trimmed();
    return 0;
}

// --- object references in property values ---

QString TfrmComModuleSettings::ReplaceObjectProps(TClass Class, QObject* Object, const QString& Token,
                                                  const QString& Text)
{
    QString r = Text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = r.indexOf(Token, from);
        if (p < 0) break;
        qsizetype end = p + Token.size();
        while (end < r.size() && !QStringView(u"()+-*/ ").contains(r[end]))
            ++end;
        if (end >= r.size() && r.indexOf(u'.', p) < 0) {
            // The bare reference: the object's handle (never its address).
            r.replace(p, r.size() - p, QString::number(ObjectHandle(Object)));
            break;
        }
        const QString piece = r.mid(p, end - p);
        const qsizetype dot = piece.indexOf(u'.');
        const QString prop = dot < 0 ? QString() : piece.mid(dot + 1);
        QString value;
        bool found = false;
        if (Class && Object && !prop.isEmpty()) {
            int v = 0;
            if (GetVclFuncList()->GetValueByClass(Class, prop, TScriptObject(Object), v) == 0) {
                value = QString::number(v);
                found = true;
            }
        }
        if (!found && Object && !prop.isEmpty()) {
            const QVariant v = GetObjPropValue(Object, prop);
            if (!v.isNull()) {
                value = v.toString();
                found = true;
            }
        }
        // A property that cannot be read leaves the rest as it is.
        if (!found) break;
        r.replace(p, end - p, value);
        from = p + value.size();
    }
    return r;
}

double TfrmComModuleSettings::EvaluateMath(const QString& Text)
{
    const double v = fParser->Evaluate(Text);
    // A quotient by zero has no integer to round to.
    if (!std::isfinite(v)) throw Exception(QStringLiteral("Invalid result of the expression: %1").arg(Text));
    return v;
}
