/*
 * Turns pairs of phasor components, one record per period, into amplitude and phase, and rebuilds
 * text sample lines from them. SetCount comes first and SetBufferSize second; the Add methods then
 * fill the periods in order through fIndex. BuildOscilSamples continues the phases with
 * ConvertRecToAmp, sets the sample count and reads interpolated values through GetOscilAmp.
 */
#include "uOscilManager.h"

#include "TStrings.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace uOscilManager_impl {

constexpr double cPi = std::numbers::pi;

// Numbers of a sample line: at least eight digits, rounded half to even.
QString Num8(double Value)
{
    return QString::asprintf("%.8lld", static_cast<long long>(std::nearbyint(Value)));
}

int Sign(double Value)
{
    return (Value > 0) - (Value < 0);
}

} // namespace uOscilManager_impl

using namespace uOscilManager_impl;

// Changing the size resets the values of every period. An unchanged size returns at once and keeps
// them.
void TOscilManager::SetBufferSize(int N)
{
    if (N < 0 || N == fBufferSize) return;
    fBufferSize = N;
    for (auto& period : fPeriods)
        period.assign(N, TOscilAmpC());
}

// With DoClear the channel count drops to 0 as well, so SetBufferSize has to follow. Filling
// restarts at the first period.
void TOscilManager::SetCount(int ACount, bool DoClear)
{
    if (DoClear) Clear();
    fPeriods.resize(std::max(0, ACount), std::vector<TOscilAmpC>(fBufferSize));
    fIndex = 0;
}

void TOscilManager::SetCalcOptions(int MaxValue, int ApproxFactor, bool DoSwap)
{
    fMaxValue = MaxValue;
    fHalfValue = MaxValue / 2;
    fApproxFactor = ApproxFactor;
    fSwap = DoSwap;
}

void TOscilManager::Clear()
{
    fBufferSize = 0;
    fPeriods.clear();
    fIndex = 0;
}

// The swap must precede the sign step, which judges the real value. With a maximum of 65535, 32767
// stays, 65534 becomes -1 and 65535 becomes 0.
long TOscilManager::Range(long Value) const
{
    if (fSwap) {
        const long low = Value & 0xFFFF;
        Value = (Value & ~0xFFFFL) | ((low & 0xFF) << 8) | (low >> 8);
    }
    // The step is the maximum itself (65 535 for 16-bit values), not one above it.
    if (fHalfValue > 0 && Value > fHalfValue) Value -= fMaxValue;
    return Value;
}

void TOscilManager::AddPair(int Channel, long X, long Y)
{
    TOscilAmpC& item = fPeriods[fIndex][Channel];
    const double x = double(Range(X));
    const double y = double(Range(Y));
    item.A = std::sqrt(x * x + y * y);
    item.H = std::atan2(y, x);
    item.C = item.H;
}

// Values are read low byte first; Range swaps them if asked. A record too short for all channels
// leaves the remaining ones unchanged but still uses up its period, and records beyond Count are
// ignored.
void TOscilManager::AddWordValuesFromArray(const TBytes& Source)
{
    if (fIndex >= Count()) return;
    const auto word = [&](qsizetype i) -> long {
        return long(std::uint8_t(Source[2 * i])) | long(std::uint8_t(Source[2 * i + 1])) << 8;
    };
    for (int c = 0; c < fBufferSize && 4 * (c + 1) <= Source.size(); ++c)
        AddPair(c, word(2 * c), word(2 * c + 1));
    ++fIndex;
}

void TOscilManager::AddIntValuesFromArray(const TBytes& Source)
{
    if (fIndex >= Count()) return;
    const auto value = [&](qsizetype i) -> long {
        std::uint32_t v = 0;
        for (int b = 3; b >= 0; --b)
            v = v << 8 | std::uint8_t(Source[4 * i + b]);
        // Passing through int32 restores the sign: bytes FF FF FF FF give -1.
        return long(std::int32_t(v));
    };
    for (int c = 0; c < fBufferSize && 8 * (c + 1) <= Source.size(); ++c)
        AddPair(c, value(2 * c), value(2 * c + 1));
    ++fIndex;
}

