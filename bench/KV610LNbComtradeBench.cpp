// The COMTRADE texts of a 10 s KV610-LNb oscillogram from its received samples.

#include "KV610/Pattern/uKV610LNb_Comtrade.h"

#include <benchmark/benchmark.h>

namespace {

using namespace KV610LNbComtrade;

// The model's template as the database ships it: ten analog channels and sixteen inputs.
QString Template()
{
    // The count line promises ten analog and sixteen digital channels, but the loop below writes
    // one line for each name in ChannelNames(), so that list must hold ten names for the header to
    // agree.
    QStringList t{QStringLiteral("{STATION},{DEVNAME} {SN},1999"), QStringLiteral("26,10A,16D")};
    const QStringList names = ChannelNames();
    for (int n = 1; n <= names.size(); ++n) {
        const QString c = names[n - 1];
        const bool current = c.startsWith(u'I') || c.startsWith(QLatin1String("3I"));
        // The first arg() fills %1 with the channel number. The two-string form then puts the name
        // into each %2 and the unit into %3, so a channel named 3I0 gets the unit A and
        // placeholders such as {3I0_A}.
        t << QStringLiteral("%1,%2,A,,%3,{%2_A},{%2_B},0,-32767,32767,{%2_KT},1,S").arg(n).arg(c, current ? QStringLiteral("A") : QStringLiteral("V"));
    }
    for (int n = 1; n <= 16; ++n)
        t << QStringLiteral("%1,DI%1 {UseNameAlg_DI%2},,,0").arg(n).arg(n, 2, 10, QLatin1Char('0'));
    // At 1200 samples a second, the 12000 samples built below last 10 s.
    t << QStringLiteral("50") << QStringLiteral("1") << QStringLiteral("1200,{endsamp}")
      << QStringLiteral("{dateTimeHome}") << QStringLiteral("{dateTimeStart}") << QStringLiteral("ASCII")
      << QStringLiteral("1");
    return t.join(QStringLiteral("\r\n"));
}

void BM_KV610LNbComtrade(benchmark::State& state)
{
    constexpr int cSamples = 12000;
    std::vector<QByteArray> samples;
    samples.reserve(cSamples);
    // Bytes 0 and 1 carry the sample number, low byte first: 11999 is 0x2EDF, stored as DF 2E.
    // Byte 28 flips bit 4 every 16 samples, so a digital state changes along the record.
    for (int i = 0; i < cSamples; ++i) {
        QByteArray s(cSampleSize, '\0');
        s[0] = char(i & 0xFF);
        s[1] = char((i >> 8) & 0xFF);
        for (int k = 8; k < 28; ++k) s[k] = char((i * 7 + k) & 0xFF);
        s[28] = char(i & 0x10);
        samples.push_back(s);
    }
    TConfigInput in;
    in.Template = Template();
    in.Station = QStringLiteral("ПС Северная");
    in.Feeder = QStringLiteral("Фидер 12");
    in.DeviceName = QStringLiteral("KV610-LNb");
    in.Serial = QStringLiteral("123456");
    // The key must match the template's zero-padded placeholder, DI05 and not DI5.
    in.UserNames = {{QStringLiteral("UseNameAlg_DI05"), QStringLiteral("Пуск АВР")}};
    in.KTT = 120;
    in.KTT0 = 50;
    in.KTN = 100;
    in.KTN0 = 100;
    for (const QString& name : ChannelNames()) in.Channels.push_back({name, 10000, 32767});
    in.EndSamp = cSamples;
    in.Start = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 45));
    for (auto _ : state) {
        QStringList data;
        data.reserve(cSamples);
        for (const QByteArray& s : samples) data << SampleLine(s);
        const QByteArray cfg = FileBytes(ConfigLines(in, QStringLiteral("empty")));
        const QByteArray dat = FileBytes(data);
        // Using both sizes keeps the compiler from dropping either text.
        benchmark::DoNotOptimize(cfg.size() + dat.size());
    }
}

} // namespace

BENCHMARK(BM_KV610LNbComtrade)->Unit(benchmark::kMillisecond);
