#include "ListView.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FormStreaming.h"
#include "StoredData.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// Caption, image index, data, check mark, sub-item count.
constexpr int MinStoredItemSize = 4 + 4 + 8 + 1 + 4;

[[maybe_unused]] const bool ListViewRegistered = [] {
    RegisterBinaryDefinedProperty(QStringLiteral("ItemData"), &TListItems::SetItemData,
                                  &TListItems::ItemData);
    return true;
}();

} // namespace

// --- TListColumn ---

TListColumn::TListColumn(TCollection* collection) : TCollectionItem(collection) {}

void TListColumn::SetCaption(const QString& value)
{
    fCaption = value;
    Changed();
}

void TListColumn::SetWidth(int value)
{
    fWidth = value;
    Changed();
}

void TListColumn::SetAlignment(TAlignment value)
{
    fAlignment = value;
    Changed();
}

void TListColumn::SetAutoSize(bool value)
{
    fAutoSize = value;
    Changed();
}

void TListColumn::SetMinWidth(int value)
{
    fMinWidth = std::max(0, value);
    Changed();
}

void TListColumn::SetMaxWidth(int value)
{
    fMaxWidth = std::max(0, value);
    Changed();
}

// --- TListItem ---

TListItem::TListItem(TListItems* owner, QTreeWidgetItem* item)
    : fOwner(owner), fItem(item), fSubItems(std::make_unique<TStringList>())
{
    fSubItems->OnChange = [this](TStrings*) { ShowSubItems(); };
}

TListItem::~TListItem()
{
    fSubItems->OnChange = nullptr;
    delete fItem;
}

QString TListItem::Caption() const
{
    return fItem->text(0);
}

void TListItem::SetCaption(const QString& value)
{
    fItem->setText(0, value);
}

void TListItem::ShowSubItems()
{
    const int columns = std::max(1, fItem->treeWidget() ? fItem->treeWidget()->columnCount() : 1);
    for (int c = 1; c < columns; ++c)
        fItem->setText(c, c - 1 < fSubItems->Count() ? fSubItems->Get(c - 1) : QString());
}

void TListItem::ShowChecked()
{
    if (ListView() && ListView()->Checkboxes())
        fItem->setCheckState(0, fChecked ? Qt::Checked : Qt::Unchecked);
    else
        fItem->setData(0, Qt::CheckStateRole, QVariant());
}

void TListItem::SetChecked(bool value)
{
    fChecked = value;
    ShowChecked();
}

bool TListItem::Selected() const
{
    return fItem->isSelected();
}

void TListItem::SetSelected(bool value)
{
    fItem->setSelected(value);
}

int TListItem::Index() const
{
    return fOwner->IndexOf(this);
}

void TListItem::Delete()
{
    fOwner->Delete(Index());
}

TListView* TListItem::ListView() const
{
    return fOwner->Owner();
}

// --- TListItems ---

TListItems::TListItems(TListView* owner) : QObject(owner), fOwner(owner) {}

TListItems::~TListItems()
{
    Clear();
}

TListItem* TListItems::Item(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return fItems[size_t(index)];
}

TListItem* TListItems::Insert(int index)
{
    if (index < 0 || index > Count()) throw Exception::ListIndexError(index);
    auto* widgetItem = new QTreeWidgetItem();
    auto* item = new TListItem(this, widgetItem);
    fItems.insert(fItems.begin() + index, item);
    fByWidget.insert(widgetItem, item);
    fOwner->TreeWidget()->insertTopLevelItem(index, widgetItem);
    item->ShowChecked();
    return item;
}

void TListItems::Delete(int index)
{
    TListItem* item = Item(index);
    fItems.erase(fItems.begin() + index);
    fByWidget.remove(item->fItem);
    delete item;
}

void TListItems::Clear()
{
    std::vector<TListItem*> items;
    items.swap(fItems);
    fByWidget.clear();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        delete *it;
}

int TListItems::IndexOf(const TListItem* item) const
{
    auto it = std::find(fItems.begin(), fItems.end(), item);
    return it == fItems.end() ? -1 : int(it - fItems.begin());
}

void TListItems::BeginUpdate()
{
    fOwner->TreeWidget()->setUpdatesEnabled(false);
}

void TListItems::EndUpdate()
{
    fOwner->TreeWidget()->setUpdatesEnabled(true);
}

QByteArray TListItems::ItemData() const
{
    TStoredDataWriter w;
    w.Int32(Count());
    for (const TListItem* item : fItems) {
        w.Str(item->Caption());
        w.Int32(item->ImageIndex());
        w.Int64(item->Data());
        w.Byte(item->Checked() ? 1 : 0);
        w.Int32(item->SubItems()->Count());
        for (int i = 0; i < item->SubItems()->Count(); ++i)
            w.Str(item->SubItems()->Get(i));
    }
    return w.data;
}

