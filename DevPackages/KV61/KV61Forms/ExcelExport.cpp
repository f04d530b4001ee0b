/*
 * Fills the device block of the export grid from a KV61 device object and manages the single
 * shared instance of that grid. Init must come before an export, as it supplies the device object
 * and the messages; the instance is then reached through the three free functions at the end.
 */
#include "KV61/KV61Forms/ExcelExport.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TStrings.h"

#include <QCoreApplication>

namespace KV61 {

namespace ExcelExport_impl {
// Becomes null by itself when the grid is deleted, also when its owner, the application object,
// deletes it.
QPointer<TfrmExcelExport> gInstance;
} // namespace ExcelExport_impl

TfrmExcelExport::TfrmExcelExport(QObject* AOwner) : TfrmExcelExportBase(AOwner)
{
    setObjectName(QStringLiteral("frmExcelExport"));
}

void TfrmExcelExport::Init(TKV61Common_Info* DevInfo, const TStorageStrFunc& StorageFunc,
                           const QString& DBSection, const QString& LogTypeName)
{
    fDevInfo = DevInfo;
    InitExportMessages(StorageFunc, DBSection, LogTypeName);
}

TKV61Common_Info* TfrmExcelExport::DevInfo() const
{
    // Gives null once the device object is gone or if it is of another type.
    return qobject_cast<TKV61Common_Info*>(fDevInfo.data());
}

void TfrmExcelExport::ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName)
{
    if (!List) return;
    QStringList lines;
    for (int i = 0; i < List->Count(); ++i)
        lines << List->Get(i);
    TKV61Common_Info* info = DevInfo();
    PutInfoLines(StartCol, lines, [info, &LogTypeName](const QString& Cell) {
        // Without a device object the cell is written unchanged, tokens included.
        return info ? info->ReplaceDevInfoTokens(Cell, LogTypeName) : Cell;
    });
}

TfrmExcelExport* CreateExcelExport()
{
    using ExcelExport_impl::gInstance;
    if (!gInstance) gInstance = new TfrmExcelExport(QCoreApplication::instance());
    return gInstance.data();
}

void FreeExcelExport()
{
    // Deleting null is harmless, and afterwards CreateExcelExport makes a new grid.
    delete ExcelExport_impl::gInstance.data();
}

TfrmExcelExport* ExcelExportInstance()
{
    return ExcelExport_impl::gInstance.data();
}

} // namespace KV61
