/*
 * Shows the event log as a tree with a read button, a record count and a progress bar, and exports
 * the tree to a workbook. The count label drives the page: each value it receives enables or
 * disables reading and sets the length of the bar. An export goes from btnSaveClick to ToExcel,
 * which writes the header lines, lets TreeToWorkBook add the tree below them, puts the sheet into
 * the chosen workbook and opens it.
 */
#include "ufrmKV61_LogEventTable.h"

#include "AdvTreeView.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV61/KV61Forms/Log/udmKV61_LogEventTable.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "XlsIO.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uLanguage.h"
#include "uWindowTexts.h"
#include "uLogTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace ufrmKV61_LogEventTable_impl {

// Column widths of an export in the workbook's units (1/256 of a character).
constexpr std::initializer_list<int> cExportWidths = {18000, 12000, 6000, 3000, 3000};

} // namespace ufrmKV61_LogEventTable_impl

TfrmKV61_LogEventTable::TfrmKV61_LogEventTable(QObject* AOwner)
    : TfrmKV61_Page(AOwner), dmLogEventTable(new TdmKV61_LogEventTable(nullptr))
{
    setObjectName(QStringLiteral("frmLogEventTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    btnGet = new TButton(this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnGet->SetCaption(QStringLiteral("Прочитать"));
    // Stays off until lblCountRegValue receives a count above zero.
    btnGet->SetEnabled(false);
    btnSave = new TButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->SetCaption(QStringLiteral("Экспорт в Excel"));
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveClick(); }); }));
    // A layout knows no size of these buttons but the one they are given.
    for (TButton* button : {btnGet, btnSave})
        button->setMinimumSize(button->PushButton()->sizeHint().expandedTo(button->size()));
    top->addWidget(btnGet);
    top->addWidget(btnSave);
    top->addStretch();
    layout->addLayout(top);
    tv = new TAdvTreeView(this);
    tv->setObjectName(QStringLiteral("tv"));
    layout->addWidget(tv, 1);
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setValue(0);
    layout->addWidget(pb);
    auto* bottom = new QHBoxLayout;
    lblCountCaption = new QLabel(QStringLiteral("Кол-во записей:"), this);
    lblCountCaption->setObjectName(QStringLiteral("lblCountCaption"));
    lblCount = new TKVRegLable(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->SetMBLetterAutoFill(dmLogEventTable->DBLetter);
    lblCount->SetMBRegsAutoFill(dmLogEventTable->DBAutoFill);
    lblCount->OnRegValue = [this](QObject* Sender, const TMBReg& Reg, bool& IsChange) {
        lblCountRegValue(Sender, Reg, IsChange);
    };
    bottom->addWidget(lblCountCaption);
    // The count takes the rest of the line: the layout knows no size of its own for it.
    bottom->addWidget(lblCount, 1);
    layout->addLayout(bottom);
}

TfrmKV61_LogEventTable::~TfrmKV61_LogEventTable()
{
    // The module was created without an owner, so it has to be deleted here.
    delete dmLogEventTable;
}

void TfrmKV61_LogEventTable::Init()
{
    // The columns must exist before the loop below can set their resize modes.
    ColumnCreate();
    QHeaderView* header = tv->TreeWidget()->header();
    // Turned off so that the first column alone takes up the spare width; the user can drag the
    // others.
    tv->SetStretchLastColumn(false);
    for (int c = 0; c < tv->ColumnCount(); ++c)
        header->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch : QHeaderView::Interactive);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
}

void TfrmKV61_LogEventTable::FirstActive()
{
    TfrmKV61_Page::FirstActive();
    // Without the library or its language object the captions stay as the constructor set them.
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmLogEventTable"), this);
}

void TfrmKV61_LogEventTable::lblCountRegValue(QObject*, const TMBReg& Reg, bool&)
{
    const int count = int(Reg.GetValueInt());
    btnGet->SetEnabled(count > 0);
    // A count of zero leaves the old maximum: a QProgressBar with both limits at 0 would show an
    // endless busy animation.
    if (count > 0) pb->setMaximum(count);
}

