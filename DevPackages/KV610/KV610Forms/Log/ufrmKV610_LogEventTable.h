#pragma once

#include "uFrmPage.h"

#include <QString>

class QLabel;
class QProgressBar;
class QTreeWidget;
class QWidget;
class TButton;
class TKVRegLable;
class TMBReg;
class TStrings;
class TdmLogEventTable;
namespace xlsio {
struct TSheetData;
}

// The family's event-journal page: one top node a journal record with its detail rows below, a record
// counter bound to the relay's count register, and an export of the tree to a workbook. A device
// package derives its page from it, creates the tree's columns and fills the tree.

// Puts the event tree's top-level records in the order of their record numbers (the first three
// characters of a row); a row without a number in range stays where it is.
void SortEventTreeByRecordNumber(QTreeWidget* Tree);

class TfrmKV610_LogEventTable : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmKV610_LogEventTable(QObject* AOwner = nullptr);
    ~TfrmKV610_LogEventTable() override;

    TdmLogEventTable* dmLogEventTable; // owned
    TButton* btnGet;
    TButton* btnSave;
    QTreeWidget* tree;
    QLabel* lblCountCaption;
    TKVRegLable* lblCount;
    QWidget* pnlPB;
    QProgressBar* pb;

    virtual void ColumnCreate() {}
    virtual void OnNeedHeders(TStrings*) {}
    virtual void Init();
    // Writes the tree into Sheet from StartRow (rows from 1): a top node in column 1, its plain children
    // in column 2, a child with children as the tree's first three column heads and one row a grandchild
    // in columns 3 to 5; an empty row after each top node.
    virtual void TreeToWorkBook(xlsio::TSheetData& Sheet, int StartRow, QTreeWidget* TreeView);
    bool IsChange() override { return false; }

    void lblCountRegValue(QObject* Sender, const TMBReg& Reg, bool& IsChange);
    // Puts each top node at the place its first three characters give (its record number); a node
    // without such a number, or with one outside the tree, stays where it is.
    void SortTree();
    // A new workbook, or a new last sheet of an existing one; the saved file is then opened.
    void ToExcel(const QString& FileName);

protected:
    void FirstActive() override;

private:
    void btnSaveClick();
};
