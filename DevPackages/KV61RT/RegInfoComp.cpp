/*
 * Compiles a tree of conditions into a flat list and looks up the replacement text for a register
 * in it. Either LoadConditions fills fCondList and then compiles it into fConditions, the only
 * list UseDisplayText reads. Names and values are kept between commas, so a plain substring search
 * matches whole entries: ",U1," is not found in ",U10,".
 */
#include "KV61RT/RegInfoComp.h"

#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "QueryList.h"

namespace KV61RT {

namespace uRegInfoComp_impl {

// The value of a key is the first line of the node below it, trimmed. A missing key and a key with
// nothing below it both give an empty string.
QString KeyValue(TStrings* Node, const QString& Key)
{
    const int i = Node->IndexOf(Key);
    const TStrings* child = i >= 0 ? TQueryList::StringsOrNil(Node->GetSlot(i)) : nullptr;
    return child && child->Count() > 0 ? child->Get(0).trimmed() : QString();
}

} // namespace uRegInfoComp_impl

// "0001, 0002" becomes ",0001,0002,". An empty value becomes a single ",", which contains no
// ",name," text, so a condition lacking RegName or Value matches nothing.
QString KV61RTCommaList(const QString& Value)
{
    QString s = Value;
    s.remove(QLatin1Char(' '));
    if (!s.endsWith(QLatin1Char(','))) s += QLatin1Char(',');
    if (!s.startsWith(QLatin1Char(','))) s.prepend(QLatin1Char(','));
    return s;
}

std::vector<TCondition> KV61RTCompileConditions(TQueryList& CondList)
{
    std::vector<TCondition> result;
    TStrings* root = CondList.FindItemsByPath(QStringLiteral("Conditions"), QLatin1Char('|'), false);
    if (!root) return result;
    for (int i = 0; i < root->Count(); ++i) {
        TStrings* node = TQueryList::StringsOrNil(root->GetSlot(i));
        if (!node) continue;
        TCondition c;
        c.fChildOf = uRegInfoComp_impl::KeyValue(node, QStringLiteral("ChildOf"));
        c.fText = uRegInfoComp_impl::KeyValue(node, QStringLiteral("Text"));
        c.fRegName = KV61RTCommaList(uRegInfoComp_impl::KeyValue(node, QStringLiteral("RegName")));
        c.fValue = KV61RTCommaList(uRegInfoComp_impl::KeyValue(node, QStringLiteral("Value")));
        result.push_back(c);
    }
    return result;
}

TRegInfoComparer::TRegInfoComparer() : fCondList(std::make_unique<TQueryList>()) {}
TRegInfoComparer::~TRegInfoComparer() = default;

// Replaces the earlier conditions instead of adding to them.
void TRegInfoComparer::LoadConditions(const TStrings& Conditions)
{
    fCondList->Clear();
    fCondList->ImportFromListWithTabs(Conditions, true);
    CompileConditions();
}

void TRegInfoComparer::LoadConditions(const QString& Conditions)
{
    fCondList->Clear();
    fCondList->ImportFromStrWithTabs(Conditions, true);
    CompileConditions();
}

void TRegInfoComparer::CompileConditions()
{
    fConditions = KV61RTCompileConditions(*fCondList);
}

bool TRegInfoComparer::UseDisplayText(const TRegWithData* Reg, QString& Text) const
{
    if (!Reg || !Reg->RegInfo() || !Reg->RegInfo()->RegType()) return false;
    const TRegInfo* info = Reg->RegInfo();
    if (info->RegType()->TypeIdent() != tiNum) return false;
    const TRegPath& path = info->Path();
    // Only the last level of the path is compared with RegName; the levels above it count only
    // through ChildOf.
    const QString name = QLatin1Char(',') + path.GetLevels(path.LevelsCount() - 1) + QLatin1Char(',');
    // The bytes 00 0A give ",000A,". The search is case-sensitive, so hex letters in a condition's
    // Value must be upper case.
    const QString bytes =
        QLatin1Char(',') + QString::fromLatin1(Reg->Data().toHex().toUpper()) + QLatin1Char(',');
    QStringList levels;
    for (int i = 0; i < path.LevelsCount(); ++i)
        levels << path.GetLevels(i);
    // ChildOf may be any part of the joined path: levels A, B and C give "A_B_C", in which "A_B"
    // is found.
    const QString joined = levels.join(QLatin1Char('_'));
    // Conditions are tried in the order of the text, so a specific one must stand before a general
    // one that also matches.
    for (const TCondition& c : fConditions) {
        if (!c.fRegName.contains(name) || !c.fValue.contains(bytes)) continue;
        if (!c.fChildOf.isEmpty() && !joined.contains(c.fChildOf)) continue;
        Text = c.fText;
        return true;
    }
    return false;
}

} // namespace KV61RT
