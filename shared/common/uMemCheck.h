#pragma once

#include "Exception.h"

#include <QString>

// Raises the range error unless [offset, offset + count) lies inside a block of size items.
// Counts and offsets often come from device replies; nothing is read or written before this check.
inline void CheckBlockRange(const char* routine, qint64 offset, qint64 count, qint64 size)
{
    if (offset < 0 || count < 0 || offset + count > size)
        throw Exception::RangeError(QStringLiteral("%1: items %2 .. %3 lie outside a block of %4")
                                        .arg(QLatin1String(routine))
                                        .arg(offset)
                                        .arg(offset + count - 1)
                                        .arg(size));
}
