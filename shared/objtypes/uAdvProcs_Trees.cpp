// Tree views stored as rows of a table and rebuilt from them.
#include "uAdvProcs.h"
#include "uAdvProcsPrivate.h"

#include "Exception.h"
#include "Format.h"
#include "TDBUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TSavepoint.h"
#include "TStrings.h"
#include "TreeView.h"

namespace uAdvProcs_Trees_impl {

const QString RootError = QStringLiteral("SaveTreeToDataSet: Root Item must be alone!");

// The first node that is not the first of the tree yet has no parent: a second root.
bool HasSecondRoot(TTreeNodes* nodes)
{
    for (int i = 1; i < nodes->Count(); ++i)
        if (!nodes->Item(i)->Parent()) return true;
    return false;
}

QString TableInSql(TFDConnection* Con, const QString& TableName)
{
    return uAdvProcsPrivate::SqlName(uAdvProcsPrivate::CheckedTable(Con, TableName));
}

} // namespace uAdvProcs_Trees_impl

int LoadTreeFromDataSetEx(TDataSet* DS, TTreeView* Tree, TStrings* List, const QString& TextField, int ALevel)
{
    List->Clear();
    TDBUtils::ProcessDataSetValues(
        DS,
        [&](TDataSet* ds) {
            if (ds->FieldByName(QStringLiteral("Level"))->AsInteger() == ALevel)
                List->AddIntObject(
                    Format(QStringLiteral("%.4d"), {ds->FieldByName(QStringLiteral("OrdNum"))->AsInteger()}),
                    ds->FieldByName(QStringLiteral("ID"))->AsInteger());
            return true;
        },
        true);
    if (auto* sortable = dynamic_cast<TStringList*>(List)) sortable->Sort();
    TTreeNodes* nodes = Tree->Items();
    int added = 0;
    for (int i = 0; i < List->Count(); ++i) {
        const std::intptr_t id = List->IntObjects(i);
        if (!DS->Locate(QStringLiteral("ID"), qint64(id))) continue;
        TTreeNode* parent =
            ALevel == 0 ? nullptr
                        : FindTreeItemByData(nodes, DS->FieldByName(QStringLiteral("Parent_ID"))->AsInteger());
        nodes->AddChildObject(parent, DS->FieldByName(TextField)->AsString(), id);
        ++added;
    }
    return added;
}

void LoadTreeFromDataSet(TDataSet* DS, TTreeView* Tree, const QString& TextField)
{
    TTreeNodes* nodes = Tree->Items();
    nodes->BeginUpdate();
    try {
        nodes->Clear();
        TStringList work;
        for (int level = 0; LoadTreeFromDataSetEx(DS, Tree, &work, TextField, level) > 0; ++level) {
        }
    } catch (...) {
        nodes->EndUpdate();
        throw;
    }
    nodes->EndUpdate();
}

void LoadTreeFromDB(TFDConnection* Con, TTreeView* Tree, const QString& TableName, int TargetID)
{
    (void)TargetID; // kept for callers; the whole tree is always loaded
    std::unique_ptr<TDataSet> ds;
    GetSelectDataSet(Con, TableName, ds);
    if (ds) LoadTreeFromDataSet(ds.get(), Tree, QStringLiteral("Name"));
}

void SaveTreeNodeToDBEx(TFDConnection* Con, TTreeNode* Node, const QString& TableName, int Level, int ParentID,
                        int OrdNum)
{
    const QString sql = Format(QStringLiteral("INSERT INTO %s (ID, Name, Parent_ID, Level, OrdNum) VALUES (?, ?, ?, ?, ?)"),
                               {uAdvProcs_Trees_impl::TableInSql(Con, TableName)});
    Con->ExecSQL(sql, {qint64(Node->Data()), Node->Text(), ParentID, Level, OrdNum});
}

void SaveTreeNodeToDB(TFDConnection* Con, TTreeNode* Node, const QString& TableName, bool CheckCount)
{
    const int parentID = Node->Parent() ? int(Node->Parent()->Data()) : 0;
    SaveTreeNodeToDBEx(Con, Node, TableName, Node->Level(), parentID, Node->Index());
    if (!CheckCount) return;
    for (int i = 0; i < Node->Count(); ++i) SaveTreeNodeToDB(Con, Node->Item(i), TableName, true);
}

