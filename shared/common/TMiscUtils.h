#pragma once

#include <QByteArray>
#include <QList>

class QObject;

// Small helpers that fit no other utility class.
class TMiscUtils
{
public:
    TMiscUtils() = delete;

    // The index of the first interface identifier (the GUID text an interface is declared with,
    // Q_DECLARE_INTERFACE) that C supports; -1 when none or C is nil.
    static int IndexOfSupportedGUID(QObject* C, const QList<QByteArray>& IIDs);
};
