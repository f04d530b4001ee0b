// Settings of the "RT-Demo" window as an Excel workbook, with a generated settings area of N one-byte
// registers beside the demo's own: the export and the import of 2 000 registers each under 1.5 s, and
// 4 000 registers in at most 2.3 times the time of 2 000 (the register order is sorted once, not per
// insertion).
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/MainForm.h"
#include "RTDemo.h"
#include "SQLite.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void KV61RTExcelExec(const QString& File, const QString& Sql)
{
    TSQLiteConnection db;
    db.Open(File, TSQLiteConnection::TOpenMode::ReadWrite);
    db.ExecScript(Sql);
}

// A program folder with the demo model whose settings end with Count one-byte numbers.
void KV61RTExcelFolder(const QTemporaryDir& Prog, int Count)
{
    QDir().mkpath(Prog.filePath("DevMap/KV61RT"));
    const QString demo = QStringLiteral(KV61RT_DEMO_DIR "/");
    const std::pair<QString, QString> files[] = {
        {QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), "ProgSet.db"},
        {QStringLiteral(VORNA_BIN_DIR "/IntfData.db"), "IntfData.db"},
        {demo + "KV61RT_Global.db", "DevMap/KV61RT/KV61RT_Global.db"},
        {demo + "RTDemo.db", "DevMap/KV61RT/RTDemo.db"},
        {demo + "F_RTDemo.db", "DevMap/KV61RT/F_RTDemo.db"},
    };
    for (const auto& [from, to] : files) {
        QFile::copy(from, Prog.filePath(to));
        QFile::setPermissions(Prog.filePath(to),
                              QFile::permissions(Prog.filePath(to)) | QFileDevice::WriteOwner);
    }
    KV61RTExcelExec(
        Prog.filePath("ProgSet.db"),
        "INSERT INTO DirList (DirID, DirName) VALUES (50, '');"
        "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
        "(50, 'NVL', 1, 50, 'RT-Demo', 'RT-DEMO-MODEL-1', 'libkvgKV61RT_Demo.so', 'KV61RT/RTDemo.db');"
        "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (50, 1, 'TKV61RT_DEMO_MAINFORM');");
    KV61RTExcelExec(
        Prog.filePath("DevMap/KV61RT/RTDemo.db"),
        QStringLiteral("INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, \"Offset\", "
                       "LengthInByte, NameFirstIndex, CaptionName) VALUES "
                       "('Bench', 'tnByte', 'tpToAI', 'num', %1, 300, 1, 0, 'capCnt');"
                       "UPDATE tblAdresMap SET Length = 300 + %1, EmulData = CAST(EmulData || "
                       "zeroblob(%1) AS BLOB) WHERE Name = 'MapSetingsB_UST';")
            .arg(Count));
}

// The demo's stage settings start below their lower limit: put at it, the import finds nothing to report.
void KV61RTExcelValidSettings(KV61RT::TKV61RT_MainForm* Window)
{
    KV61RT::TCluster* ust = Window->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"));
    for (const auto& reg : ust->ListRegWithData()) {
        if (ust->CheckRegAndValue(reg.get(), reg->ValueAsString(), nullptr, {}, false) != 5) continue;
        double low = 0, high = 0;
        reg->RegInfo()->fRegType->GetMinMaxValues(low, high);
        reg->SetData(reg->RegInfo()->ValueToData(QVariant(low)));
    }
}

void BM_KV61RTExcelSettings(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir prog, data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TKVPaths::SetProgramDir(prog.path());
    KV61RTExcelFolder(prog, count);
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    CreateKVLib();
    SetDeviceID(50);
    KV61RTDemo::TKV61RT_Demo_InfoCreate descriptor;
    descriptor.SetEmul(true);
    auto* window = qobject_cast<KV61RT::TKV61RT_MainForm*>(
        descriptor.CreateDevForm(nullptr, descriptor.CreateDevInfo(0)));
    const QString file = QDir(data.path()).filePath("bench.xlsx");
    if (window) KV61RTExcelValidSettings(window);
    // A dialog would stop the run: it is closed and the run reported as failed.
    bool dialogShown = false;
    QTimer guard;
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [&dialogShown] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            dialogShown = true;
            m->close();
        }
    });
    guard.start();
    double exportMs = 0, importMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!window || !window->ExportMainClusterToExcel(file)) state.SkipWithError("export failed");
        exportMs += t.nsecsElapsed() / 1e6;
        t.restart();
        if (!window || !window->ImportMainClusterFromExcel(file)) state.SkipWithError("import failed");
        importMs += t.nsecsElapsed() / 1e6;
    }
    if (dialogShown) state.SkipWithError("a dialog was shown");
    const double n = double(state.iterations());
    state.counters["export_ms"] = exportMs / n;
    state.counters["import_ms"] = importMs / n;
    delete window;
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV61RTExcelSettings)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
