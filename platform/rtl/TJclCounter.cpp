/*
 * Measures a run as the difference of two nanosecond readings, divided by 1e9, so both must come
 * from the same clock.
 */
#include "TJclCounter.h"

#include <QElapsedTimer>

namespace {

const QElapsedTimer& ProcessTimer()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

} // namespace

TJclCounter::TJclCounter() : fClock(&TJclCounter::SystemClock) {}

std::int64_t TJclCounter::SystemClock()
{
    return ProcessTimer().nsecsElapsed();
}

void TJclCounter::SetClock(TClock clock)
{
    // An empty function restores the default, so fClock stays callable.
    fClock = clock ? std::move(clock) : TClock(&TJclCounter::SystemClock);
}

void TJclCounter::Start()
{
    // Until Stop, ElapsedTime gives 0, not the previous run.
    fElapsed = 0;
    fStart = fClock();
    fCounting = true;
}

double TJclCounter::Stop()
{
    if (fCounting) {
        fElapsed = double(fClock() - fStart) / 1e9;
        fCounting = false;
    }
    return fElapsed;
}

double TJclCounter::RunElapsedTime() const
{
    return fCounting ? double(fClock() - fStart) / 1e9 : fElapsed;
}
