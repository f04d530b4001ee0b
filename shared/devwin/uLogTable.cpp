/*
 * Shows a log dataset in a table page and exports its visible cells to CSV, Excel or PDF.
 * LoadTableColumns drives the setup: it binds the data module, builds the dataset from a named
 * structure, fills the registers and restores the hidden columns. Data reaches the view from the
 * dataset through a table model and an alignment proxy, and VisibleTable reads that same proxy for
 * the exports. Grid column numbers in the settings and the column dialog count from 1, with 0
 * standing for the row header, so the view's own index is one less. PBStart detaches the dataset
 * from the grid and PBStop attaches it again, so the two calls belong together.
 */
#include "uLogTable.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TDataSetTableModel.h"
#include "TDialogUtils.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "XlsIO.h"
#include "uDBAutoFill.h"
#include "uDMLog.h"
#include "uDualList.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBStructurDataSet.h"
#include "uProgSettings.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace uLogTable_impl {

// One hook for the whole process, created on first use. It starts empty, which makes
// OpenExportedFile use the desktop.
TOpenFileHook& OpenHook()
{
    static TOpenFileHook hook;
    return hook;
}

// Cells centred, as the headers; or, for a page that aligns its fields itself, as the fields say.
class TCenteredProxy : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    bool FieldAlignment = false;
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role == Qt::TextAlignmentRole && !FieldAlignment) return int(Qt::AlignCenter);
        return QIdentityProxyModel::data(Index, Role);
    }
};

