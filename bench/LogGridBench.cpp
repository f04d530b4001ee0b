// Targets: the cell texts of 1000 log records of 40 columns under 30 ms; the report also times a whole
// fill of the grid frame's rows over the same records.
#include "Grids.h"
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/uLogObjects.h"
#include "KV61RT/Log/ufrmKV61RT_Log.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "uDBTreeParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int cLogRecords = 1000;
// One list code byte, 22 numbers of 2 bytes, 2 bytes of relay bits and 8 bytes of date and time: 1
// + 44 + 2 + 8 = 55. The offsets in the SQL and in the record images depend on this sum.
constexpr int cLogRecSize = 55;

// One record: a list code, 22 numbers with a fraction byte, 16 relay bits and a date (40 columns).
QString LogGridBenchSql()
{
    // Each arg call fills the lowest placeholder left, so the order matters: 55000 bytes for the
    // whole map, then 1000 records, then 55 bytes a record. Offsets of nested types count from
    // their own parent: 'Time' starts at 3 inside 'DT', which is byte 50 of the record.
    QString sql =
        QStringLiteral(
            "INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName) VALUES ('Bench', 'tpRoot', "
            "0, %1, 'mbRead');"
            "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, \"Offset\", "
            "LengthInByte) VALUES "
            "('REC', 'tpRec', 'tpRoot', 'struc', %2, 0, %3), ('COD', 'lsCode', 'tpRec', 'lst', 1, 0, 1),"
            "('KLs', 'KLs_B', 'tpRec', 'bin', 1, 45, 2), ('DT', 'tpDT', 'tpRec', 'struc', 1, 47, 8),"
            "('Date', 'tpD', 'tpDT', 'struc', 1, 0, 3), ('Time', 'tpT', 'tpDT', 'struc', 1, 3, 5),"
            "('Y', 'tnB', 'tpD', 'num', 3, 0, 1), ('H', 'tnB', 'tpT', 'num', 5, 0, 1);"
            "INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, RealPart, IntPart) VALUES "
            "('tnR', 0, 100, 1, 1), ('tnB', 0, 255, 0, 1);")
            .arg(cLogRecords * cLogRecSize)
            .arg(cLogRecords)
            .arg(cLogRecSize);
    // The numbers sit at odd offsets 1, 3 ... 43, so N21 ends right before the relay bits at 45.
    for (int i = 0; i < 22; ++i)
        sql += QStringLiteral(
                   "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, \"Offset\", "
                   "LengthInByte) VALUES ('N%1', 'tnR', 'tpRec', 'num', 1, %2, 2);")
                   .arg(i)
                   .arg(1 + 2 * i);
    for (int i = 0; i < 16; ++i)
        sql += QStringLiteral("INSERT INTO tblTypeBinary (Name, BitName, ListName, BitNumber) VALUES "
                              "('KLs_B', 'KL%1', 'lsOffOn', %1);")
                   .arg(i);
    // Names exist for codes 0 to 9 only, while the images use 0 to 11; codes 10 and 11 exercise
    // the path for a value missing from the list.
    for (int i = 0; i < 10; ++i)
        sql +=
            QStringLiteral("INSERT INTO tblTypeList (Name, Value, CaptionName) VALUES ('lsCode', %1, 'c%1');"
                           "INSERT INTO tblCaptions (Name, Value) VALUES ('c%1', 'Событие %1');")
                .arg(i);
    return sql;
}

// The model database and the record images the benchmarks share.
struct LogGridBenchData
{
    LogGridBenchData()
    {
        // The inner block ends the writing connection's life before the model connection opens the
        // same file. The base script must run first, because the bench script inserts into tables
        // that it doesn't create.
        const QString path = dir.filePath("bench.db");
        {
            QFile base(QStringLiteral(LOG_GRID_BASE_SQL));
            base.open(QIODevice::ReadOnly);
            TSQLiteConnection db;
            db.Open(path, TSQLiteConnection::TOpenMode::CreateUTF8);
            db.ExecScript(QString::fromUtf8(base.readAll()));
            db.ExecScript(LogGridBenchSql());
        }
        KV61RT::TKV61RT_Lib_DB::InitConnection(&con, path);
        parser.BuildTree(&owner, &con, QStringLiteral("Bench"), QStringLiteral("Ru"));
        image = QByteArray(cLogRecords * cLogRecSize, '\0');
        for (int r = 0; r < cLogRecords; ++r) {
            char* rec = image.data() + r * cLogRecSize;
            rec[0] = char(r % 12); // some codes without a name
            // Only the first byte of each number is written; the second keeps the zero of the
            // fill.
            for (int i = 0; i < 22; ++i)
                rec[1 + 2 * i] = char((r + i) % 120);
            // The low byte wraps at 256, so record 300 holds 44. Byte 46 stays zero.
            rec[45] = char(r);
            // The two varying bytes repeat together only after 1500 records, the least common
            // multiple of 60 and 250, so all 1000 records have different dates.
            const char dt[8] = {24, 3, 15, 10, char(r % 60), 30, 0, char(r % 250)};
            std::copy(dt, dt + 8, rec + 47);
        }
    }
    // A view into image, not a copy: it is valid only while this object lives and image is not
    // resized.
    std::span<const quint8> Bytes() const
    {
        return {reinterpret_cast<const quint8*>(image.constData()), std::size_t(image.size())};
    }

