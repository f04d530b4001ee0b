#include "TreeView.h"

#include "Exception.h"
#include "NodeHandles.h"
#include "ExceptionGuard.h"
#include "FormStreaming.h"
#include "StoredData.h"

#include <QTreeWidget>
#include <algorithm>

namespace {

// Stored node data deeper than this is taken as malformed.
constexpr int MaxStoredDepth = 256;
// Text, image, selected and state indexes, data, expanded flag, child count.
constexpr int MinStoredNodeSize = 4 + 4 + 4 + 4 + 8 + 1 + 4;

[[maybe_unused]] const bool TreeViewRegistered = [] {
    RegisterEventType<TTVChangedEvent>(TEventKind::ekOther);
    RegisterBinaryDefinedProperty(QStringLiteral("NodeData"), &TTreeNodes::SetNodeData,
                                  &TTreeNodes::NodeData);
    return true;
}();

bool TextLess(const TTreeNode* a, const TTreeNode* b)
{
    return QString::localeAwareCompare(a->Text().toUpper(), b->Text().toUpper()) < 0;
}

} // namespace

// --- TTreeNode ---

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, QTreeWidgetItem* item)
    : fOwner(owner), fParent(parent), fItem(item)
{}

TTreeNode::~TTreeNode()
{
    // Children first, so each widget item is freed without children of its own.
    for (auto it = fChildren.rbegin(); it != fChildren.rend(); ++it)
        delete *it;
    ForgetNodeHandle(this);
    fOwner->Forget(this);
    delete fItem;
}

QString TTreeNode::Text() const
{
    return fItem->text(0);
}

void TTreeNode::SetText(const QString& value)
{
    fItem->setText(0, value);
    const TTreeView* view = TreeView();
    if (view && (view->SortType() == stText || view->SortType() == stBoth)) {
        auto& siblings = Siblings();
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        const auto at = std::upper_bound(siblings.begin(), siblings.end(), this, TextLess);
        const int index = int(at - siblings.begin());
        siblings.insert(at, this);
        QTreeWidgetItem* parentItem = fParent ? fParent->fItem : nullptr;
        QTreeWidget* tree = view->TreeWidget();
        const bool expanded = fItem->isExpanded();
        if (parentItem) {
            parentItem->takeChild(parentItem->indexOfChild(fItem));
            parentItem->insertChild(index, fItem);
        } else {
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(fItem));
            tree->insertTopLevelItem(index, fItem);
        }
        fItem->setExpanded(expanded);
    }
}

TTreeNode* TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return fChildren[size_t(index)];
}

std::vector<TTreeNode*>& TTreeNode::Siblings() const
{
    return fParent ? fParent->fChildren : fOwner->fRoots;
}

