// The KV61-E5P window on the emulated relay: made, its configuration tree (16 pages) and its settings
// tree (8 pages on firmware 3.07) first activated, so that every frame and page container is built,
// then closed. Target: under 300 ms per cycle for both trees, and no statement text compiled twice on the
// model database: the counters "prepared" (statement compilations, a sub-select counting again) and
// "texts" (distinct statement texts run) of one cycle, "prepared" at most "texts". Datasets, scalar reads
// and register fills take their statements from the connection's statement cache; installing the
// counter's authorizer makes SQLite compile each kept statement once more on its next run, so a cycle
// that compiles every text once shows "prepared" equal to "texts". A cycle above that is reported as an
// error, so a change that brings back compiling per open shows here.
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "uKV61_E5P_DevInfo.h"
#include "ufrmKV61_E5P.h"
#include "ufrmKV61_E5P_Config.h"
#include "ufrmKV61_E5P_Settings.h"

#include "Forms.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "JvPageList.h"
#include "MessageBoxService.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unordered_set>

namespace {

void Install(const QString& From, const QString& To)
{
    QFile::copy(From, To);
    QFile::setPermissions(To, QFile::ReadOwner | QFile::WriteOwner);
}

// The program folder with the shipped databases and the emulated relay's model.
struct TBenchProgram
{
    TBenchProgram()
    {
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        QDir(Prog.path()).mkpath(QStringLiteral("DevMap/KV61"));
        Install(QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), Prog.filePath(QStringLiteral("ProgSet.db")));
        Install(QStringLiteral(VORNA_BIN_DIR "/KV610Forms.db"), Prog.filePath(QStringLiteral("KV610Forms.db")));
        Install(QStringLiteral(VORNA_BIN_DIR "/DevMap/KV61/KV61_E5P.db"),
                Prog.filePath(QStringLiteral("DevMap/KV61/KV61_E5P.db")));
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        SetDeviceID(303);
        KV61::CreateKV61_Lib();
    }
    ~TBenchProgram()
    {
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        DestroyKVLib();
        TKVPaths::SetProgramDir({});
    }

    QTemporaryDir Prog;
    QTemporaryDir Data;
};

bool WaitFor(const std::function<bool()>& Done)
{
    QElapsedTimer t;
    t.start();
    while (!Done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return Done();
}

// Both passwords open: the trees activate without asking.
void OpenPasswords(TKV61Common_Info* Info)
{
    for (int key : {1, 2}) {
        Info->KVPasswordKey = key;
        if (TKV61_Password* p = Info->GetKVPassword()) p->SetAccess(true);
    }
}

// Counts what the model database compiles and runs while it is attached: SQLite asks the authorizer once
// per statement kind while compiling (and never while running), and traces each run with its text.
class TStatementCounter
{
public:
    explicit TStatementCounter(sqlite3* Db) : fDb(Db)
    {
        sqlite3_set_authorizer(fDb, &TStatementCounter::Authorize, this);
        sqlite3_trace_v2(fDb, SQLITE_TRACE_STMT, &TStatementCounter::Trace, this);
    }
    ~TStatementCounter()
    {
        sqlite3_set_authorizer(fDb, nullptr, nullptr);
        sqlite3_trace_v2(fDb, 0, nullptr, nullptr);
    }
    int Prepared = 0;
    std::unordered_set<std::string> Texts;

private:
    static int Authorize(void* Self, int Action, const char*, const char*, const char*, const char*)
    {
        switch (Action) {
        case SQLITE_SELECT: case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE: case SQLITE_PRAGMA:
        case SQLITE_TRANSACTION: case SQLITE_SAVEPOINT:
            ++static_cast<TStatementCounter*>(Self)->Prepared;
            break;
        default:
            break;
        }
        return SQLITE_OK;
    }
    static int Trace(unsigned, void* Self, void* Stmt, void*)
    {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(Stmt)))
            static_cast<TStatementCounter*>(Self)->Texts.insert(sql);
        return 0;
    }
    sqlite3* fDb;
};

void BM_KV61E5PTreesFirstActivation(benchmark::State& state)
{
    TBenchProgram program;
    TScopedRecordingMessageBoxes boxes;
    // A password question that comes all the same is cancelled rather than left waiting.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<TForm*>(QApplication::activeModalWidget())) modal->SetModalResult(mrCancel);
    });
    guard.start(20);
    int configPages = 0, settingsPages = 0, prepared = 0, texts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TKV61_ModBusMap> map = KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()();
        TKV61_E5P_DevInfo descriptor(true);
        descriptor.ModBusMap = map.get();
        std::unique_ptr<TKV61Common_Info> info(qobject_cast<TKV61Common_Info*>(descriptor.CreateDevInfo(0)));
        auto* window = qobject_cast<TfrmKV61_E5P*>(descriptor.CreateDevForm(nullptr, info.get()));
        if (!window || !window->frmConfig || !window->frmSettings) {
            state.SkipWithError("the window has no page trees");
            break;
        }
        // The trees pick number formats and ranges by the type code: it is read first.
        if (!WaitFor([&] { return info->Spec().trimmed() == QStringLiteral("11000020"); })) {
            state.SkipWithError("the type code was not read");
            break;
        }
        OpenPasswords(info.get());
        auto counter = std::make_unique<TStatementCounter>(map->DBCon->Database().Handle());
        state.ResumeTiming();
        if (!window->frmConfig->WasActive()) window->frmConfig->FirstActive();
        if (!window->frmSettings->WasActive()) window->frmSettings->FirstActive();
        state.PauseTiming();
        prepared = counter->Prepared;
        texts = int(counter->Texts.size());
        counter.reset();
        configPages = window->frmConfig->pgPageList->PageCount();
        settingsPages = window->frmSettings->pgPageList->PageCount();
        window->DoOnClose();
        delete window;
        state.ResumeTiming();
    }
    if (prepared > texts) state.SkipWithError("a statement text was compiled more than once in a cycle");
    state.counters["config_pages"] = configPages;
    state.counters["settings_pages"] = settingsPages;
    state.counters["prepared"] = prepared;
    state.counters["texts"] = texts;
}
BENCHMARK(BM_KV61E5PTreesFirstActivation)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