void TListItems::SetItemData(const QByteArray& data)
{
    BeginUpdate();
    Clear();
    try {
        TStoredDataReader r(data);
        const int count = r.Count(MinStoredItemSize);
        for (int i = 0; i < count; ++i) {
            const QString caption = r.Str();
            const int image = r.Int32();
            const qint64 value = r.Int64();
            const bool checked = r.Byte() != 0;
            const int subCount = r.Count(4);
            QStringList subItems;
            for (int s = 0; s < subCount; ++s)
                subItems << r.Str();
            TListItem* item = Add();
            item->SetCaption(caption);
            item->SetImageIndex(image);
            item->SetData(std::intptr_t(value));
            item->SetChecked(checked);
            item->SubItems()->AddStrings(subItems);
        }
        if (!r.AtEnd()) TStoredDataReader::Fail();
    } catch (...) {
        Clear();
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// --- TListView ---

TListView::TListView(QObject* AOwner)
    : TWinControl(AOwner), fTree(new QTreeWidget(this)),
      fColumns(new TCollection(this, &TListColumn::staticMetaObject)), fItems(new TListItems(this))
{
    SetTabStop(true);
    SetInitialBounds(250, 150);
    SetColor(clWindow);
    fTree->setRootIsDecorated(false);
    fTree->setItemsExpandable(false);
    fTree->setUniformRowHeights(true);
    fTree->setColumnCount(1);
    fColumns->OnChange = [this] { ColumnsChanged(); };
    ApplyHeader();
    connect(fTree, &QTreeWidget::itemChanged, this, GuardedSlot([this](QTreeWidgetItem* w, int column) {
                TListItem* item = fItems->ItemOf(w);
                if (item && column == 0 && fCheckboxes) item->fChecked = w->checkState(0) == Qt::Checked;
            }));
    connect(fTree, &QTreeWidget::itemClicked, this, GuardedSlot([this] { Click(); }));
    connect(fTree, &QTreeWidget::itemDoubleClicked, this, GuardedSlot([this] {
                if (OnDblClick().Assigned()) OnDblClick()(this);
            }));
}

TListView::~TListView()
{
    fTree->disconnect(this);
    fColumns->OnChange = nullptr;
    fItems->Clear();
}

TListColumn* TListView::Column(int index) const
{
    return static_cast<TListColumn*>(fColumns->Items(index));
}

TListItem* TListView::Selected() const
{
    const auto selected = fTree->selectedItems();
    if (!selected.isEmpty()) return fItems->ItemOf(selected.first());
    return nullptr;
}

void TListView::SetSelected(TListItem* item)
{
    fTree->clearSelection();
    if (item && item->Owner() == fItems) {
        fTree->setCurrentItem(item->WidgetItem());
        item->SetSelected(true);
    }
}

int TListView::ItemIndex() const
{
    const TListItem* item = Selected();
    return item ? item->Index() : -1;
}

void TListView::SetItemIndex(int value)
{
    SetSelected(value >= 0 && value < fItems->Count() ? fItems->Item(value) : nullptr);
}

int TListView::SelCount() const
{
    return int(fTree->selectedItems().size());
}

void TListView::SetViewStyle(TViewStyle value)
{
    fViewStyle = value;
    ApplyHeader();
}

void TListView::SetRowSelect(bool value)
{
    fRowSelect = value;
    fTree->setSelectionBehavior(value ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TListView::SetCheckboxes(bool value)
{
    fCheckboxes = value;
    for (int i = 0; i < fItems->Count(); ++i)
        fItems->Item(i)->ShowChecked();
}

void TListView::SetMultiSelect(bool value)
{
    fMultiSelect = value;
    fTree->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
}

void TListView::SetShowColumnHeaders(bool value)
{
    fShowColumnHeaders = value;
    ApplyHeader();
}

void TListView::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    fTree->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TListView::ApplyHeader()
{
    fTree->setHeaderHidden(fViewStyle != vsReport || !fShowColumnHeaders || fColumns->Count() == 0);
}

void TListView::ColumnsChanged()
{
    const int count = fColumns->Count();
    fTree->setColumnCount(std::max(1, count));
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << Column(i)->Caption();
    fTree->setHeaderLabels(labels);
    for (int i = 0; i < count; ++i) {
        const TListColumn* c = Column(i);
        if (!c->AutoSize()) fTree->setColumnWidth(i, c->Width());
        fTree->headerItem()->setTextAlignment(i, c->Alignment() == taRightJustify ? Qt::AlignRight
                                                 : c->Alignment() == taCenter     ? Qt::AlignHCenter
                                                                                  : Qt::AlignLeft);
    }
    for (int i = 0; i < fItems->Count(); ++i)
        fItems->Item(i)->ShowSubItems();
    ApplyHeader();
}

void TListView::SizeChanged(const QSize& oldSize)
{
    fTree->setGeometry(0, 0, width(), height());
    TWinControl::SizeChanged(oldSize);
}

void TListView::ColorChanged()
{
    TWinControl::ColorChanged();
    const QColor c = ColorToQColor(Color());
    if (!c.isValid()) return;
    QPalette pal = fTree->palette();
    pal.setColor(QPalette::Base, c);
    fTree->setPalette(pal);
}