void TfrmKV61_LogEventTable::SortTree()
{
    SortEventTreeByRecordNumber(tv->TreeWidget());
}

void TfrmKV61_LogEventTable::TreeToWorkBook(xlsio::TNamedSheet& Sheet, int StartRow, TAdvTreeView* TreeView)
{
    using namespace ufrmKV61_LogEventTable_impl;
    Sheet.ColWidths = xlsio::ColWidthsIn256ths(cExportWidths);
    // StartRow counts from 1. With StartRow 4, a top node goes to row 3, a child without children
    // to row 4, and a child with two children of its own takes row 5 for the column titles and
    // rows 6 and 7 for those two. Row 8 stays blank and the next top node starts at row 9.
    int r = StartRow - 1; // the sheet counts rows from 0
    for (int i = 0; i < TreeView->TopCount(); ++i) {
        const TAdvTreeViewNode* top = TreeView->TopNode(i);
        Sheet.Data.Set(r++, 0, top->Text(0));
        for (int k = 0; k < top->Count(); ++k) {
            const TAdvTreeViewNode* child = top->Child(k);
            // A child without children is a single line of text in the second column; otherwise
            // its children form a small table in the third to fifth columns.
            if (child->Count() == 0) {
                Sheet.Data.Set(r++, 1, child->Text(0));
                continue;
            }
            for (int c = 0; c < 3; ++c)
                Sheet.Data.Set(r, 2 + c, TreeView->Column(c) ? TreeView->Column(c)->Text() : QString());
            ++r;
            for (int g = 0; g < child->Count(); ++g) {
                for (int c = 0; c < 3; ++c)
                    Sheet.Data.Set(r, 2 + c, child->Child(g)->Text(c));
                ++r;
            }
        }
        ++r;
    }
}

QString TfrmKV61_LogEventTable::ToExcel(const QString& FileName)
{
    const QString sheetName =
        KVLib && KVLib->Lang()
            ? KVLib->Lang()->LangReadStr(QStringLiteral("KV610Forms"), QStringLiteral("frmLogEventTable"),
                                         QStringLiteral("SheetName"), QStringLiteral("Value"), QString())
            : QString();
    TStringList headers;
    OnNeedHeders(&headers);
    xlsio::TNamedSheet added;
    // The sheet needs a name even when no translation is found.
    added.Name = sheetName.isEmpty() ? QStringLiteral("Error") : sheetName;
    for (int i = 0; i < headers.Count(); ++i)
        added.Data.Set(i, 0, headers.Strings(i));
    // Three header lines fill rows 0 to 2; StartRow is then 5, which is row 4, so row 3 stays
    // blank between them and the tree.
    TreeToWorkBook(added, headers.Count() + 2, tv);
    // With no header lines and an empty tree the sheet would have no rows, so it gets a single
    // empty cell.
    if (added.Data.Rows == 0) added.Data.Resize(1, 1);
    const QString target = AddSheetToWorkbook(FileName, std::move(added));
    // Opens the path returned by AddSheetToWorkbook, which is also the one given back to the
    // caller, rather than the name passed in.
    OpenExportedFile(target);
    return target;
}

void TfrmKV61_LogEventTable::btnSaveClick()
{
    TSaveDialog dlg(this);
    // The writer makes Office Open XML workbooks only.
    dlg.SetDefaultExt(QStringLiteral("xlsx"));
    dlg.SetFilter(WindowTexts::Translate(QStringLiteral("Файлы Excel")) + QStringLiteral("|*.xlsx"));
    dlg.SetInitialDir(TKVPaths::DataDir());
    // Cancelling the dialog ends here, before anything is built or written.
    if (!dlg.Execute()) return;
    ToExcel(dlg.FileName());
}
