// The KV610-GHT assignment read-back on an emulated client: the global input read (the input module and the
// 44 input channel modules built from the model database) and relay 1's physical list (the relay module
// and the 40 relay channel modules), every register queued and answered. Target: under 400 ms (Release,
// one core).
#include "KV610/Pattern/uKV610GHT_Appointment.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"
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

void BM_KV610GHTInputAndRelayRead(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    con.Database().ExecScript(ReadText(KV610_BASE_SQL));
    con.Database().ExecScript(ReadText(KV610_SETTAILS_SQL));
    con.Database().ExecScript(ReadText(KV610_GHT_SQL));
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
        auto appoint = std::make_unique<TKV610GHT_Appointment>(KV610Pattern::ModelGHT());
        appoint->Init(&client, &types, &con);
        bool global = false;
        bool relay = false;
        state.ResumeTiming();
        appoint->GetGlobalDIAppoint([&] { global = true; });
        while (!global)
            QCoreApplication::processEvents();
        appoint->GetKLAppointPhis(1, [&](std::uint8_t, TStringList*) { relay = true; });
        while (!relay)
            QCoreApplication::processEvents();
        state.PauseTiming();
        appoint.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KV610GHTInputAndRelayRead)->Unit(benchmark::kMillisecond);

} // namespace
