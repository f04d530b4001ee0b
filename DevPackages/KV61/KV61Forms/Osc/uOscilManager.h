#pragma once

// Oscillograms recorded as one record per power-system period: the period's frequency and, per analog
// channel, the two components of the channel's fundamental phasor. The manager keeps amplitude and
// phase per period and channel, continues the phase across periods, and answers for any sample position
// within a period the amplitude and phase interpolated towards the next period. BuildOscilSamples turns
// the periods back into sample-file lines: one line per period (amplitudes and phases) or Samples lines
// per period with each channel rebuilt as A * sin(2 pi k / N + phase).

#include "DynArrays.h"

#include <functional>
#include <vector>

class TStrings;

struct TOscilAmpC
{
    double A = 0; // amplitude
    double H = 0; // phase as computed, -pi .. pi
    double C = 0; // phase continued across periods
};

struct TOscilAmp
{
    double A = 0;
    double H = 0;
};

class TOscilManager
{
public:
    TOscilManager() = default;
    ~TOscilManager() { Clear(); }

    int BufferSize() const { return fBufferSize; }
    // Every period gets N channels. Set the count first.
    void SetBufferSize(int N);
    int Count() const { return int(fPeriods.size()); }
    void SetCount(int ACount, bool DoClear);
    int SampleCount() const { return fSamples; }
    void SetSampleCount(int ASamples) { fSamples = ASamples; }
    // Values above half of MaxValue are taken as negative (value - MaxValue); DoSwap exchanges the two
    // bytes of each 16-bit value first.
    void SetCalcOptions(int MaxValue, int ApproxFactor, bool DoSwap);

    // Source: per channel the X and Y values (16 bits each, as they lie in memory); fills the next period.
    void AddWordValuesFromArray(const TBytes& Source);
    // The same with 32-bit values.
    void AddIntValuesFromArray(const TBytes& Source);
    // Continues the phases across periods.
    void ConvertRecToAmp();
    // False unless Line, Index and Sample lie within the periods, channels and samples per period.
    bool GetOscilAmp(int Line, int Index, int Sample, TOscilAmp& OscilAmp) const;
    const TOscilAmpC& Item(int Line, int Index) const { return fPeriods[Line][Index]; }
    void Clear();

    // Rebuilds the sample lines from Strings, one line per period, each carrying the period's raw
    // frequency word (as it lies in memory) as its number object. Nothing happens unless the lines are
    // as many as the periods. Progress gets the number of lines done.
    bool BuildOscilSamples(TStrings* Strings, int Samples, double TimeScale, bool AmpMode,
                           const std::function<void(int Done, int Total)>& Progress = {});

private:
    long Range(long Value) const;
    void AddPair(int Channel, long X, long Y);

    int fBufferSize = 0;
    int fSamples = 0;
    int fMaxValue = 0;
    int fHalfValue = 0;
    int fApproxFactor = 0;
    int fIndex = 0;
    bool fSwap = false;
    std::vector<std::vector<TOscilAmpC>> fPeriods;
};
