#include "Format.h"

#include "Exception.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Widths and precisions beyond this come from broken format texts, not from real layouts.
constexpr int MaxWidth = 65535;
// Precisions above this fall back to the type's default, as the platform does.
constexpr int MaxPrecision = 18;
// Significant digits taken from a double before rounding to the asked precision.
constexpr int SourceDigits = 17;
// The exponent of the scientific forms has at least this many digits ("1.5E-006").
constexpr int ExponentDigits = 3;

[[noreturn]] void Invalid(const QString& format)
{
    throw Exception::ConvertError(
        QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

// A finite double as 0.d1d2d3... x 10^Exponent; Digits is empty for zero.
struct TDecimal
{
    bool Negative = false;
    QByteArray Digits;
    int Exponent = 0;
};

TDecimal ToDecimal(double value)
{
    TDecimal d;
    d.Negative = std::signbit(value);
    if (value == 0) return d;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 SourceDigits - 1);
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.Digits += *p;
    int e = 0;
    if (p < r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, e);
    d.Exponent = e + 1;
    while (d.Digits.endsWith('0'))
        d.Digits.chop(1);
    return d;
}

// Keeps `count` significant digits, rounding half away from zero on the decimal digits (the
// platform's rule, so 0.125 gives "0.13" at two decimals); a zero result has no digits.
void RoundTo(TDecimal& d, int count)
{
    if (count >= d.Digits.size()) return;
    if (count < 0) {
        d.Digits.clear();
        return;
    }
    const bool up = d.Digits[count] >= '5';
    d.Digits.truncate(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.Digits[i] == '9')
            d.Digits[i--] = '0';
        if (i >= 0) {
            ++d.Digits[i];
        } else {
            d.Digits.prepend('1');
            ++d.Exponent;
        }
    }
    while (d.Digits.endsWith('0'))
        d.Digits.chop(1);
}

QChar DigitAt(const TDecimal& d, int i)
{
    return i >= 0 && i < d.Digits.size() ? QChar(d.Digits[i]) : QChar(u'0');
}

QString Special(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Exponent(int e, bool plusSign)
{
    QString s = e < 0 ? QStringLiteral("-") : (plusSign ? QStringLiteral("+") : QString());
    return u'E' + s + QString::number(std::abs(e)).rightJustified(ExponentDigits, u'0');
}

// Digits of the integer and fraction part of a fixed-point text, without sign.
QString FixedDigits(const TDecimal& d, int decimals, QChar separator, QChar thousands)
{
    QString whole;
    for (int i = 0; i < std::max(d.Exponent, 1); ++i)
        whole += DigitAt(d, d.Exponent > 0 ? i : -1);
    if (!thousands.isNull())
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, thousands);
    if (decimals <= 0) return whole;
    QString fraction;
    for (int i = 0; i < decimals; ++i)
        fraction += DigitAt(d, d.Exponent + i);
    return whole + separator + fraction;
}

QString Sign(const TDecimal& d)
{
    return d.Negative && !d.Digits.isEmpty() ? QStringLiteral("-") : QString();
}

QString ScientificText(double value, int precision, const TFormatSettings& fs)
{
    TDecimal d = ToDecimal(value);
    RoundTo(d, precision);
    QString mantissa = DigitAt(d, 0);
    if (precision > 1) {
        mantissa += fs.DecimalSeparator;
        for (int i = 1; i < precision; ++i)
            mantissa += DigitAt(d, i);
    }
    return Sign(d) + mantissa + Exponent(d.Digits.isEmpty() ? 0 : d.Exponent - 1, true);
}

QString GeneralText(double value, int precision, const TFormatSettings& fs)
{
    TDecimal d = ToDecimal(value);
    RoundTo(d, precision);
    if (d.Digits.isEmpty()) return QStringLiteral("0");
    // Fixed notation while the integer digits fit the precision and the value is at least 0.00001.
    if (d.Exponent > precision || d.Exponent < -4) {
        QString mantissa = DigitAt(d, 0);
        if (d.Digits.size() > 1) mantissa += fs.DecimalSeparator + QString::fromLatin1(d.Digits.mid(1));
        return Sign(d) + mantissa + Exponent(d.Exponent - 1, false);
    }
    const int decimals = std::max(0, int(d.Digits.size()) - d.Exponent);
    return Sign(d) + FixedDigits(d, decimals, fs.DecimalSeparator, QChar());
}

QString FixedText(double value, int decimals, const TFormatSettings& fs, QChar thousands)
{
    TDecimal d = ToDecimal(value);
    // Integer parts longer than the platform's 18 digits switch to the general form.
    if (d.Exponent > MaxPrecision) return GeneralText(value, 15, fs);
    RoundTo(d, d.Exponent + decimals);
    return Sign(d) + FixedDigits(d, decimals, fs.DecimalSeparator, thousands);
}

QString CurrencyText(double value, int decimals, const TFormatSettings& fs)
{
    TDecimal d = ToDecimal(value);
    if (d.Exponent > MaxPrecision) return GeneralText(value, 15, fs);
    RoundTo(d, d.Exponent + decimals);
    const QString n = FixedDigits(d, decimals, fs.DecimalSeparator, fs.ThousandSeparator);
    const QString& c = fs.CurrencyString;
    if (Sign(d).isEmpty()) {
        switch (fs.CurrencyFormat) {
        case 1:
            return n + c;
        case 2:
            return c + u' ' + n;
        case 3:
            return n + u' ' + c;
        default:
            return c + n;
        }
    }
    // The platform's sixteen negative currency layouts, '$' standing for the symbol and '1' for the number.
    static const char* const negative[16] = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                             "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                             "$ -1", "1- $", "($ 1)", "(1 $)"};
    QString r;
    for (const char* p = negative[fs.NegCurrFormat % 16]; *p; ++p)
        r += *p == '$' ? c : (*p == '1' ? n : QString(QChar(*p)));
    return r;
}

