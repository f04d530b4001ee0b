// FillRegs of 2 000 registers from a generated model database: one AddressMap row per register plus the
// reads of 60 number, list and bit-name types. "cold" starts every fill with an empty type container,
// "warm" with the types already loaded. Counters: statements sent and statements prepared per fill.
// Target: prepared <= the number of distinct statement texts (6 here), and under 100 ms per fill.
#include "TFDConnection.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Registers = 2000;
constexpr int TypesPerKind = 20;

void CreateModel(TFDConnection& con)
{
    con.Database().ExecScript(QStringLiteral(
        "CREATE TABLE AddressMap (Name VARCHAR(50) UNIQUE, Address INTEGER, ChanelIndex INTEGER, FuncRead "
        "INTEGER,"
        " FuncWrite INTEGER, Size INTEGER, Count INTEGER, ValueType VARCHAR(20), TypeName VARCHAR(50),"
        " Ru TEXT, En TEXT, Ua TEXT);"
        "CREATE TABLE TypeList (ListName VARCHAR(50), Value INTEGER, Ru TEXT, En TEXT, Ua TEXT);"
        "CREATE TABLE TypeBinary (BinName VARCHAR(50), Count INTEGER, ListName VARCHAR(50), Ru TEXT, En TEXT,"
        " Ua TEXT);"
        "CREATE TABLE TypeNumber (NumName VARCHAR(50), MinValue REAL, MaxValue REAL, IntPart INTEGER,"
        " realPart INTEGER, Step REAL, Multiplier REAL, Format VARCHAR(20));"
        "CREATE TABLE TypeCollection (TypeName VARCHAR(50), RegName VARCHAR(50));"
        "CREATE TABLE TypeStructur (StrucrurName VARCHAR(50), Name VARCHAR(50), \"Offset\" INTEGER,"
        " Size INTEGER, ValueType VARCHAR(20), TypeName VARCHAR(50), Ru TEXT, En TEXT, Ua TEXT);"));
    con.ExecSQL(QStringLiteral("BEGIN"));
    con.ExecSQL(QStringLiteral("INSERT INTO TypeList VALUES ('WORDS', 0, 'Нет', 'No', 'Ні'), "
                               "('WORDS', 1, 'Да', 'Yes', 'Так')"));
    for (int t = 0; t < TypesPerKind; ++t) {
        con.ExecSQL(QStringLiteral("INSERT INTO TypeNumber VALUES (?, 0, 1000, 2, 0, 1, 1, NULL)"),
                    {QStringLiteral("NUM%1").arg(t)});
        for (int v = 0; v < 4; ++v)
            con.ExecSQL(QStringLiteral("INSERT INTO TypeList VALUES (?, ?, ?, ?, ?)"),
                        {QStringLiteral("LIST%1").arg(t), v, QStringLiteral("Значение %1").arg(v),
                         QStringLiteral("Value %1").arg(v), QStringLiteral("Значення %1").arg(v)});
        for (int b = 0; b < 8; ++b)
            con.ExecSQL(QStringLiteral("INSERT INTO TypeBinary VALUES (?, ?, 'WORDS', ?, ?, ?)"),
                        {QStringLiteral("BIN%1").arg(t), b, QStringLiteral("Бит %1").arg(b),
                         QStringLiteral("Bit %1").arg(b), QStringLiteral("Біт %1").arg(b)});
    }
    static const char* const kinds[] = {"num", "list", "bit"};
    static const char* const prefixes[] = {"NUM", "LIST", "BIN"};
    for (int r = 0; r < Registers; ++r) {
        const int k = r % 3;
        con.ExecSQL(QStringLiteral("INSERT INTO AddressMap VALUES (?, ?, ?, 3, 16, 2, 1, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("REG%1").arg(r, 4, 10, QLatin1Char('0')), r, r % 4,
                     QLatin1String(kinds[k]),
                     QStringLiteral("%1%2").arg(QLatin1String(prefixes[k])).arg(r % TypesPerKind),
                     QStringLiteral("Регистр ! %1").arg(r), QStringLiteral("Register ! %1").arg(r),
                     QStringLiteral("Регістр ! %1").arg(r)});
    }
    con.ExecSQL(QStringLiteral("COMMIT"));
}

void FillOnce(benchmark::State& state, TFDConnection& con, TMBTypeInfo& types, int& sent, int& prepared)
{
    TMBLetter letter;
    letter.Regs()->SetMBTypeInfo(&types);
    TDBMBRegsAutoFill fill;
    fill.SetMBLetter(&letter);
    fill.SetDBConnection(&con);
    fill.RegNameList()->Add(QStringLiteral("REG%|0|1999|4"));
    sent = 0;
    fill.FillRegs();
    prepared = fill.PreparedStatementCount();
    if (letter.Regs()->Count() != Registers) state.SkipWithError("not every register was filled");
}

void BM_FillRegs(benchmark::State& state)
{
    const bool warm = state.range(0) != 0;
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    CreateModel(con);
    int sent = 0, prepared = 0;
    con.SetOnTrace([&sent](const QString&) { ++sent; });
    TMBTypeInfo warmTypes;
    if (warm) FillOnce(state, con, warmTypes, sent, prepared);
    for (auto _ : state) {
        TMBTypeInfo coldTypes;
        FillOnce(state, con, warm ? warmTypes : coldTypes, sent, prepared);
    }
    state.counters["sent"] = sent;
    state.counters["prepared"] = prepared;
    state.counters["types"] = warm ? warmTypes.TypeNumbers()->Count() + warmTypes.TypeLists()->Count() +
                                         warmTypes.TypeBins()->Count()
                                   : 0;
    state.SetLabel(warm ? "warm" : "cold");
}

} // namespace

BENCHMARK(BM_FillRegs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
