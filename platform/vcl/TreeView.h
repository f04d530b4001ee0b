#pragma once

#include "Controls.h"
#include "VclTypesExt.h"

#include <QHash>
#include <cstdint>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TTreeNodes;
class TTreeView;

// A node of a tree view. Its data slot is an integer: an object handle (ObjectHandles.h) where a
// node refers to an object, never an address. Nodes belong to their TTreeNodes. A node is no QObject;
// its meta-object only gives scripts and registries the class name "TTreeNode", and texts and
// 32-bit values refer to it by a node handle (NodeHandles.h).
class TTreeNode
{
    Q_GADGET
public:
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    QString Text() const;
    void SetText(const QString& value);
    std::intptr_t Data() const { return fData; }
    void SetData(std::intptr_t value) { fData = value; }
    int ImageIndex() const { return fImageIndex; }
    void SetImageIndex(int value) { fImageIndex = value; }
    int SelectedIndex() const { return fSelectedIndex; }
    void SetSelectedIndex(int value) { fSelectedIndex = value; }
    int StateIndex() const { return fStateIndex; }
    void SetStateIndex(int value) { fStateIndex = value; }

    TTreeNode* Parent() const { return fParent; }
    int Count() const { return int(fChildren.size()); }
    TTreeNode* Item(int index) const; // raises the list index error out of range
    bool HasChildren() const { return !fChildren.empty(); }
    int Index() const;         // among its siblings
    int Level() const;         // 0 for a top node
    int AbsoluteIndex() const; // in the depth-first order of the whole tree
    TTreeNode* GetFirstChild() const { return fChildren.empty() ? nullptr : fChildren.front(); }
    TTreeNode* GetLastChild() const { return fChildren.empty() ? nullptr : fChildren.back(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    // The next node in depth-first order, nullptr after the last.
    TTreeNode* GetNext() const;

    bool Expanded() const;
    void SetExpanded(bool value);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool value);
    // Frees the node with its children.
    void Delete();
    void DeleteChildren();

    TTreeNodes* Owner() const { return fOwner; }
    TTreeView* TreeView() const;
    QTreeWidgetItem* WidgetItem() const { return fItem; }

private:
    friend class TTreeNodes;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent, QTreeWidgetItem* item);
    ~TTreeNode();
    std::vector<TTreeNode*>& Siblings() const;

    TTreeNodes* fOwner;
    TTreeNode* fParent;
    QTreeWidgetItem* fItem;
    std::vector<TTreeNode*> fChildren;
    std::intptr_t fData = 0;
    int fImageIndex = -1;
    int fSelectedIndex = -1;
    int fStateIndex = -1;
};
Q_DECLARE_METATYPE(TTreeNode*)

// The nodes of a tree view. Item(i) and Count() count every node, in depth-first order. Form texts
// keep the nodes as "Items.NodeData = {...}".
class TTreeNodes : public QObject
{
    Q_OBJECT
public:
    explicit TTreeNodes(TTreeView* owner);
    ~TTreeNodes() override;

    TTreeView* Owner() const { return fOwner; }
    int Count() const { return fCount; }
    TTreeNode* Item(int index) const; // raises the list index error out of range
    TTreeNode* GetFirstNode() const { return fRoots.empty() ? nullptr : fRoots.front(); }
    int TopCount() const { return int(fRoots.size()); }
    TTreeNode* TopItem(int index) const; // raises the list index error out of range

    // A last sibling of sibling (a top node when sibling is nullptr).
    TTreeNode* Add(TTreeNode* sibling, const QString& s) { return AddObject(sibling, s, 0); }
    TTreeNode* AddObject(TTreeNode* sibling, const QString& s, std::intptr_t data);
    // A first sibling of sibling.
    TTreeNode* AddFirst(TTreeNode* sibling, const QString& s);
    // A last child of parent (a top node when parent is nullptr).
    TTreeNode* AddChild(TTreeNode* parent, const QString& s) { return AddChildObject(parent, s, 0); }
    TTreeNode* AddChildObject(TTreeNode* parent, const QString& s, std::intptr_t data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const QString& s);
    // A node just before sibling (a last top node when sibling is nullptr).
    TTreeNode* Insert(TTreeNode* sibling, const QString& s);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    void Assign(const TTreeNodes& source);

