// GetTreeItemRecByPath of a 4-step path in generated trees whose levels hold 20 and 400 items (the path
// takes the last item of every level, the worst case of a scan), and BuildTree of a cluster whose
// structure has 3 000 rows.
#include "TFDConnection.h"
#include "uDBTreeParser.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void CreateMap(TFDConnection& con, int width)
{
    con.Database().ExecScript(QStringLiteral(
        "CREATE TABLE tblAdresMap (Name VARCHAR(50), TypeName VARCHAR(50), Adres INTEGER, Length INTEGER);"
        "CREATE TABLE tblStructure (Name VARCHAR(50), TypeName VARCHAR(50), ParentType VARCHAR(50),"
        " ItemNumber INTEGER, DataType VARCHAR(10), Count INTEGER, \"Offset\" INTEGER, LengthInByte INTEGER,"
        " CaptionName VARCHAR(50));"
        "CREATE TABLE tblCaptions (Name VARCHAR(50), Value TEXT, En TEXT);"
        "INSERT INTO tblAdresMap VALUES ('Wide', 'rsL0', 0, 100000), ('Big', 'rsBig', 0, 100000);"));
    con.ExecSQL(QStringLiteral("BEGIN"));
    for (int level = 0; level < 4; ++level) {
        for (int i = 0; i < width; ++i) {
            const bool descend = i == width - 1 && level < 3;
            con.ExecSQL(QStringLiteral("INSERT INTO tblStructure VALUES (?, ?, ?, ?, ?, 1, ?, 2, ?)"),
                        {QStringLiteral("L%1_%2").arg(level).arg(i),
                         descend ? QStringLiteral("rsL%1").arg(level + 1) : QStringLiteral("tnVal"),
                         QStringLiteral("rsL%1").arg(level), i, descend ? QStringLiteral("struc") : QStringLiteral("num"),
                         i * 2, QStringLiteral("cap%1").arg(i)});
        }
    }
    for (int i = 0; i < 3000; ++i)
        con.ExecSQL(QStringLiteral("INSERT INTO tblStructure VALUES (?, 'tnVal', 'rsBig', ?, 'num', 1, ?, 2, ?)"),
                    {QStringLiteral("R%1").arg(i), i, i * 2, QStringLiteral("cap%1").arg(i % 50)});
    for (int i = 0; i < 400; ++i)
        con.ExecSQL(QStringLiteral("INSERT INTO tblCaptions VALUES (?, ?, ?)"),
                    {QStringLiteral("cap%1").arg(i), QStringLiteral("Подпись %1").arg(i), QStringLiteral("Caption %1").arg(i)});
    con.ExecSQL(QStringLiteral("COMMIT"));
}

void TreePath(benchmark::State& state)
{
    const int width = int(state.range(0));
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    CreateMap(con, width);
    TDBTreeParser tree;
    tree.BuildTree(nullptr, &con, QStringLiteral("Wide"), QStringLiteral("En"));
    const QString last = QString::number(width - 1);
    const QString path = QStringLiteral("\\L0_%1\\L1_%1\\L2_%1\\L3_%1").arg(last);
    TTreeItemRec rec;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.GetTreeItemRecByPath(path, rec));
    if (rec.Name != QStringLiteral("L3_") + last) state.SkipWithError("path not found");
}
BENCHMARK(TreePath)->Arg(20)->Arg(400);

void BuildBigTree(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    CreateMap(con, 2);
    for (auto _ : state) {
        TDBTreeParser tree;
        benchmark::DoNotOptimize(tree.BuildTree(nullptr, &con, QStringLiteral("Big"), QStringLiteral("En")));
    }
}
BENCHMARK(BuildBigTree)->Unit(benchmark::kMillisecond);

} // namespace
