#pragma once

// The log pages of the KV61G platform are the KV61RT pages built with the KV61G record: fixed Russian
// texts, three status panels, no reading queue and no stored page tree, file names after the device's
// name and the global database's device block in Excel exports.

#include "KV61RT/Forms/Pages/Log.h"
// The base page's inline accessors of its map and log area need the complete classes.
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"

class TfrmExcelExportBase;

namespace KV61G {

using TKV61G_LogPage = KV61RT::TKV61RT_LogPage;
using TKV61RT_LogVariant = KV61RT::TKV61RT_LogVariant;

const TKV61RT_LogVariant& KV61GLogVariant();

// The export grid of a KV61G log table: the platform's grid bound to the device, so that the tokens of the
// device block ("$DevName", "$Serial", ...) are filled in. The caller frees it.
TfrmExcelExportBase* NewKV61GLogExportForm(KV61RT::TKV61RT_Dev* Dev, KV61RT::TKV61RT_Dev_Map* Map,
                                           const QString& LogTypeName);

} // namespace KV61G
