#pragma once

// Pages of a page list made at run time, named after a key and linked to the nodes of a page-list
// tree, for the tree pages and the builders of page trees.

#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class TDataSet;
class TJvPageList;
class TTreeNode;
class TTreeView;

// The page list behind IPageListProxy. Page names are "jvpg_" + key + "_" + name, and pages are
// captioned with that name too. The list is not owned: once it is gone the proxy answers nothing.
class TJvPageListProxy : public IPageListProxy
{
public:
    TJvPageListProxy(QObject* PageList, const QString& Key);

    // Appends a page named and captioned after AName (never reusing one) and links Node to it.
    QObject* AddPage(const QString& AName, TTreeNode* Node) override;
    // The page captioned so (AName decorated only with Decorate), appended when there is none.
    QObject* AddNewPage(const QString& AName, TTreeNode* Node, bool Decorate) override;
    // Node (and the parents it is the first child of) shows Page.
    void LinkPage(QObject* Page, TTreeNode* Node) override;
    // Page must be a page and Node a page-tree node: anything else raises the invalid-cast error.
    int PageIndex(QObject* Page) override;
    int PageIndexByNode(TTreeNode* Node) override;
    int PageCount() override;
    QObject* GetPage(int Index) override;

    // The first page captioned Name, without regard to case; -1 when none.
    static int IndexOfPage(const TJvPageList* PageList, const QString& Name);

private:
    TJvPageList* List() const;
    QObject* PlacePage(const QString& Name, TTreeNode* Node, bool Reuse);

    QPointer<QObject> FPageList;
    QString FKey;
};

namespace KV61 {

// Whether Node belongs to a page-list tree, whose nodes each carry a page index.
bool IsPageTreeNode(const TTreeNode* Node);
// Down the first children from Node to a node without children; nullptr for nullptr.
TTreeNode* GetLastChildNode(TTreeNode* Node);
// The tree's text form: a line per node, a leading tab per level.
QString GetNodesText(TTreeView* TreeView);
// The tree rebuilt from its text form; an empty Text clears it.
void SetNodesText(TTreeView* TreeView, const QString& Text);
// GetNodesText onto the clipboard.
void CopyNodesText(TTreeView* TreeView);
// Node shows page Index, and so does each parent whose first child leads to Node.
void SetPageIndexForAllParents(TTreeNode* Node, int Index);
// A page for every non-empty text of the field, from the first record: DecoratedField gives decorated
// names, else PlainField plain ones. Raises for no field name or a field the dataset lacks.
void AddPageListItems(TDataSet* DataSet, IPageListProxy* Proxy, const QString& DecoratedField,
                      const QString& PlainField);
// For every record: the node FindNode gives for the node field's text shows the page whose name is
// the page field's text (a leaf and its first-child parents) and takes the caption field's text.
using TFindNodeFunc = std::function<TTreeNode*(const QString& Key)>;
void ReplaceCaptionsAndSetLinks(TDataSet* DataSet, TJvPageList* PageList, const TFindNodeFunc& FindNode,
                                const QString& PageField, const QString& NodeField, const QString& CaptionField);

} // namespace KV61
