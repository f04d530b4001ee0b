#include "ufrmKV610_LogEventTable.h"

#include "Events.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "XlsIO.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uWindowTexts.h"
#include "uLogTable.h"
#include "udmLogEventTable.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

TfrmKV610_LogEventTable::TfrmKV610_LogEventTable(QObject* AOwner)
    : TfrmPage(AOwner), dmLogEventTable(new TdmLogEventTable(nullptr))
{
    setObjectName(QStringLiteral("frmLogEventTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    btnGet = new TButton(this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnGet->SetCaption(QStringLiteral("Прочитать"));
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
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    layout->addWidget(tree, 1);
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
    pnlPB = new QWidget(this);
    pnlPB->setObjectName(QStringLiteral("pnlPB"));
    auto* pbLayout = new QHBoxLayout(pnlPB);
    pb = new QProgressBar(pnlPB);
    pbLayout->addWidget(pb);
    pnlPB->hide();
    layout->addWidget(pnlPB);
}

TfrmKV610_LogEventTable::~TfrmKV610_LogEventTable()
{
    delete dmLogEventTable;
}

void TfrmKV610_LogEventTable::Init()
{
    ColumnCreate();
    tree->clear();
    tree->header()->setStretchLastSection(false);
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->header()->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch : QHeaderView::Interactive);
    QFont bold = tree->header()->font();
    bold.setBold(true);
    tree->header()->setFont(bold);
}

void TfrmKV610_LogEventTable::FirstActive()
{
    TfrmPage::FirstActive();
    if (DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmLogEventTable"),
                                                  this);
}

void TfrmKV610_LogEventTable::lblCountRegValue(QObject*, const TMBReg& Reg, bool&)
{
    // A count arriving during a read must not move the running bar's end.
    if (btnGet->isEnabled()) pb->setMaximum(std::max(0, int(Reg.GetValueInt())));
}

void SortEventTreeByRecordNumber(QTreeWidget* Tree)
{
    if (!Tree) return;
    Tree->setUpdatesEnabled(false);
    QList<QPair<QString, QTreeWidgetItem*>> keyed;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        keyed.append({Tree->topLevelItem(i)->text(0).left(3), Tree->topLevelItem(i)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, item] : keyed) {
        bool ok = false;
        const int place = key.toInt(&ok) - 1;
        if (!ok || place < 0 || place >= Tree->topLevelItemCount()) continue;
        const bool expanded = item->isExpanded();
        Tree->takeTopLevelItem(Tree->indexOfTopLevelItem(item));
        Tree->insertTopLevelItem(place, item);
        item->setExpanded(expanded);
    }
    Tree->setUpdatesEnabled(true);
}

void TfrmKV610_LogEventTable::SortTree()
{
    SortEventTreeByRecordNumber(tree);
}

void TfrmKV610_LogEventTable::TreeToWorkBook(xlsio::TSheetData& Sheet, int StartRow, QTreeWidget* TreeView)
{
    int r = StartRow - 1; // the sheet counts rows from 0
    for (int i = 0; i < TreeView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = TreeView->topLevelItem(i);
        Sheet.Set(r++, 0, top->text(0));
        for (int k = 0; k < top->childCount(); ++k) {
            const QTreeWidgetItem* child = top->child(k);
            if (child->childCount() == 0) {
                Sheet.Set(r++, 1, child->text(0));
                continue;
            }
            for (int c = 0; c < 3; ++c)
                Sheet.Set(r, 2 + c, TreeView->headerItem()->text(c));
            ++r;
            for (int g = 0; g < child->childCount(); ++g) {
                for (int c = 0; c < 3; ++c)
                    Sheet.Set(r, 2 + c, child->child(g)->text(c));
                ++r;
            }
        }
        ++r;
    }
}

void TfrmKV610_LogEventTable::ToExcel(const QString& FileName)
{
    const QString sheetName =
        KVLib && KVLib->Lang()
            ? KVLib->Lang()->LangReadStr(QStringLiteral("frmLogEventTable"), QStringLiteral("SheetName"),
                                         QStringLiteral("Value"))
            : QStringLiteral("Error");
    TStringList headers;
    OnNeedHeders(&headers);
    xlsio::TNamedSheet added;
    added.Name = sheetName.isEmpty() ? QStringLiteral("Error") : sheetName;
    for (int i = 0; i < headers.Count(); ++i)
        added.Data.Set(i, 0, headers.Strings(i));
    TreeToWorkBook(added.Data, headers.Count() > 0 ? headers.Count() + 2 : 1, tree);
    if (added.Data.Rows == 0) added.Data.Resize(1, 1);
    // Columns 1-5 in the workbook's units (1/256 of a character), as the KV61 family's event page has them.
    added.ColWidths = xlsio::ColWidthsIn256ths({18000, 12000, 6000, 3000, 3000});

    std::vector<xlsio::TNamedSheet> sheets;
    QString target = FileName;
    if (QFileInfo::exists(FileName)) {
        // The old sheets' values are kept; the result is always a workbook of the current format.
        sheets = xlsio::ReadAllSheets(FileName);
        if (QFileInfo(FileName).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
            target = QFileInfo(FileName).path() + u'/' + QFileInfo(FileName).completeBaseName() +
                     QStringLiteral(".xlsx");
    }
    // A workbook may not hold two sheets of one name.
    QStringList names;
    for (const xlsio::TNamedSheet& sheet : sheets)
        names << sheet.Name;
    const QString base = added.Name;
    for (int n = 2; names.contains(added.Name, Qt::CaseInsensitive); ++n)
        added.Name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    sheets.push_back(std::move(added));
    xlsio::WriteXlsxSheets(target, sheets, int(sheets.size()) - 1);
    OpenExportedFile(target);
}

void TfrmKV610_LogEventTable::btnSaveClick()
{
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(QStringLiteral("xlsx"));
    dlg.SetFilter(WindowTexts::Translate(QStringLiteral("Файлы Excel")) + QStringLiteral("|*.xlsx"));
    dlg.SetInitialDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!dlg.Execute()) return;
    Guarded([&] { ToExcel(dlg.FileName()); });
}
