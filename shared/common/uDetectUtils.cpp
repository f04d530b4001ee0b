#include "uDetectUtils.h"

#include "Format.h"

#include "TStringUtils.h"
#include <algorithm>

namespace uDetectUtils_detail {

const QString LineBreak = QStringLiteral("\\n");
const QString TwoBlanks = QStringLiteral("  ");

int NumTitleStart(const QString& Title, const TStringDynArray& PreWords, int LangIdx,
                  const QString& MaskPreWord, bool UsePlaceholders)
{
    TRegExInfoArray places;
    if (!UsePlaceholders || !DetectMinMaxStepPlaces(Title, places)) DetectFloatPlaces(Title, places);
    const int n = int(places.size());
    if (n < 3) return 0;
    int p = places[n - 3].Index - 1; // 1-based: the character before the third place from the end
    while (p >= 1 && Title[p - 1] == u' ')
        --p;
    const int end = p;
    while (p >= 1 && Title[p - 1] != u' ')
        --p;
    const QString word = Title.mid(p, end - p);
    const bool langWord = LangIdx >= 0 && LangIdx < PreWords.size() && word == PreWords[LangIdx];
    if (word.isEmpty() || !(langWord || (!MaskPreWord.isEmpty() && word == MaskPreWord))) return 0;
    while (p >= 1 && Title[p - 1] == u' ')
        --p;
    return p + 1;
}

bool DetectNumberKinds(QString& S, QChar OneNumberChar, QString& MskVal, QString& Fmt, QString& StrVal,
                       int& IntVal, bool& Inverse, TDetectFormatType& Kind)
{
    QString text, part;
    int value = 0;
    bool inverse = false;
    QString f = DetectEndNumberFormat(S, &text, &value, &inverse);
    if (!f.isEmpty()) {
        Fmt = f;
        IntVal = value;
        Inverse = inverse;
        S = text;
        Kind = dftEndNumber;
        return true;
    }
    text = DetectOneNumberFormat(S, &value, &f, OneNumberChar); // no placeholder: the format stands in
    if (!text.isEmpty()) {
        S = StrVal = text;
        MskVal = f;
        IntVal = value;
        Kind = dftOneNumber;
        return true;
    }
    text = DetectTwoNumbersFormat(S, &part, &value);
    if (!text.isEmpty()) {
        S = StrVal = text;
        MskVal = part;
        IntVal = value;
        Kind = dftTwoNumbers;
        return true;
    }
    return false;
}

QString ApplyNumberKind(const QString& T, TDetectFormatType Kind, const QString& Fmt, const QString& MskVal,
                        int IntVal, bool Inverse, QChar OneNumberChar)
{
    switch (Kind) {
    case dftEndNumber:
        if (T.isEmpty()) // nothing to put the number beside: the number alone, in its own format
            return Format(Fmt.mid(Fmt.lastIndexOf(u'%')), {IntVal});
        return TStringUtils::ApplyFormat(Fmt, T, IntVal, Inverse);
    case dftOneNumber: {
        QString s = T;
        const QString number = Format(MskVal, {IntVal});
        return OneNumberChar.isNull() ? s.replace(MskVal, number) : s.replace(OneNumberChar, number);
    }
    case dftTwoNumbers:
        return IntVal < 2 ? MskVal + T : T + MskVal;
    default:
        return T;
    }
}

QString Requote(const QString& S, const QString& Quotes)
{
    if (Quotes.isEmpty() || Quotes.startsWith(u'\'')) return S;
    return TStringUtils::QuotedStr(S, Quotes);
}

} // namespace uDetectUtils_detail

bool DetectMinMaxStepPlaces(const QString& Text, TRegExInfoArray& Places)
{
    Places.clear();
    for (const char* p : {"\\@min", "\\@max", "\\@step"}) {
        TRegExInfo info;
        if (!DetectPatternInfo(Text, QLatin1String(p), info)) {
            Places.clear();
            return false;
        }
        Places << info;
    }
    std::sort(Places.begin(), Places.end(),
              [](const TRegExInfo& a, const TRegExInfo& b) { return a.Index < b.Index; });
    return true;
}

int GetRegNumTitleStart(const QString& Title, const TDetectLangParams& L)
{
    return uDetectUtils_detail::NumTitleStart(Title, L.PreWords, L.LangIdx, L.MaskPreWord, true);
}

bool IsNumTitleParams(QString& Title, const TDetectLangParams& L, QString* Range)
{
    if (L.LangIdx < 0) return TStringUtils::CheckForLastChar(Title, L.NumTitleMark, true) >= 0;
    QString t = Title;
    t.replace(uDetectUtils_detail::LineBreak, uDetectUtils_detail::TwoBlanks);
    const int p = GetRegNumTitleStart(t, L);
    if (p < 2) return false;
    Title = t.left(p - 1);
    if (Range) *Range = t.mid(p - 1);
    return true;
}

void DetectNumberFormat(const QString& Value, const TDetectLangParams& L, TDetectNumParams& P)
{
    P = TDetectNumParams();
    P.dqs = P.s = TStringUtils::RemoveQuotes(Value, &P.Quotes);
    if (!L.IntFormat.isEmpty() && P.s.contains(L.IntFormat))
        P.FormatType = dftIntFormat;
    else
        DetectNumFormat(L, P);
    if (P.FormatType == dftNone && !P.UseNumTitle) P.StrVal = P.s;
}

void DetectNumFormat(const TDetectLangParams& L, TDetectNumParams& P)
{
    if (!L.MaskDelim.isNull()) {
        const qsizetype d = P.s.indexOf(L.MaskDelim);
        const QString head = d < 0 ? QString() : P.s.left(d).trimmed();
        const QString mask = d < 0 ? QString() : P.s.mid(d + 1).trimmed();
        if (!head.isEmpty() && !mask.isEmpty() && !mask.contains(L.MaskDelim)) {
            P.s = head;
            P.MskVal = mask;
            P.FormatType = dftMasked;
            return;
        }
    }
    if (IsNumTitleParams(P.s, L, &P.MskVal)) {
        P.UseNumTitle = true;
        return;
    }
    uDetectUtils_detail::DetectNumberKinds(P.s, L.OneNumberChar, P.MskVal, P.fmt, P.StrVal, P.IntVal,
                                           P.Inverse, P.FormatType);
}

void ApplyNumberFormat(const QString& T, const TDetectLangParams& L, TDetectNumParams& P)
{
    QString s = T;
    if (P.UseNumTitle && !L.NumTitleMark.isNull()) s += L.NumTitleMark;
    if (P.FormatType == dftMasked)
        s += L.MaskDelim + P.MskVal;
    else
        s = uDetectUtils_detail::ApplyNumberKind(s, P.FormatType, P.fmt, P.MskVal, P.IntVal, P.Inverse,
                                                 L.OneNumberChar);
    P.s = uDetectUtils_detail::Requote(s, P.Quotes);
}

void ClearFormatType(TDetectNumParams& P)
{
    P.FormatType = dftNone;
    P.s = P.dqs;
}
