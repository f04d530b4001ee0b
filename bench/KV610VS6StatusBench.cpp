// The KV610-VS6 input window's full refresh on an emulated client: the global input read (the active group,
// the whole-device input registers and that group's DF registers), then the lists of all 44 inputs, every
// register queued and answered. Target: under 150 ms (Release, one core).
#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/uKV610VS6_Appointment.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString ReadText(const char* Path)
{
    QFile f(QString::fromUtf8(Path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void BM_KV610VS6InputWindowRefresh(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    for (const char* sql : {KV610_BASE_SQL, KV610_VS6_SQL, KV610_VS6_PAGES_SQL})
        con.Database().ExecScript(ReadText(sql));
    TMBConnection line;
    line.SetConnectionType(mbEmul);
    TMBClient client;
    client.SetConnection(&line);
    // The group register answers group 1, every other register zeros.
    client.OnGetEmulData = [](TMBReg* Reg, TBytes& Data) {
        Data = TBytes(Reg->CountInByte(), '\0');
        if (Reg->Name() == u"INFO_UstInfo" && Data.size() >= 2) Data[1] = 1;
    };
    TMBTypeInfo types;
    for (auto _ : state) {
        state.PauseTiming();
        auto appoint = std::make_unique<TKV610VS6_Appointment>(KV610Pattern::ModelVS6());
        appoint->Init(&client, &types, &con);
        bool global = false;
        int lists = 0;
        state.ResumeTiming();
        appoint->GetGlobalDIAppoint([&] { global = true; });
        while (!global)
            QCoreApplication::processEvents();
        // As the window asks: every input at once, each its own module.
        for (int n = 1; n <= 44; ++n)
            appoint->GetDIAppoint(std::uint8_t(n), [&](std::uint8_t, TStringList*) { ++lists; });
        while (lists < 44)
            QCoreApplication::processEvents();
        state.PauseTiming();
        appoint.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KV610VS6InputWindowRefresh)->Unit(benchmark::kMillisecond);

} // namespace