    // Declared first and so destroyed last: the folder with the database goes after the connection
    // and the parser.
    QTemporaryDir dir;
    QObject owner;
    TFDConnection con;
    TDBTreeParser parser;
    QByteArray image;
};

void BM_LogCellValues1000x40(benchmark::State& state)
{
    LogGridBenchData data;
    KV61RT::TLogDataManager manager(QStringLiteral("Ru"));
    manager.Init(&data.parser, data.Bytes(), cLogRecSize);
    manager.SetKeyNames("Date", "Time", "mag", "ang", "Data", "Meas");
    manager.ParseStructure(QStringLiteral("\\REC"));
    // 1 code + 22 numbers + 16 relay bits + 1 date make 40. Any other count would time a different
    // workload, so the run stops here and lists the titles it got.
    if (manager.ColCount() != 40) {
        {
            QStringList t;
            for (int i = 0; i < manager.ColTitles()->Count(); ++i)
                t << manager.ColTitles()->Get(i);
            state.SkipWithError(t.join(u',').toStdString().c_str());
        }
        return;
    }
    int errors = 0;
    // Counted over all iterations, so that a fill which is fast because cells fail shows up in the
    // report.
    manager.HandleErrorProc = [&](int, int, int, int) { ++errors; };
    QStringList row;
    for (auto _ : state) {
        // One iteration covers all records. The row number runs one ahead of the record index, and
        // the same string list is reused for every record.
        for (int r = 0; r < cLogRecords; ++r)
            manager.UpdateCellValues(r + 1, r, row, nullptr, manager.ColCount() + 1);
        benchmark::DoNotOptimize(row);
    }
    state.counters["errors"] = errors;
}
BENCHMARK(BM_LogCellValues1000x40)->Unit(benchmark::kMillisecond);

// The frame's own row fill, without a device: the records, the engine and the column states set directly.
class LogGridBenchFrame : public KV61RT::TfrmKV61RT_Log
{
public:
    // The manager gets a view of Data's bytes and a pointer to its parser, so Data must outlive
    // the frame; the benchmark declares it first for that reason.
    explicit LogGridBenchFrame(LogGridBenchData& Data)
    {
        fManager->Init(&Data.parser, Data.Bytes(), cLogRecSize);
        fManager->SetKeyNames("Date", "Time", "mag", "ang", "Data", "Meas");
        fManager->ParseStructure(QStringLiteral("\\REC"));
        // The lambda looks up fColStates at each call, so it can be set before the column states
        // are initialised below.
        fManager->ColOrderFunc = [this](int Col) { return fColStates->MapColumnIndex(Col); };
        // One column more than the manager has, 41 here, just as the row count below is one more
        // than the records.
        lvRecList->SetColCount(fManager->ColCount() + 1);
        fColStates->Init(lvRecList, &fColNamesDic);
        fColStates->AcceptTitles(fManager->ColTitles());
        fColStates->FillStateDic(fManager->ColTitles(), true);
        fColStates->UpdateHeaders();
        fCount = cLogRecords;
        fIndex = cLogRecords - 1;
        lvRecList->SetRowCount(cLogRecords + 1);
        // Record i is listed at position i. The quint16 index limits cLogRecords to 65536; beyond
        // that the indexes would wrap.
        for (int i = 0; i < cLogRecords; ++i)
            fRecIndexes.append(quint16(i));
    }

protected:
    QString LogPageTitleStr(bool) override { return {}; }
    bool EnableSpecialStrValue(int, int, QString&) override { return false; }
    // Empty, so that this frame's column set comes from the parsed structure alone and the run
    // stores nothing here.
    void LoadColumnVisibility() override {}
    void SaveColumnVisibility() override {}
};

void BM_LogGridFill1000x40(benchmark::State& state)
{
    LogGridBenchData data;
    LogGridBenchFrame frame(data);
    for (auto _ : state)
        frame.SetInfoForRecListItems(true);
    // Read once after the last iteration, outside the timed loop.
    state.counters["faulty"] = frame.ErrorCount();
}
BENCHMARK(BM_LogGridFill1000x40)->Unit(benchmark::kMillisecond);

} // namespace
