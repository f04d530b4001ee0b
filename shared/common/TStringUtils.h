#pragma once

#include "uBaseTypes.h"

#include <QByteArrayView>
#include <QHash>
#include <climits>
#include <memory>
#include <optional>

class QMetaEnum;
class TQueryList;

// Character-level text routines: first and last characters, quoting, hexadecimal and decimal text of
// bytes. Positions are 1-based; a QChar() argument means "no character" where a routine says so.
// A Quotes argument is one character (same at both ends) or two (opening, closing).
class TStringUtils
{
public:
    TStringUtils() = delete;

    // -- first and last characters
    // When s begins with ch (deleted if DoDelete): the remaining length; else -1.
    static int CheckForFirstChar(QString& s, QChar ch, bool DoDelete);
    static bool CheckForFirstCharBool(QString& s, QChar ch, bool DoDelete);
    // 1-based index in chars of the first one s begins with; 0 when none.
    static int CheckForFirstChars(QString& s, const QString& chars, bool DoDelete);
    // When s ends with ch (deleted if DoDelete): the length after that; else -1.
    static int CheckForLastChar(QString& s, QChar ch, bool DoDelete);
    // Drops the first (last) character when it is Ch, compared without regard to case, or Ch is QChar().
    static QString DeleteFirstChar(const QString& s, QChar Ch = QChar());
    static QString DeleteLastChar(const QString& s, QChar Ch = QChar());
    // Cut after the last ch (kept), or before it with DoDelete.
    static QString CutToLastChar(const QString& s, QChar ch, bool DoDelete = false);
    static QString CutFirstChars(const QString& s, int DeleteCount);
    static QString CutLastChars(const QString& s, int DeleteCount);
    // Chars is a set of characters.
    static QString DeleteFirstChars(const QString& s, const QString& Chars);
    static QString DeleteLastChars(const QString& s, const QString& Chars);
    static int CountOfLastChars(const QString& s, const QString& Chars);
    static QString DeleteLastDigits(const QString& s);
    static int CountOfLastDigits(const QString& s);
    static QString CutLeadAndTrailSpaces(const QString& s, QString& Leading, QString& Trailing);
    // Position of the BackIndex-th character of Delimiters counted from the end (1 = the last).
    static int LastDelimiterEx(const QString& Delimiters, const QString& S, int BackIndex);
    static QString AddPrefix(const QString& s, const QString& Prefix, bool* Res = nullptr,
                             bool SkipEmpty = false);

    // -- characters inside a text
    static void SwapStrings(QString& s1, QString& s2);
    static int CountOfChar(const QString& s, QChar ch);
    // Position of the Index-th ch (from 1); fewer occurrences: the last one; none: 0.
    static int PosOfCharByIndex(const QString& s, QChar ch, int Index);
    static QString DeleteAllChars(const QString& s, const QString& Chars);
    // Chars after every Step characters; a shorter last group stays with the one before. Step below 1
    // raises the range error.
    static QString InsertChars(const QString& s, const QString& Chars, int Step);
    static QString GetTabStr(int Count);
    // The name of enumeration value Value without its first Start characters.
    static QString GoodObjTypeName(const QMetaEnum& ATypeInfo, int Value, int Start);

    // -- quoting
    static bool IsQuotedStr(const QString& s, const QString& Quotes);
    static QString DequoteStr(const QString& s, const QString& Quotes = QStringLiteral("'"));
    // One quote character: doubled inside and added at both ends; two: wrapped, nothing doubled.
    static QString QuotedStr(const QString& s, const QString& Quotes = QStringLiteral("'"));
    static QString SafeQuotedStr(const QString& s, const QString& Quotes = QStringLiteral("'"));
    static QString AddQuotes(const QString& s, const QString& Quotes = QStringLiteral("'"));
    static bool CheckForQuotedStr(QString& s, const QString& Quotes, bool Dequote);
    // The first of '' () [] {} "" «» that quotes s; empty when none.
    static QString DetectQuotes(const QString& s);
    static QString RemoveQuotes(const QString& s, QString* PQuotes = nullptr);

