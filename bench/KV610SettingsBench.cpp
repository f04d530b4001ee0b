// The first activation of a settings channel of 16 setting groups and 8 stages with 10 register masks a
// stage: 128 data modules filled from a generated model database (1 280 registers of number and list types).
// Target: under 250 ms per activation (Release, one core).
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "TFDConnection.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Groups = 16;
constexpr int Stages = 8;
constexpr int Masks = 10;

class TBenchChanel : public TfrmSettingsChanel
{
public:
    QStringList ChanelRegMaskAr() override
    {
        QStringList masks;
        // Only %1 is a place marker for arg(); the % before the underscore has no digit after it
        // and stays in the mask. Mask 3 becomes UST_GRP!_F%_P3, where the model's names have a
        // two-digit group in place of ! and the stage in place of %.
        for (int m = 0; m < Masks; ++m)
            masks << QStringLiteral("UST_GRP!_F%_P%1").arg(m);
        return masks;
    }
};

void CreateModel(TFDConnection& con)
{
    con.Database().ExecScript(QStringLiteral(
        "CREATE TABLE AddressMap (Name VARCHAR(50) UNIQUE, Address INTEGER, ChanelIndex INTEGER, FuncRead "
        "INTEGER, FuncWrite INTEGER, Size INTEGER, Count INTEGER, ValueType VARCHAR(20), TypeName "
        "VARCHAR(50),"
        " Ru TEXT, En TEXT, Ua TEXT);"
        "CREATE TABLE TypeList (ListName VARCHAR(50), Value INTEGER, Ru TEXT, En TEXT, Ua TEXT);"
        "CREATE TABLE TypeBinary (BinName VARCHAR(50), Count INTEGER, ListName VARCHAR(50), Ru TEXT, En TEXT,"
        " Ua TEXT);"
        "CREATE TABLE TypeNumber (NumName VARCHAR(50), MinValue REAL, MaxValue REAL, IntPart INTEGER,"
        " realPart INTEGER, Step REAL, Multiplier REAL, Format VARCHAR(20));"
        "CREATE TABLE TypeStructur (StrucrurName VARCHAR(50), Name VARCHAR(50), \"Offset\" INTEGER,"
        " Size INTEGER, ValueType VARCHAR(20), TypeName VARCHAR(50), Ru TEXT, En TEXT, Ua TEXT);"
        "INSERT INTO TypeNumber VALUES ('NUM_I', 0, 2000, 2, 0, 1, 1, NULL);"
        "INSERT INTO TypeList VALUES ('MODE', 0, 'Введено', 'On', 'Введено'), ('MODE', 1, 'Выведено', 'Off',"
        " 'Виведено');"));
    // One transaction holds all 1280 inserts; without it SQLite would commit each row by itself.
    con.ExecSQL(QStringLiteral("BEGIN"));
    // Each register takes the next address, so they run from 256 to 1535.
    int address = 256;
    for (int g = 1; g <= Groups; ++g)
        for (int s = 1; s <= Stages; ++s)
            for (int m = 0; m < Masks; ++m) {
                // Even masks are numbers and odd ones lists, five of each in a stage, so both
                // kinds of type are looked up.
                const bool list = m % 2 != 0;
                // The four bound values are the name, address, value type and type name. Group 3,
                // stage 2, mask 5 gives UST_GRP03_F2_P5 at address 431, a list of type MODE.
                con.ExecSQL(
                    QStringLiteral(
                        "INSERT INTO AddressMap VALUES (?, ?, -1, 3, 16, 2, 1, ?, ?, 'У', 'S', 'У')"),
                    {QStringLiteral("UST_GRP%1_F%2_P%3").arg(g, 2, 10, QLatin1Char('0')).arg(s).arg(m),
                     address++, list ? QStringLiteral("list") : QStringLiteral("num"),
                     list ? QStringLiteral("MODE") : QStringLiteral("NUM_I")});
            }
    con.ExecSQL(QStringLiteral("COMMIT"));
}

void BM_FirstActivation(benchmark::State& state)
{
    TFDConnection con;
    // An in-memory database lasts only as long as its connection, so the model is created and read
    // through this one, which outlives every channel.
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    CreateModel(con);
    TMBTypeInfo types;
    for (auto _ : state) {
        state.PauseTiming();
        // A new channel for each pass makes every timed call a first activation; its construction
        // and Init stay outside the timing.
        auto chanel = std::make_unique<TBenchChanel>();
        chanel->Init(nullptr, &types, &con, Groups, Stages, QStringLiteral("Ступень !"), nullptr);
        chanel->SetPageIndex(0);
        state.ResumeTiming();
        chanel->KVActive();
        state.PauseTiming();
        // Indices count from zero, so this looks at group 16, stage 8, the last module, which must
        // hold one register for each mask.
        if (chanel->DMOf(Groups - 1, Stages - 1)->DBLetter->Regs()->Count() != Masks)
            state.SkipWithError("a module was not filled");
        // The modules are freed while the clock is stopped, and the clock must run again before
        // the loop asks for its next pass.
        chanel.reset();
        state.ResumeTiming();
    }
    state.counters["modules"] = Groups * Stages;
}

} // namespace

BENCHMARK(BM_FirstActivation)->Unit(benchmark::kMillisecond);
