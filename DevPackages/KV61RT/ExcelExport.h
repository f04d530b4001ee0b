#pragma once

// The platform's export grid: the device-information block at the top of every Excel export of a KV61RT
// device (settings and logs), with the device's tokens replaced. One instance lives for one export or
// import (CreateExcelExport / FreeExcelExport).

#include "ufrmExcelExportBase.h"

#include <QPointer>
#include <QStringList>

class TStrings;

namespace KV61RT {

class TKV61RT_Dev_Info_Basic;
class TKV61RT_Dev_Map;

class TfrmExcelExport : public TfrmExcelExportBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmExcelExport(QObject* AOwner = nullptr);

    void Init(TKV61RT_Dev_Info_Basic* Basic, TKV61RT_Dev_Map* Map, const TStorageStrFunc& StorageFunc,
              const QString& DBSection, const TStrObjFunc& StrObjFunc, const QString& LogTypeName);
    // One row per line from data column StartCol (cells split at "|", tokens replaced), written from the
    // cursor's row down; the cursor ends at column 0 of the row after one empty row.
    void ExportDeviceInfo(int StartCol, const QStringList& Items, const QString& LogTypeName);
    // The same, replacing only cells that begin with "$"; "$CPUVer" is the CPU version text of exports.
    void ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName) override;
    // Sets the cells of one data row from data column StartCol, growing the grid as needed.
    void PutRow(int DataRow, int StartCol, const QStringList& Cells);
    // The cursor's data row: where the next block goes.
    int NextRow() const;
    void SetNextRow(int Row);

private:
    // Writes one line of the block at the cursor's row and moves the cursor to the next row.
    void PutInfoLine(int StartCol, const QStringList& Cells);

    QPointer<QObject> fBasic;
    QPointer<TKV61RT_Dev_Map> fMap;
};

// The one instance, made with the application as owner when missing.
TfrmExcelExport* CreateExcelExport();
void FreeExcelExport();
TfrmExcelExport* ExcelExportInstance();

} // namespace KV61RT
