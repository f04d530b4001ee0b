#pragma once

// The JVCL page list and its tree view: pages without tabs, one shown at a time, chosen by the
// nodes of a tree.

#include "Controls.h"
#include "TreeView.h"

#include <functional>
#include <vector>

class TJvPageList;

// A page of a page list; its Parent is the list and it fills the list's client area.
class TJvStandardPage : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    Q_INVOKABLE explicit TJvStandardPage(QObject* AOwner = nullptr);
    ~TJvStandardPage() override;

    TJvPageList* PageList() const { return fPageList; }
    void SetPageList(TJvPageList* value);
    int PageIndex() const;

private:
    friend class TJvPageList;
    TJvPageList* fPageList = nullptr;
};

// Pages laid over the client area as child controls (no stacked widget: that would take the pages
// from their parent); only the active page is Visible.
class TJvPageList : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(int ActivePageIndex READ ActivePageIndex WRITE SetActivePageIndex STORED false)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TJvPageList(QObject* AOwner = nullptr);
    ~TJvPageList() override;

    int PageCount() const { return int(fPages.size()); }
    TJvStandardPage* Pages(int index) const; // raises the list index error out of range
    TJvStandardPage* ActivePage() const { return fActivePage; }
    // Asks OnChanging first; false when the change was refused (or the page is not in the list).
    bool SetActivePage(TJvStandardPage* page);
    int ActivePageIndex() const;
    bool SetActivePageIndex(int index);

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }
    // Runs before a switch to PageIndex; leaving AllowChange false keeps the page.
    std::function<void(QObject* Sender, int PageIndex, bool& AllowChange)> OnChanging;

private:
    friend class TJvStandardPage;
    void InsertPage(TJvStandardPage* page);
    void RemovePage(TJvStandardPage* page);
    void ShowActivePage();

    std::vector<TJvStandardPage*> fPages;
    TJvStandardPage* fActivePage = nullptr;
    TNotifyEvent fOnChange;
};

// A tree view whose nodes each carry the index of a page of its page list (0 for nodes added
// without one) and show that page when selected.
class TJvPageListTreeView : public TTreeView
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TJvPageListTreeView(QObject* AOwner = nullptr);

    TJvPageList* PageList() const { return fPageList; }
    void SetPageList(TJvPageList* value) { fPageList = value; }
    static int PageIndexOf(const TTreeNode* node);
    static void SetPageIndexOf(TTreeNode* node, int index);
    // True once SetPageIndexOf gave the node an index (PageIndexOf answers 0 for any other node).
    static bool IsPageIndexNode(const TTreeNode* node);
    // Shows the node's page; false when the page list refused or has no such page.
    bool ShowNodePage(TTreeNode* node);

private:
    TJvPageList* fPageList = nullptr;
};
