#pragma once

#include <QString>

class TProgressBar;

// The two standard receivers of integer progress callbacks: a negative value -n announces n steps, a value
// of 0 or more is the current position.
class TEventUtils
{
public:
    TEventUtils() = delete;

    // -n: position 0 and maximum n; else the position. Then pending events are processed so the bar and a
    // Cancel button stay live; a bar freed meanwhile is left alone, and windows closed meanwhile are
    // deleted only after the call. Main thread only.
    static void IntProgressEvent(int value, TProgressBar* progress);
    // Negative: s := ""; else the value as a percentage of max formatted with the float picture fmt,
    // followed by "%". A max of 0 or less gives "".
    static void StrProgressEvent(int value, QString& s, int max, const QString& fmt);
};
