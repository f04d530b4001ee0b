#pragma once

// How a caption carries its number, so that captions of the third and the twelfth group of one kind
// share one dictionary entry: the caption is split into the text to translate and its number
// parameters, and rebuilt from a translated text and those parameters.

#include "uBaseTypes.h"
#include "uRegExpUtils.h"

#include <QString>

enum TDetectFormatType
{
    dftNone,
    dftEndNumber,
    dftOneNumber,
    dftTwoNumbers,
    dftIntFormat,
    dftMasked
};

// The caller's settings for one language.
struct TDetectLangParams
{
    int LangIdx = -1;         // into PreWords; below 0: numbered titles are known by their mark only
    TStringDynArray PreWords; // per language, the word that opens a number range
    QChar NumTitleMark;       // ends a numbered title when LangIdx is below 0
    QChar OneNumberChar;      // stands for the single number inside a caption
    QChar MaskDelim;          // between a caption and its mask
    QString IntFormat;        // its presence marks an integer format
    QString MaskPreWord;      // an opening word of a number range accepted in every language
};

// The result of a detection.
struct TDetectNumParams
{
    QString Quotes; // removed from around the value text
    QString MskVal; // the mask, the number's format or the range part
    QString fmt;    // the format of an end number
    QString StrVal; // the text around the number
    QString dqs;    // the value text without its quotes
    QString s;      // the text to translate
    QChar MaskDelim; // uLangUtils: between a caption and its mask; set by the caller, kept when cleared
    int IntVal = 0; // the number (two numbers: where they stood)
    bool Inverse = false;
    bool UseNumTitle = false;
    TDetectFormatType FormatType = dftNone;
};

// True when «@min», «@max» and «@step» all occur; Places gets them in text order.
bool DetectMinMaxStepPlaces(const QString& Text, TRegExInfoArray& Places);
// 1-based position where the number range starts (with the blanks before its opening word); 0 when none.
int GetRegNumTitleStart(const QString& Title, const TDetectLangParams& L);
// The title becomes its caption part and Range, when given, the range part.
bool IsNumTitleParams(QString& Title, const TDetectLangParams& L, QString* Range = nullptr);
void DetectNumberFormat(const QString& Value, const TDetectLangParams& L, TDetectNumParams& P);
void DetectNumFormat(const TDetectLangParams& L, TDetectNumParams& P);
// Rebuilds the caption from the translated text T into P.s.
void ApplyNumberFormat(const QString& T, const TDetectLangParams& L, TDetectNumParams& P);
void ClearFormatType(TDetectNumParams& P);

// Pieces the older uLangUtils builds from as well.
namespace uDetectUtils_detail {

// Places: the three placeholders when UsePlaceholders and all occur, else the numbers of the title.
// The opening word must be PreWords[LangIdx] or, when not empty, MaskPreWord.
int NumTitleStart(const QString& Title, const TStringDynArray& PreWords, int LangIdx,
                  const QString& MaskPreWord, bool UsePlaceholders);
// The end-number, one-number and two-number tests on S, in that order; false when none applies.
bool DetectNumberKinds(QString& S, QChar OneNumberChar, QString& MskVal, QString& Fmt, QString& StrVal,
                       int& IntVal, bool& Inverse, TDetectFormatType& Kind);
// T with the number put back as Kind says; other kinds give T.
QString ApplyNumberKind(const QString& T, TDetectFormatType Kind, const QString& Fmt, const QString& MskVal,
                        int IntVal, bool Inverse, QChar OneNumberChar);
// S enclosed in Quotes again, unless there are none or they are apostrophes.
QString Requote(const QString& S, const QString& Quotes);

} // namespace uDetectUtils_detail
