#include "uTimeCounter.h"

void TTimeCounter::SetTimeMark(bool asBegin)
{
    TimeMark = RunElapsedTime();
    if (asBegin) LastTime = TimeMark;
}

double TTimeCounter::RemainedTime(double partOfOne) const
{
    return RunElapsedTime() / partOfOne * (1 - partOfOne);
}

bool TTimeCounter::IsTimeElapsed(double maxInterval)
{
    SetTimeMark(false);
    if (TimeMark - LastTime < maxInterval) return false;
    LastTime = TimeMark;
    return true;
}

double TTimeCounter::ElapsedInterval()
{
    SetTimeMark(false);
    const double interval = TimeMark - LastTime;
    LastTime = TimeMark;
    return interval;
}
