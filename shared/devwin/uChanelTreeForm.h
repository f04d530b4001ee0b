#pragma once

// The frame shared by the phasor windows of the device families: a chart panel on the left, a panel with
// a two-column channel tree on the right (a check box per node, a colour square per channel), a splitter
// between them and the tree's pop-up ("Развернуть все", "Свернуть все", "Показать все", "Скрыть все").
// What a node carries, how its value reads and what checking it does belong to the family's window.

#include "Forms.h"
#include "Graphics.h"

#include <QIcon>
#include <QString>
#include <functional>

class TAdvTreeView;
class TAdvTreeViewNode;
class TPopupMenu;
class TQBPanel;
class TSplitter;

// Asks the user for a colour starting from Color; false when cancelled.
using TColorRunner = std::function<bool(TColor& Color)>;
// The colour dialog.
bool RunColorDialog(TColor& Color);

class TChanelTreeForm : public TForm
{
    Q_OBJECT
public:
    TChanelTreeForm(QObject* AOwner, const QString& ChanelTitle, const QString& ValueTitle);

    // Every node, a node before its children.
    void EnumTreeNodes(const std::function<void(TAdvTreeViewNode*)>& Proc) const;
    // The first node whose first text is Text: a node before its children, or with ChildrenFirst its
    // children before it; nullptr when there is none.
    TAdvTreeViewNode* FindNodeByText(const QString& Text, bool ChildrenFirst) const;

    virtual void ShowAll() = 0;
    virtual void HideAll() = 0;
    void ExpandAll();
    void CollapseAll();
    virtual void NodeDblClick(TAdvTreeViewNode* Node) = 0;

    // A 12 x 12 square of the colour.
    static QIcon ColorIcon(TColor Color);
    // Runs the colour dialog from Color; on OK Color holds the choice and Node's icon shows it.
    bool AskNodeColor(TAdvTreeViewNode* Node, TColor& Color);
    // The colour dialog; replaceable.
    TColorRunner ColorRunner;

    TQBPanel* pnlInfo = nullptr;
    TQBPanel* pnlChart = nullptr;
    TSplitter* splitter = nullptr;
    TAdvTreeView* tree = nullptr;
    TPopupMenu* pmTree = nullptr;

protected:
    // The user changed a node's check box.
    virtual void NodeCheckChanged(TAdvTreeViewNode* Node, bool Checked) = 0;
};
