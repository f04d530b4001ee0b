#pragma once

// Helpers of the object library. The database connection and SQL helpers belong to this unit as well and
// are declared below the string routines.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <functional>

class TStrings;

// --- string routines ---

// The items of list, each enclosed in quote (inner quotes doubled) unless quote is the null character,
// joined with delim. Only the first maxCount items are taken when maxCount is above 0; an item i is skipped
// when boolFunc is given and answers false for i.
QString JoinItems(const TStrings& list, const QString& delim, QChar quote = QChar(),
                  const std::function<bool(int)>& boolFunc = nullptr, int maxCount = 0);
// s without the length of delim at its end, when s and delim are not empty and either checkDelim is false
// or s ends with delim (compared without regard to case); otherwise s unchanged.
QString TrimStrWithDelim(const QString& s, const QString& delim, bool checkDelim);
// True when the text is not empty and begins with "#".
bool IsSharpStr(const QByteArray& s);
bool IsSharpStr(const QString& s);
