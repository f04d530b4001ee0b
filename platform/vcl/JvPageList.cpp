#include "JvPageList.h"

#include "Exception.h"
#include "ExceptionGuard.h"

#include <QTreeWidget>
#include <algorithm>

namespace JvPageList_impl {

constexpr int kPageIndexRole = Qt::UserRole + 51;

} // namespace JvPageList_impl

TJvStandardPage::TJvStandardPage(QObject* AOwner) : TWinControl(AOwner)
{
    SetVisible(false);
}

TJvStandardPage::~TJvStandardPage()
{
    if (fPageList) fPageList->RemovePage(this);
}

void TJvStandardPage::SetPageList(TJvPageList* value)
{
    if (value == fPageList) return;
    if (fPageList) fPageList->RemovePage(this);
    if (value) value->InsertPage(this);
}

int TJvStandardPage::PageIndex() const
{
    if (!fPageList) return -1;
    const auto& pages = fPageList->fPages;
    const auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

TJvPageList::TJvPageList(QObject* AOwner) : TWinControl(AOwner)
{
    SetInitialBounds(150, 200);
}

TJvPageList::~TJvPageList()
{
    // Pages still alive (owned elsewhere) forget the list before it goes.
    for (TJvStandardPage* page : fPages)
        page->fPageList = nullptr;
}

TJvStandardPage* TJvPageList::Pages(int index) const
{
    if (index < 0 || index >= PageCount()) throw Exception::ListIndexError(index);
    return fPages[std::size_t(index)];
}

void TJvPageList::InsertPage(TJvStandardPage* page)
{
    fPages.push_back(page);
    page->fPageList = this;
    page->SetParent(this);
    page->SetAlign(alClient);
    page->SetVisible(false);
}

void TJvPageList::RemovePage(TJvStandardPage* page)
{
    std::erase(fPages, page);
    page->fPageList = nullptr;
    if (fActivePage == page) fActivePage = nullptr;
}

int TJvPageList::ActivePageIndex() const
{
    return fActivePage ? fActivePage->PageIndex() : -1;
}

bool TJvPageList::SetActivePage(TJvStandardPage* page)
{
    if (page && page->fPageList != this) return false;
    const int index = page ? page->PageIndex() : -1;
    bool allow = true;
    if (OnChanging) OnChanging(this, index, allow);
    if (!allow) return false;
    if (page == fActivePage) return true;
    fActivePage = page;
    ShowActivePage();
    if (fOnChange.Assigned()) fOnChange(this);
    return true;
}

bool TJvPageList::SetActivePageIndex(int index)
{
    if (index < 0 || index >= PageCount()) return false;
    return SetActivePage(fPages[std::size_t(index)]);
}

void TJvPageList::ShowActivePage()
{
    for (TJvStandardPage* p : fPages)
        if (p != fActivePage) p->SetVisible(false);
    if (fActivePage) {
        fActivePage->SetVisible(true);
        fActivePage->raise();
    }
}

TJvPageListTreeView::TJvPageListTreeView(QObject* AOwner) : TTreeView(AOwner)
{
    connect(TreeWidget(), &QTreeWidget::currentItemChanged, this,
            GuardedSlot([this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                if (current && !IsLoading()) ShowNodePage(Items()->NodeOf(current));
            }));
}

int TJvPageListTreeView::PageIndexOf(const TTreeNode* node)
{
    if (!node || !node->WidgetItem()) return 0;
    return node->WidgetItem()->data(0, JvPageList_impl::kPageIndexRole).toInt();
}

void TJvPageListTreeView::SetPageIndexOf(TTreeNode* node, int index)
{
    if (node && node->WidgetItem()) node->WidgetItem()->setData(0, JvPageList_impl::kPageIndexRole, index);
}

bool TJvPageListTreeView::IsPageIndexNode(const TTreeNode* node)
{
    return node && node->WidgetItem() && node->WidgetItem()->data(0, JvPageList_impl::kPageIndexRole).isValid();
}

bool TJvPageListTreeView::ShowNodePage(TTreeNode* node)
{
    if (!fPageList || !node) return false;
    const int index = PageIndexOf(node);
    if (index == fPageList->ActivePageIndex()) return true;
    return fPageList->SetActivePageIndex(index);
}
