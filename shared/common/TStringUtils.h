#pragma once

#include "uBaseTypes.h"

#include <QByteArrayView>

class QMetaEnum;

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
};
