/*
 * Rewrites form texts line by line: SplitDFMLine classifies a line, and a changed property is put
 * back at the same index with its prefix, so line numbers stay valid during a pass. One group of
 * routines fills token values once a component has shown its full set of token properties; another
 * exchanges link IDs, keeping a map from old to new so that references still match. The rest walks
 * a query list along a template, reads the token properties of a live object and runs the texts of
 * a list through a TLangTranslation.
 */
#include "uEditCompUtils.h"

#include "Exception.h"
#include "QueryList.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "uDataTypes.h"
#include "uDynaForm.h"
#include "uLangTranslation.h"
#include "uRegCommon.h"

#include <QHash>
#include <QRegularExpression>
#include <array>

namespace uEditCompUtils_impl {

// The length check keeps a lone quote mark as it is, since that one character both starts and ends
// the text.
QString Unquote(QString s)
{
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(u'\'') && s.endsWith(u'\'')) s = s.mid(1, s.size() - 2);
    return s;
}

// The token properties of the component being read: line index and value per kind.
struct TTokenLines
{
    // Index and Value are not reset by Start: they are read only once Seen has all five bits, and
    // by then each has been written for the current component.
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

// Matches levels by name and values by position. With sizes "Dev=4|Grp=3|Item=8", values "0|2|5"
// and tokens "Grp=1", the second value changes and the line holds "0|1|5". Levels the tokens do
// not name keep their value.
void RewriteComponent(TStrings* List, const TTokenLines& T, const QString& Prefix, const QString& Tokens,
                      bool FullReplace)
{
    const int line = T.Index[stValue];
    if (FullReplace) {
        List->Put(line, QStringLiteral("%1TokenValueStr = '%2'").arg(Prefix, Tokens));
        return;
    }
    const QString values = Unquote(T.Value[stValue]);
    // An empty value string has no positions to fill, so the line stays as it is.
    if (values.isEmpty()) return;
    // Empty parts are kept here, otherwise the values after a gap would move to another level.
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

// The order must follow TStringTokenType: ReplaceTokenValue uses the position in this list as the
// index and bit number, and RewriteComponent reads the slots by the enumerators.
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
            // A nested object starts the collection anew, so a component's five properties must
            // all come before its first child.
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
            // 0x1F is the five bits 0 to 4. The rewrite waits for the whole set because the
            // properties may come in any order; clearing Inside then makes it happen once per
            // component.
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
    // An empty caption makes this a silent test.
    if (LngRec.Key != 1) return false;
    if (!ACaption.isEmpty())
        TDialogUtils::ShowErrorDialog(
            ACaption, QStringLiteral("Selected language is a basic one. Please select another language."));
    return true;
}

QString SetNewLinkIDsInStr(const QString& S)
{
    static const QRegularExpression re(QStringLiteral("\\$[0-9A-Fa-f]{8}"));
    // Keyed by the upper-case ID, so "$0000abcd" and "$0000ABCD" count as the same ID.
    QHash<QString, QString> map;
    QString res;
    qsizetype last = 0;
    auto it = re.globalMatch(S);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The result is built from the gaps between matches and the new IDs, so an inserted ID is
        // never matched again.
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
        // For "A=$0000ABCD.Value" the function receives "$0000ABCD" and ".Value" is kept. An empty
        // answer raises, and the lines above have been replaced by then.
        const QString id = LinkIDFunc(line.mid(start, end - start));
        if (id.isEmpty())
            throw Exception(
                QStringLiteral("ReplaceLinkIDsInQueryList: Failed to replace ID in: %1").arg(line));
        List->Put(i, line.left(start) + id + line.mid(end));
    }
}

namespace uEditCompUtils_impl {

// The quoted link ID of a property line of one of Names ("" when the line is no such line).
QString LinkValueOf(const QString& Line, const QStringList& Names, TDfmLineInfo& Info)
{
    // Info is filled for the caller too, which needs its prefix and property name to write the
    // line back.
    if (!SplitDFMLine(Line, Info) || Info.Info.typ != dfmProperty) return {};
    for (const QString& n : Names)
        if (n.compare(Info.Info.PropName(), Qt::CaseInsensitive) == 0) return Unquote(Info.Info.PropValue());
    return {};
}

} // namespace uEditCompUtils_impl

