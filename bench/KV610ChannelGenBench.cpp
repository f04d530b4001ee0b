// Build of the derived-channel generator over 50 000 source lines of 6 analog and 8 digital channels with
// two equations (a line current difference and a line voltage). Target: under 150 ms (Release, one core).
#include "KV610/KV610Forms/Osc/UChannelValueGen.h"
#include "TStrings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 50000;

const char* const kRules = "[Params]\n@I=#KTT\n@U=#KTN\n@N=#SCHEME\nMask=Scheme%d\nCoefStart=5\n"
                           "[I_Coefs]\n@aI=@I/1000\nChannels=1,2,3,7\n"
                           "[U_Coefs]\n@aU=@U/100\nChannels=4,5,6,8\n"
                           "[Names]\n@1=Ia\n@2=Ib\n@3=Ic\n@4=Ua\n@5=Ub\n@6=Uc\n@7=Ia-Ib\n@8=Ua-Ub\n"
                           "[Offsets]\n@1=2\n@2=3\n@3=4\n@4=5\n@5=6\n@6=7\n@7=8\n@8=9\n"
                           "[Scheme1]\n@7=@1-@2\n@8=@4-@5\n";

void BM_Build(benchmark::State& state)
{
    TStringList source, rules, comtrade, config, data;
    for (int n = 0; n < Lines; ++n) {
        QString line = QStringLiteral("%1,%2").arg(n + 1).arg(n * 833);
        for (int a = 0; a < 6; ++a)
            line += u',' + QString::number((n * 37 + a * 1000) % 20000 - 10000);
        for (int d = 0; d < 8; ++d)
            line += (n >> d) & 1 ? QStringLiteral(",1") : QStringLiteral(",0");
        source.Add(line);
    }
    rules.SetText(QString::fromLatin1(kRules));
    comtrade.Add(QStringLiteral("Bench,1,1999"));
    comtrade.Add(QStringLiteral("14,6A,8D"));
    for (int a = 1; a <= 6; ++a)
        comtrade.Add(QStringLiteral("%1,Ch%1,,,A,1,0,0,-32768,32767,1,1,S").arg(a));
    for (int d = 1; d <= 8; ++d)
        comtrade.Add(QStringLiteral("%1,D%1,,,0").arg(d));
    for (const char* tail : {"50", "1", "1200,50000", "18/12/2026,10:00:00.000000", "18/12/2026,10:00:00.000000",
                             "ASCII", "1"})
        comtrade.Add(QString::fromLatin1(tail));
    TChannelValueGenerator gen;
    gen.Init([](const QString& Name) { return Name == QLatin1String("KTT") ? 1000.0 : Name == QLatin1String("KTN") ? 100.0 : 1.0; },
             &source, &rules, &comtrade, &config, &data);
    if (gen.Compile() != 0) {
        state.SkipWithError("the rules did not compile");
        return;
    }
    for (auto _ : state) {
        gen.Build();
        benchmark::DoNotOptimize(data.Count());
    }
    if (data.Count() != Lines) state.SkipWithError("a line is missing");
    state.counters["lines"] = Lines;
}

} // namespace

BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);
