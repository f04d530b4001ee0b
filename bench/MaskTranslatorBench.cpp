// Register-grid masks and the translator at the sizes of the larger device windows.
// BM_ExpandChildren: 16 parents x N child masks, each naming the 8 bits of a register («R7[<0-7>]»);
// the time per produced name should stay flat as N grows (expansion linear in the names produced).
// BM_TranslateCaptions: 2 000 captions against a 10 000-word table, half whole words, half words with
// numbers and Latin units split off. Target: under 1 s for the 2 000 captions.
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "uExpandStrings.h"
#include "uTranslator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Parents = 16;
constexpr int Words = 10000;
constexpr int Captions = 2000;

void BM_ExpandChildren(benchmark::State& state)
{
    const int childMasks = int(state.range(0));
    TStringList children;
    for (int i = 0; i < childMasks; ++i)
        children.Add(QStringLiteral("R%1[<0-7>]").arg(i));
    const TBitNameFunc bitName = [](const QString& reg, int bit) {
        return bit < 0 ? QStringLiteral("7") : reg + QStringLiteral(".b") + QString::number(bit);
    };
    qint64 names = 0;
    for (auto _ : state) {
        TStringList dest;
        ExpandChildrenToList(QStringLiteral("GRP{%1}").arg(Parents), &children, &dest, bitName);
        names += dest.Count();
        benchmark::DoNotOptimize(dest.Count());
    }
    state.counters["names"] = benchmark::Counter(double(names), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(names);
}

// A Cyrillic word for every number, so that the split of captions keeps it whole.
QString WordOf(int n)
{
    QString w = QStringLiteral("Слово");
    do {
        w += QChar(u'а' + n % 32);
        n /= 32;
    } while (n > 0);
    return w;
}

void CreateWords(TFDConnection& con)
{
    con.Database().ExecScript(QStringLiteral(
        "CREATE TABLE tblWords (ID INTEGER NOT NULL, Ru TEXT, IsNum BOOLEAN NOT NULL DEFAULT 0,"
        " IsTree BOOLEAN NOT NULL DEFAULT 0, Ua TEXT, En TEXT);"
        "CREATE TABLE tblUnics (ID INTEGER NOT NULL, Ru TEXT, Ua TEXT, En TEXT);"));
    con.ExecSQL(QStringLiteral("BEGIN"));
    for (int i = 0; i < Words; ++i)
        con.ExecSQL(QStringLiteral("INSERT INTO tblWords (ID, Ru, Ua, En) VALUES (?, ?, ?, ?)"),
                    {i + 1, WordOf(i), QStringLiteral("Слово%1").arg(i), QStringLiteral("Word%1").arg(i)});
    con.ExecSQL(QStringLiteral("INSERT INTO tblWords (ID, Ru, Ua, En) VALUES (?, 'от', 'від', 'from')"),
                {Words + 1});
    con.ExecSQL(QStringLiteral("COMMIT"));
}

void BM_TranslateCaptions(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    CreateWords(con);
    TFDTable words, unics;
    words.SetConnection(&con);
    words.SetTableName(QStringLiteral("tblWords"));
    unics.SetConnection(&con);
    unics.SetTableName(QStringLiteral("tblUnics"));
    const auto langs = TTranslator::CreateStdLangList();
    TTranslator tr;
    tr.Init(&words, &unics, langs.get());
    QStringList captions;
    for (int i = 0; i < Captions; ++i) {
        const QString w = WordOf((i * 4999) % Words);
        captions << (i % 2 ? w : w + QStringLiteral(" %1 A").arg(i));
    }
    int translated = 0;
    for (auto _ : state) {
        translated = 0;
        for (const QString& c : captions) {
            QString w = c;
            translated += tr.FindTranslationWithSplit(w, 3, false);
        }
    }
    if (translated != Captions) state.SkipWithError("not every caption was translated");
    state.counters["captions"] = Captions;
}

} // namespace

BENCHMARK(BM_ExpandChildren)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateCaptions)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
