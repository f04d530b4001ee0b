#include "KV61G/Forms/Pages/SettingsGrid.h"

#include "KV61G/MainForm.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"

namespace KV61G {

TfrmKV61G_SettingsGrid::TfrmKV61G_SettingsGrid(TKV61G_MainForm* AOwner)
    : TfrmPage_GridsWithTopBtn(AOwner), fWindow(AOwner)
{
}

void TfrmKV61G_SettingsGrid::SaveToDev()
{
    KV61RT::TCluster* settings =
        fMap && ClusterName() == TKV61G_MainForm::SettingsAreaName ? fMap->FindCluster(ClusterName()) : nullptr;
    KV61RT::TCluster* crc = fMap ? fMap->FindCluster(TKV61G_MainForm::SettingsCRCAreaName) : nullptr;
    if (!fWindow || !settings || !settings->Data() || !crc) {
        TfrmPage_GridsWithTopBtn::SaveToDev();
        return;
    }
    if (KV61RT::CheckForRequestIsRunning(true)) {
        SaveNotStarted();
        return;
    }
    int from = 0, to = 0;
    GetMinMaxOffset(from, to, false);
    if (from < 0 || to <= from || to > settings->Data()->GetCount()) {
        SaveNotStarted();
        return;
    }
    if (OnSaveDataToDevice().Assigned()) OnSaveDataToDevice()(nullptr);
    settings->OnAfterApplyDataList().clear();
    // The edits are in the image already (applied): the CRC is that of the settings as they will be.
    TKV61G_MainForm::StoreSettingsCRC(settings, crc);
    SetApplyDataTexts();
    QPointer<TfrmKV61G_SettingsGrid> self(this);
    QPointer<TKV61G_MainForm> window = fWindow;
    QPointer<KV61RT::TCluster> area(settings);
    // A write the relay does not confirm leaves the values it carried as the page's changes.
    fWindow->WatchWriteFailure([self] {
        if (self) self->WriteFailed();
    });
    fWindow->WriteClusterDataWithEvents(
        settings, crc, nullptr, from, to - from,
        [window](int Value) {
            if (window) window->ClusterProgress(Value);
        },
        [self, area, window] {
            if (window) window->EndWriteWatch();
            if (self) self->RunApplyDataStep(area.data());
        });
}

} // namespace KV61G
