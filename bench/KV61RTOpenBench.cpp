// Opening the "RT-Demo" KV61RT window in emulation with a settings page of 300 register controls, up to
// the window's 1725 message: target under 500 ms. The counters give the share of the device object and
// of the window (clusters, CRCs, page tree, page texts and binding). A second case opens the KV61RT-JR6-N4
// model window over the product database the program installs (target under 300 ms); a third opens the
// windows of all ten models at once and gives the resident memory they take (goal under 150 MB).
#include "KV61RT/MainForm.h"
#include "ModelRegistration.h"
#include "ModelTraits.h"
#include "RTDemo.h"
#include "SQLite.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void KV61RTOpenExec(const QString& File, const QString& Sql)
{
    TSQLiteConnection db;
    db.Open(File, TSQLiteConnection::TOpenMode::ReadWrite);
    db.ExecScript(Sql);
}

// A settings page of 300 two-byte numbers spread over the first 250 bytes of the settings image.
QString KV61RTOpenPageText()
{
    QString text = QStringLiteral("object DesignFrame: TDesignFrame\n  Width = 800\n  Height = 6000\n");
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral(
                    "  object num%1: TRegNumber\n    Left = 160\n    Top = %2\n    Width = 100\n"
                    "    Height = 21\n    LinkID = '$%3'\n    Template = 'MapSetingsB_UST\\ToAI_Base_Iset'\n"
                    "    DataOffset = %4\n    DataSize = 2\n    Title = 'N%1'\n  end\n")
                    .arg(i)
                    .arg(8 + 24 * i)
                    .arg(0x1000 + i, 8, 16, QLatin1Char('0'))
                    .arg((2 * i) % 250);
    return text + QStringLiteral("end");
}

