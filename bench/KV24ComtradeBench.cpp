// The ".dat" lines of a KV24-SQZ oscillogram of 30 000 stored records (five analog and 22 digital channels
// a record), built in one text buffer. Target: under 30 ms.
#include "Osc/ufrmKV24_SQZ_OscilRead.h"

#include "TStrings.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int Records = 30000;
constexpr int StoredSize = 26;

TBytes Stream()
{
    TBytes data;
    data.append(char(Records & 0xFF)).append(char(Records >> 8));
    data.append(char(StoredSize)).append('\0');
    data.append(2, '\0'); // the total length does not fit its word here; the conversion does not use it
    for (int k = 1; k <= Records; ++k) {
        data.append("\x01\x41\x01\x01", 4).append(char(k >> 8)).append(char(k & 0xFF));
        data.append(2, '\0');
        for (int ch = 0; ch < 5; ++ch) {
            const int v = int(1000 * std::sin(0.26 * k + ch)) & 0xFFFF;
            data.append(char(v >> 8)).append(char(v & 0xFF));
        }
        data.append(char(k & 0x0F)).append(char(k & 0x1F)).append(char(0x3F)).append('\0').append('\x04').append('\0');
        data.append(2, '\0');
    }
    return data;
}

void BM_KV24ComtradeDat(benchmark::State& state)
{
    const TBytes data = Stream();
    TBytes header(26, '\0');
    header[2] = char(Records >> 8);
    header[3] = char(Records & 0xFF);
    TfrmKV24_SQZ_OscilRead page;
    for (auto _ : state) {
        TStringList lines;
        const bool done = page.ConvertOscilDataToList(header, data, int(data.size()), &lines);
        benchmark::DoNotOptimize(done);
        if (lines.Count() != Records) state.SkipWithError("wrong line count");
    }
}
BENCHMARK(BM_KV24ComtradeDat)->Unit(benchmark::kMillisecond);

} // namespace
