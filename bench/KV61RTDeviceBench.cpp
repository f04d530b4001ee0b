// One emulated KV61RT device object as a scan hit makes it: Create, CreateMap, CreateInfo(0) and Init on
// the test model, the global database already open (another map keeps it). Target: under 30 ms. The
// report adds the process memory that one more device object holds.
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "uKVPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class KV61RTBenchMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit KV61RTBenchMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    QString DevDBFileName(int) const override { return DevPath; }
};

long ResidentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

std::unique_ptr<KV61RT::TKV61RT_Dev> NewBenchDevice()
{
    auto dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, nullptr);
    dev->CreateMap(&KV61RTBenchMap::staticMetaObject, 60);
    dev->CreateInfo(0);
    dev->Init();
    return dev;
}

void BM_KV61RTDeviceObject(benchmark::State& state)
{
    QTemporaryDir prog;
    TKVPaths::SetProgramDir(prog.path());
    QDir().mkpath(prog.filePath(QStringLiteral("DevMap/KV61RT")));
    KV61RTBenchMap::GlobalPath = prog.filePath(QStringLiteral("DevMap/KV61RT/KV61RT_Global.db"));
    KV61RTBenchMap::DevPath = prog.filePath(QStringLiteral("DevMap/KV61RT/KV61RT_Test.db"));
    QFile::copy(QStringLiteral(KV61RT_GLOBAL_DB), KV61RTBenchMap::GlobalPath);
    QFile::copy(QStringLiteral(KV61RT_TEST_DB), KV61RTBenchMap::DevPath);
    QFile companion(prog.filePath(QStringLiteral("DevMap/KV61RT/F_KV61RT_Test.db")));
    companion.open(QIODevice::WriteOnly);
    companion.close();

    auto keeper = NewBenchDevice(); // holds the global database open
    if (!keeper->DBConnected()) {
        state.SkipWithError("test model not found");
        return;
    }
    for (auto _ : state) {
        auto dev = NewBenchDevice();
        benchmark::DoNotOptimize(dev.get());
    }
    // Memory: forty more objects kept, as a scan list would.
    const long before = ResidentKiB();
    std::vector<std::unique_ptr<KV61RT::TKV61RT_Dev>> kept;
    for (int i = 0; i < 40; ++i)
        kept.push_back(NewBenchDevice());
    state.counters["KiB_per_device"] = double(ResidentKiB() - before) / 40.0;
    kept.clear();
    keeper.reset();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV61RTDeviceObject)->Unit(benchmark::kMillisecond);

} // namespace

#include "KV61RTDeviceBench.moc"
