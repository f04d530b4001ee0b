// Whole-database passes of the design data module: 300 pages of 150 form-text lines each in an
// interface database file in a temporary folder.
// Targets on the CI machine: ProcessAllFormsData(ukImport) under 1 s; UpdateFormBinData within 1.3
// times BM_CompileOnly (compiling the same 300 texts with SaveListToBinaryStream alone), so that the
// database work does not dominate.
#include "TFDConnection.h"
#include "TStreamUtils.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "udmData.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace DesignDataBench_impl {

constexpr int PageCount = 300;
constexpr int PageLines = 150;

QString PageText(int page, int variant)
{
    QStringList lines{QStringLiteral("object Page%1: TPanel").arg(page)};
    const int controls = (PageLines - 2) / 7;
    for (int c = 0; c < controls; ++c)
        lines << QStringLiteral("  object Check%1_%2: TCheckBox").arg(page).arg(c)
              << QStringLiteral("    Left = %1").arg(8 + variant)
              << QStringLiteral("    Top = %1").arg(c * 24) << QStringLiteral("    Width = 200")
              << QStringLiteral("    Height = 20")
              << QStringLiteral("    Caption = #1042#1082#1083'%1'").arg(c) << QStringLiteral("  end");
    while (lines.size() < PageLines - 1)
        lines << QStringLiteral("  Tag = %1").arg(lines.size());
    lines << QStringLiteral("end");
    return lines.join(QStringLiteral("\r\n"));
}

// A fresh interface database of the pages in Dir.
QString MakeDatabase(const QTemporaryDir& Dir)
{
    const QString path = Dir.filePath(QStringLiteral("F_Bench.db"));
    QFile::remove(path);
    TFDConnection con;
    con.Params().Add(QStringLiteral("DriverID=SQLite"));
    con.Params().Add(QStringLiteral("Database=") + path);
    con.Open();
    con.ExecSQL(
        QStringLiteral("CREATE TABLE FormData (DevID INTEGER, TreeID INTEGER, ID INTEGER, DFM TEXT, "
                       "FormImage BLOB, FormAlias TEXT, FormKey TEXT, SubForms TEXT, Disabled BOOLEAN, "
                       "LazyLoad BOOLEAN, Visible BOOLEAN, PRIMARY KEY (DevID, TreeID, ID))"));
    for (const char* sql :
         {"CREATE TABLE TreeData (DevID INTEGER, TreeID INTEGER, ID INTEGER, Name TEXT, Parent_ID INTEGER, "
          "Level INTEGER, OrdNum INTEGER, Expanded BOOLEAN, ActionID INTEGER, Param TEXT)",
          "CREATE TABLE FmExtData (DevID INTEGER, TreeID INTEGER, ID INTEGER, ExtProps TEXT, CompName TEXT)",
          "CREATE TABLE FmBinData (FormKey TEXT PRIMARY KEY, BinData BLOB)",
          "CREATE TABLE CtlEqnData (FormKey TEXT, CtlHash INTEGER, EqnData TEXT)",
          "CREATE TABLE FmEqnData (FormKey TEXT, EqnData TEXT)",
          "CREATE TABLE FmImages (ImageKey TEXT, ImageName TEXT, ImageData BLOB, Active BOOLEAN, ChartData "
          "TEXT, "
          "ChartWidth INTEGER, ChartHeight INTEGER)",
          "BEGIN"})
        con.ExecSQL(QString::fromLatin1(sql));
    for (int p = 0; p < PageCount; ++p)
        con.ExecSQL(
            QStringLiteral("INSERT INTO FormData (DevID, TreeID, ID, DFM, FormKey) VALUES (70, 1, :ID, :DFM, "
                           ":FormKey)"),
            {100 + p, PageText(p, 0), QStringLiteral("$0000%1").arg(100 + p, 4, 16, QLatin1Char('0'))});
    con.ExecSQL(QStringLiteral("COMMIT"));
    return path;
}

void BM_ImportPass(benchmark::State& State)
{
    QTemporaryDir dir;
    const QString path = MakeDatabase(dir);
    IntfDesign::TdmData dm;
    dm.InitDevIntfDB(path);
    dm.SetLangInfo(1, QStringLiteral("Ru"));
    int variant = 0;
    for (auto _ : State) {
        ++variant;
        dm.ProcessAllFormsData(
            ukImport, [variant](TStrings* Lines, TDataSet*) { Lines->SetText(PageText(variant, variant)); });
    }
}

void BM_UpdateBinData(benchmark::State& State)
{
    QTemporaryDir dir;
    const QString path = MakeDatabase(dir);
    IntfDesign::TdmData dm;
    dm.InitDevIntfDB(path);
    dm.SetLangInfo(1, QStringLiteral("Ru"));
    for (auto _ : State)
        benchmark::DoNotOptimize(dm.UpdateFormBinData());
}

void BM_CompileOnly(benchmark::State& State)
{
    std::vector<TStringList> pages(PageCount);
    for (int p = 0; p < PageCount; ++p)
        pages[p].SetText(PageText(p, 0));
    for (auto _ : State) {
        int total = 0;
        for (const TStringList& page : pages) {
            QBuffer bin;
            total += TStreamUtils::SaveListToBinaryStream(&page, &bin);
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace DesignDataBench_impl

BENCHMARK(DesignDataBench_impl::BM_ImportPass)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignDataBench_impl::BM_UpdateBinData)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignDataBench_impl::BM_CompileOnly)->Unit(benchmark::kMillisecond);