QString IntegerText(const TVarRec& arg, QChar type, int precision)
{
    const qint64 v = arg.AsInteger();
    // 32-bit arguments print as the platform's 32-bit values: -1 is "FFFFFFFF" and "4294967295".
    const quint64 bits = arg.IsInt64() ? quint64(v) : quint64(quint32(qint32(v)));
    QString digits;
    QString sign;
    if (type == u'd') {
        digits = QString::number(v < 0 ? 0 - quint64(v) : quint64(v));
        if (v < 0) sign = QStringLiteral("-");
    } else {
        digits = QString::number(bits, type == u'x' ? 16 : 10).toUpper();
    }
    if (precision > digits.size()) digits = digits.rightJustified(precision, u'0');
    return sign + digits;
}

class TFormatter
{
public:
    TFormatter(const QString& format, const TVarRec* args, qsizetype count, const TFormatSettings& fs)
        : fFormat(format), fArgs(args), fCount(count), fSettings(fs)
    {}

    QString Run()
    {
        QString out;
        out.reserve(fFormat.size() + 16 * fCount);
        while (fPos < fFormat.size()) {
            const QChar c = fFormat[fPos++];
            if (c != u'%')
                out += c;
            else if (Peek() == u'%')
                out += fFormat[fPos++];
            else
                out += Specifier();
        }
        return out;
    }

private:
    QChar Peek() const { return fPos < fFormat.size() ? fFormat[fPos] : QChar(); }

    const TVarRec& Take(qsizetype index)
    {
        if (index < 0 || index >= fCount) Invalid(fFormat);
        fNext = index + 1;
        return fArgs[index];
    }

    // A number written in digits or "*" (taken from the next argument, which must be an integer).
    bool Number(int& value)
    {
        if (Peek() == u'*') {
            ++fPos;
            const TVarRec& a = Take(fNext);
            if (!a.IsInteger() || a.AsInteger() > MaxWidth) Invalid(fFormat);
            value = int(a.AsInteger());
            return true;
        }
        if (!Peek().isDigit() || Peek().unicode() > 127) return false;
        value = 0;
        while (Peek().isDigit() && Peek().unicode() <= 127) {
            value = value * 10 + (fFormat[fPos++].unicode() - '0');
            if (value > MaxWidth) Invalid(fFormat);
        }
        return true;
    }

    QString Specifier()
    {
        int number = 0;
        bool haveNumber = Number(number);
        if (haveNumber && Peek() == u':') {
            ++fPos;
            fNext = number;
            haveNumber = false;
        }
        bool left = false;
        if (!haveNumber && Peek() == u'-') {
            ++fPos;
            left = true;
        }
        int width = 0;
        if (haveNumber)
            width = number;
        else
            Number(width);
        int precision = -1;
        if (Peek() == u'.') {
            ++fPos;
            if (!Number(precision)) precision = 0;
        }
        if (fPos >= fFormat.size()) Invalid(fFormat);
        const QChar type = fFormat[fPos++].toLower();
        QString text = Convert(Take(fNext), type, precision);
        if (width > text.size()) text = left ? text.leftJustified(width) : text.rightJustified(width);
        return text;
    }

    QString Convert(const TVarRec& arg, QChar type, int precision)
    {
        switch (type.unicode()) {
        case u'd':
        case u'u':
        case u'x':
            if (!arg.IsInteger()) Invalid(fFormat);
            return IntegerText(arg, type, precision);
        case u's':
            if (!arg.IsString()) Invalid(fFormat);
            return precision >= 0 ? arg.AsString().left(precision) : arg.AsString();
        case u'e':
        case u'f':
        case u'g':
        case u'n':
        case u'm':
            if (!arg.IsFloat()) Invalid(fFormat);
            return FloatText(arg.AsFloat(), type, precision);
        default:
            Invalid(fFormat);
        }
    }

    QString FloatText(double value, QChar type, int precision) const
    {
        if (!std::isfinite(value)) return Special(value);
        const bool given = precision >= 0 && precision <= MaxPrecision;
        switch (type.unicode()) {
        case u'e':
            return ScientificText(value, given ? std::max(precision, 1) : 15, fSettings);
        case u'g':
            return GeneralText(value, given ? std::max(precision, 1) : 15, fSettings);
        case u'f':
            return FixedText(value, given ? precision : 2, fSettings, QChar());
        case u'n':
            return FixedText(value, given ? precision : 2, fSettings, fSettings.ThousandSeparator);
        default:
            return CurrencyText(value, given ? precision : fSettings.CurrencyDecimals, fSettings);
        }
    }

    const QString& fFormat;
    const TVarRec* fArgs;
    qsizetype fCount;
    const TFormatSettings& fSettings;
    qsizetype fPos = 0;
    qsizetype fNext = 0;
};

} // namespace

QString Format(const QString& format, std::initializer_list<TVarRec> args, const TFormatSettings& settings)
{
    return TFormatter(format, args.begin(), qsizetype(args.size()), settings).Run();
}

QString Format(const QString& format, const std::vector<TVarRec>& args, const TFormatSettings& settings)
{
    return TFormatter(format, args.data(), qsizetype(args.size()), settings).Run();
}
