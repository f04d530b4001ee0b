#include "KV610/KV610Forms/KV610/ExcelExport.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TStrings.h"

#include <QCoreApplication>

namespace KV610 {

namespace ExcelExport_impl {
QPointer<TfrmExcelExport> gInstance;
} // namespace ExcelExport_impl

TfrmExcelExport::TfrmExcelExport(QObject* AOwner) : TfrmExcelExportBase(AOwner)
{
    setObjectName(QStringLiteral("frmExcelExport"));
}

void TfrmExcelExport::Init(TKV610_RootInfo* ADevInfo, const TStorageStrFunc& StorageFunc, const QString& DBSection,
                           const QString& LogTypeName)
{
    fDevInfo = ADevInfo;
    InitExportMessages(StorageFunc, DBSection, LogTypeName);
}

void TfrmExcelExport::ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName)
{
    if (!List) return;
    QStringList lines;
    for (int i = 0; i < List->Count(); ++i)
        lines << List->Get(i);
    auto* info = qobject_cast<TKV610_RootInfo*>(fDevInfo.data());
    PutInfoLines(StartCol, lines, [info, &LogTypeName](const QString& Cell) {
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
    delete ExcelExport_impl::gInstance.data();
}

TfrmExcelExport* ExcelExportInstance()
{
    return ExcelExport_impl::gInstance.data();
}

int DefineGroupIndex(const QString& RegName)
{
    static const QString prefix = QStringLiteral("UST_GRP");
    if (!RegName.startsWith(prefix)) return 0;
    const qsizetype end = RegName.indexOf(u'_', prefix.size());
    bool ok = false;
    const int group = RegName.mid(prefix.size(), end < 0 ? -1 : end - prefix.size()).toInt(&ok);
    return ok && group > 0 ? group : 0;
}

} // namespace KV610