// Starts from H each time, so repeated calls give the same result. Phases 3.0 and then -3.0 differ
// by -6.0, which is a wrap: the direction is +1 and C becomes -3.0 + 6.283 = 3.283.
void TOscilManager::ConvertRecToAmp()
{
    for (int j = 0; j < fBufferSize; ++j) {
        double offset = 0;
        int direction = 0;
        for (int i = 0; i < Count(); ++i) {
            TOscilAmpC& item = fPeriods[i][j];
            if (i == 0) {
                item.C = item.H;
                continue;
            }
            const double d = item.H - fPeriods[i - 1][j].H;
            if (std::abs(d) > cPi) {
                // The direction of the first wrap holds for every later one of the channel.
                if (direction == 0)
                    direction = i == 1 ? -Sign(d) : Sign(fPeriods[i - 1][j].H - fPeriods[0][j].H);
                offset += 2 * cPi * direction;
            }
            item.C = item.H + offset;
        }
    }
}

bool TOscilManager::GetOscilAmp(int Line, int Index, int Sample, TOscilAmp& OscilAmp) const
{
    if (Line < 0 || Line >= Count() || Index < 0 || Index >= fBufferSize || Sample < 0 || Sample >= fSamples)
        return false;
    // The last period has no successor and is interpolated towards itself, so its values stay
    // constant.
    const int next = Line + 1 < Count() ? Line + 1 : Line;
    const double t = double(Sample) / fSamples;
    const TOscilAmpC& a = fPeriods[Line][Index];
    const TOscilAmpC& b = fPeriods[next][Index];
    OscilAmp.A = a.A + (b.A - a.A) * t;
    OscilAmp.H = a.C + t * (b.C - a.C);
    return true;
}

bool TOscilManager::BuildOscilSamples(TStrings* Strings, int Samples, double TimeScale, bool AmpMode,
                                      const std::function<void(int, int)>& Progress)
{
    if (!Strings || Strings->Count() != Count() || Samples <= 0) return false;
    // Interpolation needs the continued phases, and GetOscilAmp refuses each sample until the
    // sample count is set.
    ConvertRecToAmp();
    SetSampleCount(Samples);
    const int lines = Strings->Count();
    QStringList inputs;
    QList<std::uint16_t> words;
    inputs.reserve(lines);
    words.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        inputs << Strings->Strings(i);
        words << std::uint16_t(Strings->IntObjects(i));
    }
    // The texts and words were copied above because the same list receives the result.
    Strings->Clear();
    QStringList out;
    out.reserve(AmpMode ? lines : qsizetype(lines) * Samples);
    qint64 sample = 0;
    for (int l = 0; l < lines; ++l) {
        // The word lies in memory low byte first; the relay sends it high byte first.
        const std::uint16_t raw = words[l];
        // A raw word of 0x8813 becomes 0x1388 = 5000, which is 50.00 Hz.
        const double f = double(std::uint16_t(raw << 8 | raw >> 8)) * 0.01;
        if (f <= 0) continue; // no period length: nothing to place in time
        TOscilAmp amp;
        if (AmpMode) {
            QString line = Num8(l + 1) + QStringLiteral(", 00") + Num8(TimeScale * l / f);
            for (int c = 0; c < fBufferSize; ++c) {
                if (!GetOscilAmp(l, c, 0, amp)) continue;
                line += u',' + Num8(amp.A) + u',' + Num8(amp.H * 180.0 / cPi);
            }
            out << line + u',' + inputs[l];
        } else {
            // With a TimeScale of 1000000, 50 Hz and 20 samples, period l = 1 starts at 20000 and
            // steps by 1000, so k = 3 is stamped 23000.
            const qint64 start = qint64(std::nearbyint(TimeScale * l / f));
            const qint64 step = qint64(std::nearbyint(TimeScale / f / Samples));
            for (int k = 0; k < Samples; ++k) {
                QString line =
                    Num8(double(++sample)) + QStringLiteral(", 00") + Num8(double(start + k * step));
                for (int c = 0; c < fBufferSize; ++c) {
                    if (!GetOscilAmp(l, c, k, amp)) continue;
                    line += u',' + Num8(amp.A * std::sin(k * 2 * cPi / Samples + amp.H));
                }
                out << line + u',' + inputs[l];
            }
        }
        if (Progress) Progress(l + 1, lines);
    }
    Strings->AddStrings(out);
    return true;
}
