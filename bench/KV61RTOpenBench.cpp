// Opening the "RT-Demo" KV61RT window in emulation with a settings page of 300 register controls, up to
// the window's 1725 message: target under 500 ms. The counters give the share of the device object and
// of the window (clusters, CRCs, page tree, page texts and binding).
#include "KV61RT/MainForm.h"
#include "RTDemo.h"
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
#include <memory>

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

} // namespace