    // -- bytes as hexadecimal and decimal text (upper-case digits, two per byte)
    // Size bytes of Data; a Size beyond the block raises the range error.
    static QString DataToHex(TConstMemBlock Data, int Size);
    static QString BytesToHex(const TBytes& Values, int Size = 0); // Size 0: all
    static QString StrToHex(const QByteArray& s, int Size = 0);    // Size 0: all
    static QString ChrToHex(TConstMemBlock s, int Size = 0);       // Size 0: up to the zero byte
    // Bytes Start .. Start+Count-1 (Count -1: to the end), each with at least Places digits.
    static QString BytesToStringEx(const TBytes& Values, const QString& Delim, int Start = 0, int Count = -1,
                                   int Places = 2, bool AsHex = true);
    static QString BytesToHexDelim(const TBytes& Values, const QString& Delim = QStringLiteral(" "));
    // Pairs of hex digits (at most Size bytes, 0: half the length) up to the first pair that is not hex;
    // the bytes before the first zero read as Windows-1251 text.
    static QString ConvertHexToStr(const QString& s, int* PValidCount = nullptr, int Size = 0);
    // Bytes above 127 become «?».
    static QString Data_to_ASCII_Str(TConstMemBlock Data, std::uint8_t Count);

    // -- lists, arrays, search and tokens
    // Index ranges are inclusive and count from 0; an end of -1 means the last item. Ranges are clamped
    // to the array or list: nothing is read or written outside it. A Delim of QChar() means none.
    // Bit masks: bit i is bit i mod 8 of byte i div 8 (the lowest first); bits beyond the mask are clear.

    // arrays, records and variants
    static TStrRec StrRec(const QString& s);
    static TStrListRec StrListRec(const QString& s); // a new list with the lines of s
    static void StringArray2VarArray(const TStringDynArray& Values, TVariantDynArray& Dest);
    static TVariantDynArray GetVarArray(const TStringDynArray& Values);
    // Items 0 .. Count-1 (at most the 1024 of the array).
    static void AssignValues(TStrPointerArray* Dst, int Count, const QString& Value);
    static void AssignStrValues(TStringDynArray* Dst, const QString& Value, int BegIdx = 0, int EndIdx = -1);
    static TStringDynArray CopyArrayItems(const TStringDynArray& Source, int IdxBeg, int IdxEnd = -1);
    static void ProcessArrayItems(const TStringDynArray& Source, const TRefIntStrProc& Proc, int IdxBeg = 0,
                                  int IdxEnd = -1);
    // Proc(pointer to the string, call number) Count times, Step strings apart; all of them must lie in
    // Values, else the range error is raised before the first call.
    static void ProcessValues(std::span<QString> Values, int Count,
                              const std::function<void(QString*, int)>& Proc, int Step = 1);
    static TStringDynArray FilterArray(const TStringDynArray& Source, const TRefStrBoolFunc& Func = {});
    // For each source item the first equal Dest item (exact) goes, each Dest index once.
    static void ExcludeListItems(const TStringDynArray& Source, TStringDynArray& Dest);
    static QString JoinArrayItems(const TStringDynArray& Items, QChar Delim, int IdxBeg = 0, int IdxEnd = -1,
                                  std::optional<TConstMemBlock> CheckedBits = std::nullopt);
    // An empty text for key i becomes "$i".
    static TStringDynArray CreateArrayWithFunc(const QString& Section, const TStringDynArray& Keys,
                                               const TStorageStrFunc& LangFunc);
    static TStringDynArray CreateArrayFrom(const QString& AText);
    static TStringDynArray LoadArrayFromStr(const QString& AText, const TRefStrBoolFunc& Func = {});
    static TStringDynArray LoadArrayFromTextA(const QString& AText, const TRefStrBoolFunc& Func = {});
    static TStringDynArray LoadArrayFromList(const TStrings* List, const TRefStrBoolFunc& Func = {});
    static TStringDynArray LoadArrayFromListA(const TStrings* List, const TRefStrBoolFunc& Func = {});

