/*
 * Supplies the two things that set KV61G log pages apart: the record of options the shared pages
 * are built with, and an Excel export form bound to a device.
 */
#include "KV61G/Forms/Pages/Log.h"

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/ExcelExport.h"
#include "uKVLib.h"

namespace KV61G {

const TKV61RT_LogVariant& KV61GLogVariant()
{
    // Built once, on the first call, and kept until the program ends, so pages may hold the
    // reference.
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

TfrmExcelExportBase* NewKV61GLogExportForm(KV61RT::TKV61RT_Dev* Dev, KV61RT::TKV61RT_Dev_Map* Map,
                                           const QString& LogTypeName)
{
    auto* form = new KV61RT::TfrmExcelExport(nullptr);
    // A missing device or info is passed on as null. The text callback looks at KVLib on each call
    // and gives an empty string without it.
    form->Init(
        Dev && Dev->Info() ? Dev->Info()->Basic() : nullptr, Map,
        [](const QString& Section, const QString& Key) {
            return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
        },
        QString(), {}, LogTypeName);
    return form;
}

} // namespace KV61G
