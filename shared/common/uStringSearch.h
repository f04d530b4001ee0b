#pragma once

// Plain-text occurrences found with the platform's buffer search, and texts rewritten at the places
// found. Positions are 1-based; an empty result has position 0.

#include "StrUtils.h"
#include "uBaseTypes.h"

#include <QList>
#include <QString>
#include <functional>

// One plain-text occurrence: 1-based position, length and the text found (all 0/empty for none).
struct TSearchInfo
{
    int Index = 0;
    int Length = 0;
    QString Value;
};
using TSearchInfoArray = QList<TSearchInfo>;

class TStringSearch;

// One result of a TStringSearch; it refers to its search, which must outlive it.
class TStringMatch
{
public:
    TStringMatch() = default;

    int Index() const { return fIndex; }
    int Length() const { return fLength; }
    const QString& Value() const { return fValue; }
    bool Success() const { return fSuccess; }
    // The next occurrence, searched from the character just after this one.
    TStringMatch NextMatch() const;

private:
    friend class TStringSearch;
    const TStringSearch* fOwner = nullptr;
    int fIndex = 0;
    int fLength = 0;
    QString fValue;
    bool fSuccess = false;
};

// A prepared plain-text search; without soDown it finds nothing.
class TStringSearch
{
public:
    TStringSearch(const QString& Pattern, TStringSearchOptions Options);

    // Binds the search to Input and returns the first occurrence.
    TStringMatch Match(const QString& Input);
    // The first occurrence at or after Start (0-based) within the bound text.
    TStringMatch GetMatch(int Start) const;

private:
    TStringSearchOptions fOptions;
    QString fPattern;
    QString fInput;
};

using TStringProcRef = std::function<void(QString&)>;

// Every occurrence, in order, without overlap; returns their number.
int DetectStringPlaces(const QString& Input, const QString& Pattern, TStringSearchOptions Options,
                       TSearchInfoArray& Infos);
// The first occurrence, or the last with GetLastPlace; Info is cleared when there is none.
bool DetectStringInfo(const QString& Input, const QString& Pattern, TStringSearchOptions Options,
                      TSearchInfo& Info, bool GetLastPlace = false);
// One DetectStringInfo per pattern, in pattern order; returns how many occur.
int DetectStringInfos(const QString& Input, const TStringDynArray& Patterns, TStringSearchOptions Options,
                      TSearchInfoArray& Infos, bool GetLastPlace = false);
// For each info in order, its Length characters at Index + Shift replaced by Pattern, or by the info's
// own Value when Pattern is empty. Positions are taken as given (a caller that changes lengths passes
// positions already moved); an info whose range lies outside the text is skipped.
QString ReplaceStrByInfos(const QString& Input, const QString& Pattern, const TSearchInfoArray& Infos,
                          int Shift = 0);
// Lets Proc rewrite the last occurrence of each pattern that occurs, and puts the results in place.
QString ProcessStrWithProc(const QString& Input, const TStringDynArray& Patterns,
                           TStringSearchOptions Options, const TStringProcRef& Proc);

// 1-based position of AText in the first (length - Offset + 1) characters of ABuffer, without regard
// to case; 0 when absent.
int GetTextPos(const QString& AText, const QString& ABuffer, int Offset = 1);
// Searches ABuffer from the 0-based Offset with Options; the 0-based index of the occurrence in
// ABuffer, 0 also when there is none.
int GetTextPosEx(const QString& AText, const QString& ABuffer, int Offset,
                 TStringSearchOptions Options = {soDown});
// 1-based positions of all occurrences without overlap; returns their number.
int GetTextPositions(const QString& AText, const QString& ABuffer, TIntegerDynArray& Positions,
                     TStringSearchOptions Options = {soDown});
// At each ascending position that EnableFunc accepts (all without it), ALength characters become
// AText; later positions move with the change of length. Stops at a range that would pass the end.
// Returns the number of replacements.
int StuffTextInPositions(QString& ABuffer, const QString& AText, int ALength,
                         const TIntegerDynArray& Positions, const std::function<bool(int)>& EnableFunc = {});
