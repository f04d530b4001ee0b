#pragma once

// The relay clock of a KV24 measurement page: three words at consecutive addresses, each high byte
// first: (year - 2000, month), (day, hour), (minute, second). Both KV24 pages show it in the
// framework's clock window, which takes its turns on the line through the package's status queue.

#include "DynArrays.h"

#include <QDateTime>
#include <QStringList>

class QObject;
class TKV61Common_Info;
class TStatusQueue;
class TUpdDateTimeFrame;

namespace KV24 {

class TDevClock
{
public:
    // "DateTime_YearMonth", "DateTime_DayHour", "DateTime_MinSec".
    static const QStringList& RegNames();

    // The clock window owned by Owner, named "frmDateTime": its status steps go to Queue, it reads the
    // three registers through the device's client and decodes them once all three are in; its write
    // button writes the date set in it.
    static TUpdDateTimeFrame* Create(QObject* Owner, TKV61Common_Info* Info, TStatusQueue* Queue);

    // The six bytes of the three registers decoded into the window's device date; false (and the date
    // left as it was) when a register is missing or shorter than one word.
    static bool Read(TUpdDateTimeFrame* Frame);
    // The eight bytes written for Value: year - 2000 (low 8 bits), month, day, hour, minute, second, 0, 0.
    static TBytes WriteBytes(const QDateTime& Value);
    // Writes the date set in the window from "DateTime_YearMonth" on with function 6, a request per
    // word (four requests, the register after the clock's three included), then reads the clock again.
    // An emulated device takes the three clock registers into its emulation data.
    static void Write(TUpdDateTimeFrame* Frame, TKV61Common_Info* Info, TStatusQueue* Queue);
};

} // namespace KV24
