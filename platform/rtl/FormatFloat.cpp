#include "FormatFloat.h"

#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int cSignificantDigits = 15;

bool IsPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

bool IsExponentAt(const QString& s, qsizetype i)
{
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// Splits at ';' outside quoted text.
QStringList SplitSections(const QString& picture)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// What one section asks for.
struct Layout
{
    int intPlaceholders = 0;
    int minInt = 0;
    int decPlaceholders = 0;
    int minDec = 0;
    bool thousands = false;
    bool scientific = false;
    int minExpDigits = 0;
};

Layout ReadLayout(const QString& s)
{
    Layout l;
    int firstZero = -1;
    bool point = false;
    QChar quote;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (IsPlaceholder(c)) {
            if (point) {
                ++l.decPlaceholders;
                if (c == u'0') l.minDec = l.decPlaceholders;
            } else {
                if (c == u'0' && firstZero < 0) firstZero = l.intPlaceholders;
                ++l.intPlaceholders;
            }
        } else if (c == u'.') {
            point = true;
        } else if (c == u',' && !point) {
            l.thousands = true;
        } else if (IsExponentAt(s, i)) {
            l.scientific = true;
            i += 2;
            while (i < s.size() && s[i] == u'0' && l.minExpDigits < 4) {
                ++l.minExpDigits;
                ++i;
            }
            break; // what follows the exponent is literal text
        }
    }
    l.minInt = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
    return l;
}

// The value (not negative) as significant digits d1 d2 ... with value = 0.d1d2... * 10^exp10.
struct Digits
{
    QString digits;
    int exp10 = 0;
};

Digits ToDigits(double value)
{
    Digits d;
    if (value == 0) {
        d.digits = QStringLiteral("0");
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", cSignificantDigits - 1, value);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += QChar(*p);
    d.exp10 = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero; a carry adds a digit in front.
void RoundDigits(Digits& d, int keep)
{
    if (keep >= d.digits.size()) return;
    if (keep < 0) {
        d.digits = QStringLiteral("0");
        d.exp10 = 0;
        return;
    }
    const bool up = d.digits[keep] >= u'5';
    d.digits.truncate(keep);
    if (!up) {
        if (d.digits.isEmpty()) {
            d.digits = QStringLiteral("0");
            d.exp10 = 0;
        }
        return;
    }
    int i = int(d.digits.size()) - 1;
    while (i >= 0 && d.digits[i] == u'9')
        d.digits[i--] = u'0';
    if (i >= 0) {
        d.digits[i] = QChar(d.digits[i].unicode() + 1);
    } else {
        d.digits.prepend(u'1');
        ++d.exp10;
    }
}

QChar DigitAt(const Digits& d, int index)
{
    return index >= 0 && index < d.digits.size() ? d.digits[index] : QChar(u'0');
}

bool AllZero(const QString& s)
{
    for (QChar c : s)
        if (c != u'0') return false;
    return true;
}

struct Parts
{
    QString intDigits;
    QString fracDigits;
    int exponent = 0;
};

Parts MakeParts(double value, const Layout& l)
{
    Parts p;
    Digits d = ToDigits(value);
    int intCount;
    if (l.scientific) {
        RoundDigits(d, std::max(1, l.intPlaceholders + l.decPlaceholders));
        intCount = l.intPlaceholders;
        p.exponent = value == 0 ? 0 : d.exp10 - intCount;
    } else {
        RoundDigits(d, d.exp10 + l.decPlaceholders);
        intCount = d.exp10;
    }
    for (int i = 0; i < intCount; ++i)
        p.intDigits += DigitAt(d, i);
    for (int i = 0; i < l.decPlaceholders; ++i)
        p.fracDigits += DigitAt(d, intCount + i);

    qsizetype lead = 0;
    while (lead < p.intDigits.size() && p.intDigits[lead] == u'0')
        ++lead;
    p.intDigits.remove(0, lead);
    if (p.intDigits.size() < l.minInt) p.intDigits.prepend(QString(l.minInt - p.intDigits.size(), u'0'));
    while (p.fracDigits.size() > l.minDec && p.fracDigits.endsWith(u'0'))
        p.fracDigits.chop(1);
    if (p.intDigits.isEmpty() && p.fracDigits.isEmpty() && l.intPlaceholders > 0)
        p.intDigits = QStringLiteral("0");
    return p;
}

QString Render(const QString& s, const Layout& l, const Parts& p, const TFormatSettings& settings)
{
    QString out;
    const int len = int(p.intDigits.size());
    auto emitInt = [&](int from, int to) { // digit indexes from..to inclusive
        for (int i = std::max(from, 0); i <= to && i < len; ++i) {
            out += p.intDigits[i];
            const int rest = len - 1 - i;
            if (l.thousands && rest > 0 && rest % 3 == 0) out += settings.ThousandSeparator;
        }
    };
    int intIndex = 0;
    int decIndex = 0;
    bool point = false;
    bool exponentDone = false;
    QChar quote;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (IsPlaceholder(c) && !exponentDone) {
            if (point) {
                if (decIndex < p.fracDigits.size()) out += p.fracDigits[decIndex];
                ++decIndex;
            } else {
                const int j = len - l.intPlaceholders + intIndex;
                emitInt(intIndex == 0 ? 0 : j, j);
                ++intIndex;
            }
        } else if (c == u'.' && !exponentDone) {
            if (point) continue;
            point = true;
            if (l.intPlaceholders == 0) emitInt(0, len - 1);
            if (!p.fracDigits.isEmpty()) out += settings.DecimalSeparator;
        } else if (c == u',' && !point && !exponentDone) {
            continue;
        } else if (!exponentDone && l.scientific && IsExponentAt(s, i)) {
            exponentDone = true;
            out += c;
            const bool always = s[i + 1] == u'+';
            if (p.exponent < 0)
                out += u'-';
            else if (always)
                out += u'+';
            i += 2;
            int zeros = 0;
            while (i < s.size() && s[i] == u'0' && zeros < 4) {
                ++zeros;
                ++i;
            }
            --i;
            out += QString::number(std::abs(p.exponent)).rightJustified(l.minExpDigits, u'0');
        } else {
            out += c;
        }
    }
    if (l.intPlaceholders == 0 && !point) emitInt(0, len - 1);
    return out;
}

} // namespace

QString FormatFloat(const QString& picture, double value, const TFormatSettings& settings)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (picture.isEmpty()) return FloatToStr(value, settings);

    const QStringList sections = SplitSections(picture);
    const double magnitude = std::fabs(value);
    const Layout first = ReadLayout(sections[0]);
    const Parts firstParts = MakeParts(magnitude, first);
    const bool roundsToZero = AllZero(firstParts.intDigits) && AllZero(firstParts.fracDigits);

    if (roundsToZero && sections.size() > 2 && !sections[2].isEmpty()) {
        const Layout l = ReadLayout(sections[2]);
        return Render(sections[2], l, MakeParts(0, l), settings);
    }
    if (value < 0 && !roundsToZero) {
        if (sections.size() > 1 && !sections[1].isEmpty()) {
            const Layout l = ReadLayout(sections[1]);
            return Render(sections[1], l, MakeParts(magnitude, l), settings);
        }
        return u'-' + Render(sections[0], first, firstParts, settings);
    }
    return Render(sections[0], first, firstParts, settings);
}
