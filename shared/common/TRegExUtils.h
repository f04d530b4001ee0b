#pragma once

#include "uBaseTypes.h"

#include <QRegularExpression>

class TStrings;

// Lists of names that differ only by a number («Stage1», «Stage2», «Stage3»): finding the number,
// replacing it, and compressing runs of numbered names into one item «Stage{3}» that holds the common
// text and, in braces, the ranges of the numbers. Positions are 1-based; expressions are case-sensitive
// and empty matches do not count.
class TRegExUtils
{
public:
    TRegExUtils() = delete;

    // A bit index read from a whole item such as «Reg[3]»; below 0 for none.
    using TBitIndexFunc = std::function<int(const QString& s)>;

    static bool IsCommonPart(const TStrings* List, int CharCount);
    static int MostCommonCharCount(const TStrings* List, int Start = 1);

    // The numbers at or after APos of items AIndex .. AIndex + ACount - 1, grouped into ranges («1-3,7»).
    static QString DetectIntegerRegion(const TStrings* List, int AIndex, int ACount, int APos);
    static void CreateAnCompileRegEx(QRegularExpression& RegEx, const QString& Pattern);
    // Items from Start on that match Pattern.
    static int GetMatchingCount(const TStrings* List, int Start, const QString& Pattern);
    // «Stage12» -> «Stage\d+»; a text with two numbers or more gives an empty result.
    static QString DetectIntPatternByStr(const QString& s);
    // The number just after Starts (or the first number without Starts) and Starts itself replaced by
    // SubText followed by the n-th character of SubNums (none when n is outside 1 .. its length).
    // PValue gets n, or -1 when nothing was replaced.
    static QString ReplaceIntPatternByStr(const QString& s, const QString& Starts, const QString& SubText,
                                          const QString& SubNums, int* PValue = nullptr);
    // s cut at the first match of R; true when Before is not empty and, with First given, equals the
    // first piece of First cut the same way. No match: false and the outputs untouched.
    static bool SplitStrIntoParts(const QString& s, const QString& First, const QRegularExpression& R,
                                  QString& Before, QString& After, QString& Value);
    // s must hold exactly one number; true when the text before it equals that of First.
    static bool DetectIntPatternParts(const QString& s, const QString& First, QString& Before, QString& After,
                                      const QString& Regex = QStringLiteral("\\d+"));
    // An expression for the numbered item AIndex: its text around the number, the number as «\d+».
    // APos gets the number's position, AChars the length of its digits + 1 (0: no number), ACount
    // with DoMatch the items from AIndex that match the expression.
    static QString DetectRegExPattern(const TStrings* List, int AIndex, int& APos, int& AChars, int& ACount,
                                      bool DoMatch);
    // «head{ranges}tail» of ACount numbered items from AIndex (0: to the end).
    static QString DetectIntegerPattern(const TStrings* List, int AIndex, int& ACount);
    // The ranges of the run of items from AStart that read Before<number>After (with BitIndexFunc:
    // Before[..]After, numbered by the function); ACount gets the items of the run.
    static QString GroupItemsWithRegEx(const TStrings* Items, const QRegularExpression& RegEx,
                                       const QString& Before, const QString& After, int AStart, int& ACount,
                                       const TBitIndexFunc& BitIndexFunc = {});
    // Dst gets «Before{ranges}» for each run from the first item on, up to the first item that starts none.
    static void GroupListWithRegEx(const TStrings* Src, TStrings* Dst, const QRegularExpression& RegEx,
                                   const QString& Before, const QString& After);
    static void CompressListWithIntPatternAndHint(TStrings* List, const QString& Hint1, const QString& Hint2);
    static void CompressListWithIntPattern(TStrings* List, const QString& Hint1, const QString& Hint2);
    // Every run of numbered items becomes one item; a list where nothing groups is packed by
    // TStringUtils::PackList when UsePackList is set.
    static void CompressListWithIntPatternSmart(TStrings* List, const TBitIndexFunc& BitIndexFunc = {},
                                                bool UsePackList = false);
};
