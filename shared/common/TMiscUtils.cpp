#include "TMiscUtils.h"

#include <QObject>

int TMiscUtils::IndexOfSupportedGUID(QObject* C, const QList<QByteArray>& IIDs)
{
    if (!C) return -1;
    for (int i = 0; i < IIDs.size(); ++i)
        if (C->qt_metacast(IIDs[i].constData())) return i;
    return -1;
}
