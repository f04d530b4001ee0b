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
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/LibInfo.h"
#include "KeyState.h"
#include "Menus.h"
#include "TMiscUtils.h"
#include "Variants.h"
#include "uAppErrorForm.h"
#include "uBaseTypes.h"
#include "uKVFormEnv.h"
#include "ufrmExcelExportBase.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <vector>

namespace KV61GFormsExcel_impl {

QStringList ExcelStoredLines(const QString& Text)
{
    return Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
}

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
    dlg.SetFilter(QStringLiteral("Файлы Excel|*.xlsx"));
    dlg.SetDefaultExt(QStringLiteral("xlsx"));
    const QFileInfo proposal(GenerateFileName(QStringLiteral("Settings_"), QStringLiteral("xlsx")));
    dlg.SetInitialDir(proposal.path());
    dlg.SetFileName(proposal.fileName());
    if (!dlg.Execute() || dlg.FileName().isEmpty()) return;
    if (ExportMainClusterToExcel(dlg.FileName())) ShowFileSizeAndTime(dlg.FileName());
}

void TKV61G_MainForm::mnuImportFromExcelClick()
{
    Ctrl_Down = (KeyState::HeldModifiers() & Qt::ControlModifier) != 0;
    TOpenDialog dlg(this);
    dlg.SetTitle(KV61RT::GetLangStrValue(QStringLiteral("ImportSet"), QStringLiteral("File_Dlg_Caption")));
    dlg.SetFilter(QStringLiteral("Файлы Excel|*.xlsx;*.xls"));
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

bool TKV61G_MainForm::ExportMainClusterToExcel(const QString& FileName)
{
    if (!fMap || !fMap->DBDev()) return false;
    TfrmExcelExportBase form(nullptr);
    form.InitExportMessages(
        [](const QString& Section, const QString& Key) { return KV61RT::GetLangStrValue(Section, Key); },
        QStringLiteral("ExportSet"), QString());
    form.SetProgressEvent([this](int, int, int Row, int) { ClusterProgress(Row); });
    if (!PrepareXLSExport(&form)) return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    try {
        const bool show =
            fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")) != 0 || Ctrl_Down;
        form.SetHideNextTime(fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")) ==
                             0);
        ok = form.XLSExport(FileName, show, DevName());
        fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"),
                                          form.HideNextTime() ? 0 : 1);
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
    if (!Form || fRegSorter.Count() == 0 || !fMap || !fMap->GetDevDBGlobal()) return false;
    KV61RT::TKV61RT_Dev_DB_Global* global = fMap->GetDevDBGlobal();
    const QStringList typeHeaders =
        ExcelStoredLines(global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColOrder")));
    TColOrders orders{};
    TMiscUtils::FillColOrders(orders, typeHeaders);
    const auto col = [&](TColumnKind Kind) { return orders[std::size_t(Kind)]; };
    const int cols = int(typeHeaders.size()) + 2;

    // The device-information block: each line's cells from column 1 on, its tokens replaced.
    const QStringList infoLines =
        ExcelStoredLines(KVGlobal::FormStorageStr(QStringLiteral("Export\\DeviceInfo"), {}));
    const QString logType = KV61RT::GetLangStrValue(QStringLiteral("Export"), QStringLiteral("LogTypeName"));
    std::vector<QStringList> rows;
    for (const QString& line : infoLines) {
        QString text = line;
        if (fDev && fDev->Info() && fDev->Info()->Basic())
            text = fDev->Info()->Basic()->ReplaceDevInfoTokens(line, logType);
        rows.push_back(QStringList{QString()} + text.split(u'|'));
    }
    QStringList titles;
    TfrmExcelExportBase::TranslateHeadersToTitles(
        typeHeaders,
        KV61RT::GetLangStrValue(QStringLiteral("DevInfoPage"), QStringLiteral("Headers")).split(u'|'), orders,
        titles);
    rows.push_back(QStringList{QStringLiteral("№")} + titles);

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
    const int fc = Form->sgData->FixedCols(), fr = Form->sgData->FixedRows();
    Form->ClearAllCells();
    Form->SetColsAndRows(cols + fc, int(rows.size()) + fr);
    const QStringList widths =
        global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColWidths")).split(u',', Qt::KeepEmptyParts);
    QList<int> colWidths;
    for (int c = 0; c < cols; ++c) {
        bool ok = false;
        const int w = widths.value(c).trimmed().toInt(&ok);
        colWidths << (ok ? w : 100);
    }
    Form->ImportGridColWidthsEx(fc, colWidths);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[std::size_t(r)].size() && c < cols; ++c)
            Form->ImportStr(c + fc, r + fr, rows[std::size_t(r)][c]);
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
    TfrmExcelExportBase form(nullptr);
    form.InitExportMessages(
        [](const QString& Section, const QString& Key) { return KV61RT::GetLangStrValue(Section, Key); },
        QStringLiteral("ImportSet"), QString());
    form.SetProgressEvent([this](int, int, int Row, int) { ClusterProgress(Row); });
    form.SetOnAfterOpenFile(TNotifyEvent([this, &form](QObject*) { OnAfterOpenXlsFile(&form); }));
    form.SetErrorProc([this](TExcelImportErrors Errors) { ShowImportErrors(Errors); });
    const int stored = fMap->DBDev()->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"));
    const bool show = stored != 0 || Ctrl_Down;
    form.SetHideNextTime(stored == 0);
    const bool read = form.XLSImport(FileName, show);
    ClusterProgress(0);
    if (!ExcelImportErrors.Empty()) {
        if (!show) ShowImportErrors(ExcelImportErrors);
        return false;
    }
    fMap->DBDev()->SetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"), form.HideNextTime() ? 0 : 1);
    if (!read) return false;
    fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\ExportFileName"), FileName);
    return CompleteXLSImport(&form);
}

bool TKV61G_MainForm::CompleteXLSImport(TfrmExcelExportBase* Form)
{
    try {
        QStringList text;
        if (!XLSImportToList(Form, text)) return false;
        ImportedSettings = text;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TKV61G_MainForm::OnAfterOpenXlsFile(TfrmExcelExportBase* Form)
{
    using namespace KV61GFormsExcel_impl;
    Form->SetGoodFileValue(false);
    const int blockLines =
        int(ExcelStoredLines(KVGlobal::FormStorageStr(QStringLiteral("Export\\DeviceInfo"), {})).size());
    Form->SetMinRowCount(blockLines + 2);
    if (Form->sgData->RowCount() - Form->sgData->FixedRows() < blockLines + 2) {
        ExcelImportErrors = TExcelImportErrors{errBadRowCount};
        Form->SetImportErrors(ExcelImportErrors);
        return;
    }
    DetectExcelHeadersRow(Form);
    Form->SetGoodFileValue(ExcelImportErrors.Empty());
}

void TKV61G_MainForm::DetectExcelHeadersRow(TfrmExcelExportBase* Form)
{
    using namespace KV61GFormsExcel_impl;
    KV61RT::TKV61RT_Dev_DB_Global* global = fMap ? fMap->GetDevDBGlobal() : nullptr;
    const QStringList tokens =
        global ? ExcelStoredLines(global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColOrder")))
               : QStringList();
    const QStringList titles =
        KV61RT::GetLangStrValue(QStringLiteral("DevInfoPage"), QStringLiteral("Headers")).split(u'|');
    ExcelImportErrors = Form->CheckDataStructure(tokens, titles, 0, ExcelHeadersRow, ExcelNumberCol,
                                                 ExcelValueCol, ExcelParamCol, ExcelAddrCol);
}

bool TKV61G_MainForm::XLSImportToList(TfrmExcelExportBase* Form, QStringList& Out)
{
    using namespace KV61GFormsExcel_impl;
    Out.clear();
    const QStringList block =
        ExcelStoredLines(KVGlobal::FormStorageStr(QStringLiteral("Export\\DeviceInfo"), {}));
    QString name;
    bool found = false;
    for (int r = 0; r < block.size(); ++r)
        if (block[r].contains(QStringLiteral("|$DevName"))) {
            name = Form->ExportStr(2, r).trimmed();
            found = !name.isEmpty();
            break;
        }
    if (!found) {
        KV61RT::ShowCustomInfoDlgWithKey(QStringLiteral("ImportError\\DevNameNotFound"), dlgError);
        return false;
    }
    if (name != DevName() &&
        KV61RT::ShowCustomInfoDlgWithKey(QStringLiteral("ImportError\\WrongDevName"), dlgQuery) != 1)
        return false;

    const QString area = QStringLiteral("MapSetingsB_UST");
    QString ident;
    if (fDev && fDev->Info() && fDev->Info()->Basic() && fDev->Info()->Basic()->BaseOwner())
        ident = fDev->Info()->Basic()->BaseOwner()->DevIdentName();
    Out << QStringLiteral("[DevInfo]") << QStringLiteral("Ident=") + ident << QString() << u'[' + area + u']';
    const int rows = Form->sgData->RowCount() - Form->sgData->FixedRows();
    const TRangeExceptionScope rangeScope;
    for (int r = int(block.size()) + 1; r < rows; ++r) {
        const QString path = Form->ExportStr(ExcelParamCol, r).trimmed();
        if (path.isEmpty()) continue;
        KV61RT::TRegWithData* reg = fMap->RegDataByCustomPath(area + u'\\' + path);
        KV61RT::TRegInfo* info = reg ? reg->RegInfo() : nullptr;
        if (!info || !info->RegType()) continue;
        const QString cell = Form->ExportStr(ExcelValueCol, r);
        QString text;
        bool good = true;
        try {
            if (info->BitNumber() >= 0) {
                QVariant v;
                good = info->RegType()->TryStrToVar(cell, v);
                text = v.toString();
            } else {
                const quint8 code = info->RegType()->TryStrToHex(cell, text, quint8(info->Count()));
                good = code == 0 || code == 3;
            }
        } catch (const Exception&) {
            good = false;
        }
        if (!good) {
            const int dataRow = r - int(block.size());
            KV61RT::ShowErrorDialog(KV61RT::GetLangStrValue(QStringLiteral("ImportError"),
                                                            QStringLiteral("Import_Error_Caption")),
                                    Format(KV61RT::GetLangStrValue(QStringLiteral("ImportError"),
                                                                   QStringLiteral("Import_Error_Msg"))
                                               .replace(QStringLiteral("\\n"), QStringLiteral("\r\n")),
                                           {dataRow, u'\'' + cell + u'\'', info->ConstraintStr()}));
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
    QStringList texts;
    for (int e = errBadRowCount; e <= errNoAddress; ++e)
        if (Errors.Contains(TExcelImportError(e)))
            texts << KV61RT::GetLangStrValue(QStringLiteral("ImportError"),
                                             TMiscUtils::GoodImportErrorValue(TExcelImportError(e)));
    if (texts.isEmpty()) return;
    TfrmAppError::AddError(
        texts.join(QStringLiteral("\r\n")), QString(),
        KV61RT::GetLangStrValue(QStringLiteral("ImportError"), QStringLiteral("AppErrorTitle")));
}

} // namespace KV61G