    // The node a widget item shows, nullptr for none.
    TTreeNode* NodeOf(const QTreeWidgetItem* item) const { return fNodes.value(item); }

    // The stored form: the top nodes, each with its fields and, nested, its children.
    QByteArray NodeData() const;
    // Raises the rtl exception for malformed data; the nodes are then cleared.
    void SetNodeData(const QByteArray& data);

private:
    friend class TTreeNode;
    TTreeNode* InsertNode(TTreeNode* parent, int index, const QString& s, std::intptr_t data);
    void Forget(TTreeNode* node);

    TTreeView* fOwner;
    std::vector<TTreeNode*> fRoots;
    QHash<const QTreeWidgetItem*, TTreeNode*> fNodes;
    int fCount = 0;
};

// procedure(Sender: TObject; Node: TTreeNode) of object
struct TTVChangedEvent : TMethod
{
    TTVChangedEvent() = default;
    explicit TTVChangedEvent(const TMethod& m) : TMethod(m) {}
    void operator()(QObject* sender, TTreeNode* node) const;
};
Q_DECLARE_METATYPE(TTVChangedEvent)

// The tree view base that scripts and registries name; TTreeView is the control itself.
class TCustomTreeView : public TWinControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCustomTreeView(QObject* AOwner = nullptr);

    virtual TTreeNodes* Items() const { return nullptr; }
    virtual TTreeNode* Selected() const { return nullptr; }
    // The widget the nodes are drawn on (the platform's canvas of the tree view).
    virtual QWidget* Viewport() const { return nullptr; }
};

class TTreeView : public TCustomTreeView
{
    Q_OBJECT
    Q_PROPERTY(TTreeNodes* Items READ Items)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool ShowLines READ ShowLines WRITE SetShowLines)
    Q_PROPERTY(bool ShowRoot READ ShowRoot WRITE SetShowRoot)
    Q_PROPERTY(bool ShowButtons READ ShowButtons WRITE SetShowButtons)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
    Q_PROPERTY(bool AutoExpand READ AutoExpand WRITE SetAutoExpand)
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    Q_PROPERTY(VclExt::TSortType SortType READ SortType WRITE SetSortType)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TTVChangedEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TTreeView(QObject* AOwner = nullptr);
    ~TTreeView() override;

    TTreeNodes* Items() const override { return fNodes; }
    TTreeNode* Selected() const override;
    void SetSelected(TTreeNode* node);
    QWidget* Viewport() const override;
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool value);
    bool ShowLines() const { return fShowLines; }
    void SetShowLines(bool value) { fShowLines = value; }
    bool ShowRoot() const;
    void SetShowRoot(bool value);
    bool ShowButtons() const { return fShowButtons; }
    void SetShowButtons(bool value) { fShowButtons = value; }
    bool HideSelection() const { return fHideSelection; }
    void SetHideSelection(bool value) { fHideSelection = value; }
    bool RowSelect() const { return fRowSelect; }
    void SetRowSelect(bool value) { fRowSelect = value; }
    // With AutoExpand a node opens as it is selected.
    bool AutoExpand() const { return fAutoExpand; }
    void SetAutoExpand(bool value) { fAutoExpand = value; }
    int Indent() const;
    void SetIndent(int value);
    // stText and stBoth keep the nodes sorted by text; stNone and stData leave their order.
    TSortType SortType() const { return fSortType; }
    void SetSortType(TSortType value);
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    void FullExpand();
    void FullCollapse();

    TTVChangedEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TTVChangedEvent& e) { fOnChange = e; }

    QTreeWidget* TreeWidget() const { return fTree; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    QTreeWidget* fTree;
    TTreeNodes* fNodes;
    bool fReadOnly = false;
    bool fShowLines = true;
    bool fShowButtons = true;
    bool fHideSelection = true;
    bool fRowSelect = false;
    bool fAutoExpand = false;
    TSortType fSortType = stNone;
    TBorderStyle fBorderStyle = bsSingle;
    TTVChangedEvent fOnChange;
};
