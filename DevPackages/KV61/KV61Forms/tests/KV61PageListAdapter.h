#pragma once

// The platform page list behind the proxy interface, as a tree page sets it up for the tests: pages
// named "jvpg_<key>_<name>", a node linked by its page index, and a first child's index given to its
// parents too, so that a group shows the page of its first leaf.

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

class TPageListAdapter : public IPageListProxy
{
public:
    TPageListAdapter(TJvPageList* List, const QString& Key) : fList(List), fKey(Key) {}

    QObject* AddPage(const QString& AName, TTreeNode* Node) override { return AddNewPage(AName, Node, true); }
    QObject* AddNewPage(const QString& AName, TTreeNode* Node, bool) override
    {
        auto* page = new TJvStandardPage(fList);
        page->SetName("jvpg_" + fKey + "_" + AName);
        page->SetCaption(AName);
        page->SetPageList(fList);
        LinkPage(page, Node);
        return page;
    }
    void LinkPage(QObject* Page, TTreeNode* Node) override
    {
        const int index = PageIndex(Page);
        for (TTreeNode* n = Node; n; n = n->Parent()) {
            TJvPageListTreeView::SetPageIndexOf(n, index);
            if (n->Parent() && n->Parent()->GetFirstChild() != n) break;
        }
    }
    int PageIndex(QObject* Page) override
    {
        auto* page = qobject_cast<TJvStandardPage*>(Page);
        return page ? page->PageIndex() : -1;
    }
    int PageIndexByNode(TTreeNode* Node) override
    {
        return TJvPageListTreeView::IsPageIndexNode(Node) ? TJvPageListTreeView::PageIndexOf(Node) : -1;
    }
    int PageCount() override { return fList->PageCount(); }
    QObject* GetPage(int Index) override { return fList->Pages(Index); }

private:
    TJvPageList* fList;
    QString fKey;
};
