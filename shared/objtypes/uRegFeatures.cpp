/*
 * Decides which display features apply to a register, from its name and a marker character in its
 * caption. The imported text is a tree: cluster names, below them marker lines
 * ("position|characters"), then register name patterns, then feature lines ("name|value"). A
 * cluster group keeps one collection per cluster object, and the collection files its pattern
 * records under the index of their marker. A lookup goes the same way, from caption to marker,
 * from register name to pattern, then to the feature. At each step the first match wins, so the
 * order of the lines in the text matters.
 */
#include "uRegFeatures.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "uRegExpUtils.h"

namespace uRegFeatures_impl {

// Splits at the first "|", both parts trimmed; the value is empty without one.
void SplitFeatureLine(const QString& Line, QString& Name, QString& Value)
{
    // Only the first bar separates: "Func|Round|x" gives the name "Func" and the value "Round|x".
    const qsizetype p = Line.indexOf(u'|');
    Name = Trim(p < 0 ? Line : Line.left(p));
    Value = p < 0 ? QString() : Trim(Line.mid(p + 1));
}

// The ordinal of Name among Names, ignoring case; -1 when none.
int OrdinalOf(const QString& Name, std::initializer_list<const char*> Names)
{
    int i = 0;
    for (const char* n : Names) {
        if (Name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return i;
        ++i;
    }
    return -1;
}

} // namespace uRegFeatures_impl

// ================================================================ feature data

bool TRegFeatureData::SetValues(const QString& Line)
{
    using namespace uRegFeatures_impl;
    QString name, value;
    SplitFeatureLine(Line, name, value);
    const int kind = OrdinalOf(name, {"Visible", "Func", "Type", "Value"});
    if (kind < 0) return false;
    // The position in the name list is cast straight to the enumeration, so the list must keep the
    // order of the TRegFeature values.
    Feature = TRegFeature(kind);
    switch (Feature) {
    case rftVisible:
        Value = StrToIntDef(value, 0);
        break;
    case rftFunc:
        // An unknown or empty word gives -1, which is raised to 0 and so counts as "None".
        Value = std::max(0, OrdinalOf(value, {"None", "Trunc", "Round"}));
        break;
    case rftType:
        Value = value;
        break;
    case rftValue:
        Value = std::max(0, OrdinalOf(value, {"None", "Integer", "Real"}));
        break;
    }
    return true;
}

bool TRegFeatureData::IsVisible() const
{
    return Feature == rftVisible && Value.toInt() != 0;
}

// ImportData adds a feature only when this answers -1, which keeps each feature at most once per
// record.
int TRegFeatureDataArrayRec::IndexOf(TRegFeature Feature) const
{
    for (size_t i = 0; i < FeatArray.size(); ++i)
        if (FeatArray[i].Feature == Feature) return int(i);
    return -1;
}

TRegFeatureData* TRegFeatureDataArrayRec::GetRegFeatureDataPtr(TRegFeature Feature)
{
    const int i = IndexOf(Feature);
    // Points into the record's own array, so it must not be kept across an append.
    return i < 0 ? nullptr : &FeatArray[size_t(i)];
}

int TRegFeatureDataArrayRec::AppendFeatureData(const TRegFeatureData& Data)
{
    FeatArray.push_back(Data);
    return int(FeatArray.size()) - 1;
}

// ================================================================ patterns

bool TMatchParams::SetValues(const QString& Pattern)
{
    // Only stores the text; ApplyPattern has to succeed before Matches can give a useful answer.
    fPattern = Pattern;
    return !Pattern.isEmpty();
}

bool TMatchParams::ApplyPattern()
{
    try {
        // An exception from here becomes false, and ImportData then drops that pattern together
        // with its feature lines.
        RegEx = CreateRegEx(fPattern);
        return true;
    } catch (const Exception& e) {
        // One bad pattern of a device database must not keep the device window from opening.
        ReportRegExError(QStringLiteral("Register feature pattern skipped: ") + e.Message());
        return false;
    }
}

bool TMatchParams::Matches(const QString& RegName) const
{
    // Empty matches do not count: a pattern such as "x*" must not select every register.
    for (auto it = RegEx.globalMatch(RegName); it.hasNext();)
        if (it.next().capturedLength() > 0) return true;
    return false;
}

// ================================================================ caption markers

bool TFindCharInfo::SetValues(const QString& Line)
{
    QString pos, chars;
    uRegFeatures_impl::SplitFeatureLine(Line, pos, chars);
    bool ok = false;
    // Positions count from 1, and 0 means the last character. "3|*#" looks for * or # as the third
    // character; a line without a valid number leaves the object unchanged.
    const uint p = pos.toUInt(&ok);
    if (!ok || p > 0xFFFF) return false;
    CharPos = std::uint16_t(p);
    Chars = chars;
    return true;
}

bool TFindCharInfo::Contains(QChar Ch) const
{
    // The null character stands for "no character" and fits only an empty set.
    return Ch.unicode() == 0 ? Chars.isEmpty() : Chars.contains(Ch);
}

bool TFindCharInfo::AppliesTo(const QString& Caption) const
{
    // A caption shorter than the position does not apply; with position 3, "U1*" is tested at
    // index 2.
    if (CharPos > 0) return Caption.size() >= CharPos && Chars.contains(Caption[CharPos - 1]);
    // An empty caption fits only a marker of position 0 with no characters.
    return Caption.isEmpty() ? Chars.isEmpty() : Chars.contains(Caption.back());
}

QString TFindCharInfo::Correct(const QString& Caption) const
{
    if (Caption.isEmpty()) return Caption;
    QString s = Caption;
    // Removes one character without testing it, so callers check AppliesTo first. Position 0 turns
    // "U1*" into "U1"; position 1 turns "*U1" into "U1".
    if (CharPos == 0 || CharPos >= s.size())
        s.chop(1);
    else
        s.remove(CharPos - 1, 1);
    return s;
}

int GetCharInfoIndex(const TFindCharInfoArray& Infos, const QString& Caption)
{
    for (size_t i = 0; i < Infos.size(); ++i)
        if (Infos[i].AppliesTo(Caption)) return int(i);
    return -1;
}

int CharInfoIndex(const TFindCharInfoArray& Infos, const TFindCharInfo& Info)
{
    for (size_t i = 0; i < Infos.size(); ++i)
        if (Infos[i].Equal(Info)) return int(i);
    return -1;
}

int AppendCharInfo(TFindCharInfoArray& Infos, const TFindCharInfo& Info)
{
    Infos.push_back(Info);
    return int(Infos.size()) - 1;
}

int AppendNewInfo(TFindCharInfoArray& Infos, const QString& Line)
{
    TFindCharInfo info;
    if (!info.SetValues(Line)) return -1;
    // A repeated marker line answers the index it already has, so its patterns join the earlier
    // ones.
    const int i = CharInfoIndex(Infos, info);
    return i >= 0 ? i : AppendCharInfo(Infos, info);
}

int MatchIndex(const TRegFeatureRecs& Recs, const QString& RegName)
{
    // An earlier pattern hides later ones that match the same name, so specific patterns belong
    // before general ones.
    for (size_t i = 0; i < Recs.size(); ++i)
        if (Recs[i].FParams.Matches(RegName)) return int(i);
    return -1;
}

int ParamIndex(const TRegFeatureRecs& Recs, const TMatchParams& Params)
{
    for (size_t i = 0; i < Recs.size(); ++i)
        if (Recs[i].FParams.Equal(Params)) return int(i);
    return -1;
}

int AppendFeatureRec(TRegFeatureRecs& Recs, const TRegFeatureRec& Rec)
{
    Recs.push_back(Rec);
    return int(Recs.size()) - 1;
}

// ================================================================ TRegFeatureCollection

bool TRegFeatureCollection::ImportData(TQueryList* List)
{
    if (!List) return false;
    for (int i = 0; i < List->Count(); ++i) {
        const int marker = AppendNewInfo(fCharInfos, List->Strings(i));
        if (marker < 0) continue;
        // Works on a copy that already holds the records of an earlier import for this marker; the
        // result is stored back after the pattern loop.
        TRegFeatureRecs recs = fRegDic[marker];
        const TStrings* patterns = List->GetData(i);
        for (int j = 0; patterns && j < patterns->Count(); ++j) {
            TRegFeatureRec rec;
            // Empty and repeated patterns are skipped before any compiling; the feature lines
            // under a repeated pattern are ignored.
            if (!rec.FParams.SetValues(patterns->Strings(j)) || ParamIndex(recs, rec.FParams) >= 0) continue;
            if (!rec.FParams.ApplyPattern()) continue;
            const TStrings* lines = TQueryList::StringsOrNil(patterns->GetSlot(j));
            for (int k = 0; lines && k < lines->Count(); ++k) {
                TRegFeatureData data;
                // The first line for a feature counts: "Func|Trunc" followed by "Func|Round"
                // leaves Trunc.
                if (data.SetValues(lines->Strings(k)) && rec.FData.IndexOf(data.Feature) < 0)
                    rec.FData.AppendFeatureData(data);
            }
            AppendFeatureRec(recs, rec);
        }
        fRegDic[marker] = std::move(recs);
    }
    // True means only that a list was given, even if none of its lines was accepted.
    return true;
}

bool TRegFeatureCollection::GetRegFeatureRec(const QString& RegName, const QString& Caption,
                                             TRegFeatureDataArrayRec& Features, int* PCharIndex) const
{
    // Only the first marker that fits the caption is tried; if none of its patterns matches the
    // name, later markers are not consulted.
    const int marker = GetCharInfoIndex(fCharInfos, Caption);
    if (marker < 0) return false;
    const auto it = fRegDic.find(marker);
    if (it == fRegDic.end() || it->second.empty()) return false;
    // Set before the name is matched, so it can change although the call answers false; Features
    // changes only on success.
    if (PCharIndex) *PCharIndex = marker;
    const int r = MatchIndex(it->second, RegName);
    if (r < 0) return false;
    Features = it->second[size_t(r)].FData;
    return true;
}

bool TRegFeatureCollection::GetRegFeature(const QString& RegName, TRegFeature Feature, QString& Caption,
                                          TRegFeatureData& Data) const
{
    TRegFeatureDataArrayRec features;
    int marker = -1;
    if (!GetRegFeatureRec(RegName, Caption, features, &marker)) return false;
    const TRegFeatureData* d = features.GetRegFeatureDataPtr(Feature);
    if (!d) return false;
    Data = *d;
    // Only a request for a non-zero Visible feature strips the marker. The shortened caption may
    // no longer be found, so ask for other features with the original one.
    if (d->IsVisible()) Caption = fCharInfos[size_t(marker)].Correct(Caption);
    return true;
}

// ================================================================ TClusterFeatureGroup

TRegFeatureCollection* TClusterFeatureGroup::CreateFeatureCollection()
{
    // ColnList owns the collections, while ColnDic holds plain pointers that stay valid as the
    // list grows, since each collection is allocated separately.
    ColnList.push_back(std::make_unique<TRegFeatureCollection>());
    return ColnList.back().get();
}

TRegFeatureCollection* TClusterFeatureGroup::GetFeatureCollection(QObject* Cluster, bool DoCreate)
{
    // The key is the cluster object's address, not its name; an unknown cluster gives null here.
    if (TRegFeatureCollection* c = ColnDic.value(Cluster)) return c;
    if (!DoCreate) return nullptr;
    TRegFeatureCollection* c = CreateFeatureCollection();
    ColnDic.insert(Cluster, c);
    return c;
}

void TClusterFeatureGroup::ParseQueryList(TQueryList* List, const TObjectByNameFunc& NameFunc,
                                          const QString& ClusterName)
{
    if (!List || !NameFunc) return;
    for (int i = 0; i < List->Count(); ++i) {
        const QString name = List->Strings(i);
        if (!ClusterName.isEmpty() && name != ClusterName) continue;
        QObject* cluster = NameFunc(name);
        TQueryList* markers = dynamic_cast<TQueryList*>(List->GetData(i));
        // A collection is made only when there are markers to import, so other clusters gain no
        // empty one from this call.
        if (cluster && markers && markers->Count() > 0)
            GetFeatureCollection(cluster, true)->ImportData(markers);
        // With a name given, the search ends at its first entry, even if no cluster object was
        // found for it.
        if (!ClusterName.isEmpty()) break;
    }
}

void TClusterFeatureGroup::ImportFromStr(const QString& Text, const TObjectByNameFunc& NameFunc,
                                         const QString& ClusterName)
{
    // The parsed tree lives only for this call; the collections keep what ImportData took from it.
    TQueryList list;
    list.ImportFromStrWithTabs(Text, true);
    ParseQueryList(&list, NameFunc, ClusterName);
}
