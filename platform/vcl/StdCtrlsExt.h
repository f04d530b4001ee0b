#pragma once

#include "StdCtrls.h"
#include "VclTypesExt.h"

#include <memory>
#include <vector>

class QListWidget;
class QPainter;
class QPlainTextEdit;
class QRadioButton;

// Lines of text. Lines and the editor are kept in step; Text is the lines joined by CR LF.
class TMemo : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(Vcl::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TMemo(QObject* AOwner = nullptr);
    ~TMemo() override;

    QString Text() const override;
    void SetText(const QString& value) override;
    TStrings* Lines() const { return fLines.get(); }
    void SetLines(TStrings* value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // 0 = no limit; longer texts, typed or set, are cut to it.
    int MaxLength() const { return fMaxLength; }
    void SetMaxLength(int value);
    bool WordWrap() const { return fWordWrap; }
    void SetWordWrap(bool value);
    TScrollStyle ScrollBars() const { return fScrollBars; }
    void SetScrollBars(TScrollStyle value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    bool WantTabs() const { return fWantTabs; }
    void SetWantTabs(bool value);
    bool WantReturns() const { return fWantReturns; }
    void SetWantReturns(bool value) { fWantReturns = value; }
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    void Clear() { fLines->Clear(); }

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }

    QPlainTextEdit* Editor() const { return fEditor; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    void LinesChanged();
    void EditorChanged();

    QPlainTextEdit* fEditor;
    std::unique_ptr<TStringList> fLines;
    int fMaxLength = 0;
    bool fWordWrap = true;
    TScrollStyle fScrollBars = ssNone;
    TAlignment fAlignment = taLeftJustify;
    bool fWantTabs = false;
    bool fWantReturns = true;
    TBorderStyle fBorderStyle = bsSingle;
    bool fSyncing = false;
    TNotifyEvent fOnChange;
};

// A radio button; checking one unchecks the other radio buttons of the same parent.
class TRadioButton : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
public:
    Q_INVOKABLE explicit TRadioButton(QObject* AOwner = nullptr);

    QString Text() const override;
    void SetText(const QString& value) override;
    bool Checked() const;
    // Checking fires OnClick, as on the platform.
    void SetChecked(bool value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);

    QRadioButton* RadioButton() const { return fButton; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    void UncheckSiblings();

    QRadioButton* fButton;
    TAlignment fAlignment = taRightJustify;
    bool fSetting = false;
};

// A list of texts to choose from; Items is kept in step with the inner list.
class TListBox : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE SetIntegralHeight)
    Q_PROPERTY(VclExt::TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TDrawItemEvent OnDrawItem READ OnDrawItem WRITE SetOnDrawItem)
public:
    Q_INVOKABLE explicit TListBox(QObject* AOwner = nullptr);
    ~TListBox() override;

    TStrings* Items() const { return fItems.get(); }
    void SetItems(TStrings* value);
    int Count() const { return fItems->Count(); }
    // -1 for none; an index out of range selects nothing. OnClick comes from the user only: a mouse
    // click on an item or a keyboard move of the selection, never from setting ItemIndex.
    int ItemIndex() const;
    void SetItemIndex(int value);
    bool Selected(int index) const; // raises the list index error out of range
    void SetSelected(int index, bool value);
    int SelCount() const;
    bool MultiSelect() const { return fMultiSelect; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const { return fExtendedSelect; }
    void SetExtendedSelect(bool value);
    bool Sorted() const { return fItems->Sorted(); }
    void SetSorted(bool value) { fItems->SetSorted(value); }
    int Columns() const { return fColumns; }
    void SetColumns(int value);
    int ItemHeight() const { return fItemHeight; }
    void SetItemHeight(int value);
    bool IntegralHeight() const { return fIntegralHeight; }
    void SetIntegralHeight(bool value) { fIntegralHeight = value; }
    TListBoxStyle Style() const { return fStyle; }
    // lbOwnerDrawFixed and lbOwnerDrawVariable draw every item through OnDrawItem, ItemHeight high.
    void SetStyle(TListBoxStyle value);
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    void Clear() { fItems->Clear(); }
    // The item at a point of the client area; with Existing false the count for a point below the
    // last item, else -1.
    int ItemAtPos(const QPoint& Pos, bool Existing) const;

    // Told to draw item Index in Rect (the coordinates Canvas paints in) when the style is owner-draw.
    TDrawItemEvent OnDrawItem() const { return fOnDrawItem; }
    void SetOnDrawItem(const TDrawItemEvent& e);
    // The painter of the item being drawn; nullptr outside OnDrawItem.
    QPainter* Canvas() const { return fCanvas; }
    // With dmAutomatic the items can be dragged; the list is then the drag's source.
    void SetDragMode(TDragMode value) override;

    QListWidget* ListWidget() const { return fList; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;
    virtual void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State);

private:
    friend class TListBoxView;
    friend class TListBoxItemDelegate;
    void SyncItems();
    void ApplySelectionMode();
    bool OwnerDrawStyle() const;
    bool OwnerDraws() const;

    QListWidget* fList;
    std::unique_ptr<TStringList> fItems;
    bool fMultiSelect = false;
    bool fExtendedSelect = true;
    int fColumns = 0;
    int fItemHeight = 13;
    bool fIntegralHeight = false;
    TListBoxStyle fStyle = lbStandard;
    TBorderStyle fBorderStyle = bsSingle;
    bool fSyncing = false;
    TDrawItemEvent fOnDrawItem;
    QPainter* fCanvas = nullptr;
};

// A group box of radio buttons made from Items, laid out in Columns; ItemIndex is the checked one.
class TRadioGroup : public TGroupBox
{
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
public:
    Q_INVOKABLE explicit TRadioGroup(QObject* AOwner = nullptr);
    ~TRadioGroup() override;

    TStrings* Items() const { return fItems.get(); }
    void SetItems(TStrings* value);
    int ItemIndex() const { return fItemIndex; }
    // An index out of range checks none. Changing it fires OnClick.
    void SetItemIndex(int value);
    int Columns() const { return fColumns; }
    void SetColumns(int value);
    int ButtonCount() const { return int(fButtons.size()); }
    QRadioButton* Buttons(int index) const; // nullptr out of range

protected:
    void SizeChanged(const QSize& oldSize) override;
    void FontChanged() override;

private:
    void RebuildButtons();
    void ArrangeButtons();
    void ButtonToggled(int index, bool checked);

    std::unique_ptr<TStringList> fItems;
    std::vector<QRadioButton*> fButtons;
    int fItemIndex = -1;
    int fColumns = 1;
    bool fUpdating = false;
};

// An IPv4 address editor: four groups of up to three digits. Text reads as the editor shows it, blanks
// included ("   .   .   .   " when empty), and takes "192.168.000.001" or an empty text.
class TIPAddressEdit : public TCustomEdit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TIPAddressEdit(QObject* AOwner = nullptr);

    QString Text() const override;
    void SetText(const QString& value) override;
};
