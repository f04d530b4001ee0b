#pragma once

#include "Controls.h"
#include "VclTypesExt.h"

#include <QHash>
#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TListItems;
class TListView;

class TListColumn : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
public:
    Q_INVOKABLE explicit TListColumn(TCollection* collection = nullptr);

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& value);
    int Width() const { return fWidth; }
    void SetWidth(int value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);
    int MinWidth() const { return fMinWidth; }
    void SetMinWidth(int value);
    int MaxWidth() const { return fMaxWidth; }
    void SetMaxWidth(int value);

private:
    QString fCaption;
    int fWidth = 50;
    TAlignment fAlignment = taLeftJustify;
    bool fAutoSize = false;
    int fMinWidth = 0;
    int fMaxWidth = 0;
};

// A row of a list view: the caption in the first column, the sub-items in the next ones. Its data
// slot is an integer (an object handle where it refers to an object).
class TListItem
{
public:
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;

    QString Caption() const;
    void SetCaption(const QString& value);
    TStrings* SubItems() const { return fSubItems.get(); }
    int ImageIndex() const { return fImageIndex; }
    void SetImageIndex(int value) { fImageIndex = value; }
    std::intptr_t Data() const { return fData; }
    void SetData(std::intptr_t value) { fData = value; }
    bool Checked() const { return fChecked; }
    void SetChecked(bool value);
    bool Selected() const;
    void SetSelected(bool value);
    int Index() const;
    void Delete();

    TListItems* Owner() const { return fOwner; }
    TListView* ListView() const;
    QTreeWidgetItem* WidgetItem() const { return fItem; }

private:
    friend class TListItems;
    friend class TListView;
    TListItem(TListItems* owner, QTreeWidgetItem* item);
    ~TListItem();
    void ShowSubItems();
    void ShowChecked();

    TListItems* fOwner;
    QTreeWidgetItem* fItem;
    std::unique_ptr<TStringList> fSubItems;
    int fImageIndex = -1;
    std::intptr_t fData = 0;
    bool fChecked = false;
};
Q_DECLARE_METATYPE(TListItem*)

// The rows of a list view. Form texts keep them as "Items.ItemData = {...}".
class TListItems : public QObject
{
    Q_OBJECT
public:
    explicit TListItems(TListView* owner);
    ~TListItems() override;

    TListView* Owner() const { return fOwner; }
    int Count() const { return int(fItems.size()); }
    TListItem* Item(int index) const; // raises the list index error out of range
    TListItem* Add() { return Insert(Count()); }
    TListItem* Insert(int index); // raises the list index error beyond Count()
    void Delete(int index);       // raises the list index error out of range
    void Clear();
    int IndexOf(const TListItem* item) const;
    void BeginUpdate();
    void EndUpdate();
    // The row a widget item shows, nullptr for none.
    TListItem* ItemOf(const QTreeWidgetItem* item) const { return fByWidget.value(item); }

    // Every row: caption, image index, data, check mark and sub-items.
    QByteArray ItemData() const;
    // Raises the rtl exception for malformed data; the rows are then cleared.
    void SetItemData(const QByteArray& data);

private:
    TListView* fOwner;
    std::vector<TListItem*> fItems;
    QHash<const QTreeWidgetItem*, TListItem*> fByWidget;
};

// Rows with columns on a tree widget without branches. The report style shows the column headers;
// the other styles show the captions only.
class TListView : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(TCollection* Columns READ Columns)
    Q_PROPERTY(TListItems* Items READ Items)
    Q_PROPERTY(VclExt::TViewStyle ViewStyle READ ViewStyle WRITE SetViewStyle)
    Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool GridLines READ GridLines WRITE SetGridLines)
    Q_PROPERTY(bool Checkboxes READ Checkboxes WRITE SetCheckboxes)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool ShowColumnHeaders READ ShowColumnHeaders WRITE SetShowColumnHeaders)
    Q_PROPERTY(bool ColumnClick READ ColumnClick WRITE SetColumnClick)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex STORED false)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
public:
    Q_INVOKABLE explicit TListView(QObject* AOwner = nullptr);
    ~TListView() override;

    TCollection* Columns() const { return fColumns; }
    TListColumn* Column(int index) const; // raises the list index error out of range
    TListItems* Items() const { return fItems; }
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int ItemIndex() const;
    void SetItemIndex(int value);
    int SelCount() const;
    TViewStyle ViewStyle() const { return fViewStyle; }
    void SetViewStyle(TViewStyle value);
    bool RowSelect() const { return fRowSelect; }
    void SetRowSelect(bool value);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool value) { fReadOnly = value; }
    bool GridLines() const { return fGridLines; }
    void SetGridLines(bool value) { fGridLines = value; }
    bool Checkboxes() const { return fCheckboxes; }
    void SetCheckboxes(bool value);
    bool MultiSelect() const { return fMultiSelect; }
    void SetMultiSelect(bool value);
    bool HideSelection() const { return fHideSelection; }
    void SetHideSelection(bool value) { fHideSelection = value; }
    bool ShowColumnHeaders() const { return fShowColumnHeaders; }
    void SetShowColumnHeaders(bool value);
    bool ColumnClick() const { return fColumnClick; }
    void SetColumnClick(bool value) { fColumnClick = value; }
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

    QTreeWidget* TreeWidget() const { return fTree; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    friend class TListItem;
    void ColumnsChanged();
    void ApplyHeader();

    QTreeWidget* fTree;
    TCollection* fColumns;
    TListItems* fItems;
    TViewStyle fViewStyle = vsIcon;
    bool fRowSelect = false;
    bool fReadOnly = false;
    bool fGridLines = false;
    bool fCheckboxes = false;
    bool fMultiSelect = false;
    bool fHideSelection = true;
    bool fShowColumnHeaders = true;
    bool fColumnClick = true;
    TBorderStyle fBorderStyle = bsSingle;
};
