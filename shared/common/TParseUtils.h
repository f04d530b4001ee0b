#pragma once

#include "uBaseTypes.h"

class TQueryList;

// The parser of small texts: cutting at a character, tokens before and after a character, delimited
// fields («a;b;c») and bracketed options. Positions are 1-based, 0 meaning not found; array indexes
// count from 0. Fields are trimmed and know no quoting.
class TParseUtils
{
public:
    TParseUtils() = delete;

    // -- splitting at one position or character
    // s1 = characters 1 .. Pos-1, s2 = from Pos+1-Shift; Pos 0 is the place after the end, below 0 gives
    // two empty parts. DoTrim is not defaulted so a character argument never lands here.
    static TSplitResult SplitStr(const QString& s, int Pos, int Shift, bool DoTrim);
    static TSplitResult SplitStr(const QString& s, QChar Delim, bool DoTrim = false);
    static QString JoinParts(const TSplitResult& Parts, QChar Delim);
    static void SplitStrWithChar(const QString& s, QChar Ch, QString& s1, QString& s2, bool DoTrim = false);
    // Ch2 0: s2 is the whole rest after Ch1.
    static void SplitStrWithTwoChars(const QString& s, QChar Ch1, QChar Ch2, QString& s1, QString& s2,
                                     QString& s3, bool DoTrim = false);
    static TSplitRec SplitStr2Rec(const QString& s, QChar Delim1, QChar Delim2, bool DoTrim = false);
    // Returns the text before the first Ch and leaves the rest in s (no Ch: all of s, s empty).
    static QString SplitWithFirstChar(QString& s, QChar Ch);
    // Returns the text after the last Ch and leaves the front in s (no Ch: empty, s unchanged).
    static QString SplitWithLastChar(QString& s, QChar Ch);
    // As SplitWithLastChar at the BackIndex-th Ch from the end (1 = last); DoSwap exchanges the parts.
    static QString SplitWithLastCharEx(QString& s, QChar Ch, int BackIndex = 1, bool DoSwap = false);
    static QString SplitWithLastCharPtr(const QString& s, QChar Ch, int BackIndex = 1,
                                        QString* Remainder = nullptr, bool DoSwap = false);
    // s1 = the first APos characters, s2 = the characters after position ASkip.
    static void SplitStrByPos(const QString& s, int APos, int ASkip, QString& s1, QString& s2);
    // 0-based index of the first Delim (-1 when absent); an empty AKey becomes DefKey.
    static int Split(const QString& s, QString& AName, QString& AKey, QChar Delim,
                     const QString& DefKey = {});
    static QString CopyToken(const QString& s, int p1, int p2);
    static QString StuffToken(const QString& s, const QString& t, int p1, int p2);
    // Leftmost position at or after Start of any character of Chars; CharIndex gets its 1-based index.
    static int MinPosAndIndexOfChar(const QString& s, const QString& Chars, int Start = 1,
                                    int* CharIndex = nullptr);
    // The first character of Chars that occurs at all wins, not the leftmost hit.
    static int PosAndIndexOfChar(const QString& s, const QString& Chars, int Start = 1,
                                 int* CharIndex = nullptr);

    // -- tokens before and after a character
    static QString GetFirstToken(const QString& s, QChar Ch);
    // Delims is a set of characters; DPos gets the delimiter's position (0 when none, result untrimmed).
    static QString GetFirstTokenEx(const QString& s, const QString& Delims, int* DPos = nullptr,
                                   int StartIdx = 1, bool DoTrim = true);
    static QString GetSecondToken(const QString& s, QChar Ch, const QString& DefValue = {});
    static QString GetSecondTokenSafe(const QString& s, QChar Ch);
    static QString GetNameToken(const QString& s);
    static QString GetValueToken(const QString& s);
    static QString GetValueTokenEx(const QString& s, const QString& Name, QChar Delim = u'=');
    // Text after the last Ch1 up to the next Ch2 (Ch2 0: to the end).
    static QString GetLastToken(const QString& s, QChar Ch1, QChar Ch2 = QChar(),
                                const QString& DefValue = {});
    static QString CutLastToken(const QString& s, QChar Ch1, bool* PRes = nullptr);
    // By character: t + Ch + trimmed text after the first Ch. By position: t replaces characters 1 .. Pos-1.
    static QString SetFirstToken(const QString& s, const QString& t, QChar Ch);
    static QString SetFirstToken(const QString& s, const QString& t, char16_t Ch)
    {
        return SetFirstToken(s, t, QChar(Ch));
    }
    static QString SetFirstToken(const QString& s, const QString& t, char Ch)
    {
        return SetFirstToken(s, t, QChar::fromLatin1(Ch));
    }
    static QString SetFirstToken(const QString& s, const QString& t, int Pos);
    static QString SetSecondToken(const QString& s, const QString& t, QChar Ch);

