// Opening the emulated "KV610-Test" window: construction, the six page frames, show and the information
// page's first read (its firmware versions on the page and in the status bar). Target: under 300 ms
// (Release, one core). The identity is read before, as the program's emulated list does; the window opens
// as a sub-window of a main window's work area, as in the program.
#include "Grids.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610Test.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "uKVDevInfo.h"
#include "SQLite.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include "main/BenchWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The program's main window as far as a device window needs it: a work area and a control bar.
class TBenchMain : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    TBenchMain() : Area(new QMdiArea(this))
    {
        setCentralWidget(Area);
        resize(1000, 700);
    }
    void InsertToolBar(QWidget*) override {}
    void SelectDevInList(const QString&, std::uint8_t, const QString&, bool) override {}

    QMdiArea* Area;
};

void BM_KV610OpenEmulatedWindow(benchmark::State& state)
{
    QTemporaryDir prog, data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TKVPaths::SetProgramDir(prog.path());
    QDir().mkpath(prog.filePath("DevMap/KV610"));
    const std::pair<QString, QString> files[] = {
        {QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), "ProgSet.db"},
        {QStringLiteral(VORNA_BIN_DIR "/KV610Forms.db"), "KV610Forms.db"},
        {QStringLiteral(KV610_TEST_DB), "DevMap/KV610/KV610Test.db"},
    };
    for (const auto& [from, to] : files) {
        QFile::copy(from, prog.filePath(to));
        QFile::setPermissions(prog.filePath(to), QFile::permissions(prog.filePath(to)) | QFileDevice::WriteOwner);
    }
    {
        TSQLiteConnection db;
        db.Open(prog.filePath("ProgSet.db"), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
                      "(64, 'NVL', 1, 63, 'KV610-Test', 'KV610-TEST-DEV01', 'KV610/libkvgKV610Test.so', "
                      "'KV610Test.db');"
                      "INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (64, 1, 'KV610-Test', "
                      "'TFRMKV610TEST_MAIN');");
    }
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    CreateKVLib();
    TDB_KV610Forms::Create_DB_KV610Forms();
    SetDeviceID(64);
    // Any message box would be an error of the opening; recorded, it cannot stop the run.
    TScopedRecordingMessageBoxes boxes;
    TBenchMain main;
    Application()->SetMainWindow(&main);
    main.show();
    {
        auto map = std::make_unique<TKV610Test_ModBusMap>();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = map.get();
        for (auto _ : state) {
            state.PauseTiming();
            std::unique_ptr<TKV610_RootInfo> info(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
            bool identity = false;
            info->SetOnAdditionalRegResive(TNotifyEvent([&identity](QObject*) { identity = true; }));
            info->GetAdditionalReg();
            ProcessUntil([&] { return identity; }, 5000);
            info->OnLetterReadAllRegs.clear();
            state.ResumeTiming();

            auto* window = new TfrmKV610Test_Main(nullptr, info.get());
            window->frmMainPgc->pgc->SetActivePage(window->frmMainPgc->tsInfo);
            QMdiSubWindow* sub = main.Area->addSubWindow(window);
            sub->show();
            TfrmDevInfo* page = window->frmDevInfo();
            const bool read = ProcessUntil(
                [&] {
                    return page->lstPoVer->Cells(1, 0) == u"1.23" && window->sb->Panel(2)->Text().endsWith(u"1.23");
                },
                5000);

            state.PauseTiming();
            if (!read) state.SkipWithError("the information page was not read");
            if (!boxes.Requests().empty())
                state.SkipWithError(("a message: " + boxes.Requests().front().Text).toStdString().c_str());
            delete sub;
            info.reset();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    Application()->SetMainWindow(nullptr);
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV610OpenEmulatedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

#include "KV610OpenBench.moc"
