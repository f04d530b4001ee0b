#pragma once

// The family's export grid for settings workbooks: the device-information block above the table, its
// tokens filled in from the KV61 device object. One instance lives for one export or import
// (CreateExcelExport / FreeExcelExport).

#include "ufrmExcelExportBase.h"

#include <QPointer>

class TKV61Common_Info;
class TStrings;

namespace KV61 {

class TfrmExcelExport : public TfrmExcelExportBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmExcelExport(QObject* AOwner = nullptr);

    // Keeps the device object and loads the messages of DBSection ("ExportSet", "ImportSet").
    void Init(TKV61Common_Info* DevInfo, const TStorageStrFunc& StorageFunc, const QString& DBSection,
              const QString& LogTypeName);
    TKV61Common_Info* DevInfo() const;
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

} // namespace KV61
