#pragma once

#include <QChar>
#include <QString>

// The platform's quoted-string routines.

// quote + s + quote, every quote inside s doubled.
QString AnsiQuotedStr(const QString& s, QChar quote);
QString QuotedStr(const QString& s); // with the single quote

// Reads a quoted string that starts at pos (0-based) of s: the text up to the closing quote, doubled
// quotes read as one; pos moves past the closing quote (or to the end when there is none). "" and pos
// unchanged when s[pos] is not the quote.
QString AnsiExtractQuotedStr(const QString& s, qsizetype& pos, QChar quote);

// s without its enclosing quotes (doubled inner quotes become single) when s is quoted; s itself when it
// does not begin with the quote, or when the quoted part is empty or runs to the end while s does not
// both begin and end with the quote.
QString AnsiDequotedStr(const QString& s, QChar quote);
