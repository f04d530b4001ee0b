#pragma once

// The family's export grid for settings workbooks: the device-information block above the table, its
// tokens filled in from the KV610 device object. One instance lives for one export or import
// (CreateExcelExport / FreeExcelExport).

#include "ufrmExcelExportBase.h"

#include <QPointer>

class TKV610_RootInfo;
class TStrings;

namespace KV610 {

class TfrmExcelExport : public TfrmExcelExportBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmExcelExport(QObject* AOwner = nullptr);

    // Keeps the device object and loads the messages of DBSection ("ExportSet", "ImportSet").
    void Init(TKV610_RootInfo* ADevInfo, const TStorageStrFunc& StorageFunc, const QString& DBSection,
              const QString& LogTypeName);
    // One row per line from data column StartCol of the cursor's row, the cells split at "|" with the
    // device tokens replaced; the cursor ends at column 0 one row below the block.
    void ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName) override;

private:
    QPointer<QObject> fDevInfo;
};

// The one instance, made with the application as owner when missing.
TfrmExcelExport* CreateExcelExport();
void FreeExcelExport();
TfrmExcelExport* ExcelExportInstance();

// The setting group a register belongs to: the number between "UST_GRP" and the next "_", 0 for any
// other name or a group that is no number.
int DefineGroupIndex(const QString& RegName);

} // namespace KV610