    // lists from texts, arrays and formats
    static std::unique_ptr<TStringList> CreateListFrom(const QString& AText);
    static void ProcessStringAsList(const QString& AText, int Param, const TListDelegate& Proc);
    static void LoadListFromArray(TStrings* List, const TStringDynArray& Source, bool DoClear);
    // With ObjStart 0 or above each item gets the number ObjStart + its index in Source.
    static void LoadListFromStringArray(TStrings* List, const TStringDynArray& Source, bool DoClear,
                                        int IdxBeg = 0, int IdxEnd = -1, int ObjStart = -1);
    static void LoadListByDelim(TStrings* List, const QString& Source, QChar Delim, bool DoClear = true);
    // The list's delimited-text reading with Delim (quotes and strictness of the list apply).
    static void LoadListFromString(TStrings* List, const QString& Source, QChar Delim, bool DoClear = true);
    static QString SaveListToString(TStrings* List, QChar Delim);
    // Format with (IntVal, StrVal), or (StrVal, IntVal) with Inverse; (IntVal) alone for an empty StrVal.
    static QString ApplyFormat(const QString& AFormat, const QString& StrVal, int IntVal,
                               bool Inverse = false);
    static void LoadListByFormat(TStrings* List, int Count, int Shift, const QString& AFormat,
                                 const QString& AValue, bool Inverse, bool DoClear);
    static void SaveListToArray(const TStrings* List, TStringDynArray& Dest, bool DoClear);
    static void SaveObjectsToArray(const TStrings* List, TIntegerDynArray& Dest, int Shift = 0);
    static void SaveObjectsAsIntStrValues(const TStrings* Source, TStrings* Dest, bool DoClear);
    // Source items Start .. Count (an index, -1: the last).
    static void LoadFragment(const TStrings* Source, TStrings* Dest, int Start, int Count, bool DoClear);
    static void CopyListItems(const TStrings* Source, TStrings* Dest, int FirstIndex, int LastIndex,
                              bool DoClear);
    static void AddListItemsEx(const TStrings* Source, TStrings* Dest, const QString& Before,
                               const QString& After, bool DoClear);
    // «name=number» items of Values, each name with its number.
    static void AddListItemsWithObjects(TStrings* Dest, const QString& Values, QChar Delim, bool DoClear);
    // Sets every «name=value» of Source in Dest; an empty value removes the name.
    static void JoinIniKeyValues(const TStrings* Source, TStrings* Dest);
    static int SplitItemsIntoParts(const TStrings* Src, TStrings* Dst, bool ValueAsObj = false,
                                   bool SwapParts = false, bool OnlyFirst = false);
    // Cuts Src at the first of Separators found; -1 (Dst1 a copy of Src) when none is.
    static int SplitListIntoParts(const TStrings* Src, TStrings* Dst1, TStrings* Dst2,
                                  const TStringDynArray& Separators, int* ArrayIndex = nullptr,
                                  bool IncSepLine = false);
    static int DeleteLastEmpty(TStrings* List);
    static void ProcessListItems(TStrings* List, int Index, int Count, const QString& Prefix, bool DoTrim);
    // Items with a common prefix become «prefix{a|b|c}».
    static void PackList(TStrings* Src, TStrings* Dst, bool DoTrim = false);

    // moving, set operations, enumeration and joining of lists
    static int MoveItem(TStrings* Items, int Index, int Delta, int FirstIdx, int LastIdx);
    static void SubtractListItems(const TStrings* Source, const TStrings* List, TStrings* Dest, bool DoClear);
    static void IncludeListItems(const TStrings* Source, TStrings* Dest);
    static void ExcludeListItems(const TStrings* Source, TStrings* Dest);
    static void CollectListItems(const TStrings* Src, TStrings* Dst, const TRefIntBoolFunc& EnableFunc = {});
    static void CollectListItems(const TStrings* Src, TStrings* Dst, TConstMemBlock EnableBits);
    // Proc("", -count), then Proc(item, index) for every item.
    static void EnumListItems(const TStrings* Items, const TRefIntStrProc& Proc);
    static QString JoinListItems(const TStrings* Items, QChar Delim);
    static QString JoinListItemsObj(const TStrings* Items, QChar Delim, QChar EquChar);

