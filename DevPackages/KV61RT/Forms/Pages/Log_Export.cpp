#include "KV61RT/Forms/Pages/Log.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/ExcelExport.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KeyState.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKVFormEnv.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"
#include "ufrmExcelExportBase.h"

#include <QApplication>
#include <QTableWidget>
#include <memory>
#include <optional>

// Export of a log to a spreadsheet: the page fills the export window's table (device information, then a
// row per record with what the log shows of it) and the window writes the workbook.

namespace KV61RT {

namespace uLogExport_impl {

// The hourglass for the length of a scope, whatever ends it.
class TWaitCursor
{
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

const QList<int> ExtraColWidths{130, 100, 70, 70, 70, 70};
constexpr int TableCols = 9;

} // namespace uLogExport_impl

void TKV61RT_LogPage::mnuExportToExcelClick()
{
    fExportCtrl = KeyState::HeldModifiers() & Qt::ControlModifier;
    fExportRowCount = GetExportRowCount(fExportCtrl);
    if (fExportRowCount > 0) {
        fExportItem = mnuExportToExcel;
        ExportToExcel();
    }
    fExportCtrl = false;
}

int TKV61RT_LogPage::GetExportRowCount(bool Ask)
{
    const int rows = lvRecList->rowCount();
    if (rows <= 0) return 0;
    const int available = rows - qMax(lvRecList->currentRow(), 0);
    if (!Ask) return available;
    int value = 0;
    if (!InputInteger(QStringLiteral("Get Export Row Count"), QStringLiteral("%d..%d"), {},
                      QStringLiteral("Failed to get Export Row Count"), 1, 1, available, value))
        return -1;
    return value;
}

void TKV61RT_LogPage::ExportRowRange(int& First, int& Count) const
{
    const int rows = lvRecList->rowCount();
    First = fExportCtrl ? qMax(lvRecList->currentRow(), 0) : 0;
    Count = fExportCtrl ? qBound(0, fExportRowCount, rows - First) : rows;
}

QString TKV61RT_LogPage::LogTypeName(QChar ReplaceChar) const
{
    QString name = KVGlobal::FormLangStr(Alias() + QStringLiteral("\\LogTypeFull"));
    if (name.isEmpty()) name = Alias();
    if (!ReplaceChar.isNull()) name.replace(u' ', ReplaceChar);
    return name;
}

QString TKV61RT_LogPage::ExportDeviceName() const
{
    const QString name = fDev && fDev->BaseOwner() ? fDev->BaseOwner()->DeviceName() : QString();
    return name.isEmpty() ? QStringLiteral("Device") : name;
}

TKV61RT_Dev_Info_Basic* TKV61RT_LogPage::DevInfoBasic() const
{
    return fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
}

QString TKV61RT_LogPage::GenerateFileNameBasic(const QString& Ext) const
{
    const QString prefix = LogTypeName(u'_') + u'_';
    // The device's own export name: its name, serial number, feeder and substation.
    if (TKV61RT_Dev_Info_Basic* basic = DevInfoBasic()) return basic->GenerateFileNameEx(prefix, Ext);
    return TKVPaths::DataDir() + TKV61RT_Dev_Info_Basic::SafeFileNamePart(prefix + ExportDeviceName()) +
           u'.' + Ext;
}

QString TKV61RT_LogPage::GenerateFileName(const QString& Ext) const
{
    const QString stored =
        fMap ? fMap->GetStorageStrValue(Alias() + QStringLiteral("\\ExportFileName")) : QString();
    return stored.isEmpty() ? GenerateFileNameBasic(Ext) : stored;
}

void TKV61RT_LogPage::ExportToExcel()
{
    std::unique_ptr<TFileDialog> dlg(CreateFileDialogEx(this, QStringLiteral("Excel"), QString(), false));
    if (!dlg) return;
    const QString title = KVGlobal::FormLangStr(QStringLiteral("FileDlgParams\\ExportDlgTitle"));
    if (!title.isEmpty()) dlg->SetTitle(title);
    const QString name = KV61RT::GetFileNameByDialog(dlg.get(), GenerateFileName(dlg->DefaultExt()));
    if (!name.isEmpty()) ExportLogToExcel(name);
}

TfrmExcelExportBase* TKV61RT_LogPage::CreateExportForm()
{
    // The platform's export window: it writes the device-information block of every export.
    TfrmExcelExport* form = CreateExcelExport();
    form->Init(
        DevInfoBasic(), fMap,
        [](const QString& Section, const QString& Key) {
            return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
        },
        QStringLiteral("ExportLog"), {}, Alias());
    return form;
}

int TKV61RT_LogPage::PrepareXLSTable(TfrmExcelExportBase* Form)
{
    using namespace uLogExport_impl;
    Form->ClearAllCells();
    const int fixedCols = Form->sgData->FixedCols();
    Form->SetColsAndRows(TableCols + fixedCols, 2 + Form->sgData->FixedRows());
    QList<int> widths;
    for (int c = 0; c < lvRecList->columnCount(); ++c)
        widths << lvRecList->columnWidth(c);
    Form->ImportGridColWidthsEx(fixedCols, widths);
    Form->ImportGridColWidthsEx(fixedCols + 3, ExtraColWidths);
    Form->SetCurrentCell(0, 0);
    // The device information: the program's lines for the current language (or the global database's
    // lines), filled in by the form, which leaves its cursor on the first row after the block.
    QString text;
    if (fVariant.GlobalExportDeviceInfo) {
        // The Russian block is the global database's; another language's is the program's block of the
        // settings workbooks, the same lines.
        if (ProgLanguage.Ident != QLatin1String("Ru"))
            text = KVGlobal::FormStorageStr(QStringLiteral("Export\\StationDeviceInfo.") + ProgLanguage.Ident,
                                            {});
        if (fMap && fMap->DBGlobal() && text.isEmpty())
            text = fMap->DBGlobal()->GetStorageStrValue(QStringLiteral("Export\\DeviceInfo"));
    } else {
        text = GetDevInfoStorageStr();
    }
    if (!text.isEmpty()) {
        TStringList list;
        list.SetText(text);
        Form->ExportDeviceInfoEx(1, &list, LogTypeName());
    }
    int col = 0, row = 0;
    Form->GetCurrentCell(col, row);
    return row;
}

bool TKV61RT_LogPage::ExportLogToExcel(const QString& FileName)
{
    std::optional<uLogExport_impl::TWaitCursor> wait;
    if (fVariant.ExportWaitCursor) wait.emplace();
    std::unique_ptr<TfrmExcelExportBase> form(CreateExportForm());
    if (!PrepareXLSExport(form.get())) return false;
    const bool show = fMap && fMap->GetStorageIntValue(Alias() + QStringLiteral("\\ShowExportDlg")) != 0;
    if (!form->XLSExport(FileName, show, ExportDeviceName(), -1, 1, false)) return false;
    if (fMap && fMap->DBDev())
        fMap->DBDev()->SetStorageStrValue(Alias() + QStringLiteral("\\ExportFileName"), FileName);
    return true;
}

void TKV61RT_LogPage::ExportGridCells(TfrmExcelExportBase* Form, TStringGrid* Grid, TStringGrid* Grid2,
                                      int Col, int& Row)
{
    if (!Form || !Grid) return;
    const auto put = [Form](int C, int R, const QString& Text) {
        Form->ImportStr(C + Form->sgData->FixedCols(), R + Form->sgData->FixedRows(), Text);
    };
    put(Col + 1, Row, Grid->Cells(0, 0));
    if (Grid2) {
        put(Col + 2, Row, CommonLangValue(QStringLiteral("Ст. знач.")));
        put(Col + 3, Row, CommonLangValue(QStringLiteral("Нов. знач.")));
    } else if (Grid->ColCount() == 2) {
        put(Col + 2, Row, CommonLangValue(QStringLiteral("Значение")));
    } else {
        for (int c = 1; c < Grid->ColCount(); ++c)
            put(Col + 1 + c, Row, Grid->Cells(c, 0));
    }
    for (int r = 1; r < Grid->RowCount(); ++r) {
        ++Row;
        int c = 0;
        for (; c < Grid->ColCount(); ++c)
            put(Col + 1 + c, Row, Grid->Cells(c, r));
        if (Grid2 && r < Grid2->RowCount())
            for (int c2 = 1; c2 < Grid2->ColCount(); ++c2)
                put(Col + c + c2, Row, Grid2->Cells(c2, r));
    }
}

void TKV61RT_LogPage::ExportTreeBig(TfrmExcelExportBase* Form, int Col, int& Row)
{
    const TLeafGrids grids = [this](TTreeNode* Leaf) {
        TfrmPage_Grid* grid = frmTreeBig->GetGridControlByNode(Leaf);
        return std::pair<TStringGrid*, TStringGrid*>(grid ? grid->grd() : nullptr, nullptr);
    };
    ExportTreeNodes(Form, frmTreeBig->tv->Items()->GetFirstNode(), true, grids, Col, Row);
}

void TKV61RT_LogPage::ExportTreeNodes(TfrmExcelExportBase* Form, TTreeNode* Node, bool Siblings,
                                      const TLeafGrids& Grids, int Col, int& Row)
{
    if (!Form) return;
    for (; Node; Node = Siblings ? Node->GetNextSibling() : nullptr) {
        Form->ImportStr(Col + Form->sgData->FixedCols(), Row + Form->sgData->FixedRows(), Node->Text());
        ++Row;
        if (Node->HasChildren()) {
            ExportTreeNodes(Form, Node->GetFirstChild(), true, Grids, Col + 1, Row);
            continue;
        }
        const auto [grid, grid2] = Grids ? Grids(Node) : std::pair<TStringGrid*, TStringGrid*>();
        if (!grid) continue;
        ExportGridCells(Form, grid, grid2, Col, Row);
        ++Row;
    }
}

bool TKV61RT_LogPage::ExportRecordTrees(TfrmExcelExportBase* Form, const std::function<void(int& Row)>& ExportRecord)
{
    if (!Form || lvRecList->rowCount() <= 0) return false;
    int row = PrepareXLSTable(Form);
    int first = 0, count = 0;
    ExportRowRange(first, count);
    lvRecList->setUpdatesEnabled(false);
    ProcessTreeBigWhenExport(false);
    DoProgress(-count);
    const auto finish = [&] {
        ClearTreeBig(true, false);
        ProcessTreeBigWhenExport(true);
        SetExportRow(-1);
        DoProgress(0);
        lvRecList->setUpdatesEnabled(true);
    };
    try {
        for (int n = 0; n < count; ++n) {
            const int i = first + n;
            SetExportRow(i);
            for (int c = 0; c < lvRecList->columnCount(); ++c)
                Form->ImportStr(c + Form->sgData->FixedCols(), row + Form->sgData->FixedRows(),
                                lvRecList->item(i, c) ? lvRecList->item(i, c)->text() : QString());
            ++row;
            // A record whose tree cannot be built keeps its list row.
            Guarded([&] {
                RecListSelectRow(i);
                if (ExportRecord) ExportRecord(row);
            });
            DoProgress(n + 1);
            if (n + 1 < count) ++row;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return true;
}

} // namespace KV61RT