    // -- delimited parameter fields
    // The field starting at Pos (1-based), trimmed; Pos moves to the next field.
    static QString ExtractParamField(const QString& Fields, int& Pos, QChar Delimiter);
    static QString ExtractParamFieldByIndex(const QString& S, int Index, QChar Delimiter);
    // Proc(field, index); returns the number of fields.
    static int ExtractParamFields(const QString& S, const TRefIntStrProc& Proc, QChar Delimiter);
    // Proc(field, index, position where the next field starts).
    static int ExtractParamFieldsEx(const QString& S, const TRefKeyValStrProc& Proc, QChar Delimiter);
    // Func(field, next position); stops after the first true, that field counted.
    static int ExtractParamFieldsWithFunc(const QString& S, const TRefStrIntBoolFunc& Func, QChar Delimiter);
    // Clears List; each field with its index as number slot.
    static int ExtractParamFieldsToList(const QString& S, TStrings* List, QChar Delimiter);
    static int ExtractParamFieldsToArray(const QString& S, TStringDynArray& Items, QChar Delimiter);
    static TStringDynArray ExtractTokens(const QString& S, QChar Delimiter);
    static TStringDynArray ExtractTrimmedTokens(const QString& S, QChar Delimiter);
    static TStringArrayRec ExtractTokensRec(const QString& S, QChar Delimiter);
    static void EnumStringItems(const TStringDynArray& Items, const TRefIntStrProc& Proc);
    // A field that is not an integer becomes 0.
    static TIntegerDynArray ExtractIntegers(const QString& S, QChar Delimiter);
    // Each field as an integer (0 when not one), cut to its low 8 bits.
    static TBytes ExtractBytes(const QString& S, QChar Delimiter);
    // A field that is not an integer raises the conversion error.
    static TIntegerDynArray SplitIntoIntegers(const QString& s, QChar Delim);
    // Writes fields 0 .. Count-1 into Dst (at most its 1024 items); LastPos ends at the position of the
    // delimiter after the last field written.
    static void CopyTokens(const QString& s, QChar Delimiter, TStrPointerArray* Dst, int Count,
                           int* LastPos = nullptr);

    // -- bracketed text; Brackets holds the opening and the closing character
    static QString ExtractOptionsWithBrackets(const QString& s, const QString& Brackets, int Start = 1);
    static QString ExtractOptionsWithBracketsEx(int& p1, int& p2, const QString& s, const QString& Brackets,
                                                int Start = 1);
    // Str = text before the opening bracket; a closing bracket at the very end closes («F(a(b))»).
    static QString ExtractStrAndOptionsWithBrackets(QString& Str, const QString& s, const QString& Brackets);
    static bool SplitStrWithBrackets(const QString& s, const QString& Brackets, int& PosBefore, int& PosAfter,
                                     int Start = 1);
    // True only when both brackets are found and the text between is not empty.
    static bool SplitStrWithBrackets(const QString& s, const QString& Brackets, QString& Before,
                                     QString& After, QString& Value, int Start = 1);
    static bool SplitStrWithBracketsPtr(const QString& s, const QString& Brackets, QString* PBefore,
                                        QString* PAfter, QString* PValue, int Start = 1);

