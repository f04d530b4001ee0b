// Language prefill passes and the register tree view over generated databases in a temporary folder:
// a dictionary of 3 000 words, 2 000 rows to translate (every other one has a dictionary entry), and a
// cluster of 2 000 items.
// Targets on the CI machine: BM_FillWithTranslation and BM_InitTreeDataCaptions under 1 s each;
// BM_FillTreeView under 300 ms.
#include "AdvTreeView.h"
#include "QueryList.h"
#include "TFDConnection.h"
#include "uAdvProcs.h"
#include "uDBTreeTVParser.h"
#include "udmData.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace DesignLangBench_impl {

constexpr int WordCount = 3000;
constexpr int RowCount = 2000;

// A new database file with the statements run in one transaction.
QString MakeDatabase(const QTemporaryDir& Dir, const char* Name, const QStringList& Schema,
                     const std::function<void(TFDConnection&)>& Fill)
{
    const QString path = Dir.filePath(QString::fromLatin1(Name));
    QFile::remove(path);
    TFDConnection con;
    con.Params().Add(QStringLiteral("DriverID=SQLite"));
    con.Params().Add(QStringLiteral("Database=") + path);
    con.Open();
    for (const QString& sql : Schema)
        con.ExecSQL(sql);
    con.ExecSQL(QStringLiteral("BEGIN"));
    Fill(con);
    con.ExecSQL(QStringLiteral("COMMIT"));
    return path;
}

QString LangDatabase(const QTemporaryDir& Dir)
{
    return MakeDatabase(
        Dir, "LangData.db",
        {QStringLiteral("CREATE TABLE Storage (Section TEXT, Key TEXT, Ru TEXT, Ua TEXT, En TEXT)"),
         QStringLiteral("CREATE TABLE tblWords (ID INTEGER PRIMARY KEY, Ru TEXT, IsNum BOOLEAN NOT NULL DEFAULT 0, "
                        "IsTree BOOLEAN NOT NULL DEFAULT 0, Ua TEXT, En TEXT)"),
         QStringLiteral("CREATE TABLE tblUnics (ID INTEGER PRIMARY KEY, Ru TEXT, Ua TEXT, En TEXT)"),
         QStringLiteral("CREATE TABLE LangForms (Lang INTEGER, FormKey TEXT, DFM TEXT)"),
         QStringLiteral("CREATE TABLE LangCaps (Lang INTEGER, ID INTEGER, Caption TEXT)")},
        [](TFDConnection& con) {
            for (int i = 1; i <= WordCount; ++i)
                con.ExecSQL(QStringLiteral("INSERT INTO tblWords (ID, Ru, Ua, En) VALUES (?, ?, ?, ?)"),
                            {i, QStringLiteral("Слово %1").arg(i), QStringLiteral("Слово %1").arg(i),
                             QStringLiteral("Word %1").arg(i)});
        });
}

// Row i's Russian text: a dictionary word for even rows, an unknown text for odd ones.
QString RowText(int i)
{
    return i % 2 == 0 ? QStringLiteral("слово %1").arg(1 + i % WordCount) : QStringLiteral("Текст %1").arg(i);
}

QString IntfDatabase(const QTemporaryDir& Dir)
{
    return MakeDatabase(
        Dir, "F_Bench.db",
        {QStringLiteral("CREATE TABLE FormData (DevID INTEGER, TreeID INTEGER, ID INTEGER, DFM TEXT, FormImage BLOB, "
                        "FormAlias TEXT, FormKey TEXT, SubForms TEXT, Disabled BOOLEAN, LazyLoad BOOLEAN, "
                        "Visible BOOLEAN, EN TEXT)"),
         QStringLiteral("CREATE TABLE TreeData (DevID INTEGER, TreeID INTEGER, ID INTEGER, Name TEXT, Parent_ID "
                        "INTEGER, Level INTEGER, OrdNum INTEGER, Expanded BOOLEAN, ActionID INTEGER, Param TEXT, "
                        "EN TEXT, PRIMARY KEY (DevID, TreeID, ID))"),
         QStringLiteral("CREATE TABLE FmExtData (DevID INTEGER, TreeID INTEGER, ID INTEGER, ExtProps TEXT, "
                        "CompName TEXT)"),
         QStringLiteral("CREATE TABLE FmBinData (FormKey TEXT PRIMARY KEY, BinData BLOB)"),
         QStringLiteral("CREATE TABLE CtlEqnData (FormKey TEXT, CtlHash INTEGER, EqnData TEXT)"),
         QStringLiteral("CREATE TABLE FmEqnData (FormKey TEXT, EqnData TEXT)"),
         QStringLiteral("CREATE TABLE FmImages (ImageKey TEXT, ImageName TEXT, ImageData BLOB, Active BOOLEAN, "
                        "ChartData TEXT, ChartWidth INTEGER, ChartHeight INTEGER)"),
         QStringLiteral("CREATE TABLE tblHints (Name TEXT, Ru TEXT, En TEXT)")},
        [](TFDConnection& con) {
            for (int i = 0; i < RowCount; ++i) {
                con.ExecSQL(QStringLiteral("INSERT INTO TreeData (DevID, TreeID, ID, Name, Parent_ID, Level) "
                                           "VALUES (70, 1, ?, ?, 0, 1)"),
                            {100 + i, RowText(i)});
                con.ExecSQL(QStringLiteral("INSERT INTO tblHints (Name, Ru) VALUES (?, ?)"),
                            {QStringLiteral("h%1").arg(i, 5, 10, QLatin1Char('0')), RowText(i)});
            }
        });
}

