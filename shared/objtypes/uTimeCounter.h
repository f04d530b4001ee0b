#pragma once

#include "TJclCounter.h"

// A stopwatch with marks: the run time (seconds) at the last mark and at the start of the current interval.
class TTimeCounter : public TJclCounter
{
public:
    double LastTime = 0; // start of the current interval
    double TimeMark = 0; // the last mark taken

    // TimeMark := run time so far; with asBegin the interval starts there as well.
    void SetTimeMark(bool asBegin);
    // Seconds still to go when partOfOne (above 0) of the work took the run time so far.
    double RemainedTime(double partOfOne) const;
    // Takes a mark; when at least maxInterval seconds passed since LastTime, a new interval starts and the
    // answer is true.
    bool IsTimeElapsed(double maxInterval);
    // Takes a mark and returns the seconds since LastTime, which then moves to the mark.
    double ElapsedInterval();
};
