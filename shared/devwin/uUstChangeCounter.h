#pragma once

#include <cstdint>

// The decision of a settings-change watcher: the relay keeps a counter byte that changes whenever its
// settings change; a change is reported only against a baseline, and the reads just after a write of
// this program are skipped so that its own changes are not reported as the relay's.
class TUstChangeCounter
{
public:
    // The counter byte of a completed read; true when it is a change to report.
    bool Read(std::uint8_t Value);
    // A write reply of the watched client: the next two reads are skipped, the third takes a new baseline.
    void Written() { fChangeFlag = -3; }
    // The next read takes a new baseline.
    void Reset() { fChangeFlag = -1; }
    // The last counter seen (0..255), -1 before a baseline, -3/-2 while reads are still to be skipped.
    std::int16_t ChangeFlag() const { return fChangeFlag; }

private:
    std::int16_t fChangeFlag = -1;
};
