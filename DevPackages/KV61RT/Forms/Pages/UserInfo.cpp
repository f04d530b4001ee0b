#include "KV61RT/Forms/Pages/UserInfo.h"

#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"

namespace KV61RT {

TfrmPage_GridsUserInfo::TfrmPage_GridsUserInfo(QObject* AOwner) : TfrmPage_GridsWithTopBtn(AOwner) {}

void TfrmPage_GridsUserInfo::SetMainDataEvent(TCluster* Cluster)
{
    // No CRC to follow: the written texts end the write.
    if (!Cluster) return;
    Cluster->ClearAfterSetDataEvents();
    ShowDataMessage(Cluster);
}

void TfrmPage_GridsUserInfo::ShowDataMessage(TCluster* Cluster)
{
    if (!Cluster) return;
    Cluster->OnAfterApplyDataList().clear();
    const bool emul = !fMap || fMap->Emul();
    ApplyDataMessage = CommonLangValue(emul ? QStringLiteral("Польз. информация сохранена в базу данных")
                                            : QStringLiteral("Польз. информация сохранена на устройстве"));
    ApplyDataCaption = CommonLangValue(QStringLiteral("Запись польз. информации"));
    // The page's save is reported whichever way it was started.
    SetHideApplyDataMessage(false);
    RunApplyDataStep(Cluster);
}

} // namespace KV61RT
