/*
 * Reads grid layout rules from an indented text and picks the one that fits a set of registers.
 * ParseQueryList walks cluster, pattern and keys; fStyles holds the rules, and fStyleDic gives
 * each cluster's indexes into it. IndexOfColumnInfo finds the cluster's list, and IndexOfLayout
 * tries its rules through Matches. Rules must be loaded before a lookup, which otherwise returns
 * -1.
 */
#include "KV61RT/StyleChecker.h"

#include "KV61RT/DB/Utils.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "QueryList.h"

namespace KV61RT {

namespace uStyleChecker_impl {

// A key's value hangs as a child list in the slot of the key's line; null when the key is absent.
TStrings* KeyNode(TStrings* Node, const QString& Key)
{
    const int i = Node->IndexOf(Key);
    return i >= 0 ? TQueryList::StringsOrNil(Node->GetSlot(i)) : nullptr;
}

// The value is the first line below the key; a missing key and a blank value both give an empty
// string.
QString KeyText(TStrings* Node, const QString& Key)
{
    TStrings* child = KeyNode(Node, Key);
    return child && child->Count() > 0 ? child->Get(0).trimmed() : QString();
}

TColumnInfo ColumnInfoOf(TStrings* Node)
{
    TColumnInfo info;
    info.IsVert = KeyText(Node, QStringLiteral("IsVert")) == QLatin1String("1");
    info.MultiLine = KeyText(Node, QStringLiteral("MultiLine")) == QLatin1String("1");
    info.FixedRH = KeyText(Node, QStringLiteral("FixedRH")).toInt();
    // Empty parts are dropped and a part that is no number counts 0: "40| 60|" gives 40 and 60.
    for (const QString& w :
         KeyText(Node, QStringLiteral("ColWidths")).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        info.ColWidths << w.trimmed().toInt();
    // With MultiLine each child line is one whole title. Otherwise one line holds them all and
    // empty parts stay, so titles keep their columns: "A||C" gives three, the second blank.
    if (info.MultiLine) {
        if (TStrings* titles = KeyNode(Node, QStringLiteral("ColTitles")))
            for (int i = 0; i < titles->Count(); ++i)
                info.Titles << titles->Get(i);
    } else {
        info.Titles = KeyText(Node, QStringLiteral("ColTitles")).split(QLatin1Char('|'));
    }
    return info;
}

QString FirstPath(const TPathMaskRegWithData* Item)
{
    if (!Item || Item->RegWithDataArray.empty() || !Item->RegWithDataArray.front()) return {};
    const TRegWithData* reg = Item->RegWithDataArray.front();
    return reg->RegInfo() ? reg->RegInfo()->FullPath() : QString();
}

// A match of at least one character: an empty match does not count.
bool NonEmptyMatch(const QRegularExpression& Re, const QString& Text)
{
    // All matches are looked at because the first may be empty: "x*" on "abx" matches nothing at
    // the start, then the "x".
    auto it = Re.globalMatch(Text);
    while (it.hasNext())
        if (it.next().capturedLength() > 0) return true;
    return false;
}

} // namespace uStyleChecker_impl

void TStyleChecker::LoadFromStr(const QString& s, const QString& ClusterName)
{
    TQueryList list;
    list.ImportFromStrWithTabs(s, true);
    ParseQueryList(list, ClusterName);
}

void TStyleChecker::ParseQueryList(TQueryList& List, const QString& ClusterName)
{
    for (int i = 0; i < List.Count(); ++i) {
        const QString cluster = List.Get(i).trimmed();
        if (!ClusterName.isEmpty() && cluster != ClusterName) continue;
        TStrings* patterns = TQueryList::StringsOrNil(List.GetSlot(i));
        if (patterns && patterns->Count() > 0) {
            // Starts from the indexes already known, as the insert below replaces the cluster's
            // whole list.
            QList<int> indexes = fStyleDic.value(cluster);
            for (int p = 0; p < patterns->Count(); ++p) {
                TStrings* keys = TQueryList::StringsOrNil(patterns->GetSlot(p));
                if (!keys || keys->Count() == 0) continue;
                const QString pattern = patterns->Get(p);
                int index = -1;
                for (size_t k = 0; k < fStyles.size(); ++k)
                    if (fStyles[k].fPattern == pattern) index = int(k);
                if (index < 0) {
                    TStyleCheckInfo style;
                    style.fPattern = pattern;
                    style.RegEx = QRegularExpression(pattern);
                    // An invalid pattern is reported yet still stored; Matches rejects it, so it
                    // cannot select a layout.
                    if (!style.RegEx.isValid())
                        DBUtils::AppendDiagLine(QStringLiteral("Grid style pattern '%1' is not valid: %2")
                                                    .arg(pattern, style.RegEx.errorString()));
                    fStyles.push_back(style);
                    index = int(fStyles.size()) - 1;
                    indexes << index;
                }
                fStyles[size_t(index)].CheckAll =
                    uStyleChecker_impl::KeyText(keys, QStringLiteral("CheckAll")) == QLatin1String("1");
                fStyles[size_t(index)].ColumnInfo = uStyleChecker_impl::ColumnInfoOf(keys);
            }
            fStyleDic.insert(cluster, indexes);
        }
        // A named cluster is read from its first entry; later entries of that name are passed
        // over.
        if (!ClusterName.isEmpty()) break;
    }
}

bool TStyleChecker::Matches(const TStyleCheckInfo& Style,
                            const std::vector<TPathMaskRegWithData*>& Source) const
{
    if (!Style.RegEx.isValid() || Source.empty()) return false;
    // Without CheckAll the first element decides for the whole set, which is why an empty Source
    // is refused above.
    const size_t n = Style.CheckAll ? Source.size() : 1;
    for (size_t i = 0; i < n; ++i)
        if (!uStyleChecker_impl::NonEmptyMatch(Style.RegEx, uStyleChecker_impl::FirstPath(Source[i])))
            return false;
    return true;
}

int TStyleChecker::IndexOfLayout(const std::vector<TPathMaskRegWithData*>& Source,
                                 const QList<int>& Indexes) const
{
    // The first match wins, so a narrow pattern must stand before a general one.
    for (int index : Indexes)
        if (index >= 0 && index < int(fStyles.size()) && Matches(fStyles[size_t(index)], Source))
            return index;
    return -1;
}

int TStyleChecker::IndexOfColumnInfo(const QString& ClusterName,
                                     const std::vector<TPathMaskRegWithData*>& Source,
                                     TColumnInfo& ColumnInfo) const
{
    if (Source.empty()) return -1;
    QString cluster = ClusterName;
    if (cluster.isEmpty() && Source.front() && !Source.front()->RegWithDataArray.empty() &&
        Source.front()->RegWithDataArray.front() && Source.front()->RegWithDataArray.front()->Cluster())
        cluster = Source.front()->RegWithDataArray.front()->Cluster()->objectName();
    const auto it = fStyleDic.constFind(cluster);
    if (it == fStyleDic.constEnd()) return -1;
    const int index = IndexOfLayout(Source, *it);
    // ColumnInfo is written on a match only; with -1 the caller's value stays.
    if (index >= 0) ColumnInfo = fStyles[size_t(index)].ColumnInfo;
    return index;
}

} // namespace KV61RT
