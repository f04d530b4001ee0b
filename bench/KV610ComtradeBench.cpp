// The COMTRADE pair of a KV610-VS6 and of a KV610-VS5 oscillogram: 36 000 points decoded over the shipped
// "sOscill" items into the model's data lines (VS5 dropping its columns), the configuration from the
// model's shipped template, both files written.

#include "KV610/Pattern/uKV610LNb_Comtrade.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "MBRegTypeItems.h"
#include "SQLite.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace KV610LNbComtrade;

void Pair(benchmark::State& state, const QString& Database, const TKV610PatternModel& Model)
{
    // The sample's items and the Russian template as the model database ships them.
    TSQLiteConnection db;
    db.Open(Database, TSQLiteConnection::TOpenMode::ReadOnly);
    std::vector<std::unique_ptr<TMBRegTypeStructure>> owned;
    QList<TMBRegTypeStructure*> items;
    {
        TSQLiteStatement q(db, QStringLiteral("SELECT Name, \"Offset\", Size, TypeName FROM TypeStructur "
                                              "WHERE StrucrurName = 'sOscill' ORDER BY \"Offset\""));
        while (q.Step()) {
            auto item = std::make_unique<TMBRegTypeStructure>();
            item->SetName(q.Column(0).toString());
            item->Offset = std::int16_t(q.Column(1).toInt());
            item->Size = std::uint16_t(q.Column(2).toInt());
            item->SetRegType(rtNone);
            item->RegTypeName = q.Column(3).toString();
            items << item.get();
            owned.push_back(std::move(item));
        }
    }
    TConfigInput in;
    {
        TSQLiteStatement q(db, QStringLiteral("SELECT Value FROM Storage WHERE Section = 'frmGetOscil' "
                                              "AND \"Key\" = 'ComTradeConfigFile_Ru'"));
        if (q.Step()) in.Template = q.Column(0).toString();
    }
    if (items.size() != 13 || in.Template.isEmpty()) {
        state.SkipWithError("the shipped oscillogram rows are missing");
        return;
    }
    constexpr int cPoints = 36000;
    std::vector<QByteArray> samples;
    samples.reserve(cPoints);
    for (int p = 0; p < cPoints; ++p) {
        QByteArray s(30, '\0');
        s[0] = char(p & 0xFF);
        s[1] = char((p >> 8) & 0xFF);
        s[4] = char((833 * p) & 0xFF);
        s[5] = char(((833 * p) >> 8) & 0xFF);
        for (int k = 8; k < 30; ++k) s[k] = char((p * 7 + k) & 0xFF);
        samples.push_back(s);
    }
    in.Station = QStringLiteral("ПС Южная");
    in.Feeder = QStringLiteral("Т-1");
    in.DeviceName = Model.Name;
    in.Serial = QStringLiteral("123456");
    in.EndSamp = cPoints;
    in.Start = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5, 123));
    // The model's channels with the neutral factors of code 2.
    std::vector<QByteArray> types;
    std::vector<TKV610OscChannel> table;
    for (const TKV610OscChannel& c : Model.Osc.Table)
        types.push_back(CodedType(QString::fromLatin1(c.KType), QStringLiteral("44440020"), 7).toLatin1());
    for (std::size_t i = 0; i < types.size(); ++i)
        table.push_back({Model.Osc.Table[i].Name, types[i].constData(), Model.Osc.Table[i].KTReg});
    QTemporaryDir dir;
    for (auto _ : state) {
        QStringList data;
        data.reserve(cPoints);
        for (const QByteArray& s : samples)
            data << ItemSampleLine(SampleItems(items, s, QStringLiteral("size")), Model.Osc.Dropped,
                                   Model.Osc.DroppedFromEnd);
        in.Channels = TableChannels(
            table, [](const QString& T) -> std::optional<double> { return T.contains(u'n') ? 0.25 : 0.5; },
            [](const QString& R) -> std::optional<int> { return R.startsWith(QLatin1String("Calib")) ? 20000 : 200; });
        for (const auto& [name, lines] : {std::pair{QStringLiteral("osc.cfg"), ConfigLines(in, QString())},
                                         std::pair{QStringLiteral("osc.dat"), data}}) {
            QSaveFile file(dir.filePath(name));
            const QByteArray bytes = FileBytes(lines);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                state.SkipWithError("the pair cannot be written");
        }
    }
}

void BM_KV610VS6Comtrade(benchmark::State& state)
{
    Pair(state, QStringLiteral(VORNA_KV610_VS6_DB), KV610Pattern::ModelVS6());
}

void BM_KV610VS5Comtrade(benchmark::State& state)
{
    Pair(state, QStringLiteral(VORNA_KV610_VS5_OSC_DB), KV610Pattern::ModelVS5());
}

} // namespace

BENCHMARK(BM_KV610VS6Comtrade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KV610VS5Comtrade)->Unit(benchmark::kMillisecond);
