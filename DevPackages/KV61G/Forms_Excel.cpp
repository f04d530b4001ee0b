// Excel exchange of the KV61G window: the settings area as a workbook, one row per register of the
// settings pages under the device-information block, in the columns the platform database names.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Format.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/ExcelExport.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/LibInfo.h"
#include "KeyState.h"
#include "Menus.h"
#include "TJclCounter.h"
#include "TMiscUtils.h"
#include "Variants.h"
#include "uAppErrorForm.h"
#include "uBaseTypes.h"
#include "uKVFormEnv.h"
#include "uSafeObjects.h"
#include "ufrmExcelExportBase.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <vector>

namespace KV61GFormsExcel_impl {

// The group number of a settings path "ToAI_Ix_GRP<n>_...": 0 for any other path.
int GroupOfPath(const QString& Path)
{
    static const QString prefix = QStringLiteral("ToAI_Ix_GRP");
    if (!Path.startsWith(prefix)) return 0;
    const qsizetype end = Path.indexOf(u'_', prefix.size());
    bool ok = false;
    const int n = Path.mid(prefix.size(), end < 0 ? -1 : end - prefix.size()).toInt(&ok);
    return ok ? n : 0;
}

// Restores the range exceptions of the register types as they were.
class TRangeExceptionScope
{
public:
    TRangeExceptionScope() : fOld(KV61RT::RangeExceptionEnabled()) { KV61RT::EnableRangeException(true); }
    ~TRangeExceptionScope() { KV61RT::EnableRangeException(fOld); }
    TRangeExceptionScope(const TRangeExceptionScope&) = delete;
    TRangeExceptionScope& operator=(const TRangeExceptionScope&) = delete;

private:
    bool fOld;
};

// The shared export form lives for one export or import: freed however the operation ends.
class TExcelFormScope
{
public:
    TExcelFormScope() = default;
    ~TExcelFormScope() { KV61RT::FreeExcelExport(); }
    TExcelFormScope(const TExcelFormScope&) = delete;
    TExcelFormScope& operator=(const TExcelFormScope&) = delete;
};

QStringList DeviceInfoLines()
{
    return KV61RT::StoredLines(KVGlobal::FormStorageStrOfLanguage(QStringLiteral("Export\\StationDeviceInfo"),
                                                                  QStringLiteral("Export\\DeviceInfo")));
}

} // namespace KV61GFormsExcel_impl

namespace KV61G {

QString TKV61G_MainForm::ExcelAddressText(int Offset, int Bit)
{
    QString text = QStringLiteral("0x%1").arg(quint32(Offset), 8, 16, QLatin1Char('0')).toUpper();
    text.replace(0, 2, QStringLiteral("0x"));
    if (Bit >= 0) text += QString::asprintf("[%.2d]", Bit);
    return text;
}

QString TKV61G_MainForm::GenerateFileName(const QString& Prefix, const QString& Ext)
{
    const QString stored = fMap && fMap->DBDev()
                               ? fMap->DBDev()->GetStorageStrValue(QStringLiteral("MainForm\\ExportFileName"))
                               : QString();
    if (!stored.isEmpty()) return stored;
    if (fDev && fDev->Info() && fDev->Info()->Basic())
        return fDev->Info()->Basic()->GenerateFileNameEx(Prefix, Ext);
    return {};
}

void TKV61G_MainForm::mnuExportToExcelClick()
{
    Ctrl_Down = (KeyState::HeldModifiers() & Qt::ControlModifier) != 0;
    TSaveDialog dlg(this);
    dlg.SetTitle(KV61RT::GetLangStrValue(QStringLiteral("ExportSet"), QStringLiteral("File_Dlg_Caption")));
    dlg.SetFilter(KV61RT::CommonLangValue(QStringLiteral("Файлы Excel")) + QStringLiteral("|*.xlsx"));
    dlg.SetDefaultExt(QStringLiteral("xlsx"));
    const QFileInfo proposal(GenerateFileName(QStringLiteral("Settings_"), QStringLiteral("xlsx")));
    dlg.SetInitialDir(proposal.path());
    dlg.SetFileName(proposal.fileName());
    if (!dlg.Execute() || dlg.FileName().isEmpty()) return;
    if (ExportMainClusterToExcel(dlg.FileName())) ShowFileSizeAndTime(dlg.FileName());
}

void TKV61G_MainForm::mnuImportFromExcelClick()
{
    // An import ends in a write to the relay: the same gate as every settings load.
    if (OperationDisabled(true)) return;
    Ctrl_Down = (KeyState::HeldModifiers() & Qt::ControlModifier) != 0;
    TOpenDialog dlg(this);
    dlg.SetTitle(KV61RT::GetLangStrValue(QStringLiteral("ImportSet"), QStringLiteral("File_Dlg_Caption")));
    dlg.SetFilter(KV61RT::CommonLangValue(QStringLiteral("Файлы Excel")) + QStringLiteral("|*.xlsx;*.xls"));
    dlg.SetDefaultExt(QStringLiteral("xlsx"));
    const QFileInfo proposal(GenerateFileName(QStringLiteral("Settings_"), QStringLiteral("xlsx")));
    dlg.SetInitialDir(proposal.path());
    dlg.SetFileName(proposal.fileName());
    if (!dlg.Execute() || dlg.FileName().isEmpty()) return;
    ImportMainClusterFromExcel(dlg.FileName());
    ShowFileSizeAndTime(dlg.FileName());
}

void TKV61G_MainForm::ShowFileSizeAndTime(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!sbStatus || sbStatus->Panels()->Count() < 3) return;
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(1))
        ->SetText(QString::asprintf("%lld bytes | ", static_cast<long long>(info.size())) +
                  info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(2))->SetText(FileName);
}

