#include "uLangUtils.h"

#include "TStringUtils.h"

namespace uLangUtils {

int GetRegNumTitleStart(const QString& Title, const TLangParams& L)
{
    return uDetectUtils_detail::NumTitleStart(Title, L.PreWords, L.LangIdx, {}, false);
}

bool IsNumTitleParams(QString& Title, const TLangParams& L)
{
    if (L.LangIdx == 0) return TStringUtils::CheckForLastChar(Title, L.NumTitleMark, true) >= 0;
    QString t = Title;
    t.replace(QStringLiteral("\\n"), QStringLiteral("  "));
    const int p = GetRegNumTitleStart(t, L);
    if (p < 2) return false;
    Title = t.left(p - 1);
    return true;
}

bool DetectNumberFormat(const QString& Value, const TLangParams& L, TDetectNumParams& P)
{
    const QChar delim = P.MaskDelim;
    P = TDetectNumParams();
    P.MaskDelim = delim;
    P.s = TStringUtils::RemoveQuotes(Value, &P.Quotes);
    if (!L.IntFormat.isEmpty() && P.s.contains(L.IntFormat))
        P.FormatType = dftIntFormat;
    else
        DetectNumFormat(L, P);
    return true;
}

void DetectNumFormat(const TLangParams& L, TDetectNumParams& P)
{
    // The mask is split off first; the other tests run on the text before it.
    const qsizetype d = P.MaskDelim.isNull() ? -1 : P.s.indexOf(P.MaskDelim);
    if (d >= 0) {
        P.MskVal = P.s.mid(d + 1).trimmed();
        P.s = P.s.left(d).trimmed();
    }
    if (IsNumTitleParams(P.s, L)) {
        P.UseNumTitle = true;
        return;
    }
    QString unused;
    uDetectUtils_detail::DetectNumberKinds(P.s, L.OneNumberChar, P.MskVal, P.fmt, unused, P.IntVal, P.Inverse,
                                           P.FormatType);
    if (P.FormatType != dftNone) P.StrVal.clear();
}

void ApplyNumberFormat(const QString& T, const TLangParams& L, TDetectNumParams& P)
{
    QString s = T;
    if (P.UseNumTitle && !L.NumTitleMark.isNull()) s += L.NumTitleMark;
    if (P.FormatType == dftNone || P.FormatType == dftIntFormat) {
        if (!P.MaskDelim.isNull() && !P.MskVal.isEmpty() && !P.UseNumTitle) s += P.MaskDelim + P.MskVal;
    } else {
        s = uDetectUtils_detail::ApplyNumberKind(s, P.FormatType, P.fmt, P.MskVal, P.IntVal, P.Inverse,
                                                 L.OneNumberChar);
    }
    P.s = uDetectUtils_detail::Requote(s, P.Quotes);
}

} // namespace uLangUtils
