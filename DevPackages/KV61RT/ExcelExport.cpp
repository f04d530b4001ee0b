#include "KV61RT/ExcelExport.h"

#include "Classes.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"

#include <QCoreApplication>

namespace KV61RT {

namespace ExcelExport_impl {
QPointer<TfrmExcelExport> gInstance;
} // namespace ExcelExport_impl

TfrmExcelExport::TfrmExcelExport(QObject* AOwner) : TfrmExcelExportBase(AOwner)
{
    setObjectName(QStringLiteral("frmExcelExport"));
}

void TfrmExcelExport::Init(TKV61RT_Dev_Info_Basic* Basic, TKV61RT_Dev_Map* Map,
                           const TStorageStrFunc& StorageFunc, const QString& DBSection,
                           const TStrObjFunc& StrObjFunc, const QString& LogTypeName)
{
    fBasic = Basic;
    fMap = Map;
    fStrObjFunc = StrObjFunc;
    InitExportMessages(StorageFunc, DBSection, LogTypeName);
}

void TfrmExcelExport::PutRow(int DataRow, int StartCol, const QStringList& Cells)
{
    const int row = DataRow + sgData->FixedRows();
    const int last = StartCol + int(Cells.size()) + sgData->FixedCols();
    if (sgData->RowCount() <= row) sgData->SetRowCount(row + 1);
    if (sgData->ColCount() < last) sgData->SetColCount(last);
    for (int i = 0; i < Cells.size(); ++i)
        sgData->SetCells(StartCol + i + sgData->FixedCols(), row, Cells[i]);
}

int TfrmExcelExport::NextRow() const
{
    int col = 0, row = 0;
    GetCurrentCell(col, row);
    return row;
}

void TfrmExcelExport::SetNextRow(int Row)
{
    SetCurrentCell(0, Row);
}

void TfrmExcelExport::PutInfoLine(int StartCol, const QStringList& Cells)
{
    PutRow(NextRow(), StartCol, Cells);
    GotoNextRow(0, 1);
}

void TfrmExcelExport::ExportDeviceInfo(int StartCol, const QStringList& Items, const QString& LogTypeName)
{
    auto* basic = qobject_cast<TKV61RT_Dev_Info_Basic*>(fBasic.data());
    for (const QString& line : Items) {
        QStringList cells = line.split(u'|');
        if (basic)
            for (QString& cell : cells)
                cell = basic->ReplaceDevInfoTokens(cell, LogTypeName);
        PutInfoLine(StartCol, cells);
    }
    GotoNextRow(0, 1);
}

void TfrmExcelExport::ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName)
{
    if (!List) return;
    auto* basic = qobject_cast<TKV61RT_Dev_Info_Basic*>(fBasic.data());
    for (int i = 0; i < List->Count(); ++i) {
        QStringList cells = List->Get(i).split(u'|');
        for (QString& cell : cells) {
            if (!cell.startsWith(u'$') || !basic) continue;
            cell = cell == QLatin1String("$CPUVer") ? basic->GetExcelVerCpuStr()
                                                    : basic->ReplaceDevInfoTokens(cell, LogTypeName);
        }
        PutInfoLine(StartCol, cells);
    }
    GotoNextRow(0, 1);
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

} // namespace KV61RT