// Quoting every cell lets commas and line breaks stay inside it: a"b is written as "a""b". The
// text is copied first because replace changes the string it is called on.
QString CsvCell(const QString& s)
{
    return u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace uLogTable_impl

// Hands back the previous hook so that a caller can put it back later; an empty hook restores
// opening by the desktop.
TOpenFileHook SetOpenFileHook(TOpenFileHook Hook)
{
    return std::exchange(uLogTable_impl::OpenHook(), std::move(Hook));
}

void OpenExportedFile(const QString& FileName)
{
    if (uLogTable_impl::OpenHook())
        uLogTable_impl::OpenHook()(FileName);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
}

// Returns the path really written, which may differ from FileName, so callers must go on with the
// result.
QString AddSheetToWorkbook(const QString& FileName, xlsio::TNamedSheet Sheet)
{
    std::vector<xlsio::TNamedSheet> sheets;
    QString target = FileName;
    if (QFileInfo::exists(FileName)) {
        // The writer cannot extend a workbook: its cell values are read and written anew with the new
        // sheet (formulas, charts and formatting of the old sheets are not kept). A legacy .xls stays as
        // it is; the result goes beside it as .xlsx.
        sheets = xlsio::ReadAllSheets(FileName);
        // "C:/a/log.old.xls" gives "C:/a/log.old.xlsx": completeBaseName drops just the last
        // suffix.
        if (QFileInfo(FileName).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
            target = QFileInfo(FileName).path() + u'/' + QFileInfo(FileName).completeBaseName() +
                     QStringLiteral(".xlsx");
    }
    // A workbook may not hold two sheets of one name.
    QStringList names;
    for (const xlsio::TNamedSheet& sheet : sheets)
        names << sheet.Name;
    if (Sheet.Name.isEmpty()) {
        // Counting starts after the number of sheets. With "Sheet1" and "Sheet3" present, n starts
        // at 3, "Sheet3" is taken and the new sheet becomes "Sheet4".
        int n = int(sheets.size()) + 1;
        do
            Sheet.Name = QStringLiteral("Sheet%1").arg(n++);
        while (names.contains(Sheet.Name, Qt::CaseInsensitive));
    } else {
        // The suffix is put on the base name each time, so "Log" goes on to "Log (2)" and "Log
        // (3)" rather than "Log (2) (3)". Letter case is ignored because Excel takes "log" and
        // "Log" for the same sheet name.
        const QString base = Sheet.Name;
        for (int n = 2; names.contains(Sheet.Name, Qt::CaseInsensitive); ++n)
            Sheet.Name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    }
    sheets.push_back(std::move(Sheet));
    // The last argument is the index of the sheet just appended: 2 for a workbook that now has
    // three.
    xlsio::WriteXlsxSheets(target, sheets, int(sheets.size()) - 1);
    return target;
}

TfrmLogTable::TfrmLogTable(QObject* AOwner) : TfrmPage(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    btnGet = new TButton(this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnGet->SetCaption(QStringLiteral("Прочитать"));
    // A layout knows no size of this button but the one it is given.
    btnGet->setMinimumSize(btnGet->PushButton()->sizeHint().expandedTo(btnGet->size()));
    btnSave = new QToolButton(this);
    btnSave->setText(QStringLiteral("Экспорт..."));
    // The button has no action of its own; a click opens the menu at once.
    btnSave->setPopupMode(QToolButton::InstantPopup);
    pm = new QMenu(btnSave);
    pm->addAction(QStringLiteral("Экспорт в CSV"), this, [this] {
        ExportWithDialog(QStringLiteral("csv"), QStringLiteral("Сохранить данные в CSV файл"),
                         QStringLiteral("Файлы CSV|*.csv"), [this](const QString& f) { ExportToCSV(f); });
    });
    pm->addAction(QStringLiteral("Экспорт в Excel"), this, [this] {
        // Opens the path ExportToExcel returns, not the chosen one, as the workbook may have been
        // written under another suffix.
        ExportWithDialog(QStringLiteral("xlsx"), QStringLiteral("Сохранить данные в Excel"),
                         QStringLiteral("Файлы Excel|*.xlsx"),
                         [this](const QString& f) { OpenExportedFile(ExportToExcel(f)); });
    });
    btnSave->setMenu(pm);
    // The column chooser: a glyph with its caption and hint, both from the language rows.
    btn2 = new TButton(this);
    btn2->setObjectName(QStringLiteral("btn2"));
    btn2->SetCaption(QStringLiteral("Видимость"));
    btn2->SetHint(QStringLiteral("Видимость"));
    btn2->SetShowHint(true);
    btn2->PushButton()->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btn2->setMinimumSize(btn2->PushButton()->sizeHint().expandedTo(btn2->size()));
    btn2->SetOnClick(TNotifyEvent([this](QObject*) { ShowColumnDialog(); }));
    top->addWidget(btnGet);
    top->addWidget(btnSave);
    top->addWidget(btn2);
    top->addStretch();
    layout->addLayout(top);
    grd = new QTableView(this);
    grd->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grd->horizontalHeader()->setMinimumSectionSize(20);
    grd->verticalHeader()->setDefaultSectionSize(22);
    layout->addWidget(grd, 1);
    pb = new QProgressBar(this);
    pb->hide();
    layout->addWidget(pb);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Кол-во записей:"), this));
    lblCount = new TKVRegLable(this);
    lblCount->OnRegValue = [](QObject*, const TMBReg&, bool&) {};
    // The count takes the rest of the line: the layout knows no size of its own for it.
    bottom->addWidget(lblCount, 1);
    layout->addLayout(bottom);
    // The model starts without a dataset; InitdmLog supplies it. The proxy keeps rows and columns
    // in place, so a column index means the same in the model, the proxy and the view.
    fModel = new TDataSetTableModel(nullptr, this);
    fProxy = new uLogTable_impl::TCenteredProxy(this);
    fProxy->setSourceModel(fModel);
    grd->setModel(fProxy);
}

TfrmLogTable::~TfrmLogTable()
{
    for (int c = 0; c < fProxy->columnCount(); ++c)
        grd->setColumnHidden(c, false);
    // The view lets go of the model before the data module and its dataset are deleted. The page
    // owns the module passed to InitdmLog, so a caller must not delete it as well.
    grd->setModel(nullptr);
    delete fdmLog;
}

void TfrmLogTable::FirstActive()
{
    TfrmPage::FirstActive();
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), QStringLiteral("TfrmLogTable"), this);
}

// Adds no lines here, in which case ExportToExcel starts the table in the first row.
void TfrmLogTable::OnNeedHeders(TStrings*) {}

void TfrmLogTable::InitdmLog(TdmLog* dmLog)
{
    fdmLog = dmLog;
    if (!dmLog) return;
    fModel->SetDataSet(dmLog->mbCDS);
    // Takes over the dataset's AfterOpen event: a handler assigned earlier is replaced. The
    // handler captures this page, so the page has to exist whenever the dataset opens.
    dmLog->mbCDS->AfterOpen = [this](TDataSet* DataSet) { OnAfterDataSetOpen(DataSet); };
    lblCount->SetMBLetterAutoFill(dmLog->DBLetter);
    lblCount->SetMBRegsAutoFill(dmLog->DBAutoFill);
}

void TfrmLogTable::OnAfterDataSetOpen(TDataSet*)
{
    // Columns follow the dataset's fields; the model refreshes them.
    fModel->SetDataSet(fdmLog ? fdmLog->mbCDS : nullptr);
}

void TfrmLogTable::SetDataSetEnabled(bool Value)
{
    fModel->SetDataSet(Value && fdmLog ? fdmLog->mbCDS : nullptr);
}

void TfrmLogTable::SetFieldAlignment(bool Value)
{
    // The cast relies on the constructor, which creates fProxy as a TCenteredProxy. Setting the
    // flag sends no model signal, hence the explicit repaint.
    static_cast<uLogTable_impl::TCenteredProxy*>(fProxy)->FieldAlignment = Value;
    grd->viewport()->update();
}

void TfrmLogTable::PBStart(int Max)
{
    // A negative Max counts up to zero: -5 gives the range -5 to 0, starting at -5, and five PBInc
    // calls fill it just as they fill 0 to 5. With Max 0 both ends are 0, which Qt shows as a busy
    // bar.
    pb->setRange(Max < 0 ? Max : 0, Max < 0 ? 0 : Max);
    pb->setValue(pb->minimum());
    pb->show();
    // The grid must not follow the dataset while records are added.
    SetDataSetEnabled(false);
}

void TfrmLogTable::PBInc()
{
    // QProgressBar ignores a value outside its range, so surplus calls leave a full bar full.
    pb->setValue(pb->value() + 1);
}

void TfrmLogTable::PBStop()
{
    pb->hide();
    // Zero is an end of either range PBStart can set, so it is accepted for negative counts too.
    pb->setValue(0);
    SetDataSetEnabled(true);
}

int TfrmLogTable::GridColCount() const
{
    // Five fields give 6, with valid field columns from 1 to 5; the other grid methods use this as
    // their exclusive upper bound.
    return fProxy->columnCount() + 1;
}

QString TfrmLogTable::GridHeader(int GridCol) const
{
    if (GridCol <= 0 || GridCol >= GridColCount()) return {};
    return fProxy->headerData(GridCol - 1, Qt::Horizontal).toString();
}

bool TfrmLogTable::GridColHidden(int GridCol) const
{
    return GridCol > 0 && GridCol < GridColCount() && grd->isColumnHidden(GridCol - 1);
}

void TfrmLogTable::HideLastEmptyCols()
{
    // Walks from the right and stops at the first real caption, so a gap in the middle stays
    // visible. With "Time", "", "Code", "none", "" it hides columns 5 and 4 and stops at 3.
    for (int c = GridColCount() - 1; c >= 1; --c) {
        const QString header = GridHeader(c).trimmed();
        if (!header.isEmpty() && header.compare(QStringLiteral("none"), Qt::CaseInsensitive) != 0) break;
        grd->setColumnHidden(c - 1, true);
    }
}

TStringDynArray TfrmLogTable::GetHideColsIndex() const
{
    TStringDynArray out;
    // The last column is never listed.
    for (int c = 0; c <= GridColCount() - 2; ++c)
        if (GridColHidden(c)) out << QString::number(c);
    return out;
}

void TfrmLogTable::SetHideColsIndex(const TStringDynArray& Value)
{
    grd->setUpdatesEnabled(false);
    // Value is the complete set of hidden columns, not an addition, so everything is shown first.
    for (int c = 0; c < fProxy->columnCount(); ++c)
        grd->setColumnHidden(c, false);
    for (const QString& s : Value) {
        bool ok = false;
        // Text that is no number or lies out of range is skipped: with five fields, "2", "x" and
        // "9" hide grid column 2, which is index 1 in the view.
        const int c = s.trimmed().toInt(&ok);
        if (ok && c >= 1 && c < GridColCount()) grd->setColumnHidden(c - 1, true);
    }
    grd->setUpdatesEnabled(true);
}

void TfrmLogTable::LoadTableColumns(TdmLog* dmLog, const QString& StructurName, const QString& TypeName,
                                    const QStringList& ListTypeNames, const QStringList& RegNames,
                                    const QStringList& ExtraRegNames)
{
    if (!dmLog) throw Exception(QStringLiteral("dmLog not assigned"));
    if (fdmLog != dmLog) InitdmLog(dmLog);
    TMBStructurDataSet* cds = dmLog->mbCDS;
    TMBTypeInfo* types = cds->MBTypeInfo();
    // The structure and its list types are loaded into the dataset's own type container before the
    // table is created from the structure name.
    dmLog->DBAutoFill->LoadStructurType(StructurName, types, 0);
    for (const QString& list : ListTypeNames)
        dmLog->DBAutoFill->LoadType(rtList, list, types);
    cds->SetStructurName(StructurName);
    cds->CreateMemTableByStructurName();
    SetDataSetEnabled(true);
    cds->SetHiFirst(true);
    if (!cds->Active()) cds->Open();
    OnAfterDataSetOpen(cds);
    HideLastEmptyCols();
    grd->resizeColumnsToContents();
    TStringList* names = dmLog->DBAutoFill->RegNameList();
    // The name list belongs to DBAutoFill and may hold an earlier call's registers, so it is
    // emptied first. All names must be in place before FillRegs runs, including the one lblCount
    // shows.
    names->Clear();
    names->Add(QStringLiteral("Log_Alarm_Count"));
    names->Add(QStringLiteral("Log_Alarm_Change"));
    for (const QString& n : RegNames)
        names->Add(n);
    for (const QString& n : ExtraRegNames)
        if (!n.isEmpty()) names->Add(n);
    lblCount->SetRegName(QStringLiteral("Log_Alarm_Count"));
    dmLog->DBAutoFill->FillRegs();
    // This type goes to the container behind DBLetter's registers, whereas the lists above went to
    // the dataset's.
    if (!TypeName.isEmpty())
        dmLog->DBAutoFill->LoadType(rtList, TypeName, dmLog->DBLetter->Regs()->MBTypeInfo());
    // Comes last because the columns must exist by now; a stored choice replaces what
    // HideLastEmptyCols has hidden.
    RestoreHiddenColumns();
}

QString TfrmLogTable::HideKey() const
{
    // The object name keeps pages apart under the shared form name: a page "Alarms" uses
    // "Alarms_Hide".
    return objectName() + QStringLiteral("_Hide");
}

void TfrmLogTable::SaveHiddenColumns()
{
    const TStringDynArray hidden = GetHideColsIndex();
    if (hidden.isEmpty() || !KVLib || !KVLib->DBCon()) return;
    // Stored as one text such as "2,4", which RestoreHiddenColumns splits at the commas.
    TProgSettings::VariableSave(KVLib->DBCon(), QStringLiteral("KVGlobal"), QStringLiteral("TfrmLogTable"),
                                HideKey(), hidden.join(u','));
}

void TfrmLogTable::RestoreHiddenColumns()
{
    if (KVLib && KVLib->DBCon()) {
        const TVariable stored =
            TProgSettings::VariableRead(KVLib->DBCon(), QStringLiteral("KVGlobal"),
                                        QStringLiteral("TfrmLogTable"), HideKey(), 0, QString());
        if (!stored.Str.isEmpty()) SetHideColsIndex(stored.Str.split(u','));
    }
    SetDataSetEnabled(true);
    grd->resizeColumnsToContents();
}

void TfrmLogTable::ShowColumnDialog()
{
    if (fProxy->rowCount() == 0) return;
    TDualListChoice choice{
        QStringLiteral("Видимость"), QStringLiteral("Видимые"), QStringLiteral("Скрытые"), {}, {}};
    for (int c = 1; c < GridColCount(); ++c) {
        // A column without a caption could not be recognised in the dialog, so it is left out. The
        // others carry their grid number along, ready for SetHideColsIndex.
        if (GridHeader(c).isEmpty()) continue;
        (GridColHidden(c) ? choice.Right : choice.Left).append({GridHeader(c), c});
    }
    if (!ExecDualList(grd, choice)) return;
    TStringDynArray chosen;
    // After the dialog is confirmed, the right-hand list holds the columns to hide; a cancelled
    // dialog has already returned without changing the grid.
    for (const TDualListItem& item : choice.Right)
        chosen << QString::number(item.Index);
    SetHideColsIndex(chosen);
    SaveHiddenColumns();
}

QList<QStringList> TfrmLogTable::VisibleTable() const
{
    QList<int> cols;
    for (int c = 0; c < fProxy->columnCount(); ++c)
        if (!grd->isColumnHidden(c)) cols << c;
    QList<QStringList> table;
    QStringList header;
    for (int c : cols)
        header << fProxy->headerData(c, Qt::Horizontal).toString();
    // The captions are the first row even when there is no data, so the result is never an empty
    // list. With all columns hidden, its rows are there but have no cells.
    table << header;
    for (int r = 0; r < fProxy->rowCount(); ++r) {
        QStringList row;
        for (int c : cols)
            row << fProxy->index(r, c).data().toString();
        table << row;
    }
    return table;
}

void TfrmLogTable::ExportToCSV(const QString& FileName)
{
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of non-Latin
    // text.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& row : VisibleTable()) {
        QStringList cells;
        for (const QString& cell : row)
            cells << uLogTable_impl::CsvCell(cell);
        bytes += cells.join(u',').toUtf8() + "\r\n";
    }
    QFile file(FileName);
    // The write runs only if opening succeeded, and a partial write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Cannot write file '%1': %2").arg(FileName, file.errorString()));
}

