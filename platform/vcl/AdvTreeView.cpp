#include "AdvTreeView.h"

#include "ExceptionGuard.h"
#include "Graphics.h"

#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// The row of a node. The item owns its node, so Qt freeing an item (with its children) frees the
// nodes too, and NodeOf needs no lookup table.
class TAdvTreeViewItem : public QTreeWidgetItem
{
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 0x4154; // "AT"
    explicit TAdvTreeViewItem(TAdvTreeViewData* view) : QTreeWidgetItem(ItemType), Node(view, this) {}
    TAdvTreeViewNode Node;
};

namespace AdvTreeView_impl {

Qt::Alignment ToQtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace AdvTreeView_impl

// --- TAdvTreeViewColumn ---

TAdvTreeViewColumn::TAdvTreeViewColumn(TCollection* collection) : TCollectionItem(collection) {}

void TAdvTreeViewColumn::SetText(const QString& value)
{
    fText = value;
    Changed();
}

void TAdvTreeViewColumn::SetWidth(int value)
{
    fWidth = value;
    Changed();
}

void TAdvTreeViewColumn::SetHorizontalTextAlign(TAlignment value)
{
    fAlign = value;
    Changed();
}

// --- TAdvTreeViewNode ---

QString TAdvTreeViewNode::Text(int column) const
{
    return column >= 0 ? fItem->text(column) : QString();
}

void TAdvTreeViewNode::SetText(int column, const QString& value)
{
    if (column < 0) return;
    fItem->setText(column, value);
    fView->ApplyAlignment(fItem, column);
}

bool TAdvTreeViewNode::Checkable(int column) const
{
    return column >= 0 && fItem->data(column, Qt::CheckStateRole).isValid();
}

void TAdvTreeViewNode::SetCheckable(int column, bool value)
{
    if (column < 0) return;
    ++fView->fCodeCheck;
    if (value) {
        fItem->setFlags(fItem->flags() | Qt::ItemIsUserCheckable);
        if (!Checkable(column)) fItem->setCheckState(column, Qt::Unchecked);
    } else {
        fItem->setData(column, Qt::CheckStateRole, QVariant());
    }
    --fView->fCodeCheck;
}

bool TAdvTreeViewNode::Checked(int column) const
{
    return column >= 0 && fItem->checkState(column) == Qt::Checked;
}

void TAdvTreeViewNode::SetChecked(int column, bool value)
{
    if (column < 0) return;
    SetCheckable(column, true);
    ++fView->fCodeCheck;
    fItem->setCheckState(column, value ? Qt::Checked : Qt::Unchecked);
    --fView->fCodeCheck;
}

QIcon TAdvTreeViewNode::Icon(int column) const
{
    return column >= 0 ? fItem->icon(column) : QIcon();
}

void TAdvTreeViewNode::SetIcon(int column, const QIcon& icon)
{
    if (column >= 0) fItem->setIcon(column, icon);
}

void TAdvTreeViewNode::SetExtended(bool value)
{
    fExtended = value;
    fItem->setFirstColumnSpanned(value);
}

TAdvTreeViewNode* TAdvTreeViewNode::Parent() const
{
    return fView->NodeOf(fItem->parent());
}

int TAdvTreeViewNode::Level() const
{
    int level = 0;
    for (QTreeWidgetItem* p = fItem->parent(); p; p = p->parent())
        ++level;
    return level;
}

int TAdvTreeViewNode::Index() const
{
    if (QTreeWidgetItem* p = fItem->parent()) return p->indexOfChild(fItem);
    QTreeWidget* tree = fItem->treeWidget();
    return tree ? tree->indexOfTopLevelItem(fItem) : -1;
}

int TAdvTreeViewNode::Count() const
{
    return fItem->childCount();
}

TAdvTreeViewNode* TAdvTreeViewNode::Child(int index) const
{
    return index >= 0 && index < fItem->childCount() ? fView->NodeOf(fItem->child(index)) : nullptr;
}

bool TAdvTreeViewNode::Expanded() const
{
    return fItem->isExpanded();
}

void TAdvTreeViewNode::SetExpanded(bool value)
{
    fItem->setExpanded(value);
}

// --- TAdvTreeViewData ---

TAdvTreeViewData::TAdvTreeViewData(QObject* AOwner)
    : TWinControl(AOwner), fTree(new QTreeWidget(this)),
      fColumns(new TCollection(this, &TAdvTreeViewColumn::staticMetaObject))
{
    SetTabStop(true);
    SetInitialBounds(250, 200);
    SetColor(clWindow);
    fTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    fColumns->OnChange = [this] { ApplyColumns(); };
    ApplyColumns();
    connect(fTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        TAdvTreeViewNode* node = NodeOf(item);
        if (fCodeCheck > 0 || !node || !node->Checkable(column) || !OnNodeCheckChanged) return;
        Guarded([&] { OnNodeCheckChanged(node, column, node->Checked(column)); });
    });
    connect(fTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (TAdvTreeViewNode* node = NodeOf(item); node && OnNodeDblClick)
            Guarded([&] { OnNodeDblClick(node, column); });
    });
}

void TAdvTreeViewData::ToggleCheck(TAdvTreeViewNode* node, int column)
{
    if (!node || !node->Checkable(column)) return;
    // As the user's click: the item changes and the event follows.
    node->WidgetItem()->setCheckState(column, node->Checked(column) ? Qt::Unchecked : Qt::Checked);
}

TAdvTreeViewData::~TAdvTreeViewData()
{
    fColumns->OnChange = nullptr;
    fTree->disconnect(this);
    fTree->clear();
}

