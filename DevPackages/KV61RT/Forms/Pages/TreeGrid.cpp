/*
 * Builds a tree of register grids from an option text and puts its own handler between the tree
 * view and the page that uses it. CreateLogPageFrame describes the tree, makes the grids and loads
 * the nodes, while fDisableTVChange keeps the custom event quiet. Init must come first, since it
 * supplies the device for the grids and hooks the change event.
 */
#include "KV61RT/Forms/Pages/TreeGrid.h"

#include "JvPageList.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/LibInfo.h"

#include <QPointer>

namespace KV61RT {

TfrmTreeGridBig::TfrmTreeGridBig(QObject* AOwner) : TfrmTreeBig(AOwner) {}

TfrmTreeGridBig::~TfrmTreeGridBig() = default;

void TfrmTreeGridBig::Init(TKV61RT_Dev* Dev, const TTVChangedEvent& TVChangedEvent,
                           const std::function<void()>& SelChangedEvent)
{
    fDev = Dev;
    fSelChangedEvent = SelChangedEvent;
    // Saved before SetOnChange replaces it below. Call Init once per frame: the saved handler has
    // to be the tree's own, not the one installed here.
    fOriginTVChangedEvent = tv->OnChange();
    TMethod local;
    local.Data = this;
    local.Code = TMethodCode::Native([](QObject* self, const QVariantList& args) {
        if (auto* frame = qobject_cast<TfrmTreeGridBig*>(self); frame && args.size() == 2)
            frame->LocalTVChangedEvent(args[0].value<QObject*>(), args[1].value<TTreeNode*>());
        return QVariant();
    });
    tv->SetOnChange(TTVChangedEvent(local));
    fCustomTVChangedEvent = TVChangedEvent;
}

void TfrmTreeGridBig::LocalTVChangedEvent(QObject* Sender, TTreeNode* Node)
{
    // The tree's own change runs first: it shows the node's page.
    if (fOriginTVChangedEvent.Assigned()) fOriginTVChangedEvent(Sender, Node);
    tv->ShowNodePage(Node);
    // The flag mutes this event alone; the node's page is shown either way.
    if (!fDisableTVChange && fCustomTVChangedEvent.Assigned()) fCustomTVChangedEvent(Sender, Node);
}

void TfrmTreeGridBig::FillTreeInfoArray(const QString& ConfigPath, const QString& Options, bool IsReadOnly,
                                        quint8 GroupIndex, bool UseDispValueDic)
{
    TreeItemsBeginUpdate();
    ClearTree(true, false);
    // The pages made before go with their tree.
    for (QPointer<TfrmPage_Grid> page : fFrameList)
        delete page.data();
    fFrameList.clear();
    ClearPages();
    TTreeInfoRecArray records;
    QString caption;
    ParseStrToAddConfigCustomChildren(records, caption, Options);
    TMainTreeInfo info = TMainTreeInfo::Create(caption, QString(), QString(), nullptr);
    // "MapLogs\Rec3" gives "MapLogs".
    const QString clusterName = ConfigPath.section(u'\\', 0, 0);
    for (TTreeInfoRec& rec : records) {
        auto* page = new TfrmPage_Grid(this);
        page->SetAlign(alClient);
        page->Init(fDev);
        fFrameList.append(page);
        page->SetUseNumberList(true);
        page->ApplyTreeInfoRec(info, rec, objectName(), ConfigPath, clusterName, IsReadOnly, GroupIndex,
                               UseDispValueDic);
        page->EnableActiveCellShow(false);
    }
    // The description is complete only now that each record has been applied to info;
    // CreateLogPageFrame loads the nodes from here.
    fTreeInfo = TMainTreeInfo::Create(QStringLiteral("TreeGridBig"), QStringLiteral("TreeGridBig"), QString(),
                                      nullptr, {info});
    TreeItemsEndUpdate();
}

void TfrmTreeGridBig::CreateLogPageFrame(const QString& ConfigPath, const QString& Options, bool IsReadOnly,
                                         quint8 GroupIndex, bool UseDispValueDic)
{
    // The former value is put back rather than false, so a call made while the event is already
    // muted does not unmute it.
    const bool was = fDisableTVChange;
    fDisableTVChange = true;
    FillTreeInfoArray(ConfigPath, Options, IsReadOnly, GroupIndex, UseDispValueDic);
    LoadTreeInfo();
    fDisableTVChange = was;
}

void TfrmTreeGridBig::SetNodeIndex(int Value)
{
    TTreeNode* node = GetNodeObject(Value);
    if (!node) return;
    const bool was = fDisableTVChange;
    fDisableTVChange = true;
    tv->SetSelected(node);
    fDisableTVChange = was;
}

int TfrmTreeGridBig::GetPageCount() const
{
    return lst->PageCount();
}

TTreeNode* TfrmTreeGridBig::GetNodeObject(int NodeIndex) const
{
    if (NodeIndex < 0 || NodeIndex >= tv->Items()->Count()) return nullptr;
    return tv->Items()->Item(NodeIndex);
}

// A hidden tree leaves TVPos untouched. When setting, zero or a negative value keeps the current
// width and comes back as 0.
void TfrmTreeGridBig::GetSetSplitterPos(int& TVPos, bool DoGet)
{
    if (!tv->Visible()) return;
    if (DoGet) {
        TVPos = tv->Width();
    } else if (TVPos > 0) {
        tv->SetWidth(TVPos);
    } else {
        TVPos = 0;
    }
}

} // namespace KV61RT