void ReplaceLinkNamesEx(TStrings* List, const TStrings* QSource, TStrings* QDest, bool ReplaceDataSender)
{
    using namespace uEditCompUtils_impl;
    if (!List) return;
    // All LinkID lines are handled before any reference, because a ClientLink may stand above the
    // component it names.
    QHash<QString, QString> ids; // old ID (upper case) -> new ID
    for (int i = 0; i < List->Count(); ++i) {
        TDfmLineInfo info;
        const QString old = LinkValueOf(List->Strings(i), {QStringLiteral("LinkID")}, info);
        if (old.isEmpty()) continue;
        const QString fresh = NewLinkID();
        ids.insert(old.toUpper(), fresh);
        List->Put(i, QStringLiteral("%1%2 = '%3'").arg(info.Prefix, info.Info.PropName(), fresh));
    }
    QStringList refs{QStringLiteral("ClientLink")};
    if (ReplaceDataSender) refs << QStringLiteral("DataSenderID");
    for (int i = 0; i < List->Count(); ++i) {
        TDfmLineInfo info;
        const QString old = LinkValueOf(List->Strings(i), refs, info);
        if (old.isEmpty()) continue;
        const QString fresh = ids.value(old.toUpper(), QStringLiteral("$00000000"));
        List->Put(i, QStringLiteral("%1%2 = '%3'").arg(info.Prefix, info.Info.PropName(), fresh));
    }
    if (!QSource || !QDest) return;
    // List is already rewritten at this point, also when an unknown ID raises below. Only the text
    // from the first "$" of a line is mapped.
    QDest->Assign(*QSource);
    for (int i = 0; i < QDest->Count(); ++i) {
        const QString line = QDest->Strings(i);
        const qsizetype start = line.indexOf(u'$');
        if (start < 0) continue;
        qsizetype end = line.indexOf(u'.', start);
        if (end < 0) end = line.size();
        const QString fresh = ids.value(line.mid(start, end - start).toUpper());
        if (fresh.isEmpty())
            throw Exception(
                QStringLiteral("ReplaceLinkNamesEx.ReplaceLinkIdsInQList: Failed to replace ID in: %1")
                    .arg(line));
        QDest->Put(i, line.left(start) + fresh + line.mid(end));
    }
}

TQueryList* FindListByTemplateRec(TQueryList* QList, const TTemplateRec& TemplateRec, bool DoCreate)
{
    if (!QList) return nullptr;
    // Token names (as written, matched case-sensitively) and their indexes.
    QHash<QString, int> indexes;
    const QStringList sizes = TemplateRec.TokenSizeStr.split(u'|', Qt::SkipEmptyParts);
    const QStringList values = TemplateRec.TokenValueStr.split(u'|');
    for (int i = 0; i < sizes.size() && i < values.size(); ++i) {
        bool ok = false;
        const int v = values[i].trimmed().toInt(&ok);
        if (ok) indexes.insert(sizes[i].section(u'=', 0, 0).trimmed(), v);
    }
    TQueryList* list = QList;
    // With sizes "Dev=4|Grp=3" and values "0|2", the template "Root\Grp%" leads through "Root" and
    // "Grp%" to "003". An empty template returns QList itself.
    for (const QString& element : TemplateRec.Template.split(u'\\', Qt::SkipEmptyParts)) {
        list = list->FindItemList(element, DoCreate);
        if (!list) return nullptr;
        if (!element.endsWith(u'%')) continue;
        const auto it = indexes.constFind(element.chopped(1));
        // A token without a numeric value was not put in indexes, so the walk stays at the "%"
        // level.
        if (it == indexes.constEnd()) continue;
        list = list->FindItemList(QString::asprintf("%.3d", it.value() + 1), DoCreate);
        if (!list) return nullptr;
    }
    return list;
}

QString GetTokenNameAndValue(QObject* Comp, bool OnlyValue)
{
    if (!Comp) return {};
    try {
        // A property the object does not have reads as an empty string, by the rules of QObject
        // and QVariant.
        const QString values = Comp->property("TokenValueStr").toString();
        if (OnlyValue) return values;
        return ExtractTokenNameAndValue(Comp->property("Template").toString(),
                                        Comp->property("TokenSizeStr").toString(), values, true);
    } catch (const Exception&) {
        return {};
    }
}

bool TranslateList(TStrings* List, const QString& Pattern, const QString& LangCaption,
                   const TTranslateItemProc& Proc, bool CheckBasic, const IntfDesign::TLangParams* Params)
{
    if (!List) return false;
    IntfDesign::TLangParams params;
    // Given parameters are taken as they are: the host is not asked, and CheckBasic has no effect.
    if (Params) {
        params = *Params;
    } else {
        TRequestRec<TStringKeyRec> request(params.LangInfo);
        InvokeEditIntfEvent(&request, 345);
        const QString caption = LangCaption.isEmpty() ? QStringLiteral("TranslateList") : LangCaption;
        if (CheckBasic && IsLangBasic(params.LangInfo, caption)) return false;
    }
    IntfDesign::TLangTranslation translation;
    translation.AcceptParams(params, {}, 0);
    for (int i = 0; i < List->Count(); ++i) {
        QString text = List->Strings(i);
        // Proc may change the text. A change made with option 3 is what gets translated, but it
        // reaches the list only if a translation is found; a change made with option 7 is stored
        // as well.
        if (Proc) Proc(text, i, 3);
        if (translation.FindTranslationWithSplitEx(text, params.LangInfo.Key, false, Pattern, false)) {
            if (Proc) Proc(text, i, 7);
            List->Put(i, text);
        }
    }
    return List->Count() > 0;
}
