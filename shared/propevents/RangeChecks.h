#pragma once

// Checks shared by the array and list routines of this library.

#include "Exception.h"

#include <QtGlobal>

// Ranges written out as every number ("1-3") are bounded: a mistyped bound must not exhaust memory.
inline constexpr qint64 MaxRangeValues = 1 << 20;

// Items index .. index + count - 1 of an array of `size` items; raises the list index error for the
// first item outside it, or for a negative count.
inline void CheckArrayRange(qsizetype size, int index, int count)
{
    if (index < 0 || index > size) throw Exception::ListIndexError(index);
    if (count < 0 || qint64(index) + count > size) throw Exception::ListIndexError(qint64(index) + count - 1);
}
