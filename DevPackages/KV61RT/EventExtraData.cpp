/*
 * Parses event descriptions in two steps: ReadEventExtraData maps each code to its raw
 * description, and SplitEventExtraData cuts one description into cluster, register path and
 * options.
 */
#include "KV61RT/EventExtraData.h"

#include <QRegularExpression>
#include <QStringList>

namespace KV61RT {

QHash<int, QString> ReadEventExtraData(const QString& Text)
{
    QHash<int, QString> codes;
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    for (const QString& line : Text.split(lineBreaks, Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        bool ok = false;
        // Lines such as "=x" or "abc=x" leave ok false and are dropped. A repeated code keeps its
        // last line.
        const int code = eq > 0 ? line.left(eq).trimmed().toInt(&ok, 10) : 0;
        if (ok) codes.insert(code, line.mid(eq + 1));
    }
    return codes;
}

TEventExtraData SplitEventExtraData(const QString& Description)
{
    const qsizetype open = Description.indexOf(u'[');
    const QString path = open < 0 ? Description : Description.left(open);
    TEventExtraData data;
    if (open >= 0) {
        const qsizetype close = Description.lastIndexOf(u']');
        data.Options = close > open ? Description.mid(open + 1, close - open - 1) : Description.mid(open + 1);
    }
    // Only the first backslash splits: "A\B\C[x[1]]" gives cluster "A", path "B\C" and options
    // "x[1]".
    const qsizetype slash = path.indexOf(u'\\');
    data.ClusterName = (slash < 0 ? path : path.left(slash)).trimmed();
    data.RegPath = slash < 0 ? QString() : path.mid(slash + 1).trimmed();
    return data;
}

} // namespace KV61RT
