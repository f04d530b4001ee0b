#pragma once

// The earlier form of the caption number routines (see uDetectUtils): a smaller settings record, the
// mask delimiter carried in the parameter record, no masks by placeholder, and numbered titles known
// by their mark at language index 0. Its names live in this namespace, as they would in their unit.

#include "uDetectUtils.h"

namespace uLangUtils {

using ::TDetectFormatType; // without dftMasked here

struct TLangParams
{
    int LangIdx = 0; // 0: numbered titles are known by their mark only
    TStringDynArray PreWords;
    QChar NumTitleMark;
    QChar OneNumberChar;
    QString IntFormat;
};

// The detection's result record is the one of uDetectUtils.
using TDetectNumParams = ::TDetectNumParams;

int GetRegNumTitleStart(const QString& Title, const TLangParams& L);
bool IsNumTitleParams(QString& Title, const TLangParams& L);
// Always true; StrVal is left empty.
bool DetectNumberFormat(const QString& Value, const TLangParams& L, TDetectNumParams& P);
void DetectNumFormat(const TLangParams& L, TDetectNumParams& P);
void ApplyNumberFormat(const QString& T, const TLangParams& L, TDetectNumParams& P);

} // namespace uLangUtils