QString TfrmLogTable::ExportToExcel(const QString& FileName)
{
    TStringList headers;
    OnNeedHeders(&headers);
    const QList<QStringList> table = VisibleTable();
    xlsio::TNamedSheet added;
    // Leaves a blank row between the extra lines and the table: three lines fill rows 0 to 2 and
    // the captions go to row 4.
    const int start = headers.Count() > 0 ? headers.Count() + 1 : 0;
    for (int i = 0; i < headers.Count(); ++i)
        added.Data.Set(i, 0, headers.Strings(i));
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < table[r].size(); ++c)
            added.Data.Set(start + r, c, table[r][c]);
    // With no extra lines and all columns hidden no cell has been set, so the sheet gets a single
    // blank one.
    if (added.Data.Rows == 0) added.Data.Resize(1, 1);

    // The sheet has no name yet, so exporting again to the same .xlsx adds another numbered sheet
    // beside the old ones.
    return AddSheetToWorkbook(FileName, std::move(added));
}

void TfrmLogTable::ExportToPDF(const QString& FileName)
{
    const QList<QStringList> table = VisibleTable();
    QPdfWriter pdf(FileName);
    pdf.setPageMargins(QMarginsF(20, 50, 20, 50), QPageLayout::Point);
    // Declared after the writer, so it is destroyed first and ends the document while the writer
    // still exists.
    QPainter painter(&pdf);
    if (!painter.isActive()) throw Exception(QStringLiteral("Cannot write file '%1'").arg(FileName));
    QFont font(QStringLiteral("Sans Serif"), 8);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const int lineHeight = painter.fontMetrics().height() + 4;
    // At least one column, as the page width is divided by this number.
    const int cols = table.isEmpty() ? 1 : std::max<int>(1, table.first().size());
    const int colWidth = page.width() / cols;
    // Room is kept for the caption row and the page number. A height of 1000 with lines of 20
    // gives 960 / 20 - 1 = 47 rows; with the captions they end at 960, above the footer at 980.
    // The minimum of 1 keeps the page break working on a tiny page.
    const int rowsPerPage = std::max(1, (page.height() - 2 * lineHeight) / lineHeight - 1);
    int pageNo = 1;
    int y = 0;
    auto drawRow = [&](const QStringList& row, int top) {
        for (int c = 0; c < row.size(); ++c)
            painter.drawText(QRect(c * colWidth, top, colWidth, lineHeight), Qt::AlignCenter, row[c]);
    };
    auto footer = [&] {
        painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight), Qt::AlignLeft,
                         QString::number(pageNo));
    };
    int onPage = 0;
    // Row 0 holds the captions, so data starts at 1. The second condition allows one pass without
    // data, which prints the captions before the break below ends the loop.
    for (int r = 1; r < table.size() || r == 1; ++r) {
        if (onPage == 0) {
            if (!table.isEmpty()) drawRow(table.first(), 0);
            y = lineHeight;
        }
        if (r < table.size()) {
            drawRow(table[r], y);
            y += lineHeight;
        }
        // A new page starts only when another row follows: at 47 rows a page, 47 rows fill one
        // page and the 48th opens the second. The footer has to be drawn before newPage, since the
        // painter then moves on.
        if (++onPage == rowsPerPage && r + 1 < table.size()) {
            footer();
            pdf.newPage();
            ++pageNo;
            onPage = 0;
        }
        if (r >= table.size()) break;
    }
    footer();
}

void TfrmLogTable::ExportWithDialog(const QString& Ext, const QString& Title, const QString& Filter,
                                    const std::function<void(const QString&)>& Export)
{
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(Ext);
    dlg.SetTitle(Title);
    dlg.SetFilter(Filter);
    dlg.SetInitialDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!dlg.Execute()) return;
    // The exports raise exceptions on failure and this runs from a menu click, where none may
    // escape into Qt's event loop; hence the guard.
    Guarded([&] { Export(dlg.FileName()); });
}