void BM_KV61RTOpenDemoWindow(benchmark::State& state)
{
    QTemporaryDir prog, data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TKVPaths::SetProgramDir(prog.path());
    QDir().mkpath(prog.filePath("DevMap/KV61RT"));
    const QString demo = QStringLiteral(KV61RT_DEMO_DIR "/");
    const std::pair<QString, QString> files[] = {
        {QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), "ProgSet.db"},
        {QStringLiteral(VORNA_BIN_DIR "/IntfData.db"), "IntfData.db"},
        {demo + "KV61RT_Global.db", "DevMap/KV61RT/KV61RT_Global.db"},
        {demo + "RTDemo.db", "DevMap/KV61RT/RTDemo.db"},
        {demo + "F_RTDemo.db", "DevMap/KV61RT/F_RTDemo.db"},
    };
    for (const auto& [from, to] : files) {
        QFile::copy(from, prog.filePath(to));
        QFile::setPermissions(prog.filePath(to),
                              QFile::permissions(prog.filePath(to)) | QFileDevice::WriteOwner);
    }
    KV61RTOpenExec(
        prog.filePath("ProgSet.db"),
        "INSERT INTO DirList (DirID, DirName) VALUES (50, '');"
        "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
        "(50, 'NVL', 1, 50, 'RT-Demo', 'RT-DEMO-MODEL-1', 'libkvgKV61RT_Demo.so', 'KV61RT/RTDemo.db');"
        "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (50, 1, 'TKV61RT_DEMO_MAINFORM');");
    {
        TSQLiteConnection db;
        db.Open(prog.filePath("DevMap/KV61RT/F_RTDemo.db"), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement st(db, QStringLiteral("UPDATE FormData SET DFM = ?1 WHERE ID = 101"));
        st.Bind(1, KV61RTOpenPageText());
        st.Step();
    }
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    CreateKVLib();
    SetDeviceID(50);
    KV61RTDemo::TKV61RT_Demo_InfoCreate descriptor;
    descriptor.SetEmul(true);
    double deviceMs = 0, windowMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QObject* info = descriptor.CreateDevInfo(0);
        deviceMs += t.nsecsElapsed() / 1e6;
        t.restart();
        QWidget* window = descriptor.CreateDevForm(nullptr, info);
        windowMs += t.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["device_ms"] = deviceMs / n;
    state.counters["window_ms"] = windowMs / n;
    state.counters["window_share_pct"] = 100.0 * windowMs / (deviceMs + windowMs);
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV61RTOpenDemoWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

long KV61RTOpenResidentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A program folder over the installed program databases and product model databases.
void KV61RTOpenProductProgram(const QTemporaryDir& Prog, const QTemporaryDir& Data)
{
    qputenv("XDG_DATA_HOME", Data.path().toUtf8());
    TKVPaths::SetProgramDir(Prog.path());
    for (const char* name : {"ProgSet.db", "IntfData.db"}) {
        const QString to = Prog.filePath(QString::fromLatin1(name));
        QFile::copy(QStringLiteral(VORNA_BIN_DIR "/") + QString::fromLatin1(name), to);
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    }
    QFile::link(QStringLiteral(VORNA_BIN_DIR "/DevMap"), Prog.filePath("DevMap"));
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    CreateKVLib();
}

// The model whose package the bench stands in for; every model window asks it for its traits.
const KV61RTModels::TModelTraits*& KV61RTOpenBenchModel()
{
    static const KV61RTModels::TModelTraits* model = KV61RTModels::FindModelTraits(u"kvgKV61RT_JR6_N4");
    return model;
}

// The emulated window of the model with program-database row LibID, its posted work done.
QWidget* KV61RTOpenModelWindow(const KV61RTModels::TModelTraits* Model, int LibID, double* DeviceMs = nullptr,
                               double* WindowMs = nullptr)
{
    KV61RTOpenBenchModel() = Model;
    SetDeviceID(LibID);
    static std::vector<std::unique_ptr<TKVDevInfo>> descriptors;
    descriptors.push_back(KV61RTModels::MakeModelDescriptor(*Model, true));
    QElapsedTimer t;
    t.start();
    QObject* info = descriptors.back()->CreateDevInfo(0);
    if (DeviceMs) *DeviceMs += t.nsecsElapsed() / 1e6;
    t.restart();
    QWidget* window = descriptors.back()->CreateDevForm(nullptr, info);
    if (WindowMs) *WindowMs += t.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    return window;
}

void BM_KV61RTOpenProductDatabase(benchmark::State& state)
{
    QTemporaryDir prog, data;
    KV61RTOpenProductProgram(prog, data);
    double deviceMs = 0, windowMs = 0;
    for (auto _ : state) {
        QWidget* window =
            KV61RTOpenModelWindow(KV61RTModels::FindModelTraits(u"kvgKV61RT_JR6_N4"), 202, &deviceMs, &windowMs);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["device_ms"] = deviceMs / n;
    state.counters["window_ms"] = windowMs / n;
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV61RTOpenProductDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

// All ten model windows open at once over the product databases (program rows 201-210 in the traits
// table's order): the process's resident memory with them and what they added.
void BM_KV61RTTenModelWindowsMemory(benchmark::State& state)
{
    QTemporaryDir prog, data;
    KV61RTOpenProductProgram(prog, data);
    static const char16_t* const packages[] = {u"kvgKV61G_JR6",    u"kvgKV61RT_JR6_N4", u"kvgKV61RT_RK6_N4",
                                               u"kvgKV61RT_E6_N4", u"kvgKV61G_RK6",     u"kvgKV61G_RK6_TZO",
                                               u"kvgKV61RT_U6_N5", u"kvgKV61RT_Y6_N4",  u"kvgKV61RT_U6_N4",
                                               u"kvgKV61G_Y6"};
    long before = 0, after = 0;
    for (auto _ : state) {
        before = KV61RTOpenResidentKiB();
        std::vector<QWidget*> windows;
        for (int i = 0; i < 10; ++i)
            windows.push_back(KV61RTOpenModelWindow(KV61RTModels::FindModelTraits(packages[i]), 201 + i));
        after = KV61RTOpenResidentKiB();
        state.PauseTiming();
        for (QWidget* w : windows)
            delete w;
        state.ResumeTiming();
    }
    state.counters["windows"] = 10;
    state.counters["rss_mb"] = after / 1024.0;
    state.counters["added_mb"] = (after - before) / 1024.0;
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV61RTTenModelWindowsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

namespace KV61RTModels {

const TModelTraits& PackageTraits()
{
    return *KV61RTOpenBenchModel();
}

} // namespace KV61RTModels
