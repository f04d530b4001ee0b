// A device window of 100 pages built from its page table: the tab structure from the rows, then each page
// read through the standard frame hook, lazy pages handed to the window. Counts the page texts parsed
// (target: 68 of 100, the lazy and disabled pages untouched) and times locating a page's row by ID
// (target: under 1 ms per page).
#include "uCustomProcs.h"

#include "Forms.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "uAdvProcs.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PageCount = 100;
constexpr int FirstLazy = 71;     // 71 .. 100: 30 lazy pages
constexpr int FirstDisabled = 69; // 69, 70

class TDesignFrame : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDesignFrame(QObject* AOwner = nullptr) : TFrame(AOwner) {}
};

class BenchWindow : public TForm, public IParentKeyList
{
    Q_OBJECT
    Q_INTERFACES(IParentKeyList)
public:
    void AcceptParentKey(TWinControl*, int) override { ++lazy; }
    int lazy = 0;
};

// A page text of about 200 lines: a frame with 33 labels.
QString PageText(int id)
{
    QStringList lines{QStringLiteral("object DesignFrame%1: TDesignFrame").arg(id), QStringLiteral("  Width = 600"),
                      QStringLiteral("  Height = 400")};
    for (int i = 0; i < 33; ++i)
        lines << QStringLiteral("  object Label%1: TLabel").arg(i) << QStringLiteral("    Left = 8")
              << QStringLiteral("    Top = %1").arg(8 + 20 * i) << QStringLiteral("    Width = 200")
              << QStringLiteral("    Caption = 'Setting %1 of page %2'").arg(i).arg(id) << QStringLiteral("  end");
    lines << QStringLiteral("end");
    return lines.join(QStringLiteral("\r\n"));
}

void FillDatabase(TFDConnection& con)
{
    con.ExecSQL(QStringLiteral("CREATE TABLE Storage (Section TEXT, \"Key\" TEXT, Value TEXT)"));
    con.ExecSQL(QStringLiteral("INSERT INTO Storage VALUES ('IntfDesigner', 'FrameHeader', ?)"),
                {QStringLiteral("object DesignFrame: TDesignFrame\r\n  Width = 320\r\n  Height = 240\r\nend")});
    con.ExecSQL(QStringLiteral("CREATE TABLE Pages (ID INTEGER PRIMARY KEY, Parent_ID INTEGER, Level INTEGER, "
                               "OrdNum INTEGER, Name TEXT, CompName TEXT, FormKey TEXT, TreeID INTEGER, "
                               "Disabled BOOLEAN, LazyLoad BOOLEAN, DFM TEXT)"));
    con.ExecSQL(QStringLiteral("BEGIN"));
    for (int id = 1; id <= PageCount; ++id) {
        const bool top = id <= 10;
        con.ExecSQL(QStringLiteral("INSERT INTO Pages VALUES (?, ?, ?, ?, ?, NULL, ?, 1, ?, ?, ?)"),
                    {id, top ? 0 : (id - 11) % 10 + 1, top ? 1 : 2, id, QStringLiteral("Page %1").arg(id),
                     QStringLiteral("frm%1").arg(id), id == FirstDisabled || id == FirstDisabled + 1,
                     id >= FirstLazy, PageText(id)});
    }
    con.ExecSQL(QStringLiteral("COMMIT"));
}

struct PageDb
{
    PageDb()
    {
        con.Params().Add(QStringLiteral("Database=:memory:"));
        con.Open();
        FillDatabase(con);
        pages.SetConnection(&con);
        pages.SetTableName(QStringLiteral("Pages"));
        pages.SetIndexFieldNames(QStringLiteral("ID"));
        pages.Open();
        SetFrameHeadersWithFDCon(&con, QStringLiteral("Storage"));
        SetStdFrameTypes(TConvertToFrameType::cftFrame, TConvertToFrameType::cftNone);
        SetStdFrameClasses(&TDesignFrame::staticMetaObject, nullptr);
        SetStdReadWriteCompFuncs();
    }
    TFDConnection con;
    TFDTable pages;
};

void BM_OpenDeviceWindow(benchmark::State& state)
{
    PageDb db;
    int parsed = 0;
    const TReadCompFunc read = GetReadCompFunc();
    SetReadCompFunc([&](QObject* o, TWinControl* p, TStrings* l) {
        ++parsed;
        return read(o, p, l);
    });
    for (auto _ : state) {
        parsed = 0;
        BenchWindow win;
        TStringList list;
        LoadPagesFromDS(&win, &win, &db.pages, &CreateStdPageHolder, &list, QStringLiteral("tab"));
        for (int i = 0; i < list.Count(); ++i)
            SaveLoadChildrenByDataSet(&db.pages, qobject_cast<TWinControl*>(list.QObjects(i)), &win,
                                      list.Get(i).toInt(), QStringLiteral("DFM"), nullptr, true, nullptr, false,
                                      nullptr, false, false);
        if (list.Count() != PageCount || win.lazy != 30) state.SkipWithError("page tree incomplete");
    }
    state.counters["texts_parsed"] = parsed;
    if (parsed != 68) state.SkipWithError("pages not shown at open were parsed");
    SetReadCompFunc(read);
}

void BM_LocatePageById(benchmark::State& state)
{
    PageDb db;
    for (auto _ : state)
        for (int id = 1; id <= PageCount; ++id) benchmark::DoNotOptimize(db.pages.Locate(QStringLiteral("ID"), id));
    state.SetItemsProcessed(state.iterations() * PageCount);
}

} // namespace

BENCHMARK(BM_OpenDeviceWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocatePageById)->Unit(benchmark::kMicrosecond);

#include "PageTreeBench.moc"
