#pragma once

#include "DateUtils.h"
#include "StrUtils.h"
#include "uBaseTypes.h"

#include <QRect>

class TEncoding;

// Conversions between texts and values: numbers and truth values with a fixed decimal point and
// explicit errors, short float texts, encodings, hexadecimal and binary digit texts, display texts and
// the quoted-code notation ('text'#1078'more', long texts over lines joined by " +") in which texts
// with any characters are kept in ASCII.
//
// Routines that take a memory block with a count raise the range error when the count passes the
// block: log windows hand them register bytes from device replies.
class TConvertUtils
{
public:
    TConvertUtils() = delete;

    // -- numbers and truth values
    // The first "," counts as the decimal point; then "." is the only one. On failure Res is
    // untouched and, with RaiseError, "Conversion to float error in: <s>" is raised.
    static bool TryStrToFloat(const QString& s, double* Res = nullptr, bool RaiseError = false);
    // On failure Value becomes Def.
    static bool TryStrToFloatEx(const QString& s, double& Value, double Def);
    // Decimal, or hexadecimal after "$"; "Conversion to integer error in: <s>".
    static bool TryStrToInt(const QString& s, int* Res = nullptr, bool RaiseError = false);
    static bool TryStrToInt64(const QString& s, qint64* Res = nullptr, bool RaiseError = false);
    // 0 or 1 by exact text: "False"/"True", or "0"/"1" with BoolAsInt; -1 for neither.
    static int IndexInBoolStrs(const QString& s, bool BoolAsInt);
    // BoolAsInt below 0 tries the words, then the digits; 0 the words only; above 0 the digits only.
    static bool TryStrToBool(const QString& s, bool* Res = nullptr, bool RaiseError = false,
                             qint8 BoolAsInt = -1);
    // The number text without trailing zeros of its fraction ("1,2300" -> "1,23", "1.000" -> "1").
    static QString DeleteFloatZeros(const QString& S);
    // Empty AFormat: "%g"; holding "%": Format; otherwise a number picture; then DeleteFloatZeros.
    static QString SmartFormatFloat(double Value, const QString& AFormat = {});
    // AMinValue when below it (also for not-a-number), AMaxValue when above it, else AValue.
    static double EnsureFloatRange(double AValue, double AMinValue, double AMaxValue);

    // -- encodings and raw bytes
    static QString ASCII_String(const TBytes& Bytes);
    static QString ASCII_String(TConstMemBlock Source, int Size);
    static QString ANSI_String(const TBytes& Bytes); // Windows-1251
    static QString ANSI_String(TConstMemBlock Source, int Size);
    // Zero-fills MaxLength bytes of Dest, then copies as much of the encoded text as fits; returns the
    // number of bytes copied. An empty text leaves Dest untouched and returns 0.
    static int GetEncodingBytes(const QString& Text, TEncoding* Encoding, TMemBlock Dest, int MaxLength);
    static int ASCII_Bytes(const QString& Source, TMemBlock Dest, int MaxLength);
    static int ANSI_Bytes(const QString& Source, TMemBlock Dest, int MaxLength);
    // At most MaxLength - 1 characters and a terminating zero; returns Dest's start.
    static char16_t* Wide_Chars(const QString& Source, std::span<char16_t> Dest, int MaxLength);

    // -- hexadecimal and binary digit texts
    // Without the Delims characters, (length div 2) bytes, zero, filled from the leading valid pairs;
    // Res gets the number of bytes not converted.
    static TBytes HexStrToBytes(const QString& s, const QString& Delims = {}, int* Res = nullptr);
    // Without the Delims characters and one leading "$": up to Count pairs into Dest, stopping at the
    // first invalid pair; returns the bytes converted, or Count when no complete pair remains.
    static int HexStrToDest(const QString& s, const QString& Delims, TMemBlock Dest, int Count);
    // Two upper-case digits per byte, Delims between bytes, Prefix (unless QChar()) in front.
    static QString BytesToHexStr(TConstMemBlock PBytes, int ACount, const QString& Delims = {},
                                 QChar Prefix = QChar());
    static QString BytesToHexStr(const TBytes& Bytes, const QString& Delims = {}, QChar Prefix = QChar());
    // Count bits as "0"/"1", character k for bit k (bit k mod 8 of byte k div 8).
    static QString DataToBinStr(TConstMemBlock Source, int Count);
    static QString BytesToBinStr(const TBytes& Bytes);
    // Bit k is set when character k is anything but "0".
    static TBytes BinStrToBytes(const QString& s);
    // Tokens at Delim: "n…"/"t…" are binary digit texts, others hexadecimal.
    static TBytes MixedStrToBytes(const QString& s, QChar Delim);

    // -- handles and display texts
    // "$" and exactly 8 upper-case hex digits (the low 32 bits); other texts of the system rely on it.
    static QString PtrToStr(std::intptr_t P);
    static QString PtrToHex(std::intptr_t P);
    // The value of a decimal or "$" hexadecimal text, 0 for anything else; a number, never dereferenced.
    static std::intptr_t StrToPtr(const QString& s);
    // "L: %d; T: %d; W: %d; H: %d", or with right and bottom (one past the last pixel) without UseSize.
    static QString BoundsToStr(const QRect& Bounds, bool UseSize);
    static QString VisibleToStr(bool Visible, bool UseInt);
    static TStringSearchOptions ConvertFindOptions(TFindOptions FindOptions);
    // "dd/mm/yyyy,hh:nn:ss" (".zzz" appended with IncMs) whatever the locale; DefStr for 0.
    static QString DateTimeStrDef(TDateTime DT, bool IncMs, const QString& DefStr);

    // -- quoted-code notation
    // Appends the notation of s to Dst, one item per line of at most 64 characters, each Prefix + line.
    static void WriteStr2Uni(const QString& s, TStrings* Dst, const QString& Prefix);
    // The lines of WriteStr2Uni with no prefix, joined; the " +" joints stay.
    static QString Str2Uni(const QString& s);
    // Str2Uni; with a code in it Prefix (unless QChar()) goes in front, otherwise Dequote takes the quotes
    // off a single quoted run.
    static QString Str2UniDeqt(const QString& s, bool Dequote, QChar Prefix);
    // Decodes the notation, across " +" joints (and the line break after one); a text that starts
    // neither with a quote nor with "#" comes back unchanged. A zero, CR or LF inside a quoted run
    // raises "ConvertAsUnicode: Invalid String". UseQuotes quotes the result.
    static QString Uni2Str(const QString& s, bool UseQuotes = false);
    static QString Uni2StrPref(const QString& s, QChar Pref);
    static void LoadFromUni(const TStrings* Src, TStrings* Dst);
    static void SaveToUni(const TStrings* Src, TStrings* Dst, const QString& Prefix);

    // -- object and control arrays
    // ConvertFunc's text for each object, or without it the object's handle in decimal (see
    // SetObjectHandleFunc; never an address).
    static TStringDynArray ObjArrayToStringArray(const QList<TObject*>& Source,
                                                 const TRefObjStrFunc& ConvertFunc = {});
    // Where object handles come from; the component model's handle registry sets it.
    static void SetObjectHandleFunc(std::function<std::intptr_t(const TObject*)> Func);
    // Each control at its own index when EnableFunc accepts it (or there is none), else nullptr.
    static QList<QObject*> CtlArrayToCompArray(const QList<QObject*>& Source,
                                               const std::function<bool(QObject*)>& EnableFunc = {});
};
