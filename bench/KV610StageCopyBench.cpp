// A KV610-LNb stage copied to every stage of every group on the emulated relay, as the copy button does
// it: the ZNZ function's first stage of group 1 read, then written to the other 127 modules, until the
// emulated relay has stored every write in its database (the data folder's copy of the model database,
// made by a first copy outside the timing, in the user's data location). Target: under 1 s.
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "MessageBoxService.h"
#include "TMBClient.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"
#include "uFrmPage.h"

#include "main/BenchWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Install(const QString& From, const QString& To)
{
    QFile::copy(From, To);
    QFile::setPermissions(To, QFile::ReadOwner | QFile::WriteOwner);
}

constexpr int cZNZ = 1; // the function's place in the model's list

void BM_KV610LNbStageCopyToEveryGroup(benchmark::State& State)
{
    // The data folder where a user's is (on disk, not in a memory file system): what the copy costs is
    // the database's writes reaching the disk.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(home);
    QTemporaryDir prog, data(home + QStringLiteral("/vorna-bench-XXXXXX"));
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TKVPaths::SetProgramDir(prog.path());
    QDir(prog.path()).mkpath(QStringLiteral("DevMap/KV610"));
    Install(QStringLiteral(VORNA_BIN_DIR "/ProgSet.db"), prog.filePath(QStringLiteral("ProgSet.db")));
    Install(QStringLiteral(VORNA_BIN_DIR "/KV610Forms.db"), prog.filePath(QStringLiteral("KV610Forms.db")));
    Install(QStringLiteral(VORNA_BIN_DIR "/DevMap/KV610/KV610_LNb.db"),
            prog.filePath(QStringLiteral("DevMap/KV610/KV610_LNb.db")));
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    TScopedRecordingMessageBoxes boxes;
    CreateKVLib();
    TDB_KV610Forms::Create_DB_KV610Forms();
    SetDeviceID(501);
    {
        const TKV610PatternModel& model = KV610Pattern::ModelLNb();
        TKV610LNb_ModBusMap map(model);
        TKV610LNb_DevInfo descriptor(&map, true);
        std::unique_ptr<QObject> object(descriptor.CreateDevInfo(1));
        auto* info = qobject_cast<TKV610LNb_Info*>(object.get());
        const auto idle = [&] { return ProcessUntil([&] { return info->Client->CountPendingTransactions() == 0; }, 60000); };
        auto settings = std::make_unique<KV610Pattern::TfrmSettings>(model);
        settings->resize(900, 600);
        settings->Init(info);
        settings->KVActive();
        idle();
        settings->frmLstPage->SetSelectIndex(cZNZ);
        settings->GroupBtn->Button(0)->Click();
        TfrmSettingsChanel* znz = settings->Chanel(cZNZ);
        znz->pgc->SetActivePageIndex(0);
        znz->SetPageIndex(0);
        settings->Page(cZNZ)->KVUpdate();
        idle();
        int writes = 0;
        info->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&,
                                    TLetterOwner) { ++writes; };
        // The first write makes the data folder's copy of the model database.
        znz->CopyChanelToChanel(znz->DMOf(0, 0), 17, 9);
        if (!idle()) State.SkipWithError("the first copy did not end");
        for (auto _ : State) {
            writes = 0;
            znz->CopyChanelToChanel(znz->DMOf(0, 0), 17, 9);
            if (!idle()) {
                State.SkipWithError("the copy did not end within a minute");
                break;
            }
        }
        State.counters["writes"] = writes;
        settings.reset();
    }
    SetDeviceID(0);
    DestroyKVLib();
    TKVPaths::SetProgramDir({});
}
BENCHMARK(BM_KV610LNbStageCopyToEveryGroup)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
