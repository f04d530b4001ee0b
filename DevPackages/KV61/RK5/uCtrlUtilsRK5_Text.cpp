// Page names and string arrays where the package differs from the family library.

#include "uCtrlUtilsRK5.h"

#include "TStrings.h"

namespace KV61RK5 {

bool SplitPageName(const QString& Name, TPageNameRec& Rec)
{
    Rec = {};
    if (Name.size() < 3) return false;
    // From the end: Level, Target, Source; the first two must be whole numbers.
    QStringList parts;
    qsizetype end = Name.size();
    while (parts.size() < 3) {
        const qsizetype cut = end > 0 ? Name.lastIndexOf(QLatin1Char('_'), end - 1) : -1;
        if (cut < 0) return false;
        const QString part = Name.mid(cut + 1, end - cut - 1);
        bool number = true;
        if (parts.size() < 2) part.toInt(&number);
        if (!number) return false;
        parts.append(part);
        end = cut;
    }
    Rec.First = Name.left(end);
    Rec.Level = parts[0];
    Rec.Target = parts[1];
    Rec.Source = parts[2];
    return true;
}

void AddStringsToArray(const TStrings* List, TStringDynArray& Ar, bool SkipDuplicates)
{
    if (!List) return;
    for (int i = 0; i < List->Count(); ++i) {
        const QString line = List->Get(i);
        if (!SkipDuplicates || !Ar.contains(line)) Ar.append(line);
    }
}

} // namespace KV61RK5