int TAdvTreeViewData::ColumnCount() const
{
    return fColumns->Count();
}

TAdvTreeViewColumn* TAdvTreeViewData::Column(int index) const
{
    return index >= 0 && index < fColumns->Count() ? static_cast<TAdvTreeViewColumn*>(fColumns->Items(index))
                                                   : nullptr;
}

TAdvTreeViewColumn* TAdvTreeViewData::AddColumn(const QString& text, int width)
{
    fColumns->BeginUpdate();
    auto* column = static_cast<TAdvTreeViewColumn*>(fColumns->Add());
    column->SetText(text);
    column->SetWidth(width);
    fColumns->EndUpdate();
    return column;
}

void TAdvTreeViewData::ClearColumns()
{
    fColumns->Clear();
}

bool TAdvTreeViewData::ShowHeader() const
{
    return !fTree->isHeaderHidden();
}

void TAdvTreeViewData::SetShowHeader(bool value)
{
    fTree->setHeaderHidden(!value);
}

void TAdvTreeViewData::SetColumnSizing(bool value)
{
    fColumnSizing = value;
    ApplyColumns();
}

bool TAdvTreeViewData::StretchLastColumn() const
{
    return fTree->header()->stretchLastSection();
}

void TAdvTreeViewData::SetStretchLastColumn(bool value)
{
    fTree->header()->setStretchLastSection(value);
}

// The header follows the columns; a view without columns still shows its nodes in one column.
void TAdvTreeViewData::ApplyColumns()
{
    const int count = fColumns->Count();
    fTree->setColumnCount(count > 0 ? count : 1);
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << Column(i)->Text();
    fTree->setHeaderLabels(labels);
    QHeaderView* header = fTree->header();
    for (int i = 0; i < count; ++i) {
        const TAdvTreeViewColumn* c = Column(i);
        header->resizeSection(i, c->Width());
        fTree->headerItem()->setTextAlignment(i, AdvTreeView_impl::ToQtAlignment(c->HorizontalTextAlign()));
        header->setSectionResizeMode(i, fColumnSizing ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
    for (QTreeWidgetItemIterator it(fTree); *it; ++it)
        for (int i = 0; i < count; ++i)
            ApplyAlignment(*it, i);
}

void TAdvTreeViewData::ApplyAlignment(QTreeWidgetItem* item, int column) const
{
    if (const TAdvTreeViewColumn* c = Column(column))
        item->setTextAlignment(column, AdvTreeView_impl::ToQtAlignment(c->HorizontalTextAlign()));
}

TAdvTreeViewNode* TAdvTreeViewData::AddNode(TAdvTreeViewNode* parent)
{
    auto* item = new TAdvTreeViewItem(this);
    if (parent && parent->fView == this)
        parent->fItem->addChild(item);
    else
        fTree->addTopLevelItem(item);
    for (int i = 0; i < fColumns->Count(); ++i)
        ApplyAlignment(item, i);
    return &item->Node;
}

void TAdvTreeViewData::RemoveNode(TAdvTreeViewNode* node)
{
    if (node && node->fView == this) delete node->fItem;
}

void TAdvTreeViewData::ClearNodes()
{
    fTree->clear();
}

void TAdvTreeViewData::Clear()
{
    BeginUpdate();
    ClearNodes();
    ClearColumns();
    EndUpdate();
}

int TAdvTreeViewData::TopCount() const
{
    return fTree->topLevelItemCount();
}

TAdvTreeViewNode* TAdvTreeViewData::TopNode(int index) const
{
    return index >= 0 && index < fTree->topLevelItemCount() ? NodeOf(fTree->topLevelItem(index)) : nullptr;
}

int TAdvTreeViewData::TotalCount() const
{
    int n = 0;
    for (QTreeWidgetItemIterator it(fTree); *it; ++it)
        ++n;
    return n;
}

void TAdvTreeViewData::ExpandAll()
{
    fTree->expandAll();
}

void TAdvTreeViewData::CollapseAll()
{
    fTree->collapseAll();
}

void TAdvTreeViewData::BeginUpdate()
{
    if (fUpdateCount++ == 0) fTree->setUpdatesEnabled(false);
}

void TAdvTreeViewData::EndUpdate()
{
    if (fUpdateCount == 0) return;
    if (--fUpdateCount == 0) fTree->setUpdatesEnabled(true);
}

TAdvTreeViewNode* TAdvTreeViewData::FocusedNode() const
{
    return NodeOf(fTree->currentItem());
}

void TAdvTreeViewData::SetFocusedNode(TAdvTreeViewNode* node)
{
    fTree->setCurrentItem(node && node->fView == this ? node->fItem : nullptr);
}

TAdvTreeViewNode* TAdvTreeViewData::NodeOf(const QTreeWidgetItem* item) const
{
    if (!item || item->type() != TAdvTreeViewItem::ItemType || item->treeWidget() != fTree) return nullptr;
    return &const_cast<TAdvTreeViewItem*>(static_cast<const TAdvTreeViewItem*>(item))->Node;
}

void TAdvTreeViewData::SizeChanged(const QSize& oldSize)
{
    fTree->setGeometry(0, 0, width(), height());
    TWinControl::SizeChanged(oldSize);
}

void TAdvTreeViewData::ColorChanged()
{
    TWinControl::ColorChanged();
    const QColor c = ColorToQColor(Color());
    if (!c.isValid()) return;
    QPalette pal = fTree->palette();
    pal.setColor(QPalette::Base, c);
    fTree->setPalette(pal);
}

// --- TAdvTreeView ---

TAdvTreeView::TAdvTreeView(QObject* AOwner) : TAdvTreeViewData(AOwner) {}
