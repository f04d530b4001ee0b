#include "uStringSearch.h"

#include <algorithm>

// ================================================================ TStringSearch

TStringSearch::TStringSearch(const QString& Pattern, TStringSearchOptions Options)
    : fOptions(Options), fPattern(Pattern)
{}

TStringMatch TStringSearch::Match(const QString& Input)
{
    fInput = Input;
    return GetMatch(0);
}

TStringMatch TStringSearch::GetMatch(int Start) const
{
    TStringMatch m;
    m.fOwner = this;
    if (!fOptions.Contains(soDown) || Start < 0) return m;
    const int at = SearchBuf(fInput, int(fInput.size()), Start, 0, fPattern, fOptions);
    if (at < 0) return m;
    m.fIndex = at + 1;
    m.fLength = int(fPattern.size());
    m.fValue = fInput.mid(at, fPattern.size());
    m.fSuccess = true;
    return m;
}

TStringMatch TStringMatch::NextMatch() const
{
    if (!fSuccess || !fOwner) return {};
    return fOwner->GetMatch(fIndex - 1 + fLength);
}

// ================================================================ occurrences

int DetectStringPlaces(const QString& Input, const QString& Pattern, TStringSearchOptions Options,
                       TSearchInfoArray& Infos)
{
    Infos.clear();
    TStringSearch search(Pattern, Options);
    for (TStringMatch m = search.Match(Input); m.Success(); m = m.NextMatch())
        Infos.append({m.Index(), m.Length(), m.Value()});
    return int(Infos.size());
}

bool DetectStringInfo(const QString& Input, const QString& Pattern, TStringSearchOptions Options,
                      TSearchInfo& Info, bool GetLastPlace)
{
    Info = {};
    TStringSearch search(Pattern, Options);
    for (TStringMatch m = search.Match(Input); m.Success(); m = m.NextMatch()) {
        Info = {m.Index(), m.Length(), m.Value()};
        if (!GetLastPlace) break;
    }
    return Info.Index > 0;
}

int DetectStringInfos(const QString& Input, const TStringDynArray& Patterns, TStringSearchOptions Options,
                      TSearchInfoArray& Infos, bool GetLastPlace)
{
    Infos.clear();
    int found = 0;
    for (const QString& p : Patterns) {
        TSearchInfo info;
        if (DetectStringInfo(Input, p, Options, info, GetLastPlace)) ++found;
        Infos.append(info);
    }
    return found;
}

QString ReplaceStrByInfos(const QString& Input, const QString& Pattern, const TSearchInfoArray& Infos,
                          int Shift)
{
    QString r = Input;
    for (const TSearchInfo& info : Infos) {
        const qsizetype at = qsizetype(info.Index) + Shift - 1;
        if (info.Index < 1 || info.Length < 0 || at < 0 || at + info.Length > r.size()) continue;
        r.replace(at, info.Length, Pattern.isEmpty() ? info.Value : Pattern);
    }
    return r;
}

QString ProcessStrWithProc(const QString& Input, const TStringDynArray& Patterns,
                           TStringSearchOptions Options, const TStringProcRef& Proc)
{
    TSearchInfoArray infos;
    DetectStringInfos(Input, Patterns, Options, infos, true);
    // Patterns that do not occur take no part, and the places are rewritten from left to right so the
    // running shift is right whatever the order of the patterns; a place overlapping the one before it
    // is left alone.
    TSearchInfoArray found;
    for (const TSearchInfo& info : infos)
        if (info.Index > 0) found.append(info);
    std::stable_sort(found.begin(), found.end(),
                     [](const TSearchInfo& a, const TSearchInfo& b) { return a.Index < b.Index; });
    TSearchInfoArray places;
    int shift = 0;
    int end = 0; // first position after the last place taken, in Input
    for (TSearchInfo info : found) {
        if (info.Index < end) continue;
        end = info.Index + info.Length;
        info.Index += shift;
        if (Proc) Proc(info.Value);
        shift += int(info.Value.size()) - info.Length;
        places.append(info);
    }
    return ReplaceStrByInfos(Input, QString(), places);
}

// ================================================================ positions

int GetTextPos(const QString& AText, const QString& ABuffer, int Offset)
{
    const int len = int(ABuffer.size()) - Offset + 1;
    if (len <= 0) return 0;
    return SearchBuf(ABuffer, len, 0, 0, AText, {soDown}) + 1;
}

int GetTextPosEx(const QString& AText, const QString& ABuffer, int Offset, TStringSearchOptions Options)
{
    if (Offset < 0 || Offset > ABuffer.size()) return 0;
    const QString rest = ABuffer.mid(Offset);
    const int len = int(rest.size());
    const int at = SearchBuf(rest, len, Options.Contains(soDown) ? 0 : len, 0, AText, Options);
    return at < 0 ? 0 : Offset + at;
}

int GetTextPositions(const QString& AText, const QString& ABuffer, TIntegerDynArray& Positions,
                     TStringSearchOptions Options)
{
    Positions.clear();
    TSearchInfoArray infos;
    DetectStringPlaces(ABuffer, AText, Options, infos);
    for (const TSearchInfo& info : infos)
        Positions.append(info.Index);
    return int(Positions.size());
}

int StuffTextInPositions(QString& ABuffer, const QString& AText, int ALength,
                         const TIntegerDynArray& Positions, const std::function<bool(int)>& EnableFunc)
{
    if (ALength < 0) return 0;
    int count = 0;
    qsizetype shift = 0;
    for (int p : Positions) {
        if (EnableFunc && !EnableFunc(p)) continue;
        const qsizetype at = p - 1 + shift;
        if (p < 1 || at + ALength > ABuffer.size()) break;
        ABuffer.replace(at, ALength, AText);
        shift += AText.size() - ALength;
        ++count;
    }
    return count;
}