    // search in arrays
    static int IndexOfStrValue(const QString& AText, const TStringDynArray& AValues, bool IgnoreCase = false);
    // Offsets 0, Step, 2*Step ... below Count (and inside Values).
    static int IndexOfStrValueP(const QString& AText, std::span<const QString> Values, int Count,
                                bool IgnoreCase = false, int Step = 1);
    // The first value holding AText (with Inverse: held by AText); APos gets the position found.
    static int IndexOfStrValuePos(const QString& AText, const TStringDynArray& AValues, int* APos = nullptr,
                                  bool IgnoreCase = false, bool Inverse = false);
    static int IndexOfValueByCompFunc(const TStringDynArray& AValues, const TRefStrBoolFunc& CompFunc);
    static int FindValueInArray(const TStringDynArray& Source, const QString& Key, QString& Value,
                                QChar Delim = u'=', bool IgnoreCase = false);
    static TIntegerDynArray GetStrIndexes(const TStringDynArray& AData, const TStringDynArray& AValues,
                                          bool IgnoreCase = false);
    static int FindCommonStart(const TStrings* Source, const TStringDynArray& What, int* WhatIdx = nullptr,
                               bool IgnoreCase = false);
    static int IndexOfChar(const QString& Chars, QChar Ch); // 0-based
    // Names compare with A..Z folded; PValue gets the trimmed value.
    static int IndexOfName(const TStringDynArray& NameValues, const QString& Name, QString* PValue = nullptr);
    static QString GetStrValue(const TStringDynArray& NameValues, const QString& Name,
                               const QString& Default = {});

    // search in string lists; LastIndex INT_MAX is the last item, below 0 counts back from it, and a
    // FirstIndex below 0 is added to that end
    static int IndexInListByCompFunc(const TStrings* Source, int FirstIndex, int LastIndex,
                                     const TRefStrBoolFunc& CompFunc);
    static int IndexOfStr(const TStrings* Source, int FirstIndex, int LastIndex, const QString& Str,
                          bool IgnoreCase = false);
    // The last index with the largest Func value not below Func(""); 0 when none.
    static int IndexOfMaxFuncStr(const TStrings* Source, int FirstIndex, int LastIndex,
                                 const TRefStrIntFunc& Func);
    static int IndexOfMaxLenStr(const TStrings* Source, int FirstIndex = 0, int LastIndex = INT_MAX);
    static int IndexInListByParams(const TStrings* Source, int FirstIndex, int LastIndex,
                                   const QString& Value, TLineProcessTypes ProcessTypes,
                                   TLineCompareType CompareType, TLineCompareOptions CompareOptions,
                                   const TGetPosFunc& CustomPosFunc = {});
    // Dest line j gets its index in Source (+1 as its number when there is no Proc); returns the found.
    static int IndexInListWithProc(const TStrings* Source, TStrings* Dest, TLineProcessTypes ProcessTypes,
                                   TLineCompareType CompareType, TLineCompareOptions CompareOptions,
                                   const TGetPosFunc& CustomPosFunc = {},
                                   const TRefIndexValueProc& Proc = {});
    static int GetFirstIndexOf(const TStrings* List, const TStringDynArray& Items, int* ArrayIndex = nullptr);
    static int IndexOfName(const TStrings* List, const QString& Name, QString* PValue = nullptr);
    static QString GetStrValue(const TStrings* List, const QString& Name, const QString& Default = {});
    static int GetIntValue(const TStrings* List, const QString& Name, int Default);

