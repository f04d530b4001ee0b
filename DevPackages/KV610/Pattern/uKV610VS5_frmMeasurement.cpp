#include "uKV610VS5_frmMeasurement.h"

#include "uMDIWorkArea.h"

namespace KV610VS5 {

void TfrmMeasurement::KVActive()
{
    // The family page's activation, then the work area's refresh: the braking chart gets nothing of its own.
    TKV610_frmMeasurment::KVActive();
    if (!frmMDIWithBtn) return;
    frmMDIWithBtn->KVUpdate();
    frmMDIWithBtn->SetAutoUpdateEnable();
}

} // namespace KV610VS5
