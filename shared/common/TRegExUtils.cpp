#include "TRegExUtils.h"

#include "Exception.h"
#include "Format.h"
#include "TIntegerUtils.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uRegExpUtils.h"

#include <algorithm>
#include <climits>

namespace TRegExUtils_impl {

// The number expression, built once.
const QRegularExpression& NumberRegEx()
{
    static const QRegularExpression re = CreateRegEx(QStringLiteral("\\d+"));
    return re;
}

// The first match that is not empty.
QRegularExpressionMatch FirstMatch(const QRegularExpression& re, const QString& s)
{
    for (auto it = re.globalMatch(s); it.hasNext();) {
        QRegularExpressionMatch m = it.next();
        if (m.capturedLength() > 0) return m;
    }
    return {};
}

// s cut at every non-empty match of re.
QStringList SplitAt(const QRegularExpression& re, const QString& s)
{
    QStringList pieces;
    qsizetype last = 0;
    for (auto it = re.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0) continue;
        pieces << s.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
    }
    pieces << s.mid(last);
    return pieces;
}

} // namespace TRegExUtils_impl

bool TRegExUtils::IsCommonPart(const TStrings* List, int CharCount)
{
    return TStringUtils::IsCommonPart(List, CharCount);
}

int TRegExUtils::MostCommonCharCount(const TStrings* List, int Start)
{
    return TStringUtils::MostCommonCharCount(List, Start);
}

QString TRegExUtils::DetectIntegerRegion(const TStrings* List, int AIndex, int ACount, int APos)
{
    TIntegerDynArray values;
    const int end = List ? std::min(AIndex + ACount, List->Count()) : 0;
    for (int i = std::max(AIndex, 0); i < end; ++i) {
        const QString item = List->Get(i);
        int pos = APos;
        const int len = TParseUtils::DetectIntChars(item, pos);
        bool ok = false;
        const int v = len > 0 ? item.mid(pos - 1, len).toInt(&ok) : -1;
        if (ok && v >= 0) values << v;
    }
    // The ranges are written ascending whatever the order of the items, so that they read back.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return TIntegerUtils::GroupIntegers(values, u',', 0);
}

void TRegExUtils::CreateAnCompileRegEx(QRegularExpression& RegEx, const QString& Pattern)
{
    RegEx = CreateRegEx(Pattern);
}

int TRegExUtils::GetMatchingCount(const TStrings* List, int Start, const QString& Pattern)
{
    const QRegularExpression re = CreateRegEx(Pattern);
    int count = 0;
    for (int i = std::max(Start, 0); List && i < List->Count(); ++i)
        if (TRegExUtils_impl::FirstMatch(re, List->Get(i)).hasMatch()) ++count;
    return count;
}

QString TRegExUtils::DetectIntPatternByStr(const QString& s)
{
    const QStringList pieces = TRegExUtils_impl::SplitAt(TRegExUtils_impl::NumberRegEx(), s);
    if (pieces.size() > 2) return {};
    return pieces[0] + QStringLiteral("\\d+") + (pieces.size() > 1 ? pieces[1] : QString());
}

QString TRegExUtils::ReplaceIntPatternByStr(const QString& s, const QString& Starts, const QString& SubText,
                                            const QString& SubNums, int* PValue)
{
    if (PValue) *PValue = -1;
    if (s.isEmpty() || (!Starts.isEmpty() && !s.startsWith(Starts))) return s;
    const int after = int(Starts.size()) + 1;
    int pos = after;
    const int len = TParseUtils::DetectIntChars(s, pos);
    if (len == 0 || (!Starts.isEmpty() && pos != after)) return s;
    bool ok = false;
    const int n = s.mid(pos - 1, len).toInt(&ok);
    if (!ok)
        throw Exception(
            QStringLiteral("Error in TRegExUtils.ReplaceIntPatternByStr: Failed to convert int part"));
    if (PValue) *PValue = n;
    const QString by = (n >= 1 && n <= SubNums.size()) ? SubText + SubNums[n - 1] : SubText;
    const int from = Starts.isEmpty() ? pos - 1 : 0;
    return s.left(from) + by + s.mid(pos - 1 + len);
}

bool TRegExUtils::SplitStrIntoParts(const QString& s, const QString& First, const QRegularExpression& R,
                                    QString& Before, QString& After, QString& Value)
{
    const QRegularExpressionMatch m = TRegExUtils_impl::FirstMatch(R, s);
    if (!m.hasMatch()) return false;
    Before = s.left(m.capturedStart());
    Value = m.captured();
    After = s.mid(m.capturedEnd());
    if (Before.isEmpty()) return false;
    return First.isEmpty() || TRegExUtils_impl::SplitAt(R, First).front() == Before;
}

bool TRegExUtils::DetectIntPatternParts(const QString& s, const QString& First, QString& Before,
                                        QString& After, const QString& /*Regex*/)
{
    const QRegularExpression& re = TRegExUtils_impl::NumberRegEx();
    const QStringList pieces = TRegExUtils_impl::SplitAt(re, s);
    if (pieces.size() != 2) return false;
    Before = pieces[0];
    After = pieces[1];
    return TRegExUtils_impl::SplitAt(re, First).front() == Before;
}