    // sorting and binary search
    // Index: the first equal item, or where Value would go. Default order: StdStrIComp.
    static bool QuickFindValue(int& Index, const TStrings* List, const QString& Value,
                               const TRefStringSortFunc& SortFunc = {});
    static void QuickSortList(TStrings* List, int L, int R, const TRefListCompareFunc& SCompare);
    static void QuickSortWithFunc(TStringList* List, int L, int R, const TStringListSortCompFunc& SCompare);
    // Default order: the locale order of the items, with case.
    static void CustomSortList(TStrings* List, const TRefListCompareFunc& SCompare = {});
    static void SortListByIntObjects(TStrings* List);

    // common prefixes
    static bool IsCommonPart(const TStrings* List, int CharCount);
    static int MostCommonCharCount(const TStrings* List, int Start = 1);
    static int MostCommonItemCount(const TStrings* List, const QString& s, int Start,
                                   const QString& DelLastChars);
    static int GetCommonPart(QString& Common, int CharCount);

    // query-list tokens: the items of VarList in order, each key with its value
    static QString FindTokenFromList(const QString& s, int& TokenPos, TQueryList* VarList);
    static int IndexOfTokenFromList(const QString& s, int& TokenPos, TQueryList* VarList);
    static void ReplaceTokensByList(QString& s, TQueryList* VarList, bool ReplaceAll = false);
    // Chars: choice marker, variant separator, plain marker, suffix marker, token marker («?|!%@»).
    // 1: rewritten, 0: no marker at the start, -1: the chosen part is empty.
    static int ReplaceTokensByMask(QString& s, const QString& Chars, int PartIndex,
                                   TQueryList* VarList = nullptr);
    static void DeleteItemsOrFirstChar(TStrings* List, const QString& Chars, int PartIndex,
                                       TQueryList* VarList = nullptr);

    // dictionaries and translation
    using TStrStrDictionary = QHash<QString, QString>;
    static void AddKeyValuesToDic(const TStrings* KeyList, TStrStrDictionary& Dic, bool DoReplace = false,
                                  QChar UniPref = QChar());
    static void AddKeyValuesToDic(const QString& KeyListText, TStrStrDictionary& Dic, bool DoReplace = false,
                                  QChar UniPref = QChar());
    static std::unique_ptr<TStrStrDictionary> CreateStrStrDic(const TStrings* KeyList);
    // Dest gets, for every source index k (PIndex's entries from Start on, or Start .. the end), the
    // translation of item k (or the item) with the number k + Shift.
    static void TranslateValues(const TStrStrDictionary& Dic, const TStrings* Source, TStrings* Dest,
                                const TIntegerDynArray* PIndex = nullptr, int Start = 0, int Shift = 0);
    static void TranslateValues(const TStrings* KeyList, const TStrings* Source, TStrings* Dest);
    static void TranslateValues(const QString& KeyValues, const TStrings* Source, TStrings* Dest);

    // list files with objects: UTF-8 with byte-order mark, CR LF after every line
    // "%x": the number as 8 hex digits; else "%d": at least 8 digits (7 and "-" below 0); then "%s": the
    // text.
    static void FormatListWithObjects(const TStrings* List, TStrings* Dest, const QString& FormatStr);
    static void SaveListWithObjectsToFile(const TStrings* List, const QString& FileName,
                                          const QString& FormatStr);
    static void SortAndSaveListWithObjectsToFile(TStrings* List, const QString& FileName, QChar Delim);
    // Lines «number<Delim>text» (or «text<Delim>number») from a file or a text; a number that is not a
    // decimal integer raises, the items read before it stay.
    static void LoadListWithObjects(TStrings* List, const QString& Value, QChar Delim, bool ValueIsFileName,
                                    bool ObjectIsFirst);
    static void LoadListWithObjectsFromFile(TStrings* List, const QString& FileName, QChar Delim,
                                            bool ObjectIsFirst);
    static void SaveToFileUTF8(const TStrings* List, const QString& FileName);
    static void LoadFromFileUTF8(TStrings* List, const QString& FileName);
};
