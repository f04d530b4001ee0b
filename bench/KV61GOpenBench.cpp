// Opening the "KV61G-TEST" KV61G window in emulation with a settings tree of 22 nodes over two groups
// (352 registers) until it is complete: target under 300 ms. The counters split the time between the
// start-up reads (until the pages start) and the page construction. A second case opens the window over
// the product database the program ships for the same key (771 bytes of settings, the whole tree of the
// KV61G-JR6 model), with the window's own settings tree.
#include "KV61GDemo.h"
#include "KV61RT/Lib/Procs.h"
#include "SQLite.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QElapsedTimer gKV61GOpenClock;
qint64 gKV61GPagesStart = 0;

// The test model's window with a larger settings table; it notes when the pages start.
class KV61GOpenBenchForm : public KV61GDemo::TKV61G_TestForm
{
public:
    using TKV61G_TestForm::TKV61G_TestForm;
    static inline bool OwnTree = false;

protected:
    void InitTreeInfoRecArrayFull(KV61G::TTreeInfoRecArray& Recs, const QString& ConfigKey,
                                  const QString& RootName) override
    {
        if (OwnTree || ConfigKey != u"Settings")
            return TKV61G_TestForm::InitTreeInfoRecArrayFull(Recs, ConfigKey, RootName);
        Recs.clear();
        for (int i = 0; i < 22; ++i)
            KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("MTZ|MT3 %1").arg(i + 1), 2);
    }
    void CreateFrames() override
    {
        gKV61GPagesStart = gKV61GOpenClock.nsecsElapsed();
        TKV61G_TestForm::CreateFrames();
    }
};

class KV61GOpenBenchDescriptor : public KV61GDemo::TKV61G_Test_InfoCreate
{
protected:
    KV61G::TKV61G_MainForm* CreateKV61GMainForm(QObject* AOwner) override
    {
        return new KV61GOpenBenchForm(AOwner);
    }
};

// Opens the window of the model database Database (beside the test package's global database) five times.
void KV61GOpenWindow(benchmark::State& state, const QString& Database, bool OwnTree)
{
    KV61GOpenBenchForm::OwnTree = OwnTree;
    QTemporaryDir prog, data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TKVPaths::SetProgramDir(prog.path());
    QDir().mkpath(prog.filePath("DevMap/KV61RT"));
    const QString demo = QStringLiteral(KV61G_DEMO_DIR "/");
    const std::pair<QString, QString> files[] = {
        {QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), "ProgSet.db"},
        {demo + "KV61RT_Global.db", "DevMap/KV61RT/KV61RT_Global.db"},
        {Database, "DevMap/KV61RT/71EBA52C.db"},
    };
    for (const auto& [from, to] : files) {
        QFile::copy(from, prog.filePath(to));
        QFile::setPermissions(prog.filePath(to),
                              QFile::permissions(prog.filePath(to)) | QFileDevice::WriteOwner);
    }
    {
        TSQLiteConnection db;
        db.Open(prog.filePath("ProgSet.db"), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(
            "INSERT INTO DirList (DirID, DirName) VALUES (70, '');"
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(70, 'NVL', 1, 70, 'KV61G-TEST', 'KV61G-TEST', 'libkvgKV61G_Demo.so', 'KV61RT/71EBA52C.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (70, 1, 'TKV61G_TESTFORM');");
    }
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    CreateKVLib();
    SetDeviceID(70);
    KV61GOpenBenchDescriptor descriptor;
    descriptor.SetEmul(true);
    double readsMs = 0, pagesMs = 0;
    for (auto _ : state) {
        QObject* info = descriptor.CreateDevInfo(0);
        gKV61GOpenClock.start();
        QWidget* window = descriptor.CreateDevForm(nullptr, info);
        const qint64 total = gKV61GOpenClock.nsecsElapsed();
        readsMs += gKV61GPagesStart / 1e6;
        pagesMs += (total - gKV61GPagesStart) / 1e6;
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["reads_ms"] = readsMs / n;
    state.counters["pages_ms"] = pagesMs / n;
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}

void BM_KV61GOpenTestWindow(benchmark::State& state)
{
    KV61GOpenWindow(state, QStringLiteral(KV61G_DEMO_DIR "/71EBA52C.db"), false);
}
BENCHMARK(BM_KV61GOpenTestWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KV61GOpenProductDatabase(benchmark::State& state)
{
    KV61GOpenWindow(state, QStringLiteral(VORNA_BIN_DIR "/DevMap/KV61RT/71EBA52C.db"), true);
}
BENCHMARK(BM_KV61GOpenProductDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
