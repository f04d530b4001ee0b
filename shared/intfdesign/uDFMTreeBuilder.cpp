#include "uDFMTreeBuilder.h"

#include "TConvertUtils.h"

namespace IntfDesign {

// The literal codec lives in one place; these names are what the design tools call it by.
void WriteStr2Uni(const QString& W, TStrings* Dst, const QString& Prefix)
{
    TConvertUtils::WriteStr2Uni(W, Dst, Prefix);
}

void SaveToUni(const TStrings* Src, TStrings* Dst, const QString& Prefix)
{
    TConvertUtils::SaveToUni(Src, Dst, Prefix);
}

QString Str2Uni(const QString& s)
{
    return TConvertUtils::Str2Uni(s);
}

QString Uni2Str(const QString& s, bool UseQuotes)
{
    return TConvertUtils::Uni2Str(s, UseQuotes);
}

void LoadFromUni(const TStrings* Src, TStrings* Dst)
{
    TConvertUtils::LoadFromUni(Src, Dst);
}

} // namespace IntfDesign
