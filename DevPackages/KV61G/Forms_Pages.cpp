// The KV61G window's pages: the order of construction, trees of register grids from the model's tree
// tables or from tree texts of the model database, grid naming, page properties and hidden tabs.

#include "KV61G/MainForm.h"

#include "KV61G/Forms/Pages/SettingsGrid.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/UserInfo.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "QueryList.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uPropUtils.h"

#include <QColor>
#include <QMetaProperty>
#include <QRegularExpression>
#include <vector>

namespace KV61G {

namespace KV61GPages_impl {

// These cluster names also steer the pages: GetConfigStrings derives read-only mode from them,
// CreateGridsWithTopBtn the grid class, and ApplyInfoRecArray whether registers go to the export
// list.
const QString cUST = QStringLiteral("MapSetingsB_UST");
const QString cMeas = QStringLiteral("MapRamAIRx_vrIOAI_RX");
const QString cUserInfo = QStringLiteral("MapSetingsB_UserInfo");
const QString cERInfo = QStringLiteral("MapSInfo_ERInfo");

// One line of a tab-indented property or tab list with the lines below it.
struct TPropLine
{
    // The name is the trimmed text before the first "="; the value is everything after it, spaces
    // included. "A=b=c" gives "A" and "b=c", and a line without "=" has an empty value.
    QString Name;
    QString Value;
    QList<TPropLine> Children;
};

QList<TPropLine> ParseTabLines(const QString& Text)
{
    QList<TPropLine> roots;
    // A stack of open lists: levels[d] receives the lines of depth d. For "A", tab "B", "C" it
    // holds two lists after A, B goes into A's children, and C cuts the stack back to one and
    // lands in the roots.
    std::vector<QList<TPropLine>*> levels{&roots};
    for (QString line : Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (line.trimmed().isEmpty()) continue;
        int depth = 0;
        while (depth < line.size() && line[depth] == u'\t')
            ++depth;
        // A line indented too deeply is attached one level below the line before it: three tabs
        // right after a root line count as one. The first line always ends up at depth 0, whatever
        // its indent.
        depth = std::min<int>(depth, int(levels.size()) - 1);
        // Deeper lists are dropped before the append below. That append may move the items of the
        // list, which would leave pointers into their children dangling if they were still on the
        // stack.
        levels.resize(std::size_t(depth) + 1);
        line = line.mid(depth);
        TPropLine item;
        const qsizetype eq = line.indexOf(u'=');
        item.Name = (eq < 0 ? line : line.left(eq)).trimmed();
        item.Value = eq < 0 ? QString() : line.mid(eq + 1);
        levels.back()->append(item);
        levels.push_back(&levels.back()->back().Children);
    }
    return roots;
}

// The child control of that name, else inside the control's first page control.
QObject* ChildByName(QObject* Control, const QString& Name)
{
    for (QObject* c : Control->children())
        if (c->objectName().compare(Name, Qt::CaseInsensitive) == 0) return c;
    // Reached when no direct child matches. Pages are children of their page control, so this lets
    // a stored list name a tab directly under the panel without naming the pager between them.
    // Page controls are searched in child order, one level deep.
    for (QObject* c : Control->children())
        if (auto* pager = qobject_cast<TPageControl*>(c))
            for (QObject* p : pager->children())
                if (p->objectName().compare(Name, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}

// Stored text reaches only published properties of the window's own components.
bool SetStoredProperty(QObject* Owner, QObject* Target, const QString& Name, const QString& Value)
{
    bool owned = false;
    // The walk starts at the target itself, so the owner's own properties are accepted too. An
    // object outside the owner's parent chain is refused.
    for (QObject* o = Target; o; o = o->parent())
        if (o == Owner) owned = true;
    const int index = Target->metaObject()->indexOfProperty(Name.toLatin1().constData());
    // The order counts: the index must be valid before the property is asked whether it is
    // writable, and SetObjPropValue comes last because it does the actual writing. The name lookup
    // is case-sensitive, unlike the control names in ChildByName.
    if (!owned || index < 0 || !Target->metaObject()->property(index).isWritable() ||
        !SetObjPropValue(Target, Name, Value, true, 13)) {
        qWarning("KV61G page properties: no property \"%s\" of \"%s\"", qUtf8Printable(Name),
                 qUtf8Printable(Target->objectName()));
        return false;
    }
    return true;
}

// Item texts and their child lines name variables ("@"), choose a part by the hidden-register mode ("?a|b")
// and mark lines to keep or drop ("!", "%").
const QString cTokenMask = QStringLiteral("?|!%@");

// The item of a path in a tab-indented list: its first line is the text, the lines below it the children.
bool LookupPath(TQueryList* List, const QStringList& Path, QString& Text, TStringList& Children)
{
    // Goes down one list per key. A missing key, or a last list without lines, gives false and
    // leaves Text and Children as the caller passed them; an empty path reads the first line of
    // the list itself.
    TQueryList* node = List;
    for (const QString& key : Path) {
        node = node ? node->GetItemList(key) : nullptr;
        if (!node) return false;
    }
    if (!node || node->Count() == 0) return false;
    Text = node->Strings(0);
    Children.Clear();
    if (TQueryList* sub = node->GetDataList(0))
        for (int i = 0; i < sub->Count(); ++i)
            Children.Add(sub->Strings(i));
    return true;
}

} // namespace KV61GPages_impl

// --- construction order ---

void TKV61G_MainForm::CreateFramesDef()
{
    using namespace KV61GPages_impl;
    // Pages are built here in a fixed order, with the measurement page last because it needs data
    // from the device database. CompleteInit therefore runs either at the end of this method or
    // later from OnMeasCluster, and nothing after the call may assume that the window is complete.
    const auto step = [this](int Value) { ClusterProgress(Value); };
    // The register list is filled again by the settings and configuration pages below, so entries
    // of an earlier build must go first.
    fRegSorter.Clear();
    KV61RT::SetUpdateValuesStatus(true);
    // The magnitude equals the last step value below, 1200, so a stage added at the end has to
    // change both numbers.
    ClusterProgress(-1200);
    // Makes the tab visible even if it was hidden earlier, so the visibility test below does not
    // keep the device information page from being built.
    pDevInfo->SetTabVisible(true);
    const auto exists = [this](const QString& Name) {
        // More than a test: it also leaves the found cluster, or null, in MapRootCluster, so the
        // member follows the order of these calls.
        MapRootCluster = fMap->FindCluster(Name);
        return MapRootCluster != nullptr;
    };
    if (exists(cERInfo) && pDevInfo->TabVisible()) CreateInfoFrame(pDevInfo);
    step(100);
    if (exists(cUserInfo) && pUserInfo->TabVisible()) CreateUserInfoFrame(pUserInfo);
    step(200);
    if (exists(cUST)) {
        // Done once for both pages, since settings and configuration draw on the same cluster.
        // Without that cluster neither page is built and steps 300 and 400 are not reported.
        fMap->UpdateStylesAndFeatures(cUST);
        if (pSettings->TabVisible()) CreateSettingsFrame(pSettings);
        step(300);
        if (pConfig->TabVisible()) CreateConfigFrame(pConfig);
        step(400);
    }
    const bool logs = pLog->TabVisible();
    // The log pages are initialised on the MapLogs cluster, so it has to be loaded before the
    // first of them is created.
    if (logs) CreateMapLogsCluster();
    step(500);
    if (logs) {
        const TNotifyEvent change(this, &TKV61G_MainForm::OnChangeRecListItem);
        CreateEventLogFrame(pEventLog, change);
        step(600);
        CreateAlarmLogFrame(pAlarmLog, change);
        step(700);
        // The oscillogram page has a main tab of its own, yet comes only with the log tab.
        CreateOscilLogFrame(pOscil, change);
        step(800);
        CreateLoadLogFrame(pLoadLog, change);
        step(900);
    }
    if (pAboutInfo->TabVisible()) CreateAboutPage(pAboutInfo);
    step(1000);
    if (pWorkData->TabVisible()) CreateWorkDataFrame(pWorkData);
    step(1100);
    // The remote-control frame depends on the measurement tab as well: with pMeas hidden it is not
    // created, even if its own tab is visible.
    if (pMeasPager->TabVisible() && pMeas->TabVisible()) {
        if (pMeasControl->TabVisible()) CreateRemoteControlFrame(pMeasControl);
        step(1200);
        LoadMeasuringTab();
    } else {
        CompleteInit();
    }
}

void TKV61G_MainForm::CreateMapLogsCluster()
{
    const QString name = QStringLiteral("MapLogs");
    // A cluster already in the map is reused and not loaded again; its styles and features are
    // refreshed in both cases.
    if (!fMap->FindCluster(name)) fMap->LoadClusterInfoFromDevDB(name);
    fMap->UpdateStylesAndFeatures(name);
}

void TKV61G_MainForm::LoadMeasuringTab()
{
    // The measurement page is built once its area has been read.
    fMap->LoadClusterFromDevDB(
        KV61GPages_impl::cMeas, 4,
        [this](KV61RT::TCluster* C, int Key) {
            // Prepares the cluster before its data arrives: the completion handler has to be
            // attached here, since OnMeasCluster is what builds the page and finishes the
            // initialisation.
            C->CustomKey = Key;
            C->AddBaseInfo = true;
            C->AddAfterGetDataEvent({this, &TKV61G_MainForm::OnMeasCluster});
        },
        true);
}

void TKV61G_MainForm::OnMeasCluster(KV61RT::TCluster* Cluster)
{
    if (!Cluster) return;
    // The handler removes itself first, so that later reads of the same cluster do not build the
    // measurement page and complete the window again.
    Cluster->RemoveAfterGetDataEvent({this, &TKV61G_MainForm::OnMeasCluster});
    Cluster->ClearProgressEvent();
    ResetProgress();
    BuildPages([this] {
        CreateMeasFrame(pMeas);
        CompleteInit();
    });
}

// --- the tree-table way ---

bool TKV61G_MainForm::GetConfigStrings(TConfigStringRec& Rec, const QString& ConfigKey)
{
    // The record is reset so that nothing of an earlier key survives. The result is false when the
    // key yields no root name or no path, and the callers then leave that key out.
    Rec = TConfigStringRec();
    Rec.RootName = KV61RT::GetRootName(ConfigKey);
    Rec.RootPath = KV61RT::GetRootPathFull(ConfigKey, Rec.RootName);
    Rec.NodeCaption = QStringLiteral("?");
    Rec.IsReadOnly = Rec.RootName == KV61GPages_impl::cMeas || Rec.RootName == KV61GPages_impl::cERInfo;
    return !Rec.RootName.isEmpty() && !Rec.RootPath.isEmpty();
}

bool TKV61G_MainForm::CheckConfigRec(const TConfigStringRec& Rec) const
{
    KV61RT::TCluster* c = fMap->FindCluster(Rec.RootName);
    if (!c || !c->Structur()) return false;
    // A path of "." stands for the cluster's root, which needs no directory lookup; any other path
    // must exist in the structure. The caption is fetched just for the success flag.
    if (Rec.RootPath == u".") return true;
    KV61RT::TDataCaption caption;
    return c->Structur()->TryGetDirCaption(Rec.RootPath, caption);
}

void TKV61G_MainForm::FillTreeInfoArray(TfrmTreeBig*& Tree, QList<TMainTreeInfo>& Infos,
                                        const QString& MainClusterName, const QStringList& ConfigKeys,
                                        TWinControl* Parent)
{
    Infos.clear();
    Tree = nullptr;
    // A null Tree is how callers learn that nothing was created: either there is no parent, or the
    // page already has its content.
    if (!Parent || Parent->ControlCount() > 0) return;
    Tree = new TfrmTreeBig(this);
    Tree->setObjectName(QStringLiteral("frmTreeBig_") + Parent->objectName());
    Tree->SetParent(Parent);
    Tree->SetAlign(alClient);
    for (const QString& key : ConfigKeys) {
        TConfigStringRec rec;
        if (!GetConfigStrings(rec, key)) continue;
        const QString path = rec.RootName + u'\\' + rec.RootPath;
        // Entries are compared as whole "cluster\path" strings, ignoring case and outer spaces.
        // Disabling a path does not disable the paths below it.
        const bool disabled =
            std::any_of(DisabledConfigList.cbegin(), DisabledConfigList.cend(), [&](const QString& l) {
                return l.trimmed().compare(path, Qt::CaseInsensitive) == 0;
            });
        if (disabled) continue;
        TTreeInfoRecArray recs;
        if (rec.NeedParsing)
            KV61RT::ParseConfigRecToAddConfigCustomChildren(recs, rec);
        else
            InitTreeInfoRecArrayFull(recs, key, rec.RootName);
        TMainTreeInfo info;
        info.Init(rec.NodeCaption, QString(), QString(), nullptr);
        // A key without table rows, or whose directory this device's structure lacks, gets no
        // node. This lets one key list serve models with different register sets.
        if (recs.isEmpty() || !CheckConfigRec(rec)) continue;
        // Group 0 means no group number: nothing is inserted into the masks, and the grid names
        // end in 0.
        ApplyInfoRecArray(info, recs, MainClusterName, 0, rec.IsReadOnly, Parent->objectName(),
                          rec.RootName + u'\\' + rec.RootPath);
        Infos.append(info);
    }
}

void TKV61G_MainForm::ApplyInfoRecArray(TMainTreeInfo& TreeInfo, TTreeInfoRecArray& Recs,
                                        const QString& MainClusterName, int GroupIndex, bool ReadOnly,
                                        const QString& NamePrefix, const QString& ConfigPath)
{
    for (TTreeInfoRec& r : Recs) {
        const QString clusterName = ConfigPath.section(u'\\', 0, 0);
        // A row with its own root replaces the configured path but stays in the same cluster;
        // otherwise the whole configured path is the base of the mask.
        QString mask = !r.ARoot.isEmpty() ? clusterName + u'\\' + r.ARoot : ConfigPath;
        TfrmPage_Grid* grid = CreateGridsWithTopBtn(clusterName, r.UseMeasRoot);
        auto* set = new KV61RT::TDirMaskRegWithData(this);
        set->ExcludedNames = r.Excluded;
        set->IncludedNames = r.Included;
        set->BitMaskComp = r.ALast;
        if (!KV61RT::IsSpecialStr(r.AMask)) {
            // A trailing dot joins the row mask directly, without group or underscore. With row
            // mask "M", "C\." becomes "C\M", while "C\P" becomes "C\P_M" in group 0 and "C\P2_M"
            // in group 2. A special row mask skips this and keeps the base as it is.
            if (mask.endsWith(u'.')) {
                mask.chop(1);
            } else {
                if (GroupIndex > 0) mask += QString::number(GroupIndex);
                mask += u'_';
            }
            mask += r.AMask;
            if (r.Digits > 0 || !r.RepItems.isEmpty()) {
                // The replacement item below is registered for "?", so the mask needs that
                // character; it is appended when the table row did not place one.
                if (!mask.contains(u'?')) mask += u'?';
                set->DirMask.AddReplaceInfoItem(QStringLiteral("?"), r.MinValue, r.MaxValue, r.Digits,
                                                r.RepItems);
            }
        }
        set->DirMask.Mask = mask;
        set->DirMaskChilds = r.DirMaskChilds;
        set->CustomDirMask = r.ADirCaption;
        // The items are resolved from the mask, so every mask field above has to be set first, and
        // the captions can be filled only afterwards.
        set->LoadItems(fMap->ClusterLib(), r.PathCount);
        set->FillCustomCaps(r.ACaption, r.AMask, r.RepItems);

        // Builds a valid object name. Mask "A?" with name "x" in group 1 gives "A_x", then prefix
        // plus "_grd_A_x1". Without a name, the included and then the excluded names tell apart
        // grids that share a mask.
        QString name = r.AMask;
        if (const qsizetype q = name.indexOf(u'?'); q >= 0) name[q] = u'_';
        name += !r.AName.isEmpty() ? r.AName : !r.Included.isEmpty() ? r.Included : r.Excluded;
        if (KV61RT::IsSpecialStr(r.AMask)) name = KV61RT::DeleteSpecialChar(name);
        name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
        grid->setObjectName(NamePrefix + QStringLiteral("_grd_") + name + QString::number(GroupIndex));
        grid->setProperty("GroupIndex", GroupIndex);
        // An empty main cluster name means that the grid's own cluster is the main one;
        // CreateMeasFrame passes a name so that all its grids share one.
        grid->SetMainClusterName(MainClusterName.isEmpty() ? clusterName : MainClusterName);
        grid->LoadDirMaskRegWithData(set);
        TreeInfo.AddInfoItems(r.ACaption, r.ADesc, QString(), grid);
        grid->SetIsReadOnly(ReadOnly);
        // The settings shown on these pages are what the workbook export lists, as for pages built from
        // the device database; a register shown on two pages is listed once.
        if (clusterName == KV61GPages_impl::cUST && !r.UseMeasRoot) {
            std::vector<KV61RT::TRegWithData*> regs;
            for (KV61RT::TPathMaskRegWithData* row : set->Items)
                for (KV61RT::TRegWithData* reg : row->RegWithDataArray)
                    if (reg) regs.push_back(reg);
            fRegSorter.AddList(regs, false);
        }
    }
}

TfrmPage_Grid* TKV61G_MainForm::CreateGridsWithTopBtn(const QString& ClusterName, bool UseMeasRoot,
                                                      const QString& MainClusterName)
{
    using namespace KV61GPages_impl;
    TfrmPage_Grid* grid = nullptr;
    // UseMeasRoot wins over the cluster name, so a row of a settings cluster can still be shown in
    // a measurement grid.
    if (UseMeasRoot || ClusterName == cMeas) {
        grid = new TfrmPage_MeasGrid(this);
    } else if (ClusterName == cERInfo || ClusterName == cUserInfo) {
        if (KV61GPageFactories().NewUserInfoGrid) grid = KV61GPageFactories().NewUserInfoGrid(this);
        // Covers both a model without a factory and a factory that returns null.
        if (!grid) grid = new TfrmPage_GridsUserInfo(this);
    } else {
        grid = new TfrmKV61G_SettingsGrid(this);
    }
    grid->SetAlign(alClient);
    grid->Init(fDev, TNotifyEvent(this, &TKV61G_MainForm::ClusterProgressEvent));
    // Grids without the top button panel get no apply event, so they do not take part in
    // ApplyDataEvent.
    if (auto* withBtn = qobject_cast<TfrmPage_GridsWithTopBtn*>(grid))
        withBtn->SetOnApplyChange(TNotifyEvent(this, &TKV61G_MainForm::ApplyDataEvent));
    grid->SetClusterName(ClusterName);
    grid->SetMainClusterName(MainClusterName.isEmpty() ? ClusterName : MainClusterName);
    return grid;
}

void TKV61G_MainForm::ApplyDataEvent(QObject* Sender)
{
    EnableMainMenu(Sender != nullptr);
    // The sender acts as a flag. With one, only the menu call above is made; with null, the save
    // buttons of the grids on all visible main tabs are switched off as well, including grids
    // inside nested pagers, since findChildren is recursive.
    if (Sender) return;
    for (int i = 0; i < pgcMain->PageCount(); ++i) {
        TTabSheet* tab = pgcMain->Pages(i);
        if (!tab->TabVisible()) continue;
        for (TfrmPage_Grid* grid : tab->findChildren<TfrmPage_Grid*>())
            grid->EnableSaveButton(false);
    }
}

TfrmTreeBig* TKV61G_MainForm::CreateConfigFrameEx(TWinControl* Parent, const QStringList& Keys)
{
    TfrmTreeBig* tree = nullptr;
    QList<TMainTreeInfo> infos;
    FillTreeInfoArray(tree, infos, QString(), Keys, Parent);
    if (!tree) return nullptr;
    tree->TreeInfo().Init(QStringLiteral("Конфиг."), QStringLiteral("Конфигурация устройства"), QString(),
                          nullptr, infos);
    tree->LoadTreeInfo();
    tree->SetIsReadOnly(false);
    return tree;
}

void TKV61G_MainForm::CreateConfigFrame(TWinControl* Parent)
{
    // The stored flag selects the source: non-zero loads the tree texts of the database, zero uses
    // the key list below, whose order is the order of the tree nodes.
    if (fMap->GetStorageIntValue(QStringLiteral("Config\\LoadFrame")) != 0) {
        LoadConfigFrame(Parent);
        return;
    }
    CreateConfigFrameEx(Parent,
                        {QStringLiteral("Config"), QStringLiteral("SetGroup"), QStringLiteral("CfgRoot"),
                         QStringLiteral("ConfigDI"), QStringLiteral("ConfigKL"), QStringLiteral("AlarmLog"),
                         QStringLiteral("EventLog"), QStringLiteral("ConfigVD"), QStringLiteral("ControlHV"),
                         QStringLiteral("Oscil")});
}

TfrmTreeBig* TKV61G_MainForm::CreateSettingsFrameEx(TWinControl* Parent)
{
    if (!Parent || Parent->ControlCount() > 0) return nullptr;
    auto* tree = new TfrmTreeBig(this);
    tree->setObjectName(QStringLiteral("frmTreeBig_") + Parent->objectName());
    tree->SetParent(Parent);
    tree->SetAlign(alClient);
    QList<TMainTreeInfo> groups;
    TConfigStringRec rec;
    if (GetConfigStrings(rec, QStringLiteral("Settings"))) {
        TTreeInfoRecArray recs;
        // The rows are read once and copied for each group, because ApplyInfoRecArray takes them
        // by non-const reference and every group must start from the same rows.
        InitTreeInfoRecArrayFull(recs, QStringLiteral("Settings"), rec.RootName);
        // Groups count from 1, so the number goes into each mask as well as into the node caption:
        // group 2 reads path "P" as "P2_" plus the row mask.
        for (int g = 1; g <= GetSettingsGroupCount(); ++g) {
            TMainTreeInfo info;
            info.Init(KV61RT::CommonLangValue(QStringLiteral("Группа")) + u' ' + QString::number(g), QString(),
                      QString(), nullptr);
            TTreeInfoRecArray copy = recs;
            ApplyInfoRecArray(info, copy, QString(), g, rec.IsReadOnly, Parent->objectName(),
                              rec.RootName + u'\\' + rec.RootPath);
            groups.append(info);
        }
    }
    tree->TreeInfo().Init(QStringLiteral("Уставки"), QStringLiteral("Уставки устройства"), QString(), nullptr,
                          groups);
    tree->LoadTreeInfo();
    tree->SetIsReadOnly(false);
    return tree;
}

void TKV61G_MainForm::CreateSettingsFrame(TWinControl* Parent)
{
    if (fMap->GetStorageIntValue(QStringLiteral("Settings\\LoadFrame")) != 0)
        LoadSettingsFrame(Parent);
    else
        CreateSettingsFrameEx(Parent);
}

void TKV61G_MainForm::CreateMeasFrame(TWinControl* Parent)
{
    using namespace KV61GPages_impl;
    fMap->UpdateStylesAndFeatures(cMeas);
    if (fMap->GetStorageIntValue(QStringLiteral("Meas\\LoadFrame")) != 0) {
        LoadConfigFrameEx(Parent, QStringLiteral("Meas"), false, true, cMeas, 0);
        return;
    }
    TfrmTreeBig* tree = nullptr;
    QList<TMainTreeInfo> infos;
    // Passing the measurement cluster as the main one ties all three branches to it, even if a
    // key's registers lie in another cluster.
    FillTreeInfoArray(tree, infos, cMeas,
                      {QStringLiteral("Meas"), QStringLiteral("MeasCalc"), QStringLiteral("MeasInfo")},
                      Parent);
    if (!tree) return;
    tree->TreeInfo().Init(QStringLiteral("Измерения"), QStringLiteral("Данные измерений"), QString(), nullptr,
                          infos);
    tree->LoadTreeInfo();
    tree->SetIsReadOnly(true);
}

// --- the database way ---

TfrmTreeBig* TKV61G_MainForm::LoadConfigFrame(TWinControl* Parent)
{
    return LoadConfigFrameEx(Parent, QStringLiteral("Config"), true, false, KV61GPages_impl::cUST, 0);
}

TfrmTreeBig* TKV61G_MainForm::LoadSettingsFrame(TWinControl* Parent)
{
    // The last argument asks for two copies of the group tree, one per settings group. The
    // configuration page passes 0 and uses its tree text unchanged.
    return LoadConfigFrameEx(Parent, QStringLiteral("Settings"), true, false, KV61GPages_impl::cUST, 2);
}

// An empty result means that the control is not a tab known here; LoadConfigFrameEx relies on that
// to go on to the next parent.
QString TKV61G_MainForm::GetClusterNameByTabControl(const QObject* Parent) const
{
    using namespace KV61GPages_impl;
    if (Parent == pMeas) return cMeas;
    if (Parent == pConfig || Parent == pSettings) return cUST;
    if (Parent == pUserInfo) return cUserInfo;
    if (Parent == pDevInfo) return cERInfo;
    if (Parent == pAlarmLog || Parent == pOscil) return QStringLiteral("MapLogs");
    return {};
}

TfrmTreeBig* TKV61G_MainForm::LoadConfigFrameEx(TWinControl* Parent, const QString& StorageKey,
                                                bool ActiveCellShow, bool ReadOnly,
                                                const QString& ClusterName, int GroupCount)
{
    using namespace KV61GPages_impl;
    // Unlike FillTreeInfoArray, this checks only for a null parent and not for existing content,
    // so the caller must not call it twice for the same page.
    if (!Parent) return nullptr;
    auto* tree = new TfrmTreeBig(this);
    tree->setObjectName(QStringLiteral("frmTreeBig_") + Parent->objectName());
    tree->SetParent(Parent);
    tree->SetAlign(alClient);
    tree->SetIsReadOnly(ReadOnly);
    QString mainCluster = GetClusterNameByTabControl(Parent);
    // A frame placed inside another control of a tab (the information page's panel) takes the tab's.
    for (QObject* p = Parent; mainCluster.isEmpty() && p; p = p->parent())
        mainCluster = GetClusterNameByTabControl(p);

    QString text = fMap->GetStorageStrValue(StorageKey + QStringLiteral("\\TreeView"));
    if (GroupCount >= 2) {
        // Trailing white space is cut so that the copies join without blank lines between them.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        QStringList copies;
        for (int n = 1; n <= GroupCount; ++n) {
            // Only the first "$N" of each copy is replaced, so it has to stand in the group's own
            // line. "G $N" with a child "A" becomes "G 1" and "G 2", each followed by its own "A".
            QString copy = text;
            if (const qsizetype at = copy.indexOf(QStringLiteral("$N")); at >= 0)
                copy.replace(at, 2, QString::number(n));
            copies << copy;
        }
        text = copies.join(QStringLiteral("\r\n"));
    }
    tree->LoadTreeFromString(text);

    const auto readList = [this](const QString& Key) {
        auto list = std::make_shared<TQueryList>();
        list->ImportFromStrWithTabs(fMap->GetStorageStrValue(Key), false);
        return list;
    };
    // Variables of the page take precedence as a whole: the global list is used only when the page
    // has none, and the two are not merged.
    QString varsKey = StorageKey + QStringLiteral("\\ItemVars");
    if (fMap->GetStorageStrValue(varsKey).isEmpty()) varsKey = QStringLiteral("Global\\ItemVars");
    auto vars = std::make_shared<TQueryList>();
    vars->ImportFromStrWithTabs(fMap->GetStorageStrValue(varsKey), true);
    const std::shared_ptr<TQueryList> items = readList(StorageKey + QStringLiteral("\\Items"));
    const std::shared_ptr<TQueryList> captions = readList(StorageKey + QStringLiteral("\\Captions"));
    // The same index serves item texts and captions, so both follow the hidden-register mode that
    // is set when the page is built.
    const int partIndex = ShowHiddenRegs ? 0 : 1;
    const bool sorted = StorageKey == u"Config" || StorageKey == u"Settings";

    // The first callback creates the grid for a tree path, the second fills it. Both capture local
    // variables by reference and must not be kept beyond this method.
    tree->AssignPageListItems(
        [&](const QStringList& Path) -> QObject* {
            QString cluster = ClusterName;
            if (GroupCount == 0) {
                QString itemText;
                TStringList children;
                // An item may name its own cluster: "A\B" creates the grid for cluster A, and the
                // second callback then strips that part and uses "B". With groups the page's
                // cluster is always used.
                if (LookupPath(items.get(), Path, itemText, children) && itemText.contains(u'\\'))
                    cluster = itemText.section(u'\\', 0, 0);
            }
            TfrmPage_Grid* grid = CreateGridsWithTopBtn(cluster, false, mainCluster);
            grid->setObjectName(Parent->objectName() + u'_' + Path.join(u'_'));
            return grid;
        },
        [&](QObject* Control, const QStringList& Path) {
            auto* grid = qobject_cast<TfrmPage_Grid*>(Control);
            if (!grid) return;
            QStringList path = Path;
            int group = 0;
            if (GroupCount > 0 && !path.isEmpty()) {
                bool ok = false;
                // The group number is the last word of the node caption: "G 2" gives group 2, and
                // a caption without a number gives 0. The key then becomes "$N" again, because all
                // groups share one set of item and caption lines.
                const int n = path.first().section(u' ', -1).toInt(&ok);
                group = ok ? n : 0;
                path.first() = QStringLiteral("$N");
            }
            grid->setProperty("GroupIndex", group);
            QString itemText;
            TStringList children;
            // A node without an item line keeps an empty grid; this is not treated as an error.
            if (!LookupPath(items.get(), path, itemText, children)) return;
            if (itemText.contains(u'\\')) itemText = itemText.section(u'\\', 1);
            // Tokens are resolved before the register set is created, so the grid receives plain
            // masks and only the child lines that apply in the current mode.
            TStringUtils::ReplaceTokensByMask(itemText, cTokenMask, partIndex, vars.get());
            TStringUtils::DeleteItemsOrFirstChar(&children, cTokenMask, partIndex, vars.get());
            KV61RT::TDirMaskRegWithData* set =
                grid->CreateDirMaskRegWithData(itemText, &children, group, ShowHiddenRegs);
            if (!set) return;
            QString capText;
            TStringList capChildren;
            // Captions are optional: without an entry the set is loaded without this step. When
            // present, they must be filled in before the set is loaded into the grid.
            if (LookupPath(captions.get(), path, capText, capChildren)) {
                TStringUtils::ReplaceTokensByMask(capText, cTokenMask, partIndex, vars.get());
                TStringUtils::DeleteItemsOrFirstChar(&capChildren, cTokenMask, partIndex, vars.get());
                grid->FillCaptionsAndTitles(set, capText, &capChildren, StorageKey + u'-' + path.join(u'-'),
                                            StorageKey);
            }
            grid->SetIsReadOnly(ReadOnly);
            if (ReadOnly)
                if (auto* withBtn = qobject_cast<TfrmPage_GridsWithTopBtn*>(grid)) withBtn->HideButtonPanel();
            grid->EnableActiveCellShow(ActiveCellShow, clNone);
            grid->LoadDirMaskRegWithData(set);
            if (sorted)
                for (KV61RT::TPathMaskRegWithData* row : set->Items)
                    for (KV61RT::TRegWithData* reg : row->RegWithDataArray)
                        if (reg) fRegSorter.Add(reg);
        },
        false);
    // Registers are added one at a time above, in tree order, so a single sort at the end is
    // enough.
    if (sorted) fRegSorter.Sort();
    tree->ExpandAllTreeView();
    tree->SetIsReadOnly(false);
    return tree;
}

// --- page properties and hidden tabs ---

void TKV61G_MainForm::AssignPageProperties()
{
    using namespace KV61GPages_impl;
    KV61RT::TKV61RT_Dev_DB_Global* g = fMap ? fMap->DBGlobal() : nullptr;
    if (!g) return;
    const QString pages = g->GetStorageStrValue(QStringLiteral("FormPages\\Properties"));
    // Blank page text ends the method, so the class-wide properties are not applied on their own
    // either.
    if (pages.trimmed().isEmpty()) return;
    QHash<QString, QList<TPropLine>> classProps;
    for (const TPropLine& section :
         ParseTabLines(g->GetStorageStrValue(QStringLiteral("TabPager\\Properties"))))
        classProps.insert(section.Name, section.Children);
    const auto applyClass = [&](QObject* Control) {
        // Stored sections are keyed by these two class names, while the window uses TPageControl
        // and TTabSheet; the mapping happens here. Other controls have no class-wide properties.
        const QString key = qobject_cast<TPageControl*>(Control) ? QStringLiteral("TAdvOfficePager")
                            : qobject_cast<TTabSheet*>(Control)  ? QStringLiteral("TAdvOfficePage")
                                                                 : QString();
        if (key.isEmpty()) return;
        for (const TPropLine& l : classProps.value(key)) {
            QObject* target = Control;
            QList<TPropLine> props{l};
            // An object property (a font) takes the lines below it as its own properties.
            if (!l.Children.isEmpty()) {
                // A line with children names a property that holds an object, and the children are
                // set on that object. If the property holds no object, the target is null and the
                // whole line is skipped.
                const QVariant v = Control->property(l.Name.toLatin1().constData());
                target = v.canConvert<QObject*>() ? v.value<QObject*>() : nullptr;
                props = l.Children;
            }
            if (!target) continue;
            for (const TPropLine& p : props)
                if (!p.Value.isEmpty()) SetStoredProperty(this, target, p.Name, p.Value);
        }
    };
    std::function<void(QObject*, const QList<TPropLine>&)> walk = [&](QObject* Control,
                                                                      const QList<TPropLine>& Lines) {
        // Class-wide values go first, so that the control's own "$" lines below can override them.
        applyClass(Control);
        for (const TPropLine& l : Lines) {
            // A leading "$" marks a property of the current control: "$Caption=X" sets Caption to
            // "X". A name without it is looked up as a child control.
            if (l.Name.startsWith(u'$')) {
                if (!l.Value.isEmpty()) SetStoredProperty(this, Control, l.Name.mid(1), l.Value);
                continue;
            }
            QObject* child = ChildByName(Control, l.Name);
            if (!child) {
                qWarning("KV61G page properties: no control \"%s\"", qUtf8Printable(l.Name));
                continue;
            }
            // The recursive call applies the class properties itself, so a child without lines of
            // its own gets them here instead.
            if (!l.Children.isEmpty())
                walk(child, l.Children);
            else
                applyClass(child);
        }
    };
    walk(pnlMain, ParseTabLines(pages));
}

void TKV61G_MainForm::ShowOrHideTabs_Old()
{
    using namespace KV61GPages_impl;
    if (!fMap) return;
    for (const TPropLine& l :
         ParseTabLines(fMap->GetStorageStrValue(QStringLiteral("MainForm\\HiddenTabs")))) {
        // A leading ";" turns a line off together with the lines below it.
        if (l.Name.isEmpty() || l.Name.startsWith(u';')) continue;
        QObject* component = nullptr;
        // Searches the whole window, ignoring case, and takes the first match, so names in the
        // list should be unique among its components.
        for (QObject* c : findChildren<QObject*>())
            if (c->objectName().compare(l.Name, Qt::CaseInsensitive) == 0) {
                component = c;
                break;
            }
        if (!component) continue;
        // A line alone hides the tab it names. With lines below it, the component only serves as
        // the place to search: the listed tabs inside it are hidden and it stays visible itself.
        if (l.Children.isEmpty()) {
            if (auto* tab = qobject_cast<TTabSheet*>(component)) tab->SetTabVisible(false);
            continue;
        }
        for (const TPropLine& sub : l.Children)
            if (auto* tab = qobject_cast<TTabSheet*>(ChildByName(component, sub.Name)))
                tab->SetTabVisible(false);
    }
}

} // namespace KV61G
