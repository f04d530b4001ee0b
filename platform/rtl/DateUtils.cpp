/*
 * Converts between calendar fields and the date-time number. Encoding checks the fields, counts
 * days from 0001-01-01 and shifts the count by DateDelta; decoding rounds to milliseconds, splits
 * off the time and reverses the count. The raising forms and the Qt conversions are built on the
 * Try functions and the decoders, so range and sign rules sit in one place.
 */
#include "DateUtils.h"

#include "Exception.h"

#include <cmath>

namespace {

constexpr std::int64_t MSecsPerDayInt = 86400000;

// Days from 0001-01-01 (proleptic Gregorian) to 1899-12-30.
constexpr std::int64_t DateDelta = 693594;

// Days in all years before this one, with leap days by the Gregorian rule. For 1899-12-30 it gives
// 693230; adding 334 for the months before December and 30 for the day makes 693594, which is
// DateDelta, so that date encodes as 0.
std::int64_t DaysBeforeYear(int year)
{
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

int DaysBeforeMonth(int year, int month)
{
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += DaysInAMonth(year, m);
    return days;
}

// Date and time of day of a date-time number, rounded to the millisecond.
void SplitMilliseconds(TDateTime value, std::int64_t& days, std::int64_t& msOfDay)
{
    // The platform rounds half to even; nearbyint does so in the default rounding mode.
    const std::int64_t total = std::int64_t(std::nearbyint(value * MSecsPerDay));
    days = total / MSecsPerDayInt;
    // Division truncates toward zero and the remainder takes the sign of the total, so abs makes
    // the time count forward from midnight: -1.25 gives day -1 and 21600000 ms, which is 06:00.
    msOfDay = std::abs(total % MSecsPerDayInt);
}

// Peels off cycles of 400, 100, 4 and 1 years, then walks the months. The day number must be at
// least 1, which DecodeDate checks first.
void CivilFromDays(std::int64_t dayNumber, int& year, int& month, int& day)
{
    // dayNumber counts from 0001-01-01 as day 1.
    std::int64_t n = dayNumber - 1;
    std::int64_t y400 = n / 146097;
    n %= 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle would otherwise open a fifth century: day 146097 leaves n =
    // 146096, and 146096 / 36524 = 4. Held at 3 here, and likewise for the single years below, it
    // comes out as 0400-12-31.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n %= 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = int(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    month = 1;
    while (n >= DaysInAMonth(year, month)) {
        n -= DaysInAMonth(year, month);
        ++month;
    }
    day = int(n + 1);
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value)
{
    // DaysInAMonth answers 0 for a bad month, and the limit on day also rejects 29 February
    // outside leap years.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    value = double(DaysBeforeYear(year) + DaysBeforeMonth(year, month) + day - DateDelta);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    value = (((hour * 60 + minute) * 60 + second) * 1000.0 + msec) / MSecsPerDay;
    return true;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                       TDateTime& value)
{
    // Encoding into locals keeps the caller's value unchanged when the date is good but the time
    // is not.
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, msec, time))
        return false;
    // Before day 0 the time is subtracted, to match the decoder: 1899-12-29 06:00 is -1 - 0.25 =
    // -1.25.
    value = date < 0 ? date - time : date + time;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value))
        throw Exception::ConvertError(QStringLiteral("Invalid argument to date encode"));
    return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime value = 0;
    if (!TryEncodeTime(hour, minute, second, msec, value))
        throw Exception::ConvertError(QStringLiteral("Invalid argument to time encode"));
    return value;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    TDateTime value = 0;
    if (!TryEncodeDateTime(year, month, day, hour, minute, second, msec, value))
        throw Exception::ConvertError(QStringLiteral("Invalid argument to date encode"));
    return value;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    std::int64_t days = 0;
    std::int64_t ms = 0;
    SplitMilliseconds(value, days, ms);
    const std::int64_t dayNumber = days + DateDelta;
    // Days before 0001-01-01 have no calendar date here and come out as 0, 0, 0, which
    // DateTimeToQDateTime turns into an invalid QDateTime.
    if (dayNumber <= 0) {
        year = month = day = 0;
        return;
    }
    CivilFromDays(dayNumber, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    std::int64_t days = 0;
    std::int64_t ms = 0;
    SplitMilliseconds(value, days, ms);
    msec = int(ms % 1000);
    ms /= 1000;
    second = int(ms % 60);
    ms /= 60;
    minute = int(ms % 60);
    hour = int(ms / 60);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& msec)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return std::trunc(Now());
}

TDateTime Time()
{
    // The clock is read once, so midnight cannot fall between two readings and mix two days.
    const TDateTime now = Now();
    return now - std::trunc(now);
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(value, y, mo, d, h, mi, s, ms);
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    if (!value.isValid()) return 0;
    const QDate d = value.date();
    const QTime t = value.time();
    TDateTime result = 0;
    // For a year outside 1..9999 the call fails and leaves result at 0, the same answer as for an
    // invalid QDateTime.
    TryEncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), result);
    return result;
}
