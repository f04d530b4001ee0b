/*
 * Converts between text and numbers, compares, folds and trims strings, and cuts them by 1-based
 * position. The integer readers go through ParseInteger and the float readers through
 * TryStrToFloat; the Try forms report failure as false, the Def forms turn it into a default and
 * the plain forms into an exception. The locale-aware comparisons share one locale, guarded by a
 * mutex and a generation number, from which each thread builds its own collators. Float
 * conversions take their decimal separator from a TFormatSettings.
 */
#include "SysUtils.h"

#include "Exception.h"

#include <QCollator>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale)
{
    TFormatSettings s;
    const QString dec = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator field holds one QChar, but QLocale returns strings; an empty or longer one
    // leaves the struct's default in place.
    if (dec.size() == 1)
        s.DecimalSeparator = dec[0];
    if (group.size() == 1)
        s.ThousandSeparator = group[0];
    s.CurrencyString = locale.currencySymbol();
    // The layout is read off a formatted 1. With "$" as the symbol, "$1" has 2 characters and
    // counts as unspaced, "$ 1" has 3 and counts as spaced, which gives CurrencyFormat 0 and 2; a
    // trailing symbol adds 1.
    const QString sample = locale.toCurrencyString(1.0, s.CurrencyString, 0);
    const bool symbolFirst = sample.startsWith(s.CurrencyString);
    const bool spaced = sample.size() > s.CurrencyString.size() + 1;
    s.CurrencyFormat = quint8((symbolFirst ? 0 : 1) + (spaced ? 2 : 0));
    s.NegCurrFormat = quint8(symbolFirst ? (spaced ? 9 : 1) : (spaced ? 8 : 5));
    return s;
}

// Default arguments are evaluated at each call, so a change made here reaches later conversions
// that pass no settings.
TFormatSettings FormatSettings = TFormatSettings::FromLocale(QLocale::system());

// ---------------------------------------------------------------- comparison

