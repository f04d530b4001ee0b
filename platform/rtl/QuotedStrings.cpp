#include "QuotedStrings.h"

QString AnsiQuotedStr(const QString& s, QChar quote)
{
    QString r = s;
    r.replace(quote, QString(2, quote));
    return quote + r + quote;
}

QString QuotedStr(const QString& s)
{
    return AnsiQuotedStr(s, u'\'');
}

QString AnsiExtractQuotedStr(const QString& s, qsizetype& pos, QChar quote)
{
    if (pos < 0 || pos >= s.size() || s[pos] != quote) return {};
    QString r;
    qsizetype i = pos + 1;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                r += quote;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        r += s[i++];
    }
    pos = i;
    return r;
}

QString AnsiDequotedStr(const QString& s, QChar quote)
{
    qsizetype pos = 0;
    const QString r = AnsiExtractQuotedStr(s, pos, quote);
    // Mirrors the platform: an empty or unterminated extraction keeps s unless s is fully quoted.
    if ((r.isEmpty() || pos >= s.size()) && !s.isEmpty() && (s.front() != quote || s.back() != quote))
        return s;
    return r;
}
