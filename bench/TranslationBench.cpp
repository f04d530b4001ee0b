// Translation runs over a folder of generated files: a translation file of 3 000 lines, 5 000 page-item
// lines (every other one found in the translation file, the rest through the dictionary) and a
// dictionary of 3 000 words.
// Targets on the CI machine: BM_GetTranslatedLines and BM_AddTranslatedWordsToDB under 2 s each;
// BM_UpdateDFMs over 100 pages of 150 lines under 2 s.
#include "TFDConnection.h"
#include "TStrings.h"
#include "uLangTranslation.h"
#include "udmData.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>

namespace TranslationBench_impl {

constexpr int WordCount = 3000;
constexpr int TransLineCount = 3000;
constexpr int ItemCount = 5000;
constexpr int PageCount = 100;
constexpr int PageComps = 50; // three lines each: 150 lines a page

QString MakeDatabase(const QTemporaryDir& Dir, const char* Name, const QStringList& Schema,
                     const std::function<void(TFDConnection&)>& Fill)
{
    const QString path = Dir.filePath(QString::fromLatin1(Name));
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

void WriteLines(const QString& Path, const QStringList& Lines)
{
    QFile f(Path);
    if (f.open(QIODevice::WriteOnly)) f.write((Lines.join(u'\n') + u'\n').toUtf8());
}

struct TSetup
{
    QTemporaryDir Dir;
    IntfDesign::TLangParams Params;

    TSetup()
    {
        const QString lang = MakeDatabase(
            Dir, "LangData.db",
            {QStringLiteral(
                 "CREATE TABLE tblWords (ID INTEGER PRIMARY KEY, Ru TEXT, IsNum BOOLEAN NOT NULL DEFAULT 0, "
                 "IsTree BOOLEAN NOT NULL DEFAULT 0, Ua TEXT, En TEXT)"),
             QStringLiteral("CREATE TABLE tblUnics (ID INTEGER PRIMARY KEY, Ru TEXT, Ua TEXT, En TEXT)"),
             QStringLiteral("CREATE TABLE Storage (Section TEXT, Key TEXT, Ru TEXT, Ua TEXT, En TEXT)")},
            [](TFDConnection& con) {
                for (int i = 1; i <= WordCount; ++i)
                    con.ExecSQL(QStringLiteral("INSERT INTO tblWords (ID, Ru, Ua, En) VALUES (?, ?, ?, ?)"),
                                {i, QStringLiteral("Слово %1").arg(i), QStringLiteral("Слово %1").arg(i),
                                 QStringLiteral("Word %1").arg(i)});
            });
        const QString map = MakeDatabase(
            Dir, "Map.db",
            {QStringLiteral("CREATE TABLE tblCaptions (Name TEXT, Value TEXT, En TEXT, Ua TEXT)"),
             QStringLiteral(
                 "CREATE TABLE tblAdresMap (Name TEXT, TypeName TEXT, Adres INTEGER, Length INTEGER, "
                 "EmulData BLOB)"),
             QStringLiteral("CREATE TABLE tblStorage (Section TEXT, Key TEXT, Value TEXT)"),
             QStringLiteral("CREATE TABLE tblBinData (Section TEXT, Key TEXT, Value BLOB)")},
            [](TFDConnection&) {});
        IntfDesign::CreatedmData();
        IntfDesign::dmData->InitLangDB(lang);
        IntfDesign::dmData->InitDeviceDB(map);
        IntfDesign::dmData->SetLangInfo(3, QStringLiteral("En"));

        QStringList trans{QStringLiteral("N\tKey\tRu\tUa\tEn")};
        for (int i = 1; i <= TransLineCount; ++i)
            trans << QStringLiteral("%1\t%2_0001_01\tТекст %1\tТекст %1\tText %1")
                         .arg(i)
                         .arg(i, 6, 10, QLatin1Char('0'));
        WriteLines(Dir.filePath("Trans_1_2.txt"), trans);
        QStringList items;
        for (int i = 0; i < ItemCount; ++i) {
            const QString text = i % 2 ? QStringLiteral("текст %1").arg(1 + i % TransLineCount)
                                       : QStringLiteral("слово %1").arg(1 + i % WordCount);
            items << QStringLiteral("c%1\tTRegCheck\t$1A2B%2\tT\\x\ttn\t@C\t-1\tcap%1\t%3")
                         .arg(i)
                         .arg(i + 1, 4, 16, QLatin1Char('0'))
                         .arg(text);
        }
        WriteLines(Dir.filePath("Lang_1_2.txt"), items);
        for (const char* word : {"Fmts", "Indx", "Word", "Caps", "Compr", "Cust", "Link", "Nums", "Conv"})
            WriteLines(Dir.filePath(QStringLiteral("%1_1_2.txt").arg(QLatin1String(word))),
                       {QString::fromLatin1(word == QLatin1String("Compr") ? "0001_0001\tx" : "x")});
        Params.TransFile = Dir.filePath("Trans_1_2.txt");
        Params.LangInfo = {QStringLiteral("En"), 3};
        Params.Actions = IntfDesign::MakeActions({IntfDesign::taApplyFiles});
    }

    ~TSetup() { IntfDesign::FreedmData(); }
};

// PageCount pages of PageComps check boxes each, their page items and translated lines.
struct TPagesSetup : TSetup
{
    TPagesSetup()
    {
        const QString intf = MakeDatabase(
            Dir, "F_Bench.db",
            {QStringLiteral(
                 "CREATE TABLE FormData (DevID INTEGER, TreeID INTEGER, ID INTEGER, DFM TEXT, FormImage "
                 "BLOB, FormAlias TEXT, FormKey TEXT, SubForms TEXT, Disabled BOOLEAN, LazyLoad BOOLEAN, "
                 "Visible BOOLEAN, EN TEXT)"),
             QStringLiteral(
                 "CREATE TABLE TreeData (DevID INTEGER, TreeID INTEGER, ID INTEGER, Name TEXT, Parent_ID "
                 "INTEGER, Level INTEGER, OrdNum INTEGER, Expanded BOOLEAN, ActionID INTEGER, Param TEXT, "
                 "EN TEXT, PRIMARY KEY (DevID, TreeID, ID))"),
             QStringLiteral(
                 "CREATE TABLE FmExtData (DevID INTEGER, TreeID INTEGER, ID INTEGER, ExtProps TEXT, "
                 "CompName TEXT)"),
             QStringLiteral("CREATE TABLE FmBinData (FormKey TEXT PRIMARY KEY, BinData BLOB)"),
             QStringLiteral("CREATE TABLE CtlEqnData (FormKey TEXT, CtlHash INTEGER, EqnData TEXT)"),
             QStringLiteral("CREATE TABLE FmEqnData (FormKey TEXT, EqnData TEXT)"),
             QStringLiteral(
                 "CREATE TABLE FmImages (ImageKey TEXT, ImageName TEXT, ImageData BLOB, Active BOOLEAN, "
                 "ChartData TEXT, ChartWidth INTEGER, ChartHeight INTEGER)")},
            [](TFDConnection& con) {
                for (int p = 0; p < PageCount; ++p) {
                    QStringList text{QStringLiteral("object pnl%1: TRegPanel").arg(p)};
                    for (int c = 0; c < PageComps; ++c)
                        text << QStringLiteral("  object c%1: TRegCheck").arg(c)
                             << QStringLiteral("    Caption = 'x'") << QStringLiteral("  end");
                    text << QStringLiteral("end");
                    con.ExecSQL(
                        QStringLiteral("INSERT INTO FormData (DevID, TreeID, ID, DFM, FormKey, EN) VALUES "
                                       "(70, 1, ?, ?, ?, ?)"),
                        {101 + p, text.join(u'\n'), QStringLiteral("$0000%1").arg(0xA101 + p, 4, 16),
                         text.join(u'\n')});
                }
            });
        IntfDesign::dmData->InitDevIntfDB(intf);
        IntfDesign::dmData->InitLangForms2(70, 1);
        QStringList items;
        for (int p = 0; p < PageCount; ++p) {
            items << QStringLiteral("TreeID=1; ID=%1").arg(101 + p);
            for (int c = 0; c < PageComps; ++c)
                items << QStringLiteral("c%1\tTRegCheck\t$1A2B%2\tT\\x\ttn\t@C\t-1\tcap%1\tслово %3")
                             .arg(c)
                             .arg(c + 1, 4, 16, QLatin1Char('0'))
                             .arg(1 + c);
        }
        items << QStringLiteral("FmCaps File=Caps_1_2.txt");
        WriteLines(Dir.filePath("Lang_1_2.txt"), items);
        Params.DevID = 70;
        Params.TreeID = 1;
    }
};

} // namespace TranslationBench_impl

static void BM_GetTranslatedLines(benchmark::State& State)
{
    TranslationBench_impl::TSetup s;
    IntfDesign::TLangTranslation t;
    t.Translate(s.Params);
    for (auto _ : State) {
        t.BuildTransList(false);
        t.GetTranslatedLines(t.TrLines(), false);
        if (t.TrLines()->Count() != TranslationBench_impl::ItemCount) State.SkipWithError("wrong line count");
    }
}
BENCHMARK(BM_GetTranslatedLines)->Unit(benchmark::kMillisecond);

static void BM_AddTranslatedWordsToDB(benchmark::State& State)
{
    TranslationBench_impl::TSetup s;
    IntfDesign::TLangTranslation t;
    t.Translate(s.Params);
    for (auto _ : State) {
        State.PauseTiming();
        IntfDesign::dmData->LangCon->ExecSQL(QStringLiteral("DELETE FROM tblWords"));
        t.AcceptParams(s.Params, {}, 0);
        State.ResumeTiming();
        if (t.AddTranslatedWordsToDB() != TranslationBench_impl::TransLineCount)
            State.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_AddTranslatedWordsToDB)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_UpdateDFMs(benchmark::State& State)
{
    TranslationBench_impl::TPagesSetup s;
    IntfDesign::TLangTranslation t;
    t.Translate(s.Params);
    t.BuildTransList(false);
    t.GetTranslatedLines(t.TrLines(), false);
    for (auto _ : State) {
        t.UpdateDFMs();
        if (t.CmpList()->Count() != TranslationBench_impl::PageCount + 1)
            State.SkipWithError("wrong page count");
    }
}
BENCHMARK(BM_UpdateDFMs)->Unit(benchmark::kMillisecond);