    // -- value records, property strings, filters and token replacement
    // Items of a delimited string: «name=123», «123», «name» (value -1), «=123». A «name=x» item raises
    // the conversion error. The split inside an item is always at its first «=».
    static TNameValueIntArray SplitIntoValueRecs(const QString& s, QChar Delim);
    // Sep is recorded in the result only.
    static TNameValueIntArrayRec SplitIntoValueRecsInt(const QString& s, QChar Delim, QChar Sep = u'=');
    // Delim QChar(): no delimiter.
    static QString JoinValueRecs(const TNameValueIntArray& Recs, QChar Delim, bool OnlyValues = false);
    // Delim QChar(): the record's own delimiter.
    static QString JoinNamesAndValues(const TNameValueIntArrayRec& Rec, QChar Delim = QChar(),
                                      bool OnlyValues = false);
    // A field without Ch is all name (not swapped).
    static TNameValueArray SplitIntoNameValueArray(const QString& s, QChar Delim, bool DoSwap = false,
                                                   QChar Ch = u'=');
    static TNameValueArrayRec SplitIntoNameValueRecs(const QString& s, QChar Delim, QChar Sep = u'=');
    static TNameValueArrayRec SplitIntoNameValueRecsInv(const QString& s, QChar Delim, QChar Sep = u'=');
    static TNameValueArrayRec SplitIntoNameValueRecsSep(const QString& s, QChar TokenDelim, QChar ValueDelim,
                                                        bool DoSwap);
    // Names[i], Values[i]: field i split at its first «=»; an empty s returns 0 and leaves both arrays.
    static int SplitIntoNamesAndValues(const QString& s, QChar Delim, TStringDynArray& Names,
                                       TStringDynArray& Values);
    // The integer at AIndex (below 0: the last); -1 for an invalid index. A field that is not an integer
    // raises the conversion error.
    static int GetIntValue(const QString& s, QChar Delim, int AIndex, bool* PRes = nullptr);
    // The list with the integer at AIndex replaced, joined by «|»; an invalid index gives s.
    static QString SetIntValue(const QString& s, QChar Delim, int AValue, int AIndex, bool* PRes = nullptr);
    // s read as «name=number», a number or a name, written back with AValue.
    static QString SetEquIntValue(const QString& s, int AValue, bool* PRes = nullptr);
    // The first item whose trimmed name (before Delim) is AName, case-sensitive; with SkipEmptyValue
    // its value must not be empty. -1 when none.
    static int IndexOfName(const TStringDynArray& Items, const QString& AName, QString* AValue = nullptr,
                           bool SkipEmptyValue = false, QChar Delim = u'=');
    static int IndexOfNameInStr(const QString& Items, const QString& AName, QChar Delim,
                                QString* AValue = nullptr, bool SkipEmptyValue = false);
    static QString GetParamValue(const TStringDynArray& Params, const QString& AName);
    // Delims: field delimiter, then name/value delimiter. Values come in the order of their keys in Keys.
    static void ExtractValuesByKeys(const QString& S, const QString& Keys, const QString& Delims,
                                    TStringDynArray& Values);
    // Start moves to the first digit at or after it (0 when none); returns the run of digits there.
    static int DetectIntChars(const QString& s, int& Start);

    // «index.name=value»: the index (or what IndexFunc makes of it), PropName and PropValue (an integer
    // variant for an integer text). An index that is not an integer raises the conversion error.
    static std::intptr_t SplitPropStr(const QString& PropStr, QString& PropName, QVariant& PropValue,
                                      const std::function<std::intptr_t(int)>& IndexFunc = {});
    // Items «section<NameDelim>key<ValueDelim>value» into the sections of QList (cleared first) and back.
    static void ExportPropValuesFromArray(const TStringDynArray& Items, TQueryList* QList, QChar NameDelim,
                                          QChar ValueDelim);
    static void ImportPropValuesToArray(TStringDynArray& Items, TQueryList* QList, QChar NameDelim,
                                        QChar ValueDelim);

    // Dialog filters «caption|*.ext|caption|*.ext»; filter indexes count from 1.
    static QString MakeFileFilter(const TStringDynArray& NameArray, const TStringDynArray& ExtArray,
                                  std::uint8_t Count = 0);
    static int IndexOfFileExt(const QString& Filter, const QString& Ext); // 0 when absent
    static QString GetFileExtByIndex(const QString& Filter, int Index, bool DotPresent = true);
    static QString GetExtFromArray(int Index, const TStringDynArray& A, bool DotPresent = true);
    static int GetExtIndexInArray(const QString& Ext, const TStringDynArray& A); // odd index or -1

    // «$name» tokens replaced by what Func gives, at most MaxCount times (0 or below: no limit). Func is
    // asked first with the whole text and the position after the token («k|n» or ""), then with an
    // empty text and k for the replacement. A «$» that starts no token ends the replacement.
    static QString ReplaceTokens(const QString& s, const TStringDynArray& Tokens, const TGetSubTextFunc& Func,
                                 int MaxCount = 0);
};
