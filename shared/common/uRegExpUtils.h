#pragma once

// Regular-expression matches, splits of texts at matches, number formats in captions and the
// search/replace tasks that rename captions. Every expression is case-sensitive and \w, \d and \s
// cover ASCII only (no Unicode properties). Positions of matches are 1-based.

#include "uBaseTypes.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <functional>

class TStrings;
class TQueryList;

// One match: 1-based position, length and the matched text (all 0/empty for none).
struct TRegExInfo
{
    int Index = 0;
    int Length = 0;
    QString Value;
};
using TRegExInfoArray = QList<TRegExInfo>;

// A text cut at its n matches: n + 1 pieces around them (empty ones included) and the n matched texts.
struct TSplitInfo
{
    TStringDynArray Tokens;
    TStringDynArray Delims;
};

using TRegExInfoProc = std::function<void(TRegExInfo&)>;
using TTokenProc = std::function<void(QString&)>;

// Builds an expression the way every routine here does. An invalid pattern raises the exception
// class with the pattern and the engine's error.
QRegularExpression CreateRegEx(const QString& Pattern);
// How many expressions CreateRegEx has built in this process (tasks compile theirs once).
int RegExCompileCount();
// Every match of re in Input replaced by Replacement, in which \0..\9, $0..$9, ${n} and $& stand for
// the match and its groups, "\\" for a backslash and "$$" for a dollar sign.
QString RegExReplace(const QString& Input, const QRegularExpression& re, const QString& Replacement);

// -- matches
bool IsNumberFormat(const QString& s);                           // holds "%d" or "%.3d"
bool IsTwoNumbersFormat(const QString& s, const QString& Delim); // Delim goes into the expression as it is
bool IsFloatNumber(const QString& s);                            // holds a decimal number anywhere
bool DetectPatternInfo(const QString& Input, const QString& Pattern, TRegExInfo& Info);
bool DetectPatternInfoPtr(const QString& Input, const QString& Pattern, TRegExInfo* Info = nullptr);
// The first match of each pattern; returns how many patterns matched.
int DetectPatternInfos(const QString& Input, const TStringDynArray& Patterns, TRegExInfoArray& Infos);
// All matches in order; returns their number.
int DetectPatternPlaces(const QString& Input, const QString& Pattern, TRegExInfoArray& Infos);
void ProcessPatternPlaces(const QString& Input, const QString& Pattern, const TRegExInfoProc& Proc);
// Decimal numbers, found after every "," of Input became "." (places refer to that changed text).
int DetectFloatPlaces(const QString& Input, TRegExInfoArray& Infos);

// -- splits
// No match: one token, the whole text. Returns the number of matches.
int SplitWithPattern(const QString& Input, const QString& Pattern, TSplitInfo& Info);
QString JoinTokensWithDelims(const TSplitInfo& Info);
void ProcessTokens(TSplitInfo& Info, const TTokenProc& Proc);
QString ProcessSplitInfo(TSplitInfo& Info, const TTokenProc& Proc);
// Proc may change each piece between matches; the matched texts stay.
QString ProcessWithPattern(const QString& Input, const QString& Pattern, const TTokenProc& Proc);
// Runs of blanks, digits and \ , * @ $ % & ! : # stay; the words between them are processed.
QString ProcessWithDigitDelims(const QString& Input, const TTokenProc& Proc);
// The same, and Latin letters stay too: only other pieces (Cyrillic words) are processed.
QString ProcessWithLatDigitDelims(const QString& Input, const TTokenProc& Proc);

// -- number formats in captions; a number is a run of digits
// When Pattern matches exactly once: s with the match replaced by ReplaceChar (removed for QChar());
// StrVal gets the match and PosVal its position. Otherwise empty.
QString DetectOneAnyFormat(const QString& s, const QString& Pattern, QString* StrVal = nullptr,
                           int* PosVal = nullptr, QChar ReplaceChar = QChar());
// When s holds exactly two numbers: DetectOneAnyFormat with "\s?\d+\D+\d+"; otherwise empty.
QString DetectTwoNumbersFormat(const QString& s, QString* StrVal = nullptr, int* PosVal = nullptr,
                               QChar ReplaceChar = QChar());
// When s holds exactly one number: its format ("%.Nd" for a number with a leading zero, else "%d")
// goes to FmtVal and its value to IntVal; the result is s with the number replaced by ReplaceChar,
// or by the format for QChar(). Otherwise empty. A number beyond 32 bits raises the conversion error.
QString DetectOneNumberFormat(const QString& s, int* IntVal = nullptr, QString* FmtVal = nullptr,
                              QChar ReplaceChar = QChar());
// When s holds exactly one number and it ends s: "%s", the blanks before the number and its format
// (the format alone when no text comes before); StrVal gets the text before without its trailing
// blanks, IntVal the value, Inverse whether text comes before. Otherwise empty.
QString DetectEndNumberFormat(const QString& s, QString* StrVal = nullptr, int* IntVal = nullptr,
                              bool* Inverse = nullptr);

// -- search/replace tasks
// A SubText holding a backslash is a regular expression (compiled once, here); any other is plain
// text that matches where it occurs (case matters; an empty one never matches).
struct TRegExTask
{
    QRegularExpression re;
    QString SubText;
    QString Replace;
    bool SystemRep = true;

    // Raises for an invalid expression.
    static TRegExTask Create(const QString& SubText, const QString& Replace);
    bool IsMatching(const QString& s) const;
    QString ReplaceStr(const QString& s, bool& IsMatch) const;
};
using TRegExTaskArray = QList<TRegExTask>;

// Where the tasks report an expression they skip (the pattern and the engine's error, one line).
// The application connects its diagnostic log; until then the lines go to the Qt warning output.
using TRegExErrorProc = std::function<void(const QString& Line)>;
void SetRegExErrorHandler(TRegExErrorProc Handler);
// Sends one line to that handler (other users of expressions from data report their skips here too).
void ReportRegExError(const QString& Line);

// The tasks of a query-list section: the children of ParentKey (the whole list when empty), only those
// with the key ChildKey when it is given; each child's entries «SubText» and «Replace» make one task.
// A missing section gives no tasks; a child without entries and an invalid expression are skipped (the
// latter reported to the error handler).
void ImportRegExpArray(TQueryList* Source, TRegExTaskArray& Tasks, const QString& ParentKey = {},
                       const QString& ChildKey = {});
// One task per row from StartRow up to Count - 1 (-1: all rows) that is not blank: the row is split at
// every "," (no quoting), field StartCol is SubText, the next one Replace. Rows with too few fields
// are skipped, and so is a row whose expression is invalid (reported to the error handler).
void FillRegExpArray(const TStrings* CSVList, TRegExTaskArray& Tasks, int StartCol = 0, int StartRow = 0,
                     int Count = -1);
int GetMatchIndexByTaskArray(const QString& s, const TRegExTaskArray& Tasks);
// Every task in order, each on the result of the one before; PCount gets how many matched.
QString ReplaceStrWithTaskArray(const QString& s, const TRegExTaskArray& Tasks, int* PCount = nullptr);
void ReplaceStringsWithTaskArray(TStrings* Strings, const TRegExTaskArray& Tasks);
