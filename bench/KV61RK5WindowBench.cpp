// The KV61-RK5 device window on the emulated relay: made, its settings tab shown until the first stage
// page has read its values, then closed. Target: under 300 ms per cycle.
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "ufrmKV61RK5.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "TKVSpinEdit.h"
#include "uFrmPageControl.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Install(const QString& From, const QString& To)
{
    QFile::copy(From, To);
    QFile::setPermissions(To, QFile::ReadOwner | QFile::WriteOwner);
}

// The program folder with the shipped databases, the package's map and an emulated relay with access.
struct TBenchProgram
{
    TBenchProgram()
    {
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        QDir(Prog.path()).mkpath(QStringLiteral("DevMap/KV61"));
        Install(QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), Prog.filePath(QStringLiteral("ProgSet.db")));
        Install(QStringLiteral(VORNA_BIN_DIR "/KV610Forms.db"), Prog.filePath(QStringLiteral("KV610Forms.db")));
        Install(QStringLiteral(VORNA_BIN_DIR "/DevMap/KV61/KV61_RK5.db"),
                Prog.filePath(QStringLiteral("DevMap/KV61/KV61_RK5.db")));
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        SetDeviceID(301);
        CreateKV61_LibRK5();
        KV61RK5_ModBusMap = new TKV61RK5_ModBusMap(nullptr);
        Info = std::make_unique<TKV61RK5_Info>();
        Info->SetEmul(true);
        Info->SetAdres(1);
    }
    ~TBenchProgram()
    {
        Info.reset();
        delete KV61RK5_ModBusMap;
        KV61RK5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        SetDeviceID(0);
        DestroyKVLib();
        TKVPaths::SetProgramDir({});
    }

    QTemporaryDir Prog;
    QTemporaryDir Data;
    std::unique_ptr<TKV61RK5_Info> Info;
};

bool WaitFor(const std::function<bool()>& Done)
{
    QElapsedTimer t;
    t.start();
    while (!Done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return Done();
}

void BM_KV61RK5WindowOpenClose(benchmark::State& state)
{
    TBenchProgram program;
    // No main window with a control bar here: the activation's complaint goes to a box nobody sees.
    TScopedRecordingMessageBoxes boxes;
    for (auto _ : state) {
        auto* w = new TfrmKV61RK5(nullptr, program.Info.get());
        // Access granted before: the settings tab shows without the password dialog.
        program.Info->KVPassword->SetAccess(true);
        w->show();
        TfrmMainPgc* pgc = w->MainPgc();
        pgc->pgc->SetActivePage(pgc->tsSetting);
        pgc->KVActive();
        if (auto* page = qobject_cast<IKVActive*>(w->frmSettingsRK5.data())) page->KVActive();
        const bool read = WaitFor([w] {
            auto* edit = w->findChild<TKVSpinEdit*>(QStringLiteral("sedtMTZ1_1_I_Work"));
            return edit && edit->Text() == QStringLiteral("5.00");
        });
        if (!read) state.SkipWithError("the first stage page did not read");
        w->DoOnClose();
        delete w;
    }
}
BENCHMARK(BM_KV61RK5WindowOpenClose)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
