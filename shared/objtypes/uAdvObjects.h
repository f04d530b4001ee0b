#pragma once

#include "uBaseTypes.h"

#include <QChar>
#include <QString>

class TStrings;

// Operations every string list has in addition (the platform's class helper of TStrings).
struct TStringsHelper
{
    // The items joined with delim: no quoting, nothing after the last item.
    static QString GetDelimText(const TStrings& list, QChar delim);
    // The list receives the trimmed tokens of value split at delim (empty tokens included).
    static void SetDelimText(TStrings& list, const QString& value, QChar delim);
    // Deletes the last items, at most maxDelCount of them.
    static void DeleteLastItems(TStrings& list, int maxDelCount);
};