QString TRegExUtils::DetectRegExPattern(const TStrings* List, int AIndex, int& APos, int& AChars, int& ACount,
                                        bool DoMatch)
{
    ACount = 0;
    AChars = 0;
    if (!List || List->Count() <= 1 || AIndex < 0 || AIndex >= List->Count()) return {};
    const int n = MostCommonCharCount(List, 1);
    if (n == 0) return {};
    const QString item = List->Get(AIndex);
    APos = n + 1;
    int len = TParseUtils::DetectIntChars(item, APos);
    if (len == 0) return item.mid(n - 1);
    // The common text may end inside the number («Stage10», «Stage11»): the number starts at its first digit.
    while (APos > 1 && item[APos - 2].isDigit() && item[APos - 2].unicode() < 128) {
        --APos;
        ++len;
    }
    AChars = len + 1;
    const QString pattern = u'^' + QRegularExpression::escape(item.left(APos - 1)) + QStringLiteral("\\d+") +
                            QRegularExpression::escape(item.mid(APos - 1 + len)) + u'$';
    if (DoMatch) ACount = GetMatchingCount(List, AIndex, pattern);
    return pattern;
}

QString TRegExUtils::DetectIntegerPattern(const TStrings* List, int AIndex, int& ACount)
{
    int pos = 0, chars = 0, unused = 0;
    DetectRegExPattern(List, AIndex, pos, chars, unused, false);
    if (chars <= 0) return {};
    if (ACount == 0) ACount = List->Count() - AIndex;
    const QString ranges = DetectIntegerRegion(List, AIndex, ACount, pos);
    const QString item = List->Get(AIndex);
    return item.left(pos - 1) + u'{' + ranges + u'}' + item.mid(pos - 1 + chars - 1);
}

QString TRegExUtils::GroupItemsWithRegEx(const TStrings* Items, const QRegularExpression& RegEx,
                                         const QString& Before, const QString& After, int AStart, int& ACount,
                                         const TBitIndexFunc& BitIndexFunc)
{
    ACount = 0;
    TIntegerDynArray values;
    for (int k = std::max(AStart, 0); Items && k < Items->Count(); ++k) {
        const QString item = Items->Get(k);
        if (!item.startsWith(Before)) break;
        QString b, a, v;
        const bool split = BitIndexFunc
                               ? TParseUtils::SplitStrWithBrackets(item, QStringLiteral("[]"), b, a, v)
                               : SplitStrIntoParts(item, {}, RegEx, b, a, v);
        if (!split || b != Before || a != After) break;
        const int number = BitIndexFunc ? BitIndexFunc(item) : StrToInt(v);
        if (number < 0) break;
        values << number;
        ++ACount;
    }
    if (values.isEmpty()) return {};
    std::sort(values.begin(), values.end());
    return TIntegerUtils::GroupIntegers(values, u',', BitIndexFunc ? 0 : 1);
}

void TRegExUtils::GroupListWithRegEx(const TStrings* Src, TStrings* Dst, const QRegularExpression& RegEx,
                                     const QString& Before, const QString& After)
{
    for (int k = 0; Src && k < Src->Count();) {
        int count = 0;
        const QString ranges = GroupItemsWithRegEx(Src, RegEx, Before, After, k, count);
        if (count == 0) break;
        Dst->Add(Before + u'{' + ranges + u'}');
        k += count;
    }
}

void TRegExUtils::CompressListWithIntPatternAndHint(TStrings* List, const QString& Hint1,
                                                    const QString& Hint2)
{
    QString before, after, value;
    if (!List || !SplitStrIntoParts(Hint2, Hint1, TRegExUtils_impl::NumberRegEx(), before, after, value))
        return;
    TStringList groups;
    GroupListWithRegEx(List, &groups, TRegExUtils_impl::NumberRegEx(), before, after);
    List->Assign(groups);
}

void TRegExUtils::CompressListWithIntPattern(TStrings* List, const QString& Hint1, const QString& Hint2)
{
    if (!Hint1.isEmpty() && Hint2.startsWith(Hint1))
        CompressListWithIntPatternAndHint(List, Hint1, Hint2);
    else
        CompressListWithIntPatternSmart(List);
}

void TRegExUtils::CompressListWithIntPatternSmart(TStrings* List, const TBitIndexFunc& BitIndexFunc,
                                                  bool UsePackList)
{
    if (!List) return;
    const QRegularExpression& re = TRegExUtils_impl::NumberRegEx();
    TStringList result;
    for (int k = 0; k < List->Count();) {
        const QString item = List->Get(k);
        QString before, after, value;
        bool brackets = BitIndexFunc &&
                        TParseUtils::SplitStrWithBrackets(item, QStringLiteral("[]"), before, after, value);
        if (!brackets && !SplitStrIntoParts(item, {}, re, before, after, value)) {
            result.Add(item);
            ++k;
            continue;
        }
        int count = 0;
        const QString ranges =
            GroupItemsWithRegEx(List, re, before, after, k, count, brackets ? BitIndexFunc : TBitIndexFunc());
        if (count == 0) {
            result.Add(item);
            ++k;
            continue;
        }
        if (count == 1)
            result.Add(before + (brackets ? u'[' + ranges + u']' : ranges) + after);
        else
            result.Add(
                before +
                (brackets ? QStringLiteral("[<") + ranges + QStringLiteral(">]") : u'{' + ranges + u'}') +
                after);
        k += count;
    }
    if (result.Count() == List->Count() && List->Count() > 1 && UsePackList)
        TStringUtils::PackList(&result, List, true);
    else
        List->Assign(result);
}
