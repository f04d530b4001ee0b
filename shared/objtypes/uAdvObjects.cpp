/*
 * Implements the string list extras by handing joining and splitting to shared routines; just the
 * deletion has logic of its own.
 */
#include "uAdvObjects.h"

#include "TStrings.h"
#include "uAdvProcs.h"
#include "uStringFuncs.h"

QString TStringsHelper::GetDelimText(const TStrings& list, QChar delim)
{
    return JoinItems(list, QString(delim));
}

void TStringsHelper::SetDelimText(TStrings& list, const QString& value, QChar delim)
{
    ExtractTokens(value, list, delim);
}

void TStringsHelper::DeleteLastItems(TStrings& list, int maxDelCount)
{
    // An empty list or a count below 1 ends here, before BeginUpdate.
    const int n = std::min(maxDelCount, list.Count());
    if (n <= 0) return;
    list.BeginUpdate();
    for (int i = 0; i < n; ++i)
        list.Delete(list.Count() - 1);
    list.EndUpdate();
}
