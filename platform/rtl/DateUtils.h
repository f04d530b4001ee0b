#pragma once

#include <QDateTime>
#include <cstdint>

// The platform's date-time number: whole days since 1899-12-30 plus the time of day as a fraction.
// Before that day the number is negative and its fraction still counts forward from midnight
// (-1.25 is 1899-12-29 06:00), as in every file and database the system reads.
using TDateTime = double;

constexpr double HoursPerDay = 24;
constexpr double MinsPerDay = 24 * 60;
constexpr double SecsPerDay = 24 * 60 * 60;
constexpr double MSecsPerDay = 24 * 60 * 60 * 1000.0;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month); // 0 for a month outside 1..12

// Years 1..9999; false for any field out of range (the value is then left unchanged).
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value);
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                       TDateTime& value);
// The raising forms throw the conversion error of the exception class.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);

// Decoding rounds the value to whole milliseconds first, as the platform does.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& msec);

TDateTime Now();  // local time
TDateTime Date(); // today, midnight
TDateTime Time(); // the time of day only

// Local wall-clock conversions; an invalid QDateTime gives 0.
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime QDateTimeToDateTime(const QDateTime& value);
