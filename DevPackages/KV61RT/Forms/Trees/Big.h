#pragma once

// The settings tree: a tree of nodes on the left, one page per leaf on the right, and a guard that
// asks before leaving a page with pending edits.

#include "KV61RT/Forms/Trees/Basic.h"
#include "uLibTypes.h"

#include <functional>

class QIODevice;
class TJvPageList;
class TJvPageListTreeView;
class TJvStandardPage;
class TSplitter;
class TTreeNode;

namespace KV61RT {

class TfrmPage_Grid;

class TfrmTreeBig : public TfrmKV61RT_TreeBasic, public IReadOnlyData
{
    Q_OBJECT
    Q_INTERFACES(IReadOnlyData)
public:
    Q_INVOKABLE explicit TfrmTreeBig(QObject* AOwner = nullptr);

    void LoadTreeInfo();
    void ClearTree(bool DoStart, bool DoUpdate);
    void ClearPages();
    void TreeItemsBeginUpdate();
    void TreeItemsEndUpdate();
    int TreeItemCount() const;
    int TreeViewItemsCount() const { return TreeItemCount(); }
    int GetFirstLevelCount() const;
    int GetLastLevelCount() const;
    void ExpandAllTreeView();
    bool ActivatePageByNode(TTreeNode* Node);

    // The first control of that class on the page (the active page when nil), searched through all
    // nested controls.
    QObject* GetControlByClass(const QMetaObject* AClass, TJvStandardPage* Page = nullptr) const;
    IPageGridInterface* GetCurrentGrid() const;
    TfrmPage_Grid* GetGridControlByNode(TTreeNode* Node) const;
    // Group < 0: the selected node; otherwise top-level node number Group (1 = the first); with NodeText
    // its child of that text.
    QObject* FindControlByGroup(int Group, const QString& NodeText, const QMetaObject* AClass) const;
    // Level 0: the page (the active one for a negative index); 1: its first control; 2: that control's
    // string grid when it is a grid page, SelChangedEvent bound to it when given.
    QObject* GetGridControl(int Level, int PageIndex, const std::function<void()>& SelChangedEvent = {}) const;
    // Binds the frame's selection event to the node's grid page and, with a positive RowValue, moves it
    // to that row.
    void SetSelectionChanged(int NodeIndex, int RowValue);
    void SetRowValue(int Value);
    std::function<void()> CustomSelChangedEvent() const { return fCustomSelChangedEvent; }
    void SetCustomSelChangedEvent(const std::function<void()>& Value) { fCustomSelChangedEvent = Value; }
    void EnumPageListNodes(const std::function<void(TTreeNode*)>& Proc) const;
    // Stops when Func answers false.
    void EnumPageListNodesEx(const std::function<bool(TTreeNode*)>& Func) const;
    void EnumPageListItemsEx(const std::function<bool(TTreeNode*, TfrmPage_Grid*)>& Func) const;
    // Walks the leaves in tree order with the source texts of their nodes from the top. Without DoEnum,
    // and only while the page list grows from empty, each leaf gets a new page (its ancestors of which it
    // is the first child show it too) and the control GetFunc gives is placed there; InitProc sees each
    // control.
    using TGetControlFunc = std::function<QObject*(const QStringList& Path)>;
    using TInitControlProc = std::function<void(QObject* Control, const QStringList& Path)>;
    void AssignPageListItems(const TGetControlFunc& GetFunc, const TInitControlProc& InitProc, bool DoEnum);
    void EnumPageListItems(const std::function<void(TTreeNode*, TfrmPage_Grid*)>& Proc) const;

    // The text the node was loaded with (its shown text is in the program's language); the shown text of a
    // node added otherwise.
    static QString SourceText(const TTreeNode* Node);

    // The tree's text form: one line per node, a tab per level, UTF-8; loading shows each node's text in
    // the program's language.
    void SaveTreeToStream(QIODevice& Stream) const;
    void LoadTreeFromStream(QIODevice& Stream);
    void LoadTreeFromString(const QString& S);
    QString GetTreeText() const;

    void HideGrid();
    void ShowGrid();
    void ShowHideTreeView(bool DoShow);
    void HideButtonPanel();
    void HideButtonPanelAndTreeView();

    bool IsReadOnly() const { return fIsReadOnly; }
    void SetIsReadOnly(bool Value) { fIsReadOnly = Value; }
    bool DataIsReadOnly() override { return fIsReadOnly; }
    // 0 refuses leaving the current page (see the grid page with buttons).
    int AllowPageChange();

    TJvPageListTreeView* tv = nullptr;
    TSplitter* spl = nullptr;
    TJvPageList* lst = nullptr;

protected:
    void lstChanging(int PageIndex, bool& AllowChange);
    void AddTreeInfo(TTreeNode* Parent, const TMainTreeInfo& Info);

    int LastPageIndex = -1;
    TTreeNode* LastFocused = nullptr;
    bool fEnablePageTrack = true;
    bool fIsReadOnly = false;
    bool fDisableRowChange = false;
    bool fRestoring = false;
    std::function<void()> fCustomSelChangedEvent;
};

} // namespace KV61RT
