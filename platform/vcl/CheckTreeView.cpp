/*
 * Keeps each node's kind in a data role of its tree item, beside Qt's own check state, and makes
 * radio items exclusive among siblings. A user's tick arrives through itemChanged and a tick in
 * code through SetChecked; both end in ItemChanged. fSetting silences that handler while kinds are
 * set or siblings cleared, since these edits emit itemChanged themselves.
 */
#include "CheckTreeView.h"

#include "ExceptionGuard.h"
#include "ImgList.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

namespace CheckTreeView_impl {
constexpr int KindRole = Qt::UserRole + 7;
}

TJvCheckTreeView::TJvCheckTreeView(QObject* AOwner) : TTreeView(AOwner)
{
    connect(TreeWidget(), &QTreeWidget::itemChanged, this,
            GuardedSlot([this](QTreeWidgetItem* item, int) { ItemChanged(item); }));
}

TJvCheckTreeView::TNodeKind TJvCheckTreeView::Kind(const TTreeNode* node) const
{
    if (!node) return nkNone;
    // An item without this data yields 0, which is nkNone, so untouched nodes have neither box nor
    // radio item.
    return TNodeKind(node->WidgetItem()->data(0, CheckTreeView_impl::KindRole).toInt());
}

void TJvCheckTreeView::SetKind(TTreeNode* node, TNodeKind kind)
{
    if (!node) return;
    fSetting = true;
    QTreeWidgetItem* item = node->WidgetItem();
    item->setData(0, CheckTreeView_impl::KindRole, int(kind));
    if (kind == nkNone) {
        // Qt shows a box as long as the check state holds a value; taking away the flag alone
        // would leave a box that cannot be clicked.
        item->setData(0, Qt::CheckStateRole, QVariant());
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    } else {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A state already there is kept, so a ticked check box turned into a radio item stays
        // ticked.
        if (!item->data(0, Qt::CheckStateRole).isValid()) item->setCheckState(0, Qt::Unchecked);
    }
    fSetting = false;
}

bool TJvCheckTreeView::CheckBox(const TTreeNode* node) const
{
    return Kind(node) == nkCheck;
}

void TJvCheckTreeView::SetCheckBox(TTreeNode* node, bool value)
{
    // Switching off touches only a node of this kind: SetCheckBox(node, false) leaves a radio item
    // as it is.
    if (value)
        SetKind(node, nkCheck);
    else if (CheckBox(node))
        SetKind(node, nkNone);
}

bool TJvCheckTreeView::RadioItem(const TTreeNode* node) const
{
    return Kind(node) == nkRadio;
}

void TJvCheckTreeView::SetRadioItem(TTreeNode* node, bool value)
{
    if (value)
        SetKind(node, nkRadio);
    else if (RadioItem(node))
        SetKind(node, nkNone);
}

bool TJvCheckTreeView::Checked(const TTreeNode* node) const
{
    return Kind(node) != nkNone && node->WidgetItem()->checkState(0) == Qt::Checked;
}

void TJvCheckTreeView::SetChecked(TTreeNode* node, bool value)
{
    if (Kind(node) == nkNone) return;
    node->WidgetItem()->setCheckState(0, value ? Qt::Checked : Qt::Unchecked);
    // setCheckState emits nothing if the state stays the same; the direct call clears the siblings
    // in that case too.
    ItemChanged(node->WidgetItem());
}

void TJvCheckTreeView::ItemChanged(QTreeWidgetItem* item)
{
    if (fSetting) return;
    TTreeNode* node = Items()->NodeOf(item);
    if (!RadioItem(node) || !Checked(node)) return;
    // Radio items are exclusive among their siblings.
    fSetting = true;
    TTreeNode* parent = node->Parent();
    // Top nodes have no parent, so their siblings are the tree's other top nodes.
    const int count = parent ? parent->Count() : Items()->TopCount();
    for (int i = 0; i < count; ++i) {
        TTreeNode* sibling = parent ? parent->Item(i) : Items()->TopItem(i);
        if (sibling != node && RadioItem(sibling)) sibling->WidgetItem()->setCheckState(0, Qt::Unchecked);
    }
    fSetting = false;
}

void TJvCheckTreeView::SetImages(TImageList* value)
{
    fImages = value;
    UpdateNodeImages();
}

void TJvCheckTreeView::UpdateNodeImage(TTreeNode* node)
{
    if (!node) return;
    const QImage image = fImages ? fImages->GetImage(node->ImageIndex()) : QImage();
    // Without a picture an empty icon is set, which removes an earlier one.
    node->WidgetItem()->setIcon(0, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void TJvCheckTreeView::UpdateNodeImages()
{
    for (TTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext()) UpdateNodeImage(node);
}