int TTreeNode::Index() const
{
    const auto& siblings = Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

int TTreeNode::Level() const
{
    int level = 0;
    for (const TTreeNode* p = fParent; p; p = p->fParent)
        ++level;
    return level;
}

int TTreeNode::AbsoluteIndex() const
{
    int index = 0;
    for (const TTreeNode* n = fOwner->GetFirstNode(); n; n = n->GetNext(), ++index)
        if (n == this) return index;
    return -1;
}

TTreeNode* TTreeNode::GetNextSibling() const
{
    const auto& siblings = Siblings();
    const int i = Index() + 1;
    return i < int(siblings.size()) ? siblings[size_t(i)] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const
{
    const int i = Index() - 1;
    return i >= 0 ? Siblings()[size_t(i)] : nullptr;
}

TTreeNode* TTreeNode::GetNext() const
{
    if (!fChildren.empty()) return fChildren.front();
    for (const TTreeNode* n = this; n; n = n->fParent)
        if (TTreeNode* next = n->GetNextSibling()) return next;
    return nullptr;
}

bool TTreeNode::Expanded() const
{
    return fItem->isExpanded();
}

void TTreeNode::SetExpanded(bool value)
{
    fItem->setExpanded(value);
}

void TTreeNode::Expand(bool recurse)
{
    SetExpanded(true);
    if (recurse)
        for (TTreeNode* c : fChildren)
            c->Expand(true);
}

void TTreeNode::Collapse(bool recurse)
{
    SetExpanded(false);
    if (recurse)
        for (TTreeNode* c : fChildren)
            c->Collapse(true);
}

bool TTreeNode::Selected() const
{
    return fItem->isSelected();
}

void TTreeNode::SetSelected(bool value)
{
    if (value && TreeView())
        TreeView()->SetSelected(const_cast<TTreeNode*>(this));
    else
        fItem->setSelected(value);
}

void TTreeNode::Delete()
{
    fOwner->Delete(this);
}

void TTreeNode::DeleteChildren()
{
    while (!fChildren.empty())
        fOwner->Delete(fChildren.back());
}

TTreeView* TTreeNode::TreeView() const
{
    return fOwner->Owner();
}

// --- TTreeNodes ---

TTreeNodes::TTreeNodes(TTreeView* owner) : QObject(owner), fOwner(owner) {}

TTreeNodes::~TTreeNodes()
{
    Clear();
}

TTreeNode* TTreeNodes::Item(int index) const
{
    if (index < 0 || index >= fCount) throw Exception::ListIndexError(index);
    TTreeNode* n = GetFirstNode();
    for (int i = 0; i < index && n; ++i)
        n = n->GetNext();
    return n;
}

TTreeNode* TTreeNodes::TopItem(int index) const
{
    if (index < 0 || index >= TopCount()) throw Exception::ListIndexError(index);
    return fRoots[size_t(index)];
}

TTreeNode* TTreeNodes::InsertNode(TTreeNode* parent, int index, const QString& s, std::intptr_t data)
{
    auto& siblings = parent ? parent->fChildren : fRoots;
    auto* item = new QTreeWidgetItem(QStringList{s});
    auto* node = new TTreeNode(this, parent, item);
    node->fData = data;
    if (fOwner->SortType() == stText || fOwner->SortType() == stBoth)
        index = int(std::upper_bound(siblings.begin(), siblings.end(), node, TextLess) - siblings.begin());
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, node);
    fNodes.insert(item, node);
    ++fCount;
    if (parent)
        parent->fItem->insertChild(index, item);
    else
        fOwner->TreeWidget()->insertTopLevelItem(index, item);
    return node;
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const QString& s, std::intptr_t data)
{
    TTreeNode* parent = sibling ? sibling->fParent : nullptr;
    return InsertNode(parent, parent ? parent->Count() : TopCount(), s, data);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const QString& s)
{
    return InsertNode(sibling ? sibling->fParent : nullptr, 0, s, 0);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const QString& s, std::intptr_t data)
{
    return InsertNode(parent, parent ? parent->Count() : TopCount(), s, data);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const QString& s)
{
    return InsertNode(parent, 0, s, 0);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const QString& s)
{
    if (!sibling) return InsertNode(nullptr, TopCount(), s, 0);
    return InsertNode(sibling->fParent, sibling->Index(), s, 0);
}

void TTreeNodes::Delete(TTreeNode* node)
{
    if (!node || node->fOwner != this) return;
    auto& siblings = node->Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    delete node;
}

void TTreeNodes::Forget(TTreeNode* node)
{
    fNodes.remove(node->fItem);
    --fCount;
}

void TTreeNodes::Clear()
{
    std::vector<TTreeNode*> roots;
    roots.swap(fRoots);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        delete *it;
}

void TTreeNodes::BeginUpdate()
{
    fOwner->TreeWidget()->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate()
{
    fOwner->TreeWidget()->setUpdatesEnabled(true);
}

void TTreeNodes::Assign(const TTreeNodes& source)
{
    if (&source != this) SetNodeData(source.NodeData());
}

QByteArray TTreeNodes::NodeData() const
{
    TStoredDataWriter w;
    const std::function<void(const TTreeNode*)> writeNode = [&](const TTreeNode* n) {
        w.Str(n->Text());
        w.Int32(n->ImageIndex());
        w.Int32(n->SelectedIndex());
        w.Int32(n->StateIndex());
        w.Int64(n->Data());
        w.Byte(n->Expanded() ? 1 : 0);
        w.Int32(n->Count());
        for (const TTreeNode* c : n->fChildren)
            writeNode(c);
    };
    w.Int32(TopCount());
    for (const TTreeNode* n : fRoots)
        writeNode(n);
    return w.data;
}

void TTreeNodes::SetNodeData(const QByteArray& data)
{
    BeginUpdate();
    Clear();
    try {
        TStoredDataReader r(data);
        std::vector<std::pair<TTreeNode*, bool>> expanded;
        const std::function<void(TTreeNode*, int)> readNode = [&](TTreeNode* parent, int depth) {
            if (depth > MaxStoredDepth) TStoredDataReader::Fail();
            const QString text = r.Str();
            const int image = r.Int32();
            const int selected = r.Int32();
            const int state = r.Int32();
            const qint64 value = r.Int64();
            const bool isExpanded = r.Byte() != 0;
            TTreeNode* n = AddChildObject(parent, text, std::intptr_t(value));
            n->SetImageIndex(image);
            n->SetSelectedIndex(selected);
            n->SetStateIndex(state);
            const int children = r.Count(MinStoredNodeSize);
            for (int i = 0; i < children; ++i)
                readNode(n, depth + 1);
            // A node expands once its children are there.
            if (isExpanded) expanded.emplace_back(n, true);
        };
        const int top = r.Count(MinStoredNodeSize);
        for (int i = 0; i < top; ++i)
            readNode(nullptr, 0);
        if (!r.AtEnd()) TStoredDataReader::Fail();
        for (auto& [n, e] : expanded)
            n->SetExpanded(e);
    } catch (...) {
        Clear();
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// --- TTVChangedEvent ---

void TTVChangedEvent::operator()(QObject* sender, TTreeNode* node) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(node)});
}

// --- TCustomTreeView ---

TCustomTreeView::TCustomTreeView(QObject* AOwner) : TWinControl(AOwner) {}

// --- TTreeView ---

TTreeView::TTreeView(QObject* AOwner)
    : TCustomTreeView(AOwner), fTree(new QTreeWidget(this)), fNodes(new TTreeNodes(this))
{
    SetTabStop(true);
    SetInitialBounds(121, 97);
    SetColor(clWindow);
    fTree->setColumnCount(1);
    fTree->setHeaderHidden(true);
    fTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(fTree, &QTreeWidget::currentItemChanged, this,
            GuardedSlot([this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                if (fAutoExpand && current) current->setExpanded(true);
                if (fOnChange.Assigned() && !IsLoading()) fOnChange(this, fNodes->NodeOf(current));
            }));
    connect(fTree, &QTreeWidget::itemClicked, this, GuardedSlot([this] { Click(); }));
    connect(fTree, &QTreeWidget::itemDoubleClicked, this, GuardedSlot([this] {
                if (OnDblClick().Assigned()) OnDblClick()(this);
            }));
}

TTreeView::~TTreeView()
{
    // The nodes free their widget items while the tree widget is still there.
    fTree->disconnect(this);
    fNodes->Clear();
}

TTreeNode* TTreeView::Selected() const
{
    return fNodes->NodeOf(fTree->currentItem());
}

QWidget* TTreeView::Viewport() const
{
    return fTree->viewport();
}

void TTreeView::SetSelected(TTreeNode* node)
{
    if (node && node->Owner() != fNodes) return;
    fTree->setCurrentItem(node ? node->WidgetItem() : nullptr);
}

void TTreeView::SetReadOnly(bool value)
{
    fReadOnly = value;
    fTree->setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                                 : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

bool TTreeView::ShowRoot() const
{
    return fTree->rootIsDecorated();
}

void TTreeView::SetShowRoot(bool value)
{
    fTree->setRootIsDecorated(value);
}

int TTreeView::Indent() const
{
    return fTree->indentation();
}

void TTreeView::SetIndent(int value)
{
    fTree->setIndentation(std::max(0, value));
}

void TTreeView::SetSortType(TSortType value)
{
    fSortType = value;
    if (value != stText && value != stBoth) return;
    // Re-adding in order sorts what is there; the data keeps every field.
    if (fNodes->Count() > 0) fNodes->SetNodeData(fNodes->NodeData());
}

void TTreeView::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    fTree->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TTreeView::FullExpand()
{
    fTree->expandAll();
}

void TTreeView::FullCollapse()
{
    fTree->collapseAll();
}

void TTreeView::SizeChanged(const QSize& oldSize)
{
    fTree->setGeometry(0, 0, width(), height());
    TWinControl::SizeChanged(oldSize);
}

void TTreeView::ColorChanged()
{
    TWinControl::ColorChanged();
    const QColor c = ColorToQColor(Color());
    if (!c.isValid()) return;
    QPalette pal = fTree->palette();
    pal.setColor(QPalette::Base, c);
    fTree->setPalette(pal);
}
