// The window's page factories: settings and configuration trees built from the model's tree-information
// tables or from texts stored in the databases, the grid pages they show, and the built-in frames
// (measurements, hardware information, and the frames other units install a creator for).

#include "KV61RT/MainForm.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Forms/Pages/MeasGrid.h"
#include "KV61RT/Forms/Pages/UserInfo.h"
#include "KV61RT/Forms/Trees/Basic.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/HWSysInfo.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Map.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/Log/ufrmKV61RT_LogFails.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "KV61RT/uRemoteControl.h"
#include "KV61RT/uSwitchRes.h"
#include "Menus.h"
#include "QueryList.h"
#include "ScrollBox.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uLibTypes.h"
#include "uRegCtlManager.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>

namespace KV61RT {

namespace Forms_Factories_impl {

// The page factories use this to refuse a page that is already filled. A widget's children can
// also be objects that are not controls, so only TControl descendants count. Parent must not be
// null.
bool HasChildControls(const TWinControl* Parent)
{
    for (QObject* c : Parent->children())
        if (qobject_cast<TControl*>(c)) return true;
    return false;
}

// The roots of the built-in configuration tree, in their order.
const QStringList& ConfigRoots()
{
    // The order of this list is the order of the groups in the tree, as FillTreeInfoArray walks it
    // from front to back.
    static const QStringList roots = {"Config",   "SetGroup", "CfgRoot",  "ConfigDI",  "ConfigKL",
                                      "AlarmLog", "EventLog", "ConfigVD", "ControlHV", "Oscil"};
    return roots;
}

std::vector<TTreeInfoRec> ToVector(const TTreeInfoRecArray& List)
{
    return std::vector<TTreeInfoRec>(List.begin(), List.end());
}

// The leaves of a tree in the order the tree frame walks them, each with its path of node indexes.
QList<QStringList> LeafIndexPaths(TfrmTreeBig* Tree)
{
    // LoadConfigFrameEx hands these paths out one by one through a counter while the tree asks for
    // its pages, so the order here must match the order in which the tree visits its leaves.
    QList<QStringList> paths;
    for (TTreeNode* n = Tree->tv->Items()->GetFirstNode(); n; n = n->GetNext())
        if (!n->HasChildren()) paths << GetParentIndexStringArray(n, false, false);
    return paths;
}

QString ExpandedGroups(const QString& Text, int GroupCount)
{
    // Trailing white space goes first, so that no blank line, and hence no extra tree entry,
    // appears between the copies.
    QString base = Text;
    while (!base.isEmpty() && base.back().isSpace())
        base.chop(1);
    QString result;
    // One copy per group, with the first $N of each copy replaced: the text Group $N and a count
    // of 2 give Group 1 and Group 2 on separate lines. Further occurrences in the same copy stay
    // as they are.
    for (int g = 1; g <= GroupCount; ++g) {
        QString copy = base;
        const qsizetype at = copy.indexOf(QStringLiteral("$N"));
        if (at >= 0) copy.replace(at, 2, QString::number(g));
        if (g > 1) result += QStringLiteral("\r\n");
        result += copy;
    }
    return result;
}

// At-sign variables of a text replaced from the variable list (texts of five characters or more only).
void ExpandVars(QString& Text, TQueryList* Vars, int PartIndex)
{
    // PartIndex goes on to the replacement; LoadConfigFrameEx passes 1 when hidden registers are
    // shown and 0 otherwise.
    if (!Vars || Text.size() <= 4 || !Text.contains(u'@')) return;
    TStringUtils::ReplaceTokensByMask(Text, QStringLiteral("?|!%@"), PartIndex, Vars);
}

} // namespace Forms_Factories_impl

// --- built-in frames of the log, switching-resource and remote-control units ---

TWinControl* TKV61RT_MainForm::CreateFailsLogFrame(TWinControl* Parent)
{
    if (!Parent || !fDev) return nullptr;
    return CreateKV61RTFailsLogFrame(this, Parent, fDev, PageProgressEvent());
}

TNotifyEvent TKV61RT_MainForm::PageProgressEvent()
{
    // The event can outlive the window in a page that holds it, so it keeps a guarded pointer and
    // does nothing once the window is gone. A sender that carries no progress value is ignored as
    // well.
    QPointer<TKV61RT_MainForm> self(this);
    return TNotifyEvent([self](QObject* Sender) {
        int value = 0;
        if (self && TfrmPage_Grid::ProgressValue(Sender, value)) self->ClusterProgressEvent(value);
    });
}

// Handed to each grid page. A null sender disables the main menu and any other enables it again;
// ConfirmGridsOf then acts only if the sender is a cluster.
TNotifyEvent TKV61RT_MainForm::PageApplyDataEvent()
{
    QPointer<TKV61RT_MainForm> self(this);
    return TNotifyEvent([self](QObject* Sender) {
        if (!self) return;
        self->EnableMainMenu(Sender != nullptr);
        self->ConfirmGridsOf(Sender);
    });
}

TWinControl* TKV61RT_MainForm::CreateSwitchResFrame(TWinControl* Page, const QString& Name)
{
    if (!Page || !fMap) return nullptr;
    // The frame goes into a control of the page found by name, not into the page itself; without
    // that control no frame is made.
    auto* box = qobject_cast<TWinControl*>(FindControlByName(Page, Name));
    if (!box) return nullptr;
    auto* frame = new TfrmSwitchRes(this);
    frame->SetParent(box);
    frame->SetAlign(alClient);
    QPointer<TKV61RT_MainForm> self(this);
    // The connection check answers false after the window has gone, because the frame holds only a
    // guarded pointer to it.
    frame->Init(fMap, fMap->DevExt(),
                [self](bool ShowMessage) { return self && self->CheckConnection(ShowMessage); });
    fSwitchRes = frame;
    return frame;
}

void TKV61RT_MainForm::UpdateSwitchRes()
{
    // Does nothing until CreateSwitchResFrame has made the frame.
    if (fSwitchRes) fSwitchRes->UpdateControls();
}

TWinControl* TKV61RT_MainForm::CreateRemoteControlFrame(TWinControl* Parent)
{
    if (!Parent || !fMap) return nullptr;
    // A host may name an inner control as the place for its content; if it names none, the host
    // itself is used. The check for existing controls applies to the place finally chosen.
    TWinControl* target = Parent;
    if (auto* aware = qobject_cast<ICtlParentAware*>(Parent))
        if (TWinControl* named = aware->GetCtlParent()) target = named;
    if (Forms_Factories_impl::HasChildControls(target)) return nullptr;
    auto* page = new TfrmRemCont(Parent->Owner() ? Parent->Owner() : this);
    // Init runs before the page gets a parent, so a page that fails can be deleted without ever
    // having been visible. fRemoteCtl is set only after success and never points to a deleted page
    // from here.
    try {
        page->Init(fMap);
    } catch (const std::exception& e) {
        // A model without the blocks the page needs keeps an empty remote-control window.
        qWarning().noquote() << "Remote-control page not built:" << e.what();
        delete page;
        return nullptr;
    }
    page->SetParent(target);
    page->SetAlign(alClient);
    fRemoteCtl = page;
    return page;
}

// --- configuration records ---

bool TKV61RT_MainForm::GetConfigStrings(TConfigStringRec& Rec, const QString& Root)
{
    // The record starts afresh as read-only with a question mark for its caption, and it stays so
    // when the function returns false. Only a root with both a name and a path goes on to have its
    // read-only state worked out.
    Rec = TConfigStringRec();
    Rec.IsReadOnly = true;
    Rec.RootName = GetRootName(Root);
    Rec.RootPath = GetRootPathFull(Root, Rec.RootName);
    Rec.NodeCaption = QStringLiteral("?");
    if (Rec.RootName.isEmpty() || Rec.RootPath.isEmpty()) return false;
    // These two clusters are shown but not edited; any other root is writable.
    Rec.IsReadOnly = Rec.RootName == u"MapRamAIRx_vrIOAI_RX" || Rec.RootName == u"MapSInfo_ERInfo";
    return true;
}

bool TKV61RT_MainForm::CheckConfigRec(const TConfigStringRec& Rec) const
{
    TCluster* c = Cluster(Rec.RootName);
    if (!c) return false;
    // A dot stands for the whole cluster, so there is no directory whose caption could be checked.
    if (Rec.RootPath == u".") return true;
    return c->Structur() && c->Structur()->DirCaptionExists(Rec.RootPath);
}

bool TKV61RT_MainForm::IsConfigPathDisabled(const QString& Path) const
{
    return DisabledConfigList.contains(Path);
}

// --- grid pages ---

TfrmPage_GridsWithTopBtn* TKV61RT_MainForm::CreateGridsWithTopBtn(const QString& ClusterName, bool MeasGrid,
                                                                  const QString& MainClusterName)
{
    TfrmPage_GridsWithTopBtn* grid = nullptr;
    // The measuring cluster gets a measuring page even when the caller does not ask for one.
    const bool meas = MeasGrid || ClusterName == u"MapRamAIRx_vrIOAI_RX";
    if (meas)
        grid = new TfrmPage_MeasGrid(this);
    else if (ClusterName == u"MapSInfo_ERInfo" || ClusterName == u"MapSetingsB_UserInfo")
        grid = new TfrmPage_GridsUserInfo(this);
    else
        grid = new TfrmPage_GridsWithTopBtn(this);
    // Every page of the memory image counts its applied edits, whichever tree made it.
    if (!meas) grid->SetOnApplyChange(TNotifyEvent([this](QObject* s) { ApplyChangeEvent(s); }));
    grid->SetAlign(alClient);
    grid->Init(fDev, PageProgressEvent(), PageApplyDataEvent());
    grid->SetClusterName(ClusterName);
    // A page without a separate main cluster is its own main cluster.
    grid->SetMainClusterName(MainClusterName.isEmpty() ? ClusterName : MainClusterName);
    return grid;
}

// Makes one grid page per record and hangs each under the TreeInfo node. Root is the cluster name
// and directory joined by a backslash; Index is the settings group, or 0 where there are no
// groups.
void TKV61RT_MainForm::ApplyInfoRecArray(TMainTreeInfo& TreeInfo, std::vector<TTreeInfoRec>& Arr,
                                         const QString& MainClusterName, int Index, bool ReadOnly,
                                         const QString& Prefix, const QString& Root)
{
    const QString base = Root.section(u'\\', 0, 0);
    for (TTreeInfoRec& rec : Arr) {
        // A root in the record replaces the directory part of Root but stays in the same cluster.
        QString mask = rec.ARoot.isEmpty() ? Root : base + u'\\' + rec.ARoot;
        TfrmPage_GridsWithTopBtn* grid = CreateGridsWithTopBtn(base, rec.UseMeasRoot, {});
        auto* set = new TDirMaskRegWithData(grid);
        set->ExcludedNames = rec.Excluded;
        set->IncludedNames = rec.Included;
        set->BitMaskComp = rec.ALast;
        // Appends the record's mask to the directory. For the directory D and mask A, index 2
        // gives D2_A and index 0 gives D_A. A directory given as a dot is removed instead, which
        // leaves A directly under the cluster.
        if (!IsSpecialStr(rec.AMask)) {
            if (mask.endsWith(u'.'))
                mask.chop(1);
            else
                mask += (Index != 0 ? QString::number(Index) : QString()) + u'_';
            mask += rec.AMask;
            // A record with digits or replacement items stands for a series of directories, so its
            // mask needs a place for the changing part. If the mask has no question mark, one is
            // added at the end.
            if (rec.Digits > 0 || !rec.RepItems.isEmpty()) {
                if (!mask.contains(u'?')) mask += u'?';
                set->DirMask.AddReplaceInfoItem(QStringLiteral("?"), rec.MinValue, rec.MaxValue, rec.Digits,
                                                rec.RepItems);
            }
        }
        set->DirMask.Mask = mask;
        set->DirMaskChilds = rec.DirMaskChilds;
        set->CustomDirMask = rec.ADirCaption;
        // Without a map the page is still created, but its set has no items loaded.
        if (fMap) set->LoadItems(fMap->ClusterLib(), rec.PathCount);
        set->FillCustomCaps(rec.ACaption, rec.AMask, rec.RepItems);

        QString text = rec.AMask;
        if (const qsizetype q = text.indexOf(u'?'); q >= 0) text[q] = u'_';
        // The first text that is not empty is used, in the order name, included names, excluded
        // names. It helps to tell apart pages of the same mask.
        text += !rec.AName.isEmpty() ? rec.AName : !rec.Included.isEmpty() ? rec.Included : rec.Excluded;
        text = DeleteSpecialChar(text);
        // Names of components take letters, digits and "_" only.
        text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
        grid->setObjectName(Prefix + QStringLiteral("_grd_") + text + QString::number(Index));

        // Needed because the page was created above with an empty main cluster and so took its own
        // cluster for it.
        grid->SetMainClusterName(MainClusterName.isEmpty() ? base : MainClusterName);
        grid->LoadDirMaskRegWithData(set);
        TreeInfo.AddInfoItems(rec.ACaption, rec.ADesc, QString(), grid);
        grid->SetIsReadOnly(ReadOnly);
    }
}

// --- trees of tree-information tables ---

TfrmTreeBig* TKV61RT_MainForm::FillTreeInfoArray(QList<TMainTreeInfo>& Infos, const QString& MainClusterName,
                                                 const QStringList& Roots, TWinControl* Parent)
{
    Infos.clear();
    if (!Parent || Forms_Factories_impl::HasChildControls(Parent)) return nullptr;
    auto* tree = new TfrmTreeBig(this);
    tree->setObjectName(QStringLiteral("frmTreeBig_") + Parent->Name());
    tree->SetParent(Parent);
    tree->SetAlign(alClient);
    for (const QString& root : Roots) {
        TConfigStringRec rec;
        if (!GetConfigStrings(rec, root)) continue;
        // Entries of the disabled list have to be written in this full form, cluster and
        // directory, to take effect.
        if (IsConfigPathDisabled(rec.RootName + u'\\' + rec.RootPath)) continue;
        TTreeInfoRecArray custom;
        std::vector<TTreeInfoRec> arr;
        // Children defined for the record take the place of the built-in table; they are not added
        // to it.
        if (ParseConfigRecToAddConfigCustomChildren(custom, rec))
            arr = Forms_Factories_impl::ToVector(custom);
        else
            InitTreeInfoRecArrayFull(arr, root);
        TMainTreeInfo node = TMainTreeInfo::Create(rec.NodeCaption, QString(), QString(), nullptr);
        // A root without records, or whose directory the model does not have, gets no node in the
        // tree.
        if (arr.empty() || !CheckConfigRec(rec)) continue;
        ApplyInfoRecArray(node, arr, MainClusterName, 0, rec.IsReadOnly, Parent->Name(),
                          rec.RootName + u'\\' + rec.RootPath);
        Infos << node;
    }
    return tree;
}

TfrmTreeBig* TKV61RT_MainForm::CreateConfigFrameEx(TWinControl* Parent, const QStringList& Roots)
{
    QList<TMainTreeInfo> infos;
    TfrmTreeBig* tree = FillTreeInfoArray(infos, QStringLiteral("MapSetingsB_UST"), Roots, Parent);
    if (!tree) return nullptr;
    // The nodes must be in TreeInfo before LoadTreeInfo is called, since that call is given
    // nothing else to work from.
    tree->TreeInfo() = TMainTreeInfo::Create(
        QStringLiteral("Конфиг."), QStringLiteral("Конфигурация устройства"), QString(), nullptr, infos);
    tree->LoadTreeInfo();
    tree->SetIsReadOnly(false);
    return tree;
}

TfrmTreeBig* TKV61RT_MainForm::CreateSettingsFrameEx(TWinControl* Parent)
{
    if (!Parent || Forms_Factories_impl::HasChildControls(Parent)) return nullptr;
    TConfigStringRec rec;
    // Checked before the tree is created, so a model without settings leaves the page empty and
    // free for another attempt.
    if (!GetConfigStrings(rec, QStringLiteral("Settings"))) return nullptr;
    auto* tree = new TfrmTreeBig(this);
    tree->setObjectName(QStringLiteral("frmTreeBig_") + Parent->Name());
    tree->SetParent(Parent);
    tree->SetAlign(alClient);
    std::vector<TTreeInfoRec> arr;
    InitTreeInfoRecArrayFull(arr, QStringLiteral("Settings"));
    QList<TMainTreeInfo> groups;
    const QString root = rec.RootName + u'\\' + rec.RootPath;
    // The same records serve every group, with the group number going into the masks: directory D
    // and mask A give D1_A for the first group and D2_A for the second.
    for (int g = 1; g <= GetSettingsGroupCount(); ++g) {
        TMainTreeInfo node = TMainTreeInfo::Create(CommonLangValue(QStringLiteral("Группа")) + u' ' + QString::number(g), QString(),
                                                   QString(), nullptr);
        ApplyInfoRecArray(node, arr, rec.RootName, g, false, Parent->Name(), root);
        groups << node;
    }
    tree->TreeInfo() = TMainTreeInfo::Create(QStringLiteral("Уставки"), QStringLiteral("Уставки устройства"),
                                             QString(), nullptr, groups);
    tree->LoadTreeInfo();
    tree->SetIsReadOnly(false);
    return tree;
}

void TKV61RT_MainForm::CreateSettingsFrame(TWinControl* Parent)
{
    // A nonzero value selects the tree stored in the databases; otherwise, and also without a map,
    // the built-in tree is used. CreateConfigFrame follows the same rule with its own key.
    if (fMap && fMap->GetStorageIntValue(QStringLiteral("Settings\\LoadFrame")) != 0)
        LoadSettingsFrame(Parent);
    else
        CreateSettingsFrameEx(Parent);
}

void TKV61RT_MainForm::CreateConfigFrame(TWinControl* Parent)
{
    if (fMap && fMap->GetStorageIntValue(QStringLiteral("Config\\LoadFrame")) != 0)
        LoadConfigFrame(Parent);
    else
        CreateConfigFrameEx(Parent, Forms_Factories_impl::ConfigRoots());
}

// --- trees designed in the databases ---

TfrmTreeBig* TKV61RT_MainForm::LoadConfigFrame(TWinControl* Parent)
{
    // The count of 0 means no groups: the tree text is used as stored, and each leaf may name its
    // own cluster.
    return LoadConfigFrameEx(Parent, QStringLiteral("Config"), true, false, QStringLiteral("MapSetingsB_UST"),
                             0);
}

TfrmTreeBig* TKV61RT_MainForm::LoadSettingsFrame(TWinControl* Parent)
{
    // With a count of 2 the stored tree text describes one group and is repeated for the second.
    return LoadConfigFrameEx(Parent, QStringLiteral("Settings"), true, false,
                             QStringLiteral("MapSetingsB_UST"), 2);
}

// Builds a tree from texts stored under Key: TreeView gives the nodes, Items the registers of each
// leaf, Captions the titles and ItemVars the variables used in them. It works in two passes: the
// tree first obtains an empty page for each leaf, then the loop below fills the pages. Leaves are
// matched to their texts by their path of node indexes.
TfrmTreeBig* TKV61RT_MainForm::LoadConfigFrameEx(TWinControl* Parent, const QString& Key, bool ActiveCellShow,
                                                 bool ReadOnly, const QString& ClusterName, int GroupCount)
{
    using namespace Forms_Factories_impl;
    if (!Parent || HasChildControls(Parent) || !fMap) return nullptr;
    auto* tree = new TfrmTreeBig(this);
    tree->setObjectName(QStringLiteral("frmTreeBig_") + Parent->Name());
    tree->SetParent(Parent);
    tree->SetAlign(alClient);
    tree->SetIsReadOnly(ReadOnly);
    // The tab that holds the page decides the main cluster; ClusterName is only the fallback.
    QString mainCluster = GetClusterNameByTabControl(Parent);
    if (mainCluster.isEmpty()) mainCluster = ClusterName;

    QString text = fMap->GetStorageStrValue(Key + QStringLiteral("\\TreeView"));
    if (GroupCount > 0) text = ExpandedGroups(text, GroupCount);
    tree->LoadTreeFromString(text);

    auto vars = std::make_shared<TQueryList>();
    QString varText = fMap->GetStorageStrValue(Key + QStringLiteral("\\ItemVars"));
    // A key without variables of its own uses the global ones.
    if (varText.trimmed().isEmpty()) varText = fMap->GetStorageStrValue(QStringLiteral("Global\\ItemVars"));
    vars->ImportFromStrWithTabs(varText, false);
    // The first line of the variables is their header.
    if (vars->Count() > 0) vars->DeleteItemByIndex(0);
    auto items = std::make_shared<TQueryList>();
    items->ImportFromStrWithTabs(fMap->GetStorageStrValue(Key + QStringLiteral("\\Items")), false);
    auto captions = std::make_shared<TQueryList>();
    captions->ImportFromStrWithTabs(fMap->GetStorageStrValue(Key + QStringLiteral("\\Captions")), false);
    const int part = fShowHiddenRegs ? 1 : 0;

    const QList<QStringList> paths = LeafIndexPaths(tree);
    int leaf = 0;
    QList<QPair<TfrmPage_Grid*, QStringList>> made;
    // The callback takes the next leaf at each call and ignores the path it is given. It captures
    // local variables by reference, so it must not be called after this function has returned.
    // Once the paths are used up it gives no page.
    tree->AssignPageListItems(
        [&](const QStringList&) -> QObject* {
            if (leaf >= paths.size()) return nullptr;
            const QStringList path = paths[leaf++];
            QString cluster = ClusterName;
            // Without groups an entry may begin with a cluster: MapX\Dir puts the page on MapX. An
            // entry with no backslash, and each page of a grouped tree, stays on ClusterName.
            if (GroupCount <= 0) {
                QString entry;
                items->FindItemsAndTextByStrArray(path, entry);
                if (const QString first = entry.section(u'\\', 0, 0);
                    !entry.isEmpty() && entry.contains(u'\\'))
                    cluster = first;
            }
            TfrmPage_GridsWithTopBtn* grid = CreateGridsWithTopBtn(cluster, false, mainCluster);
            grid->setObjectName(Parent->Name() + u'_' + path.join(u'_'));
            // The path is kept beside the page, because the second pass needs it to find the
            // texts.
            made.append(qMakePair(static_cast<TfrmPage_Grid*>(grid), path));
            return grid;
        },
        {}, false);

    for (const auto& [grid, original] : made) {
        QStringList path = original;
        int group = 0;
        if (GroupCount > 0 && !path.isEmpty()) {
            // Node indexes count from 0 and groups from 1. The path 1, 3 becomes group 2 with the
            // path $N, 3, so a single stored entry serves the same leaf in every group.
            group = path.first().toInt() + 1;
            path.first() = QStringLiteral("$N");
        }
        QString entry;
        TStrings* children = items->FindItemsAndTextByStrArray(path, entry);
        // Only the part after the cluster is kept: MapX\Dir gives Dir, and anything after a second
        // backslash is dropped.
        if (entry.count(u'\\') >= 1) entry = entry.section(u'\\', 1, 1);
        ExpandVars(entry, vars.get(), part);
        TStringList rows;
        if (children)
            for (int i = 0; i < children->Count(); ++i) {
                QString line = children->Get(i);
                // Variables are replaced in a copy of the line, so the stored list stays as it was
                // read for the other groups that use the same entry.
                ExpandVars(line, vars.get(), part);
                rows.Add(line);
            }
        TDirMaskRegWithData* set = grid->CreateDirMaskRegWithData(entry, &rows, group, fShowHiddenRegs);
        // The page stays in the tree without content, and the remaining pages are still filled.
        if (!set) continue;
        QString capText;
        TStrings* capChildren = captions->FindItemsAndTextByStrArray(path, capText);
        TStringList capRows;
        if (capChildren)
            for (int i = 0; i < capChildren->Count(); ++i) {
                QString line = capChildren->Get(i);
                ExpandVars(line, vars.get(), part);
                capRows.Add(line);
            }
        ExpandVars(capText, vars.get(), part);
        // A leaf without a caption entry takes its titles from its register entry and rows.
        if (capText.isEmpty())
            grid->FillCaptionsAndTitles(set, entry, &rows, path.join(u'-'), Key);
        else
            grid->FillCaptionsAndTitles(set, capText, &capRows, path.join(u'-'), Key);
        grid->SetIsReadOnly(ReadOnly);
        if (auto* top = qobject_cast<TfrmPage_GridsWithTopBtn*>(grid); top && ReadOnly)
            top->HideButtonPanel();
        grid->EnableActiveCellShow(ActiveCellShow);
        grid->LoadDirMaskRegWithData(set);
        // CreateGridsWithTopBtn leaves measuring pages without this handler; in these two trees
        // they get it as well, so that their edits count as unsaved too.
        if (Key == u"Config" || Key == u"Settings")
            if (auto* top = qobject_cast<TfrmPage_GridsWithTopBtn*>(grid))
                top->SetOnApplyChange(TNotifyEvent([this](QObject* s) { ApplyChangeEvent(s); }));
    }
    tree->ExpandAllTreeView();
    tree->SetIsReadOnly(false);
    return tree;
}

void TKV61RT_MainForm::ApplyChangeEvent(QObject* Sender)
{
    // Counts each applied change, even one whose sender is not a grid; the steps below need the
    // grid.
    ++fNotSaveCount;
    // The applied edits are in the image, not yet on the relay: they stay unsaved until a write that the
    // relay confirms carries them, and their cluster goes with the next write of the changed clusters.
    auto* grid = qobject_cast<TfrmPage_Grid*>(Sender);
    if (!grid) return;
    // A grid is listed once however many edits it applies. The list holds guarded pointers, so a
    // destroyed grid becomes a null entry.
    if (!fUnconfirmedGrids.contains(grid)) fUnconfirmedGrids.append(grid);
    fCtlManager->AddRoots({grid->ClusterName()});
    SetSettingChanged(true);
}

int TKV61RT_MainForm::UnconfirmedGridCount() const
{
    int n = 0;
    // Entries of destroyed grids are still in the list until the next confirmation clears them, so
    // they are not counted.
    for (const QPointer<QObject>& g : fUnconfirmedGrids)
        n += !g.isNull();
    return n;
}

// A grid's own write into Cluster ended with the relay's confirmation. It wrote its own range only: the
// grids of that cluster still holding applied cells stay unconfirmed.
void TKV61RT_MainForm::ConfirmGridsOf(const QObject* Cluster)
{
    const auto* c = qobject_cast<const TCluster*>(Cluster);
    if (!c) return;
    // Drops an entry if its grid is gone, or if the grid belongs to this cluster and has no
    // applied cells left. Without a map no cluster can be compared, and grids that still exist
    // stay listed.
    fUnconfirmedGrids.removeIf([this, c](const QPointer<QObject>& g) {
        const auto* grid = qobject_cast<const TfrmPage_Grid*>(g.data());
        return !grid || (fMap && fMap->FindCluster(grid->ClusterName()) == c && grid->ExtraList().empty());
    });
}

// --- built-in frames ---

void TKV61RT_MainForm::PrepareMeasRoot()
{
    EnableAutoUpdate(true, false, false);
    if (fMap) fMap->UpdateStylesAndFeatures(QStringLiteral("MapRamAIRx_vrIOAI_RX"));
}

void TKV61RT_MainForm::CreateMeasFrame(TWinControl* Parent)
{
    PrepareMeasRoot();
    // The view is made once: later calls find fMeasView set and only switch the updating of values
    // on again.
    if (Parent && fMap && fMap->GetStorageIntValue(QStringLiteral("Meas\\LoadData")) == 1 && !fMeasView) {
        auto* view = new TfrmMeasChView(this);
        view->setObjectName(QStringLiteral("MeasView"));
        view->Init(fMap, fMap->DevExt());
        // Placed inside the page: a host form given here would be hidden, and with it this window.
        DisplayFormInsideWinControl(view, Parent, nullptr, true, true);
        fMeasView = view;
        // Set after the view is in place and before the refresh state is worked out again.
        fMeasViewReady = true;
        UpdateRefreshActivity();
    }
    // Runs whether or not a view was created, so models without the stored flag get their values
    // updated as well.
    SetUpdateValuesStatus(true);
}

void TKV61RT_MainForm::CreateInfoFrame(TWinControl* Parent)
{
    if (!Parent || !fDev) return;
    auto* frame = new TKV61RT_HWSysInfo(this);
    frame->setObjectName(QStringLiteral("HWSysInfo"));
    frame->SetParent(Parent);
    frame->SetAlign(alClient);
    frame->Init(fDev);
}

void TKV61RT_MainForm::UpdateInfoFrame()
{
    TWinControl* info = fWellKnown.value(QStringLiteral("tsInfo"));
    if (!info) return;
    // Only the first control on the page is looked at. If it is not the hardware information
    // frame, nothing is updated and the search ends there.
    for (QObject* c : info->children())
        if (qobject_cast<TControl*>(c)) {
            if (auto* hw = qobject_cast<TKV61RT_HWSysInfo*>(c)) hw->UpdateInfo(false);
            return;
        }
}

} // namespace KV61RT
