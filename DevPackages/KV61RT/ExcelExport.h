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
class TRegWithData;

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

    // --- a settings sheet read back (the checks both platforms' windows make before an import) ---
    // Whether the sheet may go to the device named DevName: a sheet without a name is refused with a
    // message, one made for another device only when the user agrees.
    bool AcceptSheetDevice(const QStringList& InfoLines, const QString& DevName) const;
    // The text the settings loader takes for a value cell: lists and the bits of a list show captions,
    // the loader takes their numbers; any other text stays as it is.
    static QString SheetValueForLoading(const TRegWithData* Reg, const QString& Text);
    // The language texts of the errors of a refused sheet, in the order of the error values.
    static QStringList ImportErrorTexts(TExcelImportErrors Errors);
    using TfrmExcelExportBase::ImportErrorTexts;

private:
    QPointer<QObject> fBasic;
    QPointer<TKV61RT_Dev_Map> fMap;
};

// The one instance, made with the application as owner when missing.
TfrmExcelExport* CreateExcelExport();
void FreeExcelExport();
TfrmExcelExport* ExcelExportInstance();

} // namespace KV61RT
