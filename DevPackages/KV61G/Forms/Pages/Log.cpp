#include "KV61G/Forms/Pages/Log.h"

namespace KV61G {

const TKV61RT_LogVariant& KV61GLogVariant()
{
    static const TKV61RT_LogVariant variant = [] {
        TKV61RT_LogVariant v;
        v.FixedTexts = true;
        v.StatusPanelWidths = {160, 250, 400};
        v.RecordStatusPanels = false;
        v.ReadingQueue = false;
        v.StoredPageTree = false;
        v.LoadDefinitionOnRead = false;
        v.DateFromRegister = false;
        v.CloseByClusterName = true;
        v.DeviceFileNames = true;
        v.GlobalExportDeviceInfo = true;
        v.ExportWaitCursor = false;
        return v;
    }();
    return variant;
}

} // namespace KV61G
