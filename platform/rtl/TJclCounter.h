#pragma once

#include <cstdint>
#include <functional>

// The stopwatch the progress display measures its runs with: start, stop, a counting flag and the
// elapsed time in seconds. Its clock can be replaced (a function giving nanoseconds of a monotonic
// clock), so tests drive it without waiting.
class TJclCounter
{
public:
    using TClock = std::function<std::int64_t()>;

    TJclCounter();
    virtual ~TJclCounter() = default;

    void Start();
    // Stops counting and returns the elapsed seconds of the run.
    double Stop();
    bool Counting() const { return fCounting; }
    // Seconds since Start while counting; the run's total once stopped.
    double RunElapsedTime() const;
    // Seconds of the last completed run.
    double ElapsedTime() const { return fElapsed; }

    void SetClock(TClock clock);
    // The monotonic clock used by default (QElapsedTimer, nanoseconds).
    static std::int64_t SystemClock();

private:
    TClock fClock;
    std::int64_t fStart = 0;
    double fElapsed = 0;
    bool fCounting = false;
};
