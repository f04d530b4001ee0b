// Builds a cluster of 2 000 registers from its database: ten blocks, each of nine groups of twenty
// numbers and twenty numbers of its own, 40 number types. Reports the time per fill, the type queries
// (each type once) and the structure statements (one per structure type).
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "TFDConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Writes a fresh model database into Dir and returns its path. The connection is local, so it is
// gone before the caller hands the path to InitDB.
QString BuildFillDB(const QString& Dir)
{
    const QString path = Dir + QStringLiteral("/Fill.db");
    TFDConnection con;
    con.Params().SetValue(QStringLiteral("Database"), path);
    con.Open();
    // The base script has to run first, since the inserts below need the tables it makes in the
    // new, empty database.
    QFile base(QStringLiteral(KV61RT_BASE_SQL));
    base.open(QIODevice::ReadOnly);
    con.Database().ExecScript(QString::fromUtf8(base.readAll()));
    // One transaction around all the inserts; otherwise SQLite would commit each of them on its
    // own.
    con.ExecSQL(QStringLiteral("BEGIN"));
    con.ExecSQL(
        QStringLiteral("INSERT INTO tblAdresMap VALUES ('Big', 'tpBig', 0, 4000, 'mbMem', NULL, NULL)"));
    // Adds one tblStructure row. Offsets count from the start of the parent type, and each row
    // shares the caption "cap" inserted at the end.
    const auto row = [&con](const QString& name, const QString& type, const QString& parent, const char* kind,
                            int count, int offset, int length, int first) {
        con.ExecSQL(
            QStringLiteral(
                "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, \"Offset\","
                " LengthInByte, NameFirstIndex, CaptionName) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
            {name, type, parent, QString::fromLatin1(kind), count, offset, length, first,
             QStringLiteral("cap")});
    };
    // The sizes must tile exactly: a block is 9 * 40 + 20 * 2 = 400 bytes, and ten blocks fill the
    // 4000 of "Big". L5 in the third group of the second block lies at 400 + 80 + 10 = 490.
    row(QStringLiteral("Blk"), QStringLiteral("tpMid"), QStringLiteral("tpBig"), "struc", 10, 0, 400, 1);
    row(QStringLiteral("Grp"), QStringLiteral("tpLeaf"), QStringLiteral("tpMid"), "struc", 9, 0, 40, 1);
    for (int i = 0; i < 20; ++i) {
        // Direct numbers start at 360, right behind the nine groups, and use tn20 to tn39; the
        // group numbers use tn0 to tn19, so no type is shared between the two rows.
        row(QStringLiteral("M%1").arg(i), QStringLiteral("tn%1").arg(20 + i), QStringLiteral("tpMid"), "num",
            1, 360 + 2 * i, 2, 0);
        row(QStringLiteral("L%1").arg(i), QStringLiteral("tn%1").arg(i), QStringLiteral("tpLeaf"), "num", 1,
            2 * i, 2, 0);
    }
    for (int i = 0; i < 40; ++i)
        con.ExecSQL(
            QStringLiteral(
                "INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, IntPart) VALUES (?1, 0, 65535, 2)"),
            {QStringLiteral("tn%1").arg(i)});
    con.ExecSQL(QStringLiteral("INSERT INTO tblCaptions (Name, Value) VALUES ('cap', 'Value')"));
    con.ExecSQL(QStringLiteral("COMMIT"));
    return path;
}

void BM_FillCluster2000(benchmark::State& state)
{
    QTemporaryDir dir;
    std::unique_ptr<KV61RT::TKV61RT_Lib_DB> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Lib_DB>());
    db->SetLangIdent(QStringLiteral("Ru"));
    db->InitDB(BuildFillDB(dir.path()));
    KV61RT::TMBInfoLib mb;
    mb.AddItem(new KV61RT::TMBInfo(QStringLiteral("mbMem"), 0x44, 0x66, 1));
    int typeQueries = 0, structQueries = 0;
    // Set after InitDB, so its statements stay out of the counts. Statements are recognised by
    // their text: rewording the structure query would leave its counter at zero.
    db->Connection()->SetOnTrace([&](const QString& sql) {
        if (sql.contains(QStringLiteral("tblTypeNumber"))) ++typeQueries;
        if (sql.contains(QStringLiteral("FROM (\nSELECT"))) ++structQueries;
    });
    size_t registers = 0;
    for (auto _ : state) {
        // Reset per pass, so the report shows the last fill, not a sum over ten. The libraries are
        // also new each time, so no pass finds types loaded by an earlier one.
        typeQueries = structQueries = 0;
        KV61RT::TRegTypeLib types;
        KV61RT::TStructurLib structurs;
        KV61RT::TClusterLib clusters;
        auto* c = new KV61RT::TCluster;
        c->setObjectName(QStringLiteral("Big"));
        c->SetStructur(structurs.CreateItem(QStringLiteral("Big")));
        clusters.AddItem(c);
        db->FillCluster(c, &types, &mb);
        registers = c->ListRegWithData().size();
    }
    // 10 * (9 * 20 + 20) = 2000.
    if (registers != 2000) state.SkipWithError("the cluster does not hold 2 000 registers");
    state.counters["registers"] = double(registers);
    state.counters["type_queries"] = typeQueries;
    state.counters["structure_statements"] = structQueries;
}

} // namespace

BENCHMARK(BM_FillCluster2000)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // Qt's application object must outlive the benchmarks, hence a main of its own here.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
