#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>

// Number and date texts that follow the platform's rules, not the machine's locale.
struct TFormatSettings
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    // Money texts ("%m"): the symbol, its place (0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"), the platform's
    // negative layout number (0..15) and the default decimals.
    QString CurrencyString;
    quint8 CurrencyFormat = 0;
    quint8 NegCurrFormat = 0;
    quint8 CurrencyDecimals = 2;

    // Separators of the system locale (the program's default).
    static TFormatSettings FromLocale(const QLocale& locale);
};

// The process-wide settings the conversions use by default; taken from the system locale at start-up,
// settable by tests.
extern TFormatSettings FormatSettings;

// --- comparison ---
// Locale-aware comparisons use one collator per thread, for the locale set here (system locale by default).
void SetCollationLocale(const QLocale& locale);
int AnsiCompareText(const QString& s1, const QString& s2); // case-insensitive, locale-aware
int AnsiCompareStr(const QString& s1, const QString& s2);  // case-sensitive, locale-aware
bool AnsiSameText(const QString& s1, const QString& s2);
int CompareText(const QString& s1, const QString& s2); // ordinal, ASCII letters folded
int CompareStr(const QString& s1, const QString& s2);  // ordinal
bool SameText(const QString& s1, const QString& s2);
QString UpperCase(const QString& s); // ASCII letters only
QString LowerCase(const QString& s);
QString AnsiUpperCase(const QString& s);
QString AnsiLowerCase(const QString& s);

// --- trimming: characters of code 32 and below ---
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// --- 1-based string positions ---
int Pos(const QString& sub, const QString& s, int offset = 1); // 0 when absent
QString Copy(const QString& s, int index, int count);           // clamps like the platform's Copy

// --- integers ---
// Decimal with optional sign, or hexadecimal after "$" or "0x"; leading blanks allowed. Hex of up to
// 8 significant digits is read as a 32-bit two's-complement value ("$FFFFFFFF" -> -1); more fails.
bool TryStrToInt(const QString& s, int& value);
int StrToIntDef(const QString& s, int def);
int StrToInt(const QString& s); // raises the conversion error
bool TryStrToInt64(const QString& s, qint64& value);
qint64 StrToInt64Def(const QString& s, qint64 def);
qint64 StrToInt64(const QString& s);
QString IntToStr(qint64 value);
QString IntToHex(qint64 value, int digits); // upper case, at least digits wide
int HexDigit(QChar c);                      // 0..15, or -1 for a character that is no hex digit

// --- floats ---
// Leading and trailing blanks allowed; the decimal separator is the one of the settings given.
bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& settings = FormatSettings);
double StrToFloat(const QString& s, const TFormatSettings& settings = FormatSettings);
double StrToFloatDef(const QString& s, double def, const TFormatSettings& settings = FormatSettings);
// The general format: up to 15 significant digits, scientific below 0.00001 or beyond 15 digits.
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings);

// Banker's rounding, as the platform's Round: halves go to the even integer (2.5 -> 2, 3.5 -> 4).
inline qint64 Round(double value)
{
    return qint64(std::nearbyint(value)); // the default rounding mode is to nearest, ties to even
}

// Two 16-bit halves of a 32-bit value.
struct TLongRec
{
    std::uint16_t Lo = 0;
    std::uint16_t Hi = 0;
};
