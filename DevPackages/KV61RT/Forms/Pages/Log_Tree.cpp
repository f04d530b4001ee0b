/*
 * Builds the page tree for one log record, either from configuration keys (CreateLogPageFrameEx)
 * or from a tree stored as text (LoadLogPageFrame). A rebuild from keys is bracketed by two
 * ClearTreeBig calls: in the page's own tree the first sets the shown grids aside, the second
 * frees them, and the new grids are made in between. For an export, VirtualTreeBig moves the grid
 * list and the grid owner over to a shared tree, so the flag must not change between the two
 * calls.
 */
#include "KV61RT/Forms/Pages/Log.h"

#include "Classes.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Basic.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/TreeBigContr.h"
#include "QueryList.h"

#include <QTableWidget>

// The record tree of a log page: grids made for the selected record, kept in a list per rebuild, the
// previous ones freed only once the new tree stands.

namespace KV61RT {

TfrmPage_Grid* TKV61RT_LogPage::CreateGridFrameInstance()
{
    return new TfrmPage_Grid(GetGridOwner());
}

// The owner decides when a grid dies: deleting GridOwner frees a whole generation of grids at
// once, while grids of the shared tree belong to that tree's owner.
QObject* TKV61RT_LogPage::GetGridOwner() const
{
    return VirtualTreeBig ? static_cast<QObject*>(GetTreeBigOwner()) : GridOwner.data();
}

void TKV61RT_LogPage::ReplaceTreeBigFrame(bool Own)
{
    if (Own) {
        frmTreeBig = frm_TreeBig;
        return;
    }
    CreateTreeBigContr(this);
    // Without a shared tree frmTreeBig stays as it was, which ProcessTreeBigWhenExport detects by
    // comparing the pointers.
    if (TfrmTreeBig* shared = GetTreeBigObject()) frmTreeBig = shared;
}

void TKV61RT_LogPage::ProcessTreeBigWhenExport(bool Own)
{
    ReplaceTreeBigFrame(Own);
    // Set after the replacement because it depends on its outcome: if no other tree was obtained,
    // the export runs on the page's own tree and its ordinary lists.
    VirtualTreeBig = !Own && frmTreeBig != frm_TreeBig;
}

QList<QPointer<TfrmPage_Grid>>& TKV61RT_LogPage::GetFrameList()
{
    return VirtualTreeBig ? VirtFrameList : FrameList;
}

TfrmPage_Grid* TKV61RT_LogPage::CreateGridFrame()
{
    TfrmPage_Grid* grid = CreateGridFrameInstance();
    grid->SetAlign(alClient);
    grid->Init(fDev, FProgressEvent, fOnSaveDataToDevice, QString());
    grid->EnableActiveCellShow(false);
    // The list is chosen at the time of the call, so the grid is later released by the branch of
    // ClearTreeBig that matches VirtualTreeBig.
    GetFrameList().append(grid);
    return grid;
}

TfrmPage_Grid* TKV61RT_LogPage::FindGrid(const QString& Name) const
{
    // The search goes by component name under the current GridOwner, so a grid must have been
    // named, as LoadLogPageFrame does, to be found again. No owner, or no such grid, gives null.
    const auto* owner = dynamic_cast<const TComponentBase*>(GridOwner.data());
    return owner ? qobject_cast<TfrmPage_Grid*>(owner->FindComponent(Name)) : nullptr;
}

void TKV61RT_LogPage::ClearFrameList(bool DoClearTree)
{
    TChangeGuard guard(fRecListChangeCount);
    if (DoClearTree) {
        frmTreeBig->ClearTree(true, false);
        lvRecList->setRowCount(0);
        fRecIndexes.clear();
        SetRecordCountCaption(0);
    }
    frmTreeBig->HideGrid();
    // Start and end follow each other with nothing built in between: the first call turns the
    // current grids into old ones and the second frees them.
    ClearTreeBig(true, true);
    ClearTreeBig(false, true);
    frmTreeBig->ShowGrid();
}

void TKV61RT_LogPage::ClearTreeBig(bool DoStart, bool DoUpdate)
{
    frmTreeBig->ClearTree(DoStart, DoUpdate);
    if (VirtualTreeBig) {
        // The exported record's grids have been written out: they go with their pages.
        if (DoStart) {
            // The list holds guarded pointers, so a grid that has already gone reads as null and
            // the delete does nothing.
            for (const QPointer<TfrmPage_Grid>& grid : std::as_const(VirtFrameList))
                delete grid.data();
            VirtFrameList.clear();
            frmTreeBig->ClearPages();
        }
        return;
    }
    if (DoStart) {
        // The grids shown so far leave their pages (which go) but live on with their owner until the end of
        // the rebuild.
        OldFrameList = FrameList;
        FrameList.clear();
        // An owner can still be here if an earlier rebuild stopped before its closing call; it is
        // freed before the variable takes the next generation.
        delete OldGridOwner.data();
        OldGridOwner = GridOwner;
        for (const QPointer<TfrmPage_Grid>& grid : std::as_const(OldFrameList))
            if (grid) {
                grid->SetVisible(false);
                // Without this step the grid would still be a child of a page that ClearPages
                // removes below.
                grid->SetParent(nullptr);
            }
        frmTreeBig->ClearPages();
        // Grids created from here on get a fresh owner, so deleting the old one cannot touch them.
        GridOwner = new TComponent(this);
        return;
    }
    OldFrameList.clear();
    delete OldGridOwner.data();
}

// Puts the selected record's one-based number into the path. With Prefix "Rec", the third row and
// a root path "Cur" the result is "Rec3_Cur"; with an empty root path it is "Rec3". False means no
// usable record or name, and Rec may then be partly filled, still marked read-only.
bool TKV61RT_LogPage::GetConfigStringsByPrefix(TConfigStringRec& Rec, const QString& Key,
                                               const QString& Prefix, int)
{
    Rec = TConfigStringRec();
    Rec.IsReadOnly = true;
    Rec.RootName = GetRootName(Key);
    Rec.RootPath = GetRootPathFull(Key, Rec.RootName);
    Rec.NodeCaption = GetNodeCaption(Key);
    const int number = SelectedRecNumber() + 1;
    if (number <= 0) return false;
    const QString name = Prefix + QString::number(number);
    Rec.RootPath = Rec.RootPath.isEmpty() ? name : name + u'_' + Rec.RootPath;
    if (Rec.RootName.isEmpty() || Rec.RootPath.isEmpty()) return false;
    Rec.IsReadOnly = Rec.RootName == u"MapLogs";
    return true;
}

void TKV61RT_LogPage::ApplyInfoRecArrayNew(TMainTreeInfo& Branch, TTreeInfoRecArray& Items,
                                           const QString& ConfigPath, bool ReadOnly, quint8 Group)
{
    // The part before the first backslash names the root: "MapLogs\Rec3_Cur" gives "MapLogs".
    const QString rootName = ConfigPath.section(u'\\', 0, 0).trimmed();
    for (TTreeInfoRec& rec : Items) {
        TfrmPage_Grid* grid = CreateGridFrame();
        grid->ApplyTreeInfoRec(Branch, rec, objectName(), ConfigPath, rootName, ReadOnly, Group, true);
        // Repeated after ApplyTreeInfoRec so that the highlight ends up off whatever that call
        // set.
        grid->EnableActiveCellShow(false);
    }
}

// Makes one branch per key and one grid per record of the branch, then loads them all under a
// single root named after the page. A key without configuration strings or without records is
// skipped and leaves no empty branch.
void TKV61RT_LogPage::CreateLogPageFrameEx(const QStringList& Keys)
{
    if (!VirtualTreeBig) frmTreeBig->HideGrid();
    QList<TMainTreeInfo> branches;
    ClearTreeBig(true, true);
    try {
        for (const QString& key : Keys) {
            TConfigStringRec rec;
            if (!GetConfigStrings(rec, key, 0)) continue;
            TMainTreeInfo branch =
                TMainTreeInfo::Create(rec.NodeCaption, rec.NodeCaption, QString(), nullptr);
            TTreeInfoRecArray items;
            InitTreeInfoRecArrayFull(items, key, rec.RootName);
            if (items.isEmpty()) continue;
            ApplyInfoRecArrayNew(branch, items, rec.RootName + u'\\' + rec.RootPath, rec.IsReadOnly, 0);
            // Appended after its grids have been applied, since the list takes the branch as it
            // stands now.
            branches.append(branch);
        }
        frmTreeBig->SetTreeInfo(
            TMainTreeInfo::Create(objectName(), objectName(), QString(), nullptr, branches));
        frmTreeBig->LoadTreeInfo();
    } catch (...) {
        // A failed build must still close the rebuild and show the grid again before the exception
        // goes on, or the old grids would be kept and the tree left hidden.
        ClearTreeBig(false, true);
        if (!VirtualTreeBig) frmTreeBig->ShowGrid();
        throw;
    }
    // The previous record's grids go only now that the new tree stands.
    ClearTreeBig(false, true);
    if (!VirtualTreeBig) frmTreeBig->ShowGrid();
}

namespace uLogTree_impl {

// The list under a node path of a stored page tree: one nested key per level.
TQueryList* ListAtPath(TQueryList* List, const QStringList& Path)
{
    // An empty path gives List itself, and a null at one level ends the walk with null, so callers
    // test the result.
    for (const QString& key : Path) {
        if (!List) return nullptr;
        List = List->GetItemList(key);
    }
    return List;
}

} // namespace uLogTree_impl

// Shows the selected record in a tree whose layout is stored as text. The first call loads the
// nodes and makes a grid for each page asked for; later calls keep the nodes and refill the grids
// found by name.
void TKV61RT_LogPage::LoadLogPageFrame(TfrmTreeBig* Tree, const QString& StorageKey, bool AReadOnly,
                                       bool ActiveCellShow)
{
    using namespace uLogTree_impl;
    if (!Tree || !fMap) return;
    Tree->TreeItemsBeginUpdate();
    // Ends the update on each early return below and on an exception, keeping it paired with
    // TreeItemsBeginUpdate.
    struct TEndUpdate
    {
        TfrmTreeBig* Tree;
        ~TEndUpdate() { Tree->TreeItemsEndUpdate(); }
    } endUpdate{Tree};
    // Counted before the tree is loaded, because it tells a first load from a refill.
    const int itemCount = Tree->TreeItemCount();
    TQueryList stored;
    stored.ImportFromStrWithTabs(fMap->GetStorageStrValue(StorageKey), false);
    if (stored.Count() == 0) return;
    TQueryList* treeView = stored.GetItemList(QStringLiteral("TreeView"));
    if (!treeView || treeView->Count() == 0) return;
    if (itemCount == 0) Tree->LoadTreeFromString(treeView->GetTextWithTabs());
    TQueryList* items = stored.GetItemList(QStringLiteral("Items"));
    TQueryList* captions = stored.GetItemList(QStringLiteral("Captions"));
    TStrings* rootLines = stored.GetItemStrings(QStringLiteral("Root"));
    const QString root = rootLines && rootLines->Count() > 0 ? rootLines->Strings(0).trimmed() : QString();
    if (root.isEmpty()) return;
    const int index = SelectedRecNumber() + 1;
    const bool hadNodes = itemCount > 0;
    if (index > 0) {
        const QString clusterName = fRoot ? fRoot->objectName() : fClusterName;
        const auto getGrid = [&](const QStringList& Path) -> QObject* {
            // Creation and lookup share this name, so both must build it alike: the path "A", "1"
            // gives "frmGrid_Fails_A_1".
            const QString name = QStringLiteral("frmGrid_Fails_") + Path.join(u'_');
            if (hadNodes) return FindGrid(name);
            TfrmPage_Grid* grid = CreateGridFrame();
            grid->SetName(name);
            grid->SetClusterName(clusterName);
            return grid;
        };
        const auto fillGrid = [&](QObject* Control, const QStringList& Path) {
            auto* grid = qobject_cast<TfrmPage_Grid*>(Control);
            TQueryList* entry = ListAtPath(items, Path);
            if (!grid || !entry || entry->Count() != 1) return;
            const QString nodeCaption = Path.join(u'-');
            QString pattern = root + u'_' + entry->Strings(0).trimmed();
            // The record number goes in wherever "$N" stands, also in the root: root "Rec$N" and
            // entry "Ia" give "Rec3_Ia" for the third record.
            pattern.replace(QStringLiteral("$N"), QString::number(index));
            TDirMaskRegWithData* set = grid->CreateDirMaskRegWithData(pattern, entry->GetData(0), 0, false);
            if (!set) return;
            if (TQueryList* caption = ListAtPath(captions, Path); caption && caption->Count() > 0)
                grid->FillCaptionsAndTitles(set, caption->Strings(0).trimmed(), caption->GetData(0),
                                            QString(), nodeCaption);
            // Fetched before the load replaces it, so that it can be deleted once the grid holds
            // the new set.
            TDirMaskRegWithData* previous = grid->DirMaskRegWithData();
            grid->SetIsReadOnly(AReadOnly);
            grid->EnableActiveCellShow(ActiveCellShow);
            grid->LoadDirMaskRegWithData(set);
            // The set of the record shown before goes with its rows.
            if (previous && previous != set) delete previous;
        };
        Tree->AssignPageListItems(getGrid, fillGrid, hadNodes);
    }
    Tree->ExpandAllTreeView();
    // AReadOnly applies to the grids, each of which received it above; the tree itself stays
    // editable.
    Tree->SetIsReadOnly(false);
}

} // namespace KV61RT
