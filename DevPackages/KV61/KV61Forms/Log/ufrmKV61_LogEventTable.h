#pragma once

// The event log page of the KV61 models that keep their event log as Modbus file records: the records as
// a tree (a device package creates the tree's columns and fills it from the data module's rows), a record
// count bound to the relay's count register, and an export of the tree to a workbook.

#include "KV61/KV61Forms/Units/uKV61_Password.h"

class QLabel;
class QProgressBar;
class TAdvTreeView;
class TButton;
class TKVRegLable;
class TMBReg;
class TStrings;
class TdmKV61_LogEventTable;
namespace xlsio {
struct TNamedSheet;
}

class TfrmKV61_LogEventTable : public TfrmKV61_Page
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_LogEventTable(QObject* AOwner = nullptr);
    ~TfrmKV61_LogEventTable() override;

    TdmKV61_LogEventTable* dmLogEventTable; // owned
    TButton* btnGet;
    TButton* btnSave;
    TAdvTreeView* tv;
    QLabel* lblCountCaption;
    TKVRegLable* lblCount;
    QProgressBar* pb;

    virtual void ColumnCreate() {}
    // Lines written above the tree in an export.
    virtual void OnNeedHeders(TStrings* Headers) { Q_UNUSED(Headers); }
    virtual void Init();
    // Writes the tree into Sheet from StartRow (rows from 1): a top node in column 1, a leaf child in
    // column 2, a child with children as the tree's first three column titles and one row per grandchild
    // in columns 3 to 5; an empty row between top nodes.
    virtual void TreeToWorkBook(xlsio::TNamedSheet& Sheet, int StartRow, TAdvTreeView* TreeView);
    bool IsChange() override { return false; }

    void lblCountRegValue(QObject* Sender, const TMBReg& Reg, bool& IsChange);
    // Moves each top node to the place its first three characters give (its record number); a node
    // without such a number, or with one outside the tree, stays where it is.
    void SortTree();
    // A new workbook, or a new last and active sheet of an existing one; the file is then opened.
    // Returns the file written.
    QString ToExcel(const QString& FileName);

protected:
    void FirstActive() override;

private:
    void btnSaveClick();
};