namespace {

std::mutex gCollationMutex;
QLocale gCollationLocale = QLocale::system();
std::atomic<int> gCollationGeneration = 0;

// One collator per thread and locale: QCollator is not safe to share between threads. Sorted-list
// lookups compare often, so the locale is copied only when it changed.
QCollator& Collator(Qt::CaseSensitivity cs)
{
    thread_local int generation = -1;
    thread_local std::unique_ptr<QCollator> insensitive;
    thread_local std::unique_ptr<QCollator> sensitive;
    if (generation != gCollationGeneration.load(std::memory_order_acquire) || !insensitive) {
        QLocale locale;
        {
            std::lock_guard lock(gCollationMutex);
            // Read again under the lock so that the number belongs to the locale copied next.
            // SetCollationLocale changes both under the same mutex, which is why relaxed order is
            // enough here.
            generation = gCollationGeneration.load(std::memory_order_relaxed);
            locale = gCollationLocale;
        }
        insensitive = std::make_unique<QCollator>(locale);
        insensitive->setCaseSensitivity(Qt::CaseInsensitive);
        sensitive = std::make_unique<QCollator>(locale);
        sensitive->setCaseSensitivity(Qt::CaseSensitive);
    }
    // The reference is to this thread's collator and must not be kept: a later call may replace
    // the object after a locale change.
    return cs == Qt::CaseInsensitive ? *insensitive : *sensitive;
}

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

void SetCollationLocale(const QLocale& locale)
{
    std::lock_guard lock(gCollationMutex);
    gCollationLocale = locale;
    // Threads notice a new locale by this number alone; without the increment, those that already
    // have collators would keep the old one.
    ++gCollationGeneration;
}

// Returns -1, 0 or 1. A 0 needs both the collator and the plain case-insensitive comparison to
// find the strings equal.
int AnsiCompareText(const QString& s1, const QString& s2)
{
    const int r = Collator(Qt::CaseInsensitive).compare(s1, s2);
    // Strings the collator ranks equal but that differ beyond case still need a stable order.
    if (r == 0 && s1.compare(s2, Qt::CaseInsensitive) != 0)
        return Sign(s1.compare(s2, Qt::CaseInsensitive));
    return Sign(r);
}

int AnsiCompareStr(const QString& s1, const QString& s2)
{
    const int r = Collator(Qt::CaseSensitive).compare(s1, s2);
    // The ordinal tie-break leaves 0 for identical strings only.
    if (r == 0 && s1 != s2)
        return Sign(s1.compare(s2));
    return Sign(r);
}

bool AnsiSameText(const QString& s1, const QString& s2)
{
    // No collator is involved, so the answer does not change with SetCollationLocale.
    return s1.compare(s2, Qt::CaseInsensitive) == 0;
}

int CompareStr(const QString& s1, const QString& s2)
{
    return Sign(s1.compare(s2));
}

namespace {
// A UTF-16 code unit with the ASCII letters a-z folded to upper case, as UpperCase folds them.
char16_t FoldedAscii(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
}
} // namespace

// Compared unit by unit without making the upper-case copies: names are compared often (a component's
// name against every other one of its owner).
int CompareText(const QString& s1, const QString& s2)
{
    // The first differing unit decides. "ab" and "ABC" agree over 2 units, so the shorter comes
    // first and the result is -1. Letters fold to upper case, so "_" (95) sorts after "a" (folded
    // to 65).
    const qsizetype n = std::min(s1.size(), s2.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = FoldedAscii(s1[i]);
        const char16_t b = FoldedAscii(s2[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return s1.size() < s2.size() ? -1 : s1.size() > s2.size() ? 1 : 0;
}

bool SameText(const QString& s1, const QString& s2)
{
    // Folding keeps the length, so strings of unequal size cannot match and need no scan.
    return s1.size() == s2.size() && CompareText(s1, s2) == 0;
}

QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QString AnsiUpperCase(const QString& s)
{
    // Unlike UpperCase, this also maps letters beyond ASCII, and the result can differ in length
    // from s.
    return s.toUpper();
}

QString AnsiLowerCase(const QString& s)
{
    return s.toLower();
}

// ---------------------------------------------------------------- trimming, positions

QString Trim(const QString& s)
{
    qsizetype b = 0, e = s.size();
    // For a string of blanks only, b runs up to e, the second loop does nothing and the result is
    // empty.
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

QString TrimLeft(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b].unicode() <= 32)
        ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1].unicode() <= 32)
        --e;
    return s.left(e);
}

int Pos(const QString& sub, const QString& s, int offset)
{
    // An empty sub is refused here because indexOf would report a match for it.
    if (sub.isEmpty() || offset < 1 || offset > s.size())
        return 0;
    // The shift by one also turns indexOf's -1 into 0. Pos("b", "abcb", 3) searches from index 2,
    // finds 3 and returns 4.
    return int(s.indexOf(sub, offset - 1)) + 1;
}

QString Copy(const QString& s, int index, int count)
{
    // Raising the index does not shorten count: Copy("abc", -1, 2) gives "ab".
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return {};
    return s.mid(index - 1, count);
}

// ---------------------------------------------------------------- integers

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

namespace {

// Reads the platform's integer syntax; bits is 32 or 64 (hex wraps to two's complement of that width).
bool ParseInteger(const QString& s, int bits, qint64& out)
{
    // Only spaces are skipped, and only in front: " 12" is read, "12 " fails. The sign comes
    // before the hex prefix, so "-$10" gives -16. On failure out is left untouched.
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && s[i] == u'$') {
        hex = true;
        ++i;
    } else if (i < n && (s[i] == u'x' || s[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix without digits, such as "-" or "$", is no number.
    if (i >= n)
        return false;
    if (hex) {
        quint64 v = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int d = HexDigit(s[i]);
            if (d < 0)
                return false;
            // Leading zeros do not count towards the width: "$000000001" has nine digits but one
            // significant, so it passes the 32-bit limit of 8.
            if (v != 0 || d != 0)
                ++significant;
            if (significant > bits / 4)
                return false;
            v = (v << 4) | quint64(d);
        }
        // At 32 bits the value goes through qint32 to extend its sign: 4294967295 becomes -1 and
        // not a large positive number.
        qint64 value = bits == 32 ? qint64(qint32(quint32(v))) : qint64(v);
        out = negative ? -value : value;
        return true;
    }
    // The negative range reaches one further: at 32 bits "-2147483648" is accepted and
    // "2147483648" refused.
    const quint64 limit = bits == 32 ? (negative ? 2147483648ULL : 2147483647ULL)
                                     : (negative ? 9223372036854775808ULL : 9223372036854775807ULL);
    quint64 v = 0;
    for (; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
        if (v > limit)
            return false;
    }
    // Negating in unsigned arithmetic avoids signed overflow for the lowest 64-bit value, whose
    // magnitude has no positive qint64.
    out = negative ? qint64(0 - v) : qint64(v);
    return true;
}

} // namespace

bool TryStrToInt(const QString& s, int& value)
{
    qint64 v;
    if (!ParseInteger(s, 32, v))
        return false;
    value = int(v);
    return true;
}

int StrToIntDef(const QString& s, int def)
{
    int v;
    return TryStrToInt(s, v) ? v : def;
}

int StrToInt(const QString& s)
{
    // v is uninitialized until parsing succeeds; the throw keeps it from being read otherwise.
    int v;
    if (!TryStrToInt(s, v))
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

bool TryStrToInt64(const QString& s, qint64& value)
{
    return ParseInteger(s, 64, value);
}

qint64 StrToInt64Def(const QString& s, qint64 def)
{
    qint64 v;
    return TryStrToInt64(s, v) ? v : def;
}

qint64 StrToInt64(const QString& s)
{
    qint64 v;
    if (!TryStrToInt64(s, v))
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString IntToHex(qint64 value, int digits)
{
    QString r = QString::number(quint64(value), 16).toUpper();
    // A negative value that fits 32 bits is shown in 8 digits unless more are asked for: -1 gives
    // "FFFFFFFF" with digits 8, and sixteen F's with digits 16. Padding never cuts, so digits is a
    // minimum.
    if (value < 0 && value >= std::numeric_limits<qint32>::min() && digits <= 8)
        r = QString::number(quint32(value), 16).toUpper();
    return r.rightJustified(digits, u'0');
}

// ---------------------------------------------------------------- floats

bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& settings)
{
    const QString t = Trim(s);
    if (t.isEmpty())
        return false;
    QString normal;
    normal.reserve(t.size());
    for (QChar c : t) {
        // The separator is tested first, so that a comma set as decimal point is accepted before
        // the next test rejects commas. With "," set, "1,5" becomes "1.5" for the C locale, while
        // "1.5" fails.
        if (c == settings.DecimalSeparator)
            normal += u'.';
        else if (c == u'.' || c == u',' || c.isSpace())
            return false; // only the settings' separator is a decimal point; no grouping
        else
            normal += c;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(normal, &ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString& s, const TFormatSettings& settings)
{
    double v;
    if (!TryStrToFloat(s, v, settings))
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
    return v;
}

double StrToFloatDef(const QString& s, double def, const TFormatSettings& settings)
{
    double v;
    return TryStrToFloat(s, v, settings) ? v : def;
}

QString FloatToStr(double value, const TFormatSettings& settings)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Also catches negative zero, which therefore loses its sign.
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde[+-]x
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* p = buf;
    QString sign;
    if (*p == '-') {
        sign = QStringLiteral("-");
        ++p;
    }
    // Taking only digits makes the result independent of the decimal character snprintf writes.
    QString digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += QChar(*p);
    // The exponent comes from the rounded text, not from value: 999999999999999.9 rounds up to
    // 1.00000000000000e+15 and is written as "1E15".
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const QChar dec = settings.DecimalSeparator;
    if (exponent >= 15 || exponent < -5) {
        QString mant = digits.left(1);
        if (digits.size() > 1)
            mant += dec + digits.mid(1);
        return sign + mant + u'E' + (exponent < 0 ? QStringLiteral("-") : QString()) +
               QString::number(std::abs(exponent));
    }
    // Zeros fill the places before the first digit: 0.00001 has exponent -5, so four zeros precede
    // the "1".
    if (exponent < 0)
        return sign + u'0' + dec + QString(-exponent - 1, u'0') + digits;
    // 1500 leaves digits "15" with exponent 3, so two zeros are added to reach 4 integer digits;
    // 1234.5 leaves "12345" and is split after the fourth.
    const int intDigits = exponent + 1;
    if (digits.size() <= intDigits)
        return sign + digits + QString(intDigits - digits.size(), u'0');
    return sign + digits.left(intDigits) + dec + digits.mid(intDigits);
}