void ChangeOrdNumInDataSet(TDataSet* DS, int ID, int OrdNum)
{
    if (!DS || !DS->Locate(QStringLiteral("ID"), ID)) return;
    DS->Edit();
    DS->FieldByName(QStringLiteral("OrdNum"))->SetAsInteger(OrdNum);
    DS->Post();
}

void ChangeOrdNumInDB(TFDConnection* Con, const QString& TableName, int ID, int OrdNum)
{
    Con->ExecSQL(Format(QStringLiteral("UPDATE %s SET OrdNum = ? WHERE ID = ?"),
                        {uAdvProcs_Trees_impl::TableInSql(Con, TableName)}),
                 {OrdNum, ID});
}

void SaveTreeToDataSetFast(TDataSet* DS, TTreeView* Tree, const QString& TextField)
{
    TField* text = DS ? DS->FindField(TextField) : nullptr;
    if (!text) return;
    TTreeNodes* nodes = Tree->Items();
    for (int i = 0; i < nodes->Count(); ++i) {
        TTreeNode* node = nodes->Item(i);
        if (!DS->Locate(QStringLiteral("ID"), qint64(node->Data()))) continue;
        DS->Edit();
        text->SetAsString(node->Text());
        DS->Post();
    }
}

void SaveTreeToDataSet(TDataSet* DS, TTreeView* Tree, const TDataSetProc& Proc, const QString& TextField)
{
    DS->DisableControls();
    try {
        DS->Open();
        TTreeNodes* nodes = Tree->Items();
        for (int i = 0; i < nodes->Count(); ++i) {
            TTreeNode* node = nodes->Item(i);
            if (i > 0 && !node->Parent()) throw Exception(uAdvProcs_Trees_impl::RootError);
            DS->Append();
            DS->FieldByName(QStringLiteral("ID"))->SetAsLargeInt(node->Data());
            DS->FieldByName(TextField)->SetAsString(node->Text());
            DS->FieldByName(QStringLiteral("Parent_ID"))->SetAsLargeInt(node->Parent() ? node->Parent()->Data() : 0);
            DS->FieldByName(QStringLiteral("Level"))->SetAsInteger(node->Level());
            DS->FieldByName(QStringLiteral("OrdNum"))->SetAsInteger(i);
            if (Proc) Proc(DS);
            DS->Post();
        }
        DS->Refresh();
    } catch (...) {
        if (DS->State() == dsInsert || DS->State() == dsEdit) DS->Cancel();
        DS->EnableControls();
        throw;
    }
    DS->EnableControls();
}

void SaveTreeToDB(TFDConnection* Con, TTreeView* Tree, const QString& TableName)
{
    using namespace uAdvProcs_Trees_impl;
    // Checked before anything is deleted, so a refused tree leaves the table as it was.
    if (HasSecondRoot(Tree->Items())) throw Exception(RootError);
    const QString table = TableInSql(Con, TableName);
    TSavepoint unit(Con);
    Con->ExecSQL(Format(QStringLiteral("DELETE FROM %s WHERE ID>=0"), {table}));
    std::unique_ptr<TDataSet> ds;
    GetSelectDataSet(Con, TableName, ds);
    ds->Refresh();
    SaveTreeToDataSet(ds.get(), Tree, nullptr, QStringLiteral("Name"));
    ds->Refresh();
    unit.Commit();
}

TTreeNode* FindTreeItemByData(TTreeNodes* Nodes, std::intptr_t Data)
{
    if (!Nodes) return nullptr;
    for (int i = 0; i < Nodes->Count(); ++i)
        if (Nodes->Item(i)->Data() == Data) return Nodes->Item(i);
    return nullptr;
}

std::intptr_t GetMaxDataValue(TTreeNodes* Nodes, int* Index)
{
    std::intptr_t best = -1;
    int at = -1;
    for (int i = 0; Nodes && i < Nodes->Count(); ++i) {
        if (Nodes->Item(i)->Data() > best) {
            best = Nodes->Item(i)->Data();
            at = i;
        }
    }
    if (Index) *Index = at;
    return best;
}
