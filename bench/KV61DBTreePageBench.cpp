// A KV61 database tree page of 40 pages with 25 spin edits each, over a copy of the family's test model
// grown by 1 000 number registers, on an emulated device. Targets: Init and the first activation up to the
// end of the first full read under 500 ms; a page switch (change events, save status, the page's read)
// under 30 ms. The frame's construction is timed apart.
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"

#include "Forms.h"
#include "JvPageList.h"
#include "SQLite.h"
#include "TKVSpinEdit.h"
#include "TreeView.h"
#include "uDBAutoFill.h"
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

namespace {

constexpr int Pages = 40;
constexpr int EditsPerPage = 25;
constexpr int FirstAddress = 1000;

// GrownModel and TBenchPage both take their names from here, which is what ties an edit to its
// register. Padding to four digits gives BENCH_R0000 to BENCH_R0999.
QString RegName(int Index)
{
    return QStringLiteral("BENCH_R%1").arg(Index, 4, 10, QLatin1Char('0'));
}

void Exec(const QString& Path, const QString& Sql)
{
    // The connection lives only for this call, so the file is not held open when the library
    // starts to use it. The file must already exist and be writable.
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
    db.ExecScript(Sql);
}

// The test model with one number register per spin edit, each answering 100 in emulation.
QString GrownModel()
{
    // A single transaction covers the 2000 inserts, sparing a commit for each row.
    QString sql = QStringLiteral("BEGIN;");
    // The name fills both %1 markers, so the register and its emulated data share one key. Index
    // 27 gives BENCH_R0027 at address 1027; the data X'0064' is two bytes, high byte first.
    for (int i = 0; i < Pages * EditsPerPage; ++i)
        sql += QStringLiteral(
                   "INSERT INTO AddressMap VALUES ('%1', %2, -1, 3, 16, 2, 1, 'num', 'NUM_I', 'R', 'R', "
                   "'R');INSERT INTO RegData VALUES ('%1', X'0064', 1);")
                   .arg(RegName(i))
                   .arg(FirstAddress + i);
    return sql + QStringLiteral("COMMIT;");
}

// The constructor builds the whole frame, pages, edits and tree nodes, so creating this object is
// exactly what the build benchmark times.
class TBenchPage : public Tfrm61_DBTreePage
{
public:
    explicit TBenchPage(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
    {
        SetName(QStringLiteral("frmBench"));
        for (int p = 0; p < Pages; ++p) {
            auto* page = new TJvStandardPage(this);
            // BM_KV61DBTreePageSwitch finds the pages by this name, so both must change together.
            page->SetName(QStringLiteral("pgBench%1").arg(p));
            page->SetPageList(pgPageList);
            for (int e = 0; e < EditsPerPage; ++e) {
                auto* edit = new TKVSpinEdit(this);
                edit->SetName(QStringLiteral("se%1_%2").arg(p).arg(e));
                edit->SetParent(page);
                // Numbering runs on across the pages, so no two edits share a register: page 3,
                // edit 2 is index 77.
                edit->SetRegName(RegName(p * EditsPerPage + e));
                // All edits attach to the frame's own DBAutoFill and DBLetter rather than to one
                // pair for each page.
                edit->SetMBRegsAutoFill(DBAutoFill);
                edit->SetMBLetterAutoFill(DBLetter);
                // The edits form five columns and five rows; edit 13 is in column 3, row 2, at x
                // 278, y 64.
                edit->setGeometry(8 + (e % 5) * 90, 8 + (e / 5) * 28, 84, 22);
            }
            TTreeNode* node = pgTreeView->Items()->AddChild(nullptr, QStringLiteral("Страница %1").arg(p));
            // Node p points to page p, which relies on the pages being added to the list in the
            // same order as the nodes.
            TJvPageListTreeView::SetPageIndexOf(node, p);
        }
    }
};

class TBenchDevInfo : public TKV61Common_DevInfo
{
public:
    // Choosing TKV61Test_Info here is what makes the static_cast in TBenchProgram valid, since
    // CreateDevInfo returns a more general type.
    TBenchDevInfo() : TKV61Common_DevInfo(true) { cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>(); }
};

// Runs the event loop until the page is no longer busy or 10 s have passed. The result comes from
// the page and not from the clock. A page with nothing under way gives true at once, so call this
// only after starting a read.
bool WaitIdle(Tfrm61_DBTreePage* Page)
{
    QElapsedTimer t;
    t.start();
    while (Page->IsBusy() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !Page->IsBusy();
}

// The program folder with the grown model, the family library and an emulated device object on it.
struct TBenchProgram
{
    // The order matters: the folders, databases and program path are ready before the libraries
    // are created, and the device ID is set before the device object is made.
    TBenchProgram()
    {
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        const QString progSet = Prog.filePath(QStringLiteral("ProgSet.db"));
        QFile::copy(QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), progSet);
        // QFile::copy also copies permissions, so a read-only source would leave a copy that Exec
        // could not write to.
        QFile::setPermissions(progSet, QFile::ReadOwner | QFile::WriteOwner);
        // LibID 61 must equal the ID given to SetDeviceID, and DBName must be the file name of the
        // model copied below.
        Exec(progSet,
             QStringLiteral(
                 "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
                 "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
                 "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');"));
        QDir(Prog.path()).mkpath(QStringLiteral("DevMap/KV61"));
        const QString model = Prog.filePath(QStringLiteral("DevMap/KV61/KV61Test.db"));
        QFile::copy(QStringLiteral(KV61_TEST_MODEL_DB), model);
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        Exec(model, GrownModel());
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        KV61::CreateKV61_Lib();
        SetDeviceID(61);
        Map = KV61_ModBusMapClass<TKV61_ModBusMap>()();
        // The descriptor is needed only to create Info and ends with this constructor. It borrows
        // the map, which stays owned by Map.
        TBenchDevInfo descriptor;
        descriptor.ModBusMap = Map.get();
        Info.reset(static_cast<TKV61Test_Info*>(descriptor.CreateDevInfo(0)));
    }
    ~TBenchProgram()
    {
        // Info goes before the map it was created with, and both before the libraries. Left to the
        // member destructors, they would be destroyed only after DestroyKVLib had run.
        Info.reset();
        Map.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        DestroyKVLib();
        TKVPaths::SetProgramDir({});
    }

    // Declared first, the folders are destroyed last, after the objects that may use files in
    // them.
    QTemporaryDir Prog;
    QTemporaryDir Data;
    std::unique_ptr<TKV61_ModBusMap> Map;
    std::unique_ptr<TKV61Test_Info> Info;
};

void BM_KV61DBTreePageFirstRead(benchmark::State& state)
{
    TBenchProgram program;
    // Declared after the program, the window is destroyed before the program takes the libraries
    // down.
    TForm window;
    window.SetBounds(0, 0, 741, 477);
    for (auto _ : state) {
        // Building the frame's 1 000 controls is measured on its own (BM_KV61DBTreePageBuild).
        state.PauseTiming();
        // Each pass needs a new page, because a page that was already activated would not show the
        // cost of the first activation.
        auto page = std::make_unique<TBenchPage>(&window);
        page->SetParent(&window);
        state.ResumeTiming();
        page->Init(program.Info.get());
        page->FirstActive();
        page->KVUpdate();
        if (!WaitIdle(page.get())) state.SkipWithError("the first read did not end");
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KV61DBTreePageFirstRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frame's construction: its pages and spin edits, before Init.
void BM_KV61DBTreePageBuild(benchmark::State& state)
{
    TBenchProgram program;
    TForm window;
    window.SetBounds(0, 0, 741, 477);
    for (auto _ : state) {
        // Here construction is timed and destruction is not, the reverse of the first-read
        // benchmark.
        auto page = std::make_unique<TBenchPage>(&window);
        page->SetParent(&window);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KV61DBTreePageBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KV61DBTreePageSwitch(benchmark::State& state)
{
    TBenchProgram program;
    TForm window;
    window.SetBounds(0, 0, 741, 477);
    auto page = std::make_unique<TBenchPage>(&window);
    page->SetParent(&window);
    page->Init(program.Info.get());
    page->FirstActive();
    page->KVUpdate();
    // Lets the first full read finish before the loop, so its requests are not counted in the
    // first switch.
    WaitIdle(page.get());
    int next = 1;
    for (auto _ : state) {
        page->ActivatePageByName(QStringLiteral("pgBench%1").arg(next), true);
        if (!WaitIdle(page.get())) state.SkipWithError("the page's read did not end");
        // The index wraps from 39 to 0, so the 40 iterations visit pages 1 to 39 and then 0, each
        // once.
        next = (next + 1) % Pages;
    }
}
BENCHMARK(BM_KV61DBTreePageSwitch)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
