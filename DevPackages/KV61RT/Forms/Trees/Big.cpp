#include "KV61RT/Forms/Trees/Big.h"

#include "ExceptionGuard.h"
#include "ExtCtrlsExt.h"
#include "JvPageList.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Lib/Common.h"
#include "TreeView.h"

#include <QIODevice>
#include <QStringList>
#include <QTreeWidget>

namespace KV61RT {

namespace uTreesBig_impl {

// The skyblue the pages are painted with.
constexpr TColor cPageColor = TColor(0xF0CAA6);

QObject* FindNested(QObject* Root, const QMetaObject* AClass)
{
    if (!Root || !AClass) return nullptr;
    for (QObject* child : Root->children()) {
        if (child->metaObject()->inherits(AClass)) return child;
        if (QObject* found = FindNested(child, AClass)) return found;
    }
    return nullptr;
}

// The text a node was loaded with lives on its widget item: the node shows it in the program's language,
// and the window finds the node's items and captions by the text as written.
constexpr int cSourceTextRole = Qt::UserRole + 0x53; // "S"

void WriteNodes(TTreeNode* Node, QStringList& Lines)
{
    for (; Node; Node = Node->GetNextSibling()) {
        Lines << QString(Node->Level(), u'\t') + TfrmTreeBig::SourceText(Node);
        WriteNodes(Node->GetFirstChild(), Lines);
    }
}

} // namespace uTreesBig_impl

TfrmTreeBig::TfrmTreeBig(QObject* AOwner) : TfrmKV61RT_TreeBasic(AOwner)
{
    tv = new TJvPageListTreeView(this);
    tv->setObjectName(QStringLiteral("tv"));
    tv->SetParent(this);
    tv->SetAlign(alLeft);
    tv->SetWidth(170);
    tv->SetShowButtons(true);
    tv->SetShowLines(true);
    tv->SetHideSelection(false);
    tv->SetIndent(19);
    tv->SetAutoExpand(false);
    spl = new TSplitter(this);
    spl->setObjectName(QStringLiteral("spl"));
    spl->SetParent(this);
    spl->SetAlign(alLeft);
    spl->SetLeft(171);
    lst = new TJvPageList(this);
    lst->setObjectName(QStringLiteral("lst"));
    lst->SetParent(this);
    lst->SetAlign(alClient);
    lst->OnChanging = [this](QObject*, int PageIndex, bool& AllowChange) { lstChanging(PageIndex, AllowChange); };
    tv->SetPageList(lst);
    // Nothing is there yet; page tracking is on from the start.
    tv->Items()->Clear();
    fEnablePageTrack = true;
    LastPageIndex = -1;
}

void TfrmTreeBig::TreeItemsBeginUpdate()
{
    tv->Items()->BeginUpdate();
}

void TfrmTreeBig::TreeItemsEndUpdate()
{
    tv->Items()->EndUpdate();
}

void TfrmTreeBig::ClearTree(bool DoStart, bool DoUpdate)
{
    if (!DoStart) {
        if (DoUpdate) TreeItemsEndUpdate();
        return;
    }
    if (DoUpdate) TreeItemsBeginUpdate();
    LastFocused = nullptr;
    tv->Items()->Clear();
    fTreeInfo.ClearItems();
}

void TfrmTreeBig::ClearPages()
{
    while (lst->PageCount() > 0)
        delete lst->Pages(lst->PageCount() - 1);
}

int TfrmTreeBig::TreeItemCount() const
{
    return tv->Items()->Count();
}

int TfrmTreeBig::GetFirstLevelCount() const
{
    return tv->Items()->TopCount();
}

int TfrmTreeBig::GetLastLevelCount() const
{
    int leaves = 0;
    EnumPageListNodes([&](TTreeNode* n) { leaves += n->HasChildren() ? 0 : 1; });
    return leaves;
}

void TfrmTreeBig::AddTreeInfo(TTreeNode* Parent, const TMainTreeInfo& Info)
{
    TTreeNode* node = tv->Items()->AddChild(Parent, Info.Caption);
    if (Info.Frame) {
        auto* page = new TJvStandardPage(this);
        page->SetColor(uTreesBig_impl::cPageColor);
        page->SetPageList(lst);
        Info.Frame->SetParent(page);
        Info.Frame->SetAlign(alClient);
        Info.Frame->SetVisible(true);
        TJvPageListTreeView::SetPageIndexOf(node, page->PageIndex());
    }
    for (const TMainTreeInfo& child : Info.Items)
        AddTreeInfo(node, child);
    // A group node shows the page of its first leaf.
    if (!Info.Frame && node->GetFirstChild())
        TJvPageListTreeView::SetPageIndexOf(node, TJvPageListTreeView::PageIndexOf(node->GetFirstChild()));
}

void TfrmTreeBig::LoadTreeInfo()
{
    TDataCaption caption;
    caption.Init(fTreeInfo.Caption, fTreeInfo.Description);
    SetDataCaption(caption);
    SetHint(fTreeInfo.Hint);
    const bool track = fEnablePageTrack;
    fEnablePageTrack = false;
    for (const TMainTreeInfo& child : fTreeInfo.Items)
        AddTreeInfo(nullptr, child);
    fEnablePageTrack = track;
    ExpandAllTreeView();
}

void TfrmTreeBig::ExpandAllTreeView()
{
    tv->FullExpand();
    if (TTreeNode* first = tv->Items()->GetFirstNode()) {
        tv->SetSelected(first);
        tv->ShowNodePage(first);
        LastFocused = first;
    }
}

bool TfrmTreeBig::ActivatePageByNode(TTreeNode* Node)
{
    if (!Node) Node = tv->Items()->GetFirstNode();
    if (!Node) return false;
    const int index = TJvPageListTreeView::PageIndexOf(Node);
    if (index >= lst->PageCount()) return false;
    tv->SetSelected(Node);
    return tv->ShowNodePage(Node);
}

QObject* TfrmTreeBig::GetControlByClass(const QMetaObject* AClass, TJvStandardPage* Page) const
{
    return uTreesBig_impl::FindNested(Page ? Page : lst->ActivePage(), AClass);
}

IPageGridInterface* TfrmTreeBig::GetCurrentGrid() const
{
    QObject* grid = GetControlByClass(&TfrmPage_Grid::staticMetaObject);
    return grid ? qobject_cast<IPageGridInterface*>(grid) : nullptr;
}

TfrmPage_Grid* TfrmTreeBig::GetGridControlByNode(TTreeNode* Node) const
{
    if (!Node) return nullptr;
    const int index = TJvPageListTreeView::PageIndexOf(Node);
    if (index < 0 || index >= lst->PageCount()) return nullptr;
    return qobject_cast<TfrmPage_Grid*>(GetControlByClass(&TfrmPage_Grid::staticMetaObject, lst->Pages(index)));
}

QObject* TfrmTreeBig::FindControlByGroup(int Group, const QString& NodeText, const QMetaObject* AClass) const
{
    TTreeNode* node = nullptr;
    if (Group < 0) node = tv->Selected();
    else if (Group >= 1 && Group <= tv->Items()->TopCount()) node = tv->Items()->TopItem(Group - 1);
    if (node && !NodeText.isEmpty()) {
        TTreeNode* child = node->GetFirstChild();
        while (child && child->Text() != NodeText)
            child = child->GetNextSibling();
        node = child;
    }
    if (!node) return nullptr;
    const int index = TJvPageListTreeView::PageIndexOf(node);
    if (index < 0 || index >= lst->PageCount()) return nullptr;
    return GetControlByClass(AClass, lst->Pages(index));
}

QObject* TfrmTreeBig::GetGridControl(int Level, int PageIndex, const std::function<void()>& SelChangedEvent) const
{
    TJvStandardPage* page = PageIndex < 0                    ? lst->ActivePage()
                            : PageIndex < lst->PageCount() ? lst->Pages(PageIndex)
                                                           : nullptr;
    if (!page || Level <= 0) return page;
    QObject* first = page->ControlCount() > 0 ? page->Controls(0) : nullptr;
    if (Level == 1) return first;
    auto* grid = qobject_cast<TfrmPage_Grid*>(first);
    if (!grid) return nullptr;
    if (SelChangedEvent) grid->SetGridSelectionChanged(SelChangedEvent);
    return grid->grd();
}

void TfrmTreeBig::SetSelectionChanged(int NodeIndex, int RowValue)
{
    if (NodeIndex < 0 || NodeIndex >= tv->Items()->Count()) return;
    TfrmPage_Grid* grid = GetGridControlByNode(tv->Items()->Item(NodeIndex));
    if (!grid) return;
    if (fCustomSelChangedEvent) grid->SetGridSelectionChanged(fCustomSelChangedEvent);
    if (RowValue > 0) grid->SetRowValue(RowValue);
}

void TfrmTreeBig::SetRowValue(int Value)
{
    auto* grid = qobject_cast<TfrmPage_Grid*>(GetControlByClass(&TfrmPage_Grid::staticMetaObject));
    if (!grid) return;
    fDisableRowChange = true;
    grid->SetRowValue(Value);
    fDisableRowChange = false;
}

void TfrmTreeBig::EnumPageListNodesEx(const std::function<bool(TTreeNode*)>& Func) const
{
    for (TTreeNode* n = tv->Items()->GetFirstNode(); n; n = n->GetNext())
        if (!Func(n)) return;
}

void TfrmTreeBig::EnumPageListItemsEx(const std::function<bool(TTreeNode*, TfrmPage_Grid*)>& Func) const
{
    EnumPageListNodesEx([&](TTreeNode* n) { return n->HasChildren() || Func(n, GetGridControlByNode(n)); });
}

void TfrmTreeBig::AssignPageListItems(const TGetControlFunc& GetFunc, const TInitControlProc& InitProc, bool DoEnum)
{
    int handled = 0;
    for (TTreeNode* n = tv->Items()->GetFirstNode(); n; n = n->GetNext()) {
        if (n->HasChildren()) continue;
        if (!DoEnum && handled < lst->PageCount()) continue;
        ++handled;
        QStringList path;
        for (TTreeNode* p = n; p; p = p->Parent())
            path.prepend(SourceText(p));
        TJvStandardPage* page = nullptr;
        if (!DoEnum) {
            page = new TJvStandardPage(this);
            page->SetColor(uTreesBig_impl::cPageColor);
            page->SetPageList(lst);
            for (TTreeNode* p = n; p; p = p->Parent()) {
                TJvPageListTreeView::SetPageIndexOf(p, page->PageIndex());
                if (!p->Parent() || p->Parent()->GetFirstChild() != p) break;
            }
        }
        QObject* control = GetFunc ? GetFunc(path) : nullptr;
        if (!control) continue;
        if (auto* c = qobject_cast<TControl*>(control); c && page) {
            c->SetParent(page);
            c->SetAlign(alClient);
        }
        if (InitProc) InitProc(control, path);
    }
}

void TfrmTreeBig::EnumPageListNodes(const std::function<void(TTreeNode*)>& Proc) const
{
    for (TTreeNode* n = tv->Items()->GetFirstNode(); n; n = n->GetNext())
        Proc(n);
}

void TfrmTreeBig::EnumPageListItems(const std::function<void(TTreeNode*, TfrmPage_Grid*)>& Proc) const
{
    EnumPageListNodes([&](TTreeNode* n) {
        if (!n->HasChildren()) Proc(n, GetGridControlByNode(n));
    });
}

QString TfrmTreeBig::GetTreeText() const
{
    QStringList lines;
    uTreesBig_impl::WriteNodes(tv->Items()->GetFirstNode(), lines);
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TfrmTreeBig::SaveTreeToStream(QIODevice& Stream) const
{
    Stream.write(GetTreeText().toUtf8());
}

void TfrmTreeBig::LoadTreeFromStream(QIODevice& Stream)
{
    LoadTreeFromString(QString::fromUtf8(Stream.readAll()));
}

void TfrmTreeBig::LoadTreeFromString(const QString& S)
{
    TreeItemsBeginUpdate();
    tv->Items()->Clear();
    LastFocused = nullptr;
    std::vector<TTreeNode*> path; // the last node of each level
    for (QString line : S.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        int level = 0;
        while (level < line.size() && line[level] == u'\t')
            ++level;
        // A line deeper than the one before hangs under the last node there is.
        level = std::min<int>(level, int(path.size()));
        TTreeNode* parent = level > 0 ? path[std::size_t(level - 1)] : nullptr;
        const QString text = line.mid(level);
        TTreeNode* node = tv->Items()->AddChild(parent, CommonLangValue(text));
        if (QTreeWidgetItem* item = node->WidgetItem())
            item->setData(0, uTreesBig_impl::cSourceTextRole, text);
        path.resize(std::size_t(level));
        path.push_back(node);
    }
    TreeItemsEndUpdate();
}

QString TfrmTreeBig::SourceText(const TTreeNode* Node)
{
    const QTreeWidgetItem* item = Node ? Node->WidgetItem() : nullptr;
    const QVariant source = item ? item->data(0, uTreesBig_impl::cSourceTextRole) : QVariant();
    return source.isValid() ? source.toString() : Node ? Node->Text() : QString();
}

void TfrmTreeBig::HideGrid()
{
    lst->SetVisible(false);
}

void TfrmTreeBig::ShowGrid()
{
    lst->SetVisible(true);
}

void TfrmTreeBig::ShowHideTreeView(bool DoShow)
{
    tv->SetVisible(DoShow);
    spl->SetVisible(DoShow);
}

void TfrmTreeBig::HideButtonPanel()
{
    if (auto* page = qobject_cast<TfrmPage_GridsWithTopBtn*>(
            GetControlByClass(&TfrmPage_GridsWithTopBtn::staticMetaObject)))
        page->HideButtonPanel();
}

void TfrmTreeBig::HideButtonPanelAndTreeView()
{
    HideButtonPanel();
    ShowHideTreeView(false);
}

int TfrmTreeBig::AllowPageChange()
{
    int allow = 1;
    if (auto* page = qobject_cast<TfrmPage_GridsWithTopBtn*>(
            GetControlByClass(&TfrmPage_GridsWithTopBtn::staticMetaObject)))
        page->AllowFrameExit(allow, nullptr, true);
    return allow;
}

void TfrmTreeBig::lstChanging(int PageIndex, bool& AllowChange)
{
    AllowChange = true;
    if (!fEnablePageTrack || fRestoring) return;
    if (PageIndex == lst->ActivePageIndex()) {
        LastFocused = tv->Selected();
        LastPageIndex = -1;
        return;
    }
    if (AllowPageChange() == 0) {
        AllowChange = false;
        // The selection goes back to the node of the page that stays.
        fRestoring = true;
        if (LastFocused) tv->SetSelected(LastFocused);
        fRestoring = false;
        return;
    }
    LastFocused = tv->Selected();
    LastPageIndex = PageIndex;
}

} // namespace KV61RT