// A map whose cluster holds RowCount numbers.
QString MapDatabase(const QTemporaryDir& Dir)
{
    return MakeDatabase(
        Dir, "Map.db",
        {QStringLiteral("CREATE TABLE tblAdresMap (Name TEXT, TypeName TEXT, Adres INTEGER, Length INTEGER, "
                        "EmulData BLOB)"),
         QStringLiteral("CREATE TABLE tblStructure (Name TEXT, TypeName TEXT, ParentType TEXT, ItemNumber INTEGER, "
                        "DataType TEXT, Count INTEGER, \"Offset\" INTEGER, LengthInByte INTEGER, CaptionName TEXT)"),
         QStringLiteral("CREATE TABLE tblCaptions (Name TEXT, Value TEXT, En TEXT, Ua TEXT)")},
        [](TFDConnection& con) {
            con.ExecSQL(QStringLiteral("INSERT INTO tblAdresMap VALUES ('Big', 'rsBig', 0, ?, NULL)"), {RowCount * 2});
            for (int i = 0; i < RowCount; ++i) {
                con.ExecSQL(QStringLiteral("INSERT INTO tblStructure VALUES (?, 'tnVal', 'rsBig', ?, 'num', 1, ?, 2, ?)"),
                            {QStringLiteral("V%1").arg(i), i, i * 2, QStringLiteral("cap%1").arg(i)});
                con.ExecSQL(QStringLiteral("INSERT INTO tblCaptions (Name, Value) VALUES (?, ?)"),
                            {QStringLiteral("cap%1").arg(i), QStringLiteral("Значение %1").arg(i)});
            }
        });
}

struct TLangSetup
{
    QTemporaryDir Dir;
    IntfDesign::TdmData Dm;
    TFDConnection Hints;
    TLangSetup()
    {
        const QString lang = LangDatabase(Dir);
        const QString intf = IntfDatabase(Dir);
        Dm.InitLangDB(lang);
        Dm.InitDevIntfDB(intf);
        Dm.SetLangInfo(2, QStringLiteral("En"));
        InitConnection(&Hints, intf);
    }
};

} // namespace DesignLangBench_impl

static void BM_FillWithTranslation(benchmark::State& State)
{
    DesignLangBench_impl::TLangSetup s;
    for (auto _ : State) {
        const int n = s.Dm.FillWithTranslation(&s.Hints, QStringLiteral("tblHints"), QStringLiteral("Name"),
                                               QString(), QStringLiteral("Ru"), QStringLiteral("En"));
        if (n != DesignLangBench_impl::RowCount) State.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_FillWithTranslation)->Unit(benchmark::kMillisecond);

static void BM_InitTreeDataCaptions(benchmark::State& State)
{
    DesignLangBench_impl::TLangSetup s;
    for (auto _ : State) {
        if (s.Dm.InitTreeDataCaptions(70, 1) != DesignLangBench_impl::RowCount)
            State.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_InitTreeDataCaptions)->Unit(benchmark::kMillisecond);

static void BM_FillTreeView(benchmark::State& State)
{
    QTemporaryDir dir;
    TFDConnection con;
    InitConnection(&con, DesignLangBench_impl::MapDatabase(dir));
    TQueryList list;
    TDBTreeTVParser parser;
    TAdvTreeView view;
    TOrderRec order;
    order.Init(QStringLiteral("NDCTAOSQ"));
    for (const char* c : {"N", "D", "C", "T", "A", "O", "S", "Q"})
        view.AddColumn(QString::fromLatin1(c));
    parser.Init(nullptr, &con, &view, QStringLiteral("Ru"), order);
    parser.CreateRoot(&list, QStringLiteral("rsBig"));
    parser.ParseDBTreeFast(&list);
    for (auto _ : State) {
        view.BeginUpdate();
        view.ClearNodes();
        parser.ParseQueryList(&list, nullptr);
        view.ExpandAll();
        view.EndUpdate();
        if (view.TotalCount() != DesignLangBench_impl::RowCount + 1) State.SkipWithError("wrong node count");
    }
}
BENCHMARK(BM_FillTreeView)->Unit(benchmark::kMillisecond);
