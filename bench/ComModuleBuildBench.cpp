// The board dialog's build (target under 250 ms): recognition, the description texts parsed once,
// about 60 controls created, captioned and bound, and the image shown in them.
#include "Events.h"
#include "TFDConnection.h"
#include "uComModuleSettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace ComModuleBuildBench_impl {

struct Env
{
    Env()
    {
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/ComModule.db"),
                    dir.filePath(QStringLiteral("ComModule.db")));
        host.Params().Add(QStringLiteral("Database=") + dir.filePath(QStringLiteral("host.db")));
        host.Open();
        host.ExecSQL(QStringLiteral("CREATE TABLE tblStorage (Section TEXT, Key TEXT, Value TEXT)"));
        image = QByteArray(80, '\0');
        image.replace(8, 8, QByteArrayLiteral("    2.10"));
        image[16] = 1;
    }

    TComModuleDlgParams Params()
    {
        TComModuleDlgParams p;
        p.DevCon = &host;
        p.LangName = QStringLiteral("En");
        p.DBFileFolder = dir.path() + u'/';
        p.StorageName = QStringLiteral("tblStorage");
        p.MemDataFunc = [this](QIODevice* s, int, int, int, const TNotifyEvent& done) {
            s->seek(0);
            s->write(image);
            done(nullptr);
            return int(image.size());
        };
        return p;
    }

    QTemporaryDir dir;
    TFDConnection host;
    QByteArray image;
};

void BM_BuildStandardBoard(benchmark::State& state)
{
    Env env;
    for (auto _ : state) {
        TfrmComModuleSettings dlg;
        dlg.AcceptParams(env.Params());
        dlg.ReadDataFromStream();
        if (!dlg.FindComponent(QStringLiteral("edETH_MAC"))) state.SkipWithError("not built");
        state.counters["components"] = dlg.ComponentCount();
    }
}

} // namespace ComModuleBuildBench_impl

BENCHMARK(ComModuleBuildBench_impl::BM_BuildStandardBoard)->Unit(benchmark::kMillisecond);
