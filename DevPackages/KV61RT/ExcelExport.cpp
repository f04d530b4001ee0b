#include "KV61RT/ExcelExport.h"

#include "Classes.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/VclProcs.h"
#include "TMiscUtils.h"

#include <QCoreApplication>

namespace KV61RT {

namespace ExcelExport_impl {
QPointer<TfrmExcelExport> gInstance;

// An import message "Caption|Text" of the language section "ImportError"; a text without a caption takes
// the import's common caption. A "%s" in the text is the sheet's device name.
QStringList SheetImportMessage(const QString& Key, const QString& Arg)
{
    QString text = GetLangStrValue(QStringLiteral("ImportError"), Key);
    QString caption;
    const qsizetype bar = text.indexOf(u'|');
    if (bar >= 0) {
        caption = text.left(bar);
        text = text.mid(bar + 1);
    } else {
        caption = GetLangStrValue(QStringLiteral("ImportError"), QStringLiteral("Import_Error_Caption"));
    }
    text.replace(QStringLiteral("%s"), Arg);
    return {caption, text};
}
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

// --- a settings sheet read back ---

TExcelImportErrors TfrmExcelExport::CheckSettingsSheet(int InfoLines, const QStringList& Tokens,
                                                       const QStringList& Titles, TSettingsColumns& Columns)
{
    Columns = TSettingsColumns();
    SetMinRowCount(InfoLines + 2);
    // The grid counts its fixed row; the sheet is what lies below it.
    if (sgData->RowCount() - sgData->FixedRows() < MinRowCount()) {
        SetImportErrors(TExcelImportErrors{errBadRowCount});
        return ImportErrors();
    }
    return CheckDataStructure(Tokens, Titles, 0, Columns.HeadersRow, Columns.NumberCol, Columns.ValueCol,
                              Columns.ParamCol, Columns.AddressCol);
}

QString TfrmExcelExport::SheetDevName(const QStringList& InfoLines) const
{
    for (int i = 0; i < InfoLines.size(); ++i)
        if (InfoLines[i].contains(QStringLiteral("|$DevName"))) return ExportStr(2, i).trimmed();
    return {};
}

bool TfrmExcelExport::AcceptSheetDevice(const QStringList& InfoLines, const QString& DevName) const
{
    using ExcelExport_impl::SheetImportMessage;
    const QString sheetName = SheetDevName(InfoLines);
    if (sheetName.isEmpty()) {
        const QStringList box = SheetImportMessage(QStringLiteral("DevNameNotFound"), {});
        ShowErrorDialog(box.value(0), box.value(1));
        return false;
    }
    if (sheetName == DevName) return true;
    const QStringList box = SheetImportMessage(QStringLiteral("WrongDevName"), sheetName);
    return ShowYesNoQuestionDialog(box.value(0), box.value(1));
}

QString TfrmExcelExport::SheetValueForLoading(const TRegWithData* Reg, const QString& Text)
{
    const TRegInfo* info = Reg ? Reg->RegInfo() : nullptr;
    if (!info) return Text;
    const TRegTypeList* list = dynamic_cast<const TRegTypeList*>(info->fRegType);
    if (const auto* bin = dynamic_cast<const TRegTypeBinary*>(info->fRegType); bin && info->IsBitReg()) {
        const TBitInfo* bit = bin->SafeBitsInfo(info->fBitNumber);
        list = bit ? bit->TypeList : nullptr;
    }
    if (!list) return Text;
    const int index = list->IndexOfCaption(Text.trimmed());
    return index < 0 ? Text : QString::number(list->Items(index)->Value);
}

QStringList TfrmExcelExport::ImportErrorTexts(TExcelImportErrors Errors)
{
    QStringList texts;
    for (int k = errGood; k <= errNoAddress; ++k) {
        if (!Errors.Contains(TExcelImportError(k))) continue;
        const QString text = GetLangStrValue(QStringLiteral("ImportError"),
                                             TMiscUtils::GoodImportErrorValue(TExcelImportError(k)));
        if (!text.isEmpty()) texts << text;
    }
    return texts;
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
