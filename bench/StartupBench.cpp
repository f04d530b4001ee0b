// The program's start as a user sees it: the built program started as a process of its own with a fresh
// data folder, offscreen unless QT_QPA_PLATFORM says otherwise, timed from the start of the process to its
// main window painted (the program's "--startup-report" line), with its resident memory then.
//
//   BM_StartAsBuilt        the build tree's program folder: every package of the tree
//   BM_StartPackages/<p>   a program folder beside it whose program database keeps p % of the packages;
//                          the last one reports ms_per_package, the slope of a line through all of them
//
// Targets: under 300 ms and 70 MB as built, and ms_per_package at most 3.
#include "SQLite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <numeric>

namespace {

struct TStartResult
{
    double Ms = 0;
    double RssMb = 0;
    QString Error;
};

// One start of Program with a data folder of its own.
TStartResult StartOnce(const QString& Program)
{
    TStartResult result;
    QTemporaryDir data;
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(Program, {QStringLiteral("--startup-report")});
    QByteArray line;
    while (!line.contains('\n') && timer.elapsed() < 60000) {
        if (!process.waitForReadyRead(int(60000 - timer.elapsed()))) break;
        line += process.readAllStandardOutput();
    }
    result.Ms = double(timer.nsecsElapsed()) / 1e6;
    const qsizetype at = line.indexOf("started rss_kb=");
    if (at < 0) {
        result.Error = QStringLiteral("no start report: ") + QString::fromLocal8Bit(line);
        process.kill();
    } else {
        result.RssMb = line.mid(at + 15).trimmed().toDouble() / 1024.0;
    }
    if (!process.waitForFinished(30000)) process.kill();
    return result;
}

// The benchmark library keeps the message's pointer: the text lives on.
void Skip(benchmark::State& State, const QString& Why)
{
    static std::string message;
    message = Why.toStdString();
    State.SkipWithError(message.c_str());
}

void Measure(benchmark::State& State, const QString& Program)
{
    double rss = 0;
    for (auto _ : State) {
        const TStartResult r = StartOnce(Program);
        if (!r.Error.isEmpty()) {
            Skip(State, r.Error);
            return;
        }
        State.SetIterationTime(r.Ms / 1000.0);
        rss += r.RssMb;
    }
    State.counters["rss_MB"] = rss / double(State.iterations());
}

void BM_StartAsBuilt(benchmark::State& State)
{
    Measure(State, QStringLiteral(VORNA_PROGRAM));
}
BENCHMARK(BM_StartAsBuilt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A program folder beside the built one: a copy of the program (it finds its folder by its own path) and
// of the program database, everything else linked.
class TProgramFolder
{
public:
    explicit TProgramFolder(int Percent)
    {
        const QDir built = QFileInfo(QStringLiteral(VORNA_PROGRAM)).absoluteDir();
        for (const QFileInfo& entry : built.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString to = fDir.filePath(entry.fileName());
            if (entry.fileName() == QStringLiteral("vorna") || entry.fileName() == QStringLiteral("ProgSet.db")) {
                QFile::copy(entry.absoluteFilePath(), to);
                QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
            } else {
                QFile::link(entry.absoluteFilePath(), to);
            }
        }
        TSQLiteConnection db;
        db.Open(fDir.filePath(QStringLiteral("ProgSet.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement count(db, QStringLiteral("SELECT count(*) FROM LibNames WHERE LibName <> ''"));
        count.Step();
        fAll = count.Column(0).toInt();
        fKept = fAll * Percent / 100;
        // Rows of a database without a package of its own go with the packages they stand beside.
        for (const char* table : {"AltInfo", "LibInfo", "LibNames"}) {
            TSQLiteStatement drop(
                db, QStringLiteral("DELETE FROM %1 WHERE LibID IN (SELECT LibID FROM LibNames WHERE LibName <> '' "
                                   "ORDER BY LibID LIMIT -1 OFFSET ?) OR (? < 100 AND LibID IN "
                                   "(SELECT LibID FROM LibNames WHERE coalesce(LibName, '') = ''))")
                        .arg(QLatin1String(table)));
            drop.Bind(1, fKept);
            drop.Bind(2, Percent);
            drop.Step();
        }
    }
    QString Program() const { return fDir.filePath(QStringLiteral("vorna")); }
    int Kept() const { return fKept; }

private:
    QTemporaryDir fDir;
    int fAll = 0;
    int fKept = 0;
};

// Mean start time by number of packages, for the slope.
std::map<int, double>& Means()
{
    static std::map<int, double> means;
    return means;
}

double Slope(const std::map<int, double>& Points)
{
    if (Points.size() < 2) return 0;
    double mx = 0, my = 0;
    for (const auto& [x, y] : Points) {
        mx += x;
        my += y;
    }
    mx /= double(Points.size());
    my /= double(Points.size());
    double sxy = 0, sxx = 0;
    for (const auto& [x, y] : Points) {
        sxy += (x - mx) * (y - my);
        sxx += (x - mx) * (x - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

void BM_StartPackages(benchmark::State& State)
{
    const TProgramFolder folder(int(State.range(0)));
    double total = 0;
    double rss = 0;
    for (auto _ : State) {
        const TStartResult r = StartOnce(folder.Program());
        if (!r.Error.isEmpty()) {
            Skip(State, r.Error);
            return;
        }
        State.SetIterationTime(r.Ms / 1000.0);
        total += r.Ms;
        rss += r.RssMb;
    }
    Means()[folder.Kept()] = total / double(State.iterations());
    State.counters["packages"] = folder.Kept();
    State.counters["rss_MB"] = rss / double(State.iterations());
    if (State.range(0) == 100) State.counters["ms_per_package"] = Slope(Means());
}
BENCHMARK(BM_StartPackages)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->Arg(0)
    ->Arg(25)
    ->Arg(50)
    ->Arg(75)
    ->Arg(100);

} // namespace
