// The global input read of the KV610-LNb assignment read-back on an emulated client: the active group read,
// the input tables built (1 973 whole-device registers and 44 input modules filled from the model
// database) and every register queued and answered. Target: under 150 ms (Release, one core).
#include "KV610/Pattern/uKV610LNb_Appointment.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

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

void BM_KV610LNbGlobalInputRead(benchmark::State& state)
{
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=:memory:"));
    con.Open();
    con.Database().ExecScript(ReadText(KV610_BASE_SQL));
    con.Database().ExecScript(ReadText(LNB_APPOINT_SQL));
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
    qsizetype registers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto appoint = std::make_unique<TKV610LNb_Appointment>(KV610Pattern::ModelLNb());
        appoint->Init(&client, &types, &con);
        bool done = false;
        state.ResumeTiming();
        appoint->GetGlobalDIAppoint([&] { done = true; });
        while (!done)
            QCoreApplication::processEvents();
        state.PauseTiming();
        registers = appoint->GlobalDI()->DBLetter->Regs()->Count();
        appoint.reset();
        state.ResumeTiming();
    }
    state.counters["registers"] = double(registers);
}
BENCHMARK(BM_KV610LNbGlobalInputRead)->Unit(benchmark::kMillisecond);

} // namespace
