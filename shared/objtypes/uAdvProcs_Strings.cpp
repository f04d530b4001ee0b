#include "uAdvProcs.h"

#include "TStrings.h"

QString JoinItems(const TStrings& list, const QString& delim, QChar quote,
                  const std::function<bool(int)>& boolFunc, int maxCount)
{
    int count = list.Count();
    if (maxCount > 0 && maxCount < count) count = maxCount;
    const QString quoteStr(quote);
    QString result;
    for (int i = 0; i < count; ++i) {
        if (boolFunc && !boolFunc(i)) continue;
        const QString item = list.Get(i);
        if (quote.isNull())
            result += item;
        else
            result += quoteStr + QString(item).replace(quoteStr, quoteStr + quoteStr) + quoteStr;
        result += delim;
    }
    return TrimStrWithDelim(result, delim, false);
}

QString TrimStrWithDelim(const QString& s, const QString& delim, bool checkDelim)
{
    if (s.isEmpty() || delim.isEmpty()) return s;
    if (checkDelim && !s.endsWith(delim, Qt::CaseInsensitive)) return s;
    return s.left(s.size() - delim.size());
}

bool IsSharpStr(const QByteArray& s)
{
    return s.startsWith('#');
}

bool IsSharpStr(const QString& s)
{
    return s.startsWith(u'#');
}
