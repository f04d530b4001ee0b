/*
 * Adapts the export base form to this device type: it expands device tokens in the information
 * lines and, for a sheet read back, checks the device name and turns captions into numbers. Init
 * supplies the information object that both export methods use, so it comes before them.
 * CreateExcelExport makes one shared form on demand, which the other free functions return or
 * delete.
 */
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
// Becomes null by itself when the form is deleted, so the next CreateExcelExport makes a new one.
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
    // Done after the split, so a "|" in the device name is not taken for the separator.
    // "Import|Wrong %s" with "X" gives the caption "Import" and the text "Wrong X".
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

void TfrmExcelExport::ExportDeviceInfo(int StartCol, const QStringList& Items, const QString& LogTypeName)
{
    // Without an information object the cells are passed on unchanged.
    auto* basic = qobject_cast<TKV61RT_Dev_Info_Basic*>(fBasic.data());
    PutInfoLines(StartCol, Items, [basic, &LogTypeName](const QString& Cell) {
        return basic ? basic->ReplaceDevInfoTokens(Cell, LogTypeName) : Cell;
    });
}

void TfrmExcelExport::ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName)
{
    if (!List) return;
    auto* basic = qobject_cast<TKV61RT_Dev_Info_Basic*>(fBasic.data());
    QStringList lines;
    for (int i = 0; i < List->Count(); ++i)
        lines << List->Get(i);
    PutInfoLines(StartCol, lines, [basic, &LogTypeName](const QString& Cell) {
        // Only cells that begin with "$" are expanded here, unlike in ExportDeviceInfo; a token
        // further inside a cell stays as text.
        if (!Cell.startsWith(u'$') || !basic) return Cell;
        return Cell == QLatin1String("$CPUVer") ? basic->GetExcelVerCpuStr()
                                                : basic->ReplaceDevInfoTokens(Cell, LogTypeName);
    });
}

// --- a settings sheet read back ---

bool TfrmExcelExport::AcceptSheetDevice(const QStringList& InfoLines, const QString& DevName) const
{
    using ExcelExport_impl::SheetImportMessage;
    const QString sheetName = SheetDevName(InfoLines);
    if (sheetName.isEmpty()) {
        const QStringList box = SheetImportMessage(QStringLiteral("DevNameNotFound"), {});
        ShowErrorDialog(box.value(0), box.value(1));
        return false;
    }
    // The comparison is exact, so a difference in case alone also leads to the question, and the
    // user's answer decides.
    if (sheetName == DevName) return true;
    const QStringList box = SheetImportMessage(QStringLiteral("WrongDevName"), sheetName);
    return ShowYesNoQuestionDialog(box.value(0), box.value(1));
}

// Turns a caption from the sheet into the number behind it: if the type lists "On" with value 1,
// "On" becomes "1". Text that matches no caption, or a register without a list, comes back
// unchanged.
QString TfrmExcelExport::SheetValueForLoading(const TRegWithData* Reg, const QString& Text)
{
    const TRegInfo* info = Reg ? Reg->RegInfo() : nullptr;
    if (!info) return Text;
    const TRegTypeList* list = dynamic_cast<const TRegTypeList*>(info->fRegType);
    // A single bit of a binary register has its captions in the bit's own list, which replaces the
    // one looked up above. A bit without information leaves no list.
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
    return TfrmExcelExportBase::ImportErrorTexts(
        Errors, [](const QString& Section, const QString& Key) { return GetLangStrValue(Section, Key); });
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

// Never creates the form, so the result is nullptr before CreateExcelExport and after
// FreeExcelExport.
TfrmExcelExport* ExcelExportInstance()
{
    return ExcelExport_impl::gInstance.data();
}

} // namespace KV61RT
