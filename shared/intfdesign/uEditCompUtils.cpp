#include "uEditCompUtils.h"

#include "Exception.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "uDynaForm.h"
#include "uRegCommon.h"

#include <QHash>
#include <QRegularExpression>
#include <array>

namespace uEditCompUtils_impl {

QString Unquote(QString s)
{
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(u'\'') && s.endsWith(u'\'')) s = s.mid(1, s.size() - 2);
    return s;
}

// The token properties of the component being read: line index and value per kind.
struct TTokenLines
{
    std::array<int, 5> Index{};
    std::array<QString, 5> Value;
    unsigned Seen = 0;
    bool Inside = false;
    void Start()
    {
        Seen = 0;
        Inside = true;
    }
};

void RewriteComponent(TStrings* List, const TTokenLines& T, const QString& Prefix, const QString& Tokens,
                      bool FullReplace)
{
    const int line = T.Index[stValue];
    if (FullReplace) {
        List->Put(line, QStringLiteral("%1TokenValueStr = '%2'").arg(Prefix, Tokens));
        return;
    }
    const QString values = Unquote(T.Value[stValue]);
    if (values.isEmpty()) return;
    QStringList a = values.split(u'|');
    const QStringList sizes = Unquote(T.Value[stSize]).split(u'|', Qt::SkipEmptyParts);
    const QStringList tokens = Tokens.split(u'|', Qt::SkipEmptyParts);
    for (int i = 0; i < sizes.size(); ++i) {
        const QString name = sizes[i].section(u'=', 0, 0).trimmed();
        for (const QString& t : tokens) {
            const qsizetype eq = t.indexOf(u'=');
            if (eq < 0 || t.left(eq).trimmed() != name) continue;
            // A value list shorter than the size list only takes the positions it has.
            if (i < a.size()) a[i] = t.mid(eq + 1).trimmed();
        }
    }
    for (QString& v : a)
        v = v.trimmed();
    List->Put(line, QStringLiteral("%1TokenValueStr = '%2'").arg(Prefix, a.join(u'|')));
}

} // namespace uEditCompUtils_impl

const QStringList& StringTokenNames()
{
    static const QStringList names = {QStringLiteral("Template"), QStringLiteral("TokenSizeStr"),
                                      QStringLiteral("TokenValueStr"), QStringLiteral("DataOffset"),
                                      QStringLiteral("DataSize")};
    return names;
}

void ReplaceTokenValue(TStrings* List, const QString& TokenNameAndValue, bool FullReplace)
{
    using namespace uEditCompUtils_impl;
    if (!List || TokenNameAndValue.isEmpty()) return;
    TTokenLines t;
    for (int i = 0; i < List->Count(); ++i) {
        TDfmLineInfo info;
        if (!SplitDFMLine(List->Strings(i), info)) continue;
        switch (info.Info.typ) {
        case dfmObject:
        case dfmInherited:
            t.Start();
            break;
        case dfmEndObj:
            t.Inside = false;
            break;
        case dfmProperty: {
            if (!t.Inside) break;
            int kindCi = -1;
            for (int k = 0; k < 5 && kindCi < 0; ++k)
                if (StringTokenNames()[k].compare(info.Info.PropName(), Qt::CaseInsensitive) == 0) kindCi = k;
            if (kindCi < 0) break;
            // A repeated property line counts once: all five must have been seen.
            t.Index[std::size_t(kindCi)] = i;
            t.Value[std::size_t(kindCi)] = info.Info.PropValue();
            t.Seen |= 1u << kindCi;
            if (t.Seen == 0x1Fu) {
                RewriteComponent(List, t, info.Prefix, TokenNameAndValue, FullReplace);
                t.Inside = false;
            }
            break;
        }
        default:
            break;
        }
    }
}

bool IsLangBasic(const TStringKeyRec& LngRec, const QString& ACaption)
{
    if (LngRec.Key != 1) return false;
    if (!ACaption.isEmpty())
        TDialogUtils::ShowErrorDialog(ACaption,
                                      QStringLiteral("Selected language is a basic one. Please select another language."));
    return true;
}

QString SetNewLinkIDsInStr(const QString& S)
{
    static const QRegularExpression re(QStringLiteral("\\$[0-9A-Fa-f]{8}"));
    QHash<QString, QString> map;
    QString res;
    qsizetype last = 0;
    auto it = re.globalMatch(S);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        res += S.mid(last, m.capturedStart() - last);
        const QString old = m.captured().toUpper();
        if (!map.contains(old)) map.insert(old, NewLinkID());
        res += map.value(old);
        last = m.capturedEnd();
    }
    res += S.mid(last);
    return res;
}

void ReplaceLinkIDsInList(TStrings* List, const std::function<QString(const QString&)>& LinkIDFunc)
{
    if (!List || !LinkIDFunc) return;
    for (int i = 0; i < List->Count(); ++i) {
        const QString line = List->Strings(i);
        const qsizetype start = line.indexOf(u'$');
        if (start < 0) continue;
        qsizetype end = line.indexOf(u'.', start);
        if (end < 0) end = line.size();
        const QString id = LinkIDFunc(line.mid(start, end - start));
        if (id.isEmpty())
            throw Exception(QStringLiteral("ReplaceLinkIDsInQueryList: Failed to replace ID in: %1").arg(line));
        List->Put(i, line.left(start) + id + line.mid(end));
    }
}