void TKV61G_MainForm::ConnectExcelMenus()
{
    if (TMenuItem* item = MenuItem(QStringLiteral("mnuExportToExcel")))
        item->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { mnuExportToExcelClick(); }); }));
    if (TMenuItem* item = MenuItem(QStringLiteral("mnuImportFromExcel")))
        item->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { mnuImportFromExcelClick(); }); }));
}

KV61RT::TfrmExcelExport* TKV61G_MainForm::PrepareExcelForm(const QString& Section)
{
    KV61RT::TfrmExcelExport* form = KV61RT::CreateExcelExport();
    form->Init(
        fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr, fMap,
        [](const QString& S, const QString& Key) { return KV61RT::GetLangStrValue(S, Key); }, Section, {},
        KV61RT::GetLangStrValue(QStringLiteral("Export"), QStringLiteral("LogTypeName")));
    form->SetProgressEvent([this](int, int, int Row, int) { ClusterProgress(Row); });
    form->SetOnAfterOpenFile({});
    form->SetErrorProc({});
    return form;
}

bool TKV61G_MainForm::ExportMainClusterToExcel(const QString& FileName)
{
    if (!fMap || !fMap->DBDev()) return false;
    KV61RT::TfrmExcelExport* form = PrepareExcelForm(QStringLiteral("ExportSet"));
    const KV61GFormsExcel_impl::TExcelFormScope release;
    if (!PrepareXLSExport(form)) return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    try {
        const bool stored = fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")) != 0;
        const bool show = stored || Ctrl_Down;
        form->SetHideNextTime(!stored);
        ok = form->XLSExport(FileName, show, DevName());
        fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"),
                                          form->HideNextTime() ? 0 : 1);
        if (ok) fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\ExportFileName"), FileName);
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

bool TKV61G_MainForm::PrepareXLSExport(TfrmExcelExportBase* Form)
{
    using namespace KV61GFormsExcel_impl;
    // The device-information block is the platform form's.
    auto* form = qobject_cast<KV61RT::TfrmExcelExport*>(Form);
    if (!form || fRegSorter.Count() == 0 || !fMap || !fMap->GetDevDBGlobal()) return false;
    KV61RT::TKV61RT_Dev_DB_Global* global = fMap->GetDevDBGlobal();
    const QStringList typeHeaders =
        KV61RT::StoredLines(global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColOrder")));
    TColOrders orders{};
    TMiscUtils::FillColOrders(orders, typeHeaders);
    const auto col = [&](TColumnKind Kind) { return orders[std::size_t(Kind)]; };
    const int cols = int(typeHeaders.size()) + 2;

    std::vector<QStringList> rows;
    QStringList titles;
    const QStringList headers =
        KV61RT::GetLangStrValue(QStringLiteral("DevInfoPage"), QStringLiteral("Headers")).split(u'|');
    TfrmExcelExportBase::TranslateHeadersToTitles(typeHeaders, headers, orders, titles);
    // Column 0 holds the running number too, under the language's title of the number column; the import
    // finds the title row by the configured number column and reads only the numbers of column 0.
    rows.push_back(QStringList{headers.value(ckIndex)} + titles);

    const TRangeExceptionScope rangeScope;
    int number = 0;
    for (int i = 0; i < fRegSorter.Count(); ++i) {
        ClusterProgress(i + 1);
        KV61RT::TRegWithData* reg = fRegSorter.Items[std::size_t(i)].Reg;
        KV61RT::TRegInfo* info = reg ? reg->RegInfo() : nullptr;
        if (!info) continue;
        const QString caption = info->ShortCaption().GetCaption();
        if (caption.isEmpty() || caption.startsWith(u'?')) continue;
        QString value;
        try {
            value = reg->ValueAsString();
            // Bytes the type has no value for (a list entry it does not know) would go into the sheet
            // as a text no import can take back.
            if (info->BitNumber() < 0 && VarIsNull(reg->Value()))
                throw Exception(QStringLiteral("No value for ") + info->FullPath());
        } catch (const Exception&) {
            ClusterProgress(0);
            ShowExportError(QStringLiteral("ExportError"), QStringLiteral("Export_Error_Msg"),
                            {info->FullPath(), u'\'' + reg->DataToHexStr() + u'\'', info->ConstraintStr()},
                            QStringLiteral("Export_Error_Caption"));
            return false;
        }
        QStringList row(cols);
        const auto put = [&](TColumnKind Kind, const QString& Text) {
            const int c = col(Kind);
            if (c > 0 && c < cols) row[c] = Text;
        };
        ++number;
        row[0] = QString::number(number);
        put(ckIndex, QString::number(number));
        put(ckTextValue, value);
        put(ckParameter, caption);
        put(ckAddress, ExcelAddressText(int(info->Offset()), info->BitNumber()));
        const QString path = info->FullPath();
        KV61RT::TStructur* structur = reg->Cluster() ? reg->Cluster()->Structur() : nullptr;
        KV61RT::TDataCaption dir;
        const qsizetype cut = path.lastIndexOf(u'_');
        put(ckProtection, structur && cut > 0 && structur->TryGetDirCaption(path.left(cut), dir)
                              ? dir.GetCaption()
                              : QStringLiteral("<N/A>"));
        QString nodeDir = path.left(std::max<qsizetype>(path.lastIndexOf(u'\\'), 0));
        nodeDir.remove(QRegularExpression(QStringLiteral("\\[\\d+\\]$")));
        if (structur && !nodeDir.isEmpty() && structur->TryGetDirCaption(nodeDir, dir))
            put(ckNode, dir.fDesc.isEmpty() ? dir.fMask : dir.fDesc);
        if (const int group = GroupOfPath(path); group > 0) put(ckGroup, QString::number(group));
        put(ckConstraint, info->ConstraintStr());
        put(ckParamPath, path);
        QString bin = reg->DataToHexStr();
        if (const qsizetype dollar = bin.indexOf(u'$'); dollar >= 0)
            bin.replace(dollar, 1, QStringLiteral("0x"));
        put(ckBinValue, bin);
        rows.push_back(row);
    }
    ClusterProgress(0);

    // The window's grid counts its fixed row and column; the workbook holds what lies below them.
    const int fc = form->sgData->FixedCols(), fr = form->sgData->FixedRows();
    form->ClearAllCells();
    form->SetColsAndRows(cols + fc, 2 + fr);
    const QStringList widths =
        global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColWidths")).split(u',', Qt::KeepEmptyParts);
    QList<int> colWidths;
    for (int c = 0; c < cols; ++c) {
        bool ok = false;
        const int w = widths.value(c).trimmed().toInt(&ok);
        colWidths << (ok ? w : 100);
    }
    form->ImportGridColWidthsEx(fc, colWidths);
    // The block from column 1, an empty row, the titles, then the registers.
    form->SetNextRow(0);
    form->ExportDeviceInfo(1, DeviceInfoLines(),
                           KV61RT::GetLangStrValue(QStringLiteral("Export"), QStringLiteral("LogTypeName")));
    const int first = form->NextRow();
    for (int r = 0; r < int(rows.size()); ++r)
        form->PutRow(first + r, 0, rows[std::size_t(r)].mid(0, cols));
    return true;
}

void TKV61G_MainForm::ShowExportError(const QString& Section, const QString& MsgKey, const QStringList& Args,
                                      const QString& CaptionKey)
{
    QString text = KV61RT::GetLangStrValue(Section, MsgKey);
    for (const QString& arg : Args)
        text = text.contains(QStringLiteral("%s")) ? text.replace(text.indexOf(QStringLiteral("%s")), 2, arg)
                                                   : text;
    text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    TfrmAppError::AddError(text, QString(), KV61RT::GetLangStrValue(Section, CaptionKey));
}

// --- import ---

bool TKV61G_MainForm::ImportMainClusterFromExcel(const QString& FileName)
{
    if (!fMap || !fMap->DBDev()) return false;
    ExcelImportErrors = TExcelImportErrors();
    ImportedSettings.clear();
    KV61RT::TfrmExcelExport* form = PrepareExcelForm(QStringLiteral("ImportSet"));
    const KV61GFormsExcel_impl::TExcelFormScope release;
    form->SetOnAfterOpenFile(TNotifyEvent([this, form](QObject*) { OnAfterOpenXlsFile(form); }));
    form->SetErrorProc([this](TExcelImportErrors Errors) { ShowImportErrors(Errors); });
    const int stored = fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"));
    const bool show = stored != 0 || Ctrl_Down;
    form->SetHideNextTime(stored == 0);
    const bool read = form->XLSImport(FileName, show);
    ClusterProgress(0);
    if (!ExcelImportErrors.Empty()) {
        if (!show) ShowImportErrors(ExcelImportErrors);
        return false;
    }
    fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"),
                                      form->HideNextTime() ? 0 : 1);
    if (!read) return false;
    fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\ExportFileName"), FileName);
    // The identifier question names the workbook as the source of the settings.
    TempFileName = FileName;
    return CompleteXLSImport(form);
}

bool TKV61G_MainForm::CompleteXLSImport(TfrmExcelExportBase* Form)
{
    try {
        QStringList text;
        if (!XLSImportToList(Form, text)) return false;
        ImportedSettings = text;
        ElapseCounter->Start();
        if (!CheckIniListBySection(text, QStringLiteral("DevInfo"))) {
            ElapseCounter->Stop();
            return false;
        }
        // One load, written as a settings file is, its CRC computed from the imported image.
        fLoadSettingsCount = 0;
        fLoadCountTotal = 1;
        LoadCancel()->SetValue(false);
        ImportFromExcelMode = true;
        LoadFromIniList(text, QString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TKV61G_MainForm::OnAfterOpenXlsFile(TfrmExcelExportBase* Form)
{
    Form->SetGoodFileValue(false);
    DetectExcelHeadersRow(Form);
    Form->SetGoodFileValue(ExcelImportErrors.Empty());
}

void TKV61G_MainForm::DetectExcelHeadersRow(TfrmExcelExportBase* Form)
{
    using namespace KV61GFormsExcel_impl;
    auto* form = qobject_cast<KV61RT::TfrmExcelExport*>(Form);
    KV61RT::TKV61RT_Dev_DB_Global* global = fMap ? fMap->GetDevDBGlobal() : nullptr;
    if (!form || !global) {
        ExcelImportErrors = TExcelImportErrors{errBadHeader};
        return;
    }
    const QStringList tokens =
        KV61RT::StoredLines(global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColOrder")));
    const QStringList titles =
        KV61RT::GetLangStrValue(QStringLiteral("DevInfoPage"), QStringLiteral("Headers")).split(u'|');
    KV61RT::TfrmExcelExport::TSettingsColumns columns;
    ExcelImportErrors = form->CheckSettingsSheet(int(DeviceInfoLines().size()), tokens, titles, columns);
    ExcelHeadersRow = columns.HeadersRow;
    ExcelNumberCol = columns.NumberCol;
    ExcelValueCol = columns.ValueCol;
    ExcelParamCol = columns.ParamCol;
    ExcelAddrCol = columns.AddressCol;
}

bool TKV61G_MainForm::XLSImportToList(TfrmExcelExportBase* Form, QStringList& Out)
{
    using namespace KV61GFormsExcel_impl;
    Out.clear();
    auto* form = qobject_cast<KV61RT::TfrmExcelExport*>(Form);
    if (!form) return false;
    const QStringList block = DeviceInfoLines();
    if (!form->AcceptSheetDevice(block, DevName())) return false;

    const QString area = QStringLiteral("MapSetingsB_UST");
    if (!fMap->FindCluster(area)) return false;
    QString ident;
    if (fDev && fDev->Info() && fDev->Info()->Basic() && fDev->Info()->Basic()->BaseOwner())
        ident = fDev->Info()->Basic()->BaseOwner()->DevIdentName();
    Out << QStringLiteral("[DevInfo]") << QStringLiteral("Ident=") + ident << QString() << u'[' + area + u']';
    const int rows = Form->sgData->RowCount() - Form->sgData->FixedRows();
    // The registers follow the block, its empty row and the titles.
    const int first = qMax(int(block.size()) + 2, ExcelHeadersRow + 1);
    const TRangeExceptionScope rangeScope;
    for (int r = first; r < rows; ++r) {
        const QString path = Form->ExportStr(ExcelParamCol, r).trimmed();
        if (path.isEmpty()) continue;
        KV61RT::TRegWithData* reg = fMap->RegDataByCustomPath(area + u'\\' + path);
        KV61RT::TRegInfo* info = reg ? reg->RegInfo() : nullptr;
        if (!info || !info->RegType()) continue;
        const QString cell = Form->ExportStr(ExcelValueCol, r);
        // Lists and the bits of a list are shown by their captions; the settings text holds numbers.
        const QString value = KV61RT::TfrmExcelExport::SheetValueForLoading(reg, cell);
        QString text;
        bool good = true;
        try {
            if (info->BitNumber() >= 0) {
                // A bit is 0 or 1, as a settings file holds it.
                const QString bit = value.trimmed();
                good = bit == u"0" || bit == u"1";
                text = bit;
            } else {
                const quint8 code = info->RegType()->TryStrToHex(value, text, quint8(info->Count()));
                good = code == 0 || code == 3;
            }
        } catch (const Exception&) {
            good = false;
        }
        if (!good) {
            KV61RT::ShowErrorDialog(KV61RT::GetLangStrValue(QStringLiteral("ImportError"),
                                                            QStringLiteral("Import_Error_Caption")),
                                    Format(KV61RT::GetLangStrValue(QStringLiteral("ImportError"),
                                                                   QStringLiteral("Import_Error_Msg"))
                                               .replace(QStringLiteral("\\n"), QStringLiteral("\r\n")),
                                           {r - first + 1, u'\'' + cell + u'\'', info->ConstraintStr()}));
            Out.clear();
            return false;
        }
        Out << path + u'=' + text;
    }
    Out << QString() << QStringLiteral("[MapSetingsB_UstCRC16]");
    return true;
}

void TKV61G_MainForm::ShowImportErrors(TExcelImportErrors Errors)
{
    const QStringList texts = KV61RT::TfrmExcelExport::ImportErrorTexts(Errors);
    if (texts.isEmpty()) return;
    TfrmAppError::AddError(
        texts.join(QStringLiteral("\r\n")), QString(),
        KV61RT::GetLangStrValue(QStringLiteral("ImportError"), QStringLiteral("AppErrorTitle")));
}

} // namespace KV61G
