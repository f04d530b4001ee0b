#pragma once

#include "Classes.h"
#include "Controls.h"
#include "VclTypes.h"

#include <QIcon>
#include <cstdint>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class TObject;
class TAdvTreeViewData;

// A column of a multi-column tree view: header text, width in pixels and the alignment of the
// texts below it.
class TAdvTreeViewColumn : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(Vcl::TAlignment HorizontalTextAlign READ HorizontalTextAlign WRITE SetHorizontalTextAlign)
public:
    Q_INVOKABLE explicit TAdvTreeViewColumn(TCollection* collection = nullptr);

    QString Text() const { return fText; }
    void SetText(const QString& value);
    int Width() const { return fWidth; }
    void SetWidth(int value);
    TAlignment HorizontalTextAlign() const { return fAlign; }
    void SetHorizontalTextAlign(TAlignment value);

private:
    QString fText;
    int fWidth = 100;
    TAlignment fAlign = taLeftJustify;
};

// A node of the tree view: one text per column and three data slots the caller uses freely. The
// data object is a typed pointer the node neither owns nor shows; it never turns into text. A node
// lives as long as its row in the view (removing the row or clearing the view frees it).
class TAdvTreeViewNode
{
public:
    TAdvTreeViewNode(const TAdvTreeViewNode&) = delete;
    TAdvTreeViewNode& operator=(const TAdvTreeViewNode&) = delete;

    // Texts of columns that do not exist read empty; a negative column is ignored.
    QString Text(int column) const;
    void SetText(int column, const QString& value);

    TObject* DataObject() const { return fDataObject; }
    void SetDataObject(TObject* value) { fDataObject = value; }
    std::intptr_t DataInteger() const { return fDataInteger; }
    void SetDataInteger(std::intptr_t value) { fDataInteger = value; }
    bool DataBoolean() const { return fDataBoolean; }
    void SetDataBoolean(bool value) { fDataBoolean = value; }
    std::intptr_t Tag() const { return fTag; }
    void SetTag(std::intptr_t value) { fTag = value; }
    // An extended node spans its row with the first column's text (a group heading).
    bool Extended() const { return fExtended; }
    void SetExtended(bool value);

    // A check box in a column: shown once the node is made checkable there. Setting the state from
    // code raises no check event.
    bool Checkable(int column) const;
    void SetCheckable(int column, bool value);
    bool Checked(int column) const;
    void SetChecked(int column, bool value);
    // The picture drawn before a column's text (the same collapsed and expanded).
    QIcon Icon(int column) const;
    void SetIcon(int column, const QIcon& icon);

    TAdvTreeViewNode* Parent() const;
    int Level() const; // 0 for a top node
    int Index() const; // among its siblings
    int Count() const; // children
    TAdvTreeViewNode* Child(int index) const; // nullptr out of range
    bool Expanded() const;
    void SetExpanded(bool value);

    TAdvTreeViewData* TreeView() const { return fView; }
    QTreeWidgetItem* WidgetItem() const { return fItem; }

private:
    friend class TAdvTreeViewItem;
    friend class TAdvTreeViewData;
    TAdvTreeViewNode(TAdvTreeViewData* view, QTreeWidgetItem* item) : fView(view), fItem(item) {}
    ~TAdvTreeViewNode() = default;

    TAdvTreeViewData* fView;
    QTreeWidgetItem* fItem;
    TObject* fDataObject = nullptr;
    std::intptr_t fDataInteger = 0;
    std::intptr_t fTag = 0;
    bool fDataBoolean = false;
    bool fExtended = false;
};

// The column tree view: a QTreeWidget whose header follows Columns and whose rows are
// TAdvTreeViewNodes. Changes between BeginUpdate and EndUpdate are drawn once at the end.
class TAdvTreeViewData : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(TCollection* Columns READ Columns)
    Q_PROPERTY(bool ShowHeader READ ShowHeader WRITE SetShowHeader)
    Q_PROPERTY(bool ColumnSizing READ ColumnSizing WRITE SetColumnSizing)
    Q_PROPERTY(bool StretchLastColumn READ StretchLastColumn WRITE SetStretchLastColumn)
public:
    Q_INVOKABLE explicit TAdvTreeViewData(QObject* AOwner = nullptr);
    ~TAdvTreeViewData() override;

    TCollection* Columns() const { return fColumns; }
    int ColumnCount() const;
    TAdvTreeViewColumn* Column(int index) const; // nullptr out of range
    TAdvTreeViewColumn* AddColumn(const QString& text, int width = 100);
    void ClearColumns();
    bool ShowHeader() const;
    void SetShowHeader(bool value);
    // Whether the user may drag column borders.
    bool ColumnSizing() const { return fColumnSizing; }
    void SetColumnSizing(bool value);
    bool StretchLastColumn() const;
    void SetStretchLastColumn(bool value);

    // A last child of parent; a top node when parent is nullptr.
    TAdvTreeViewNode* AddNode(TAdvTreeViewNode* parent = nullptr);
    void RemoveNode(TAdvTreeViewNode* node);
    void ClearNodes();
    // Both nodes and columns.
    void Clear();
    int TopCount() const;
    TAdvTreeViewNode* TopNode(int index) const; // nullptr out of range
    // Every node, in depth-first order.
    int TotalCount() const;
    void ExpandAll();
    void CollapseAll();
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return fUpdateCount; }

    TAdvTreeViewNode* FocusedNode() const;
    void SetFocusedNode(TAdvTreeViewNode* node);

    // The user changed a check box (not raised for SetChecked).
    std::function<void(TAdvTreeViewNode* node, int column, bool checked)> OnNodeCheckChanged;
    std::function<void(TAdvTreeViewNode* node, int column)> OnNodeDblClick;
    // What a click on the check box does, for callers and tests without a mouse.
    void ToggleCheck(TAdvTreeViewNode* node, int column);

    // The node a widget item shows; nullptr for none or another view's item.
    TAdvTreeViewNode* NodeOf(const QTreeWidgetItem* item) const;
    QTreeWidget* TreeWidget() const { return fTree; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    friend class TAdvTreeViewNode;
    void ApplyColumns();
    void ApplyAlignment(QTreeWidgetItem* item, int column) const;

    QTreeWidget* fTree;
    TCollection* fColumns;
    int fUpdateCount = 0;
    bool fColumnSizing = true;
    int fCodeCheck = 0; // check states set from code raise no event
};

// The control class that form texts and descriptions name.
class TAdvTreeView : public TAdvTreeViewData
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAdvTreeView(QObject* AOwner = nullptr);
};
