/*
 * Builds a memo, a radio button, a list box, a radio group and an IP address edit on top of Qt
 * widgets, translating properties, texts and events between the control and its inner widgets. The
 * memo, list box and radio group own a string list whose OnChange refills the inner widgets; the
 * memo also copies what the user types back into its list. Updates made by code raise the same Qt
 * signals as the user does, so the memo's fSyncing and the radio group's fUpdating stop the echo
 * and keep a change to one event. The destructors clear the lists' OnChange before the widgets go
 * away.
 */
#include "StdCtrlsExt.h"

#include "Exception.h"
#include "ExceptionGuard.h"

#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextOption>

namespace {

void FillControl(QWidget* inner, const QWidget* outer)
{
    inner->setGeometry(0, 0, outer->width(), outer->height());
}

void ApplyBaseColor(QWidget* inner, TColor color)
{
    const QColor c = ColorToQColor(color);
    // A colour with no valid Qt counterpart leaves the present background as it is.
    if (!c.isValid()) return;
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Base, c);
    inner->setPalette(pal);
}

// The editor's text has LF line ends; the platform's texts have CR LF.
QString ToPlatformText(QString s)
{
    // Expects text without CR: a CR LF pair already in the input would come out as CR CR LF.
    return s.replace(u'\n', QStringLiteral("\r\n"));
}

QString FromPlatformText(QString s)
{
    // Pairs go first, then lone CRs. With "a\r\nb\rc" this gives "a\nb\nc"; replacing the lone CRs
    // first would turn the pair into two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s.replace(u'\r', u'\n');
}

// The editor's viewport takes the mouse: a double click there is the memo's double click (the editor
// still selects the word under it).
class TMemoDblClickFilter : public QObject
{
public:
    TMemoDblClickFilter(TMemo* Memo, QObject* Parent) : QObject(Parent), fMemo(Memo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // OnDblClick is looked up at each double click, so a handler assigned or removed later
        // takes effect without reinstalling the filter.
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && fMemo->OnDblClick().Assigned())
            Guarded([this] { fMemo->OnDblClick()(fMemo); });
        return QObject::eventFilter(watched, event);
    }

private:
    TMemo* fMemo;
};

} // namespace

// --- TMemo ---

TMemo::TMemo(QObject* AOwner)
    : TWinControl(AOwner), fEditor(new QPlainTextEdit(this)), fLines(std::make_unique<TStringList>())
{
    SetTabStop(true);
    SetInitialBounds(185, 89);
    SetColor(clWindow);
    // The setter is called for its effect on the editor: a fresh QPlainTextEdit shows scroll bars
    // as needed, and ssNone has to switch them off. Likewise a fresh editor keeps the Tab key for
    // itself until SetWantTabs(false) makes it move the focus.
    SetScrollBars(ssNone);
    SetWantTabs(false);
    fLines->OnChange = [this](TStrings*) { LinesChanged(); };
    connect(fEditor, &QPlainTextEdit::textChanged, this, GuardedSlot([this] { EditorChanged(); }));
    // The filter belongs to the editor and so dies with it, which keeps its plain pointer to the
    // memo from outliving the memo.
    fEditor->viewport()->installEventFilter(new TMemoDblClickFilter(this, fEditor));
}

TMemo::~TMemo()
{
    // fLines is destroyed before the editor, which as a child widget lives until the base class
    // destructor. Both directions are cut here so that no late change signal reaches EditorChanged
    // with the list already gone.
    fLines->OnChange = nullptr;
    fEditor->disconnect(this);
}

QString TMemo::Text() const
{
    return ToPlatformText(fEditor->toPlainText());
}

void TMemo::SetText(const QString& value)
{
    // Raises textChanged, so EditorChanged applies MaxLength, refills the lines and fires
    // OnChange; none of that is repeated here.
    fEditor->setPlainText(FromPlatformText(value));
}

void TMemo::SetLines(TStrings* value)
{
    if (value && value != fLines.get()) fLines->Assign(*value);
}

// The list-to-editor direction. setPlainText raises textChanged at once, and fSyncing makes
// EditorChanged ignore it; otherwise the list would be rewritten while it is still reporting its
// own change, and OnChange would fire twice.
void TMemo::LinesChanged()
{
    if (fSyncing) return;
    fSyncing = true;
    // The lines without the final break the list's Text adds after the last one.
    QString text = fLines->ToStringList().join(u'\n');
    if (fMaxLength > 0) text.truncate(fMaxLength);
    fEditor->setPlainText(text);
    fSyncing = false;
    if (fOnChange.Assigned() && !IsLoading()) fOnChange(this);
}

// The editor-to-list direction, for typing as well as for SetText and SetMaxLength. fSyncing stays
// set until after EndUpdate, so the list's own change notice does not write the text back into the
// editor, which would lose the cursor position and the undo history.
void TMemo::EditorChanged()
{
    if (fSyncing) return;
    fSyncing = true;
    QString text = fEditor->toPlainText();
    // Line breaks count as one character here, since the editor's text has LF only. Replacing the
    // text puts the cursor at the start, so it is moved to the end, where the user can go on
    // typing.
    if (fMaxLength > 0 && text.size() > fMaxLength) {
        text.truncate(fMaxLength);
        fEditor->setPlainText(text);
        fEditor->moveCursor(QTextCursor::End);
    }
    fLines->BeginUpdate();
    fLines->Clear();
    // Splitting an empty text would yield one empty line; the check keeps an empty memo at zero
    // lines. A closing line break does count: "a\n" gives the two lines "a" and "".
    if (!text.isEmpty()) fLines->AddStrings(text.split(u'\n'));
    fLines->EndUpdate();
    fSyncing = false;
    if (fOnChange.Assigned() && !IsLoading()) fOnChange(this);
}

bool TMemo::ReadOnly() const
{
    return fEditor->isReadOnly();
}

void TMemo::SetReadOnly(bool value)
{
    fEditor->setReadOnly(value);
}

void TMemo::SetMaxLength(int value)
{
    // Zero means no limit, and negative values become zero. A text that is already too long is cut
    // at once, and the cut passes through EditorChanged: with a limit of 5, "abcdefgh" becomes
    // "abcde" in the editor and the lines.
    fMaxLength = std::max(0, value);
    if (fMaxLength > 0 && fEditor->toPlainText().size() > fMaxLength)
        fEditor->setPlainText(fEditor->toPlainText().left(fMaxLength));
}

void TMemo::SetWordWrap(bool value)
{
    fWordWrap = value;
    fEditor->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle value)
{
    fScrollBars = value;
    const bool h = value == ssHorizontal || value == ssBoth;
    const bool v = value == ssVertical || value == ssBoth;
    fEditor->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    fEditor->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetAlignment(TAlignment value)
{
    fAlignment = value;
    // defaultTextOption returns a copy, so the changed option has to be set back on the document.
    QTextOption option = fEditor->document()->defaultTextOption();
    option.setAlignment(QtAlignment(value));
    fEditor->document()->setDefaultTextOption(option);
}

void TMemo::SetWantTabs(bool value)
{
    fWantTabs = value;
    fEditor->setTabChangesFocus(!value);
}

void TMemo::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    fEditor->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TMemo::SizeChanged(const QSize& oldSize)
{
    FillControl(fEditor, this);
    TWinControl::SizeChanged(oldSize);
}

void TMemo::ColorChanged()
{
    TWinControl::ColorChanged();
    ApplyBaseColor(fEditor, Color());
}

// --- TRadioButton ---

TRadioButton::TRadioButton(QObject* AOwner) : TWinControl(AOwner), fButton(new QRadioButton(this))
{
    SetInitialBounds(113, 17);
    // Each button sits alone in its control, so Qt's own grouping cannot see the siblings.
    fButton->setAutoExclusive(false);
    connect(fButton, &QRadioButton::toggled, this, GuardedSlot([this](bool checked) {
                // Being unchecked is no click, whether the program or a sibling caused it. While
                // the form loads, the siblings are still cleared but OnClick stays silent.
                if (!checked || fSetting) return;
                UncheckSiblings();
                if (!IsLoading()) Click();
            }));
}

QString TRadioButton::Text() const
{
    return fButton->text();
}

void TRadioButton::SetText(const QString& value)
{
    fButton->setText(value);
}

bool TRadioButton::Checked() const
{
    return fButton->isChecked();
}

void TRadioButton::SetChecked(bool value)
{
    if (value == Checked()) return;
    fButton->setChecked(value); // toggled: siblings cleared, OnClick fired
}

void TRadioButton::SetAlignment(TAlignment value)
{
    fAlignment = value;
    // taLeftJustify puts the caption to the left of the circle, which Qt does by mirroring the
    // button's layout.
    fButton->setLayoutDirection(value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// The group is made up of the radio buttons directly on the same parent; those in a nested panel
// form a group of their own. Without a parent there is nothing to clear.
void TRadioButton::UncheckSiblings()
{
    TWinControl* parent = Parent();
    if (!parent) return;
    for (TControl* c : parent->ControlList()) {
        auto* other = qobject_cast<TRadioButton*>(c);
        if (!other || other == this || !other->Checked()) continue;
        other->fSetting = true;
        other->fButton->setChecked(false);
        other->fSetting = false;
    }
}

void TRadioButton::SizeChanged(const QSize& oldSize)
{
    FillControl(fButton, this);
    TWinControl::SizeChanged(oldSize);
}

// --- TListBox ---

// The list box's view: drags of its items and drops on it go to the list box's drag events, so the
// items move only through its Items.
class TListBoxView : public QListWidget
{
public:
    TListBoxView(TListBox* Owner) : QListWidget(Owner), fOwner(Owner)
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
    }

protected:
    void startDrag(Qt::DropActions supportedActions) override
    {
        // QListWidget::startDrag returns only when the drag has ended, so the source is known to
        // drop targets for just that time.
        SetDragSource(fOwner);
        QListWidget::startDrag(supportedActions);
        SetDragSource(nullptr);
    }
    void dragEnterEvent(QDragEnterEvent* event) override { Forward(event, event->position().toPoint()); }
    void dragMoveEvent(QDragMoveEvent* event) override { Forward(event, event->position().toPoint()); }
    void dragLeaveEvent(QDragLeaveEvent* event) override
    {
        // A leave event carries no position, so the current cursor position stands in for it.
        Forward(event, viewport()->mapFromGlobal(QCursor::pos()));
    }
    void dropEvent(QDropEvent* event) override { Forward(event, event->position().toPoint()); }
    // A selection the user moves with the keyboard clicks the list box, as a mouse click does; a
    // selection set by the program does not.
    void keyPressEvent(QKeyEvent* event) override
    {
        // The row is compared around the base call, so keys that leave the current row alone, or
        // leave no row current, do not click.
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && currentRow() >= 0) Guarded([this] { fOwner->Click(); });
    }

private:
    void Forward(QEvent* event, const QPoint& viewportPos)
    {
        // The view's events are in viewport coordinates, which are offset by the frame; the list
        // box expects its own.
        fOwner->HandleDragEvent(event, viewport()->mapTo(fOwner, viewportPos));
    }

    TListBox* fOwner;
};

// Owner-drawn items: the list box's OnDrawItem paints them; other styles draw as usual.
class TListBoxItemDelegate : public QStyledItemDelegate
{
public:
    TListBoxItemDelegate(TListBox* Owner) : QStyledItemDelegate(Owner), fOwner(Owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!fOwner->OwnerDraws()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected) state |= odSelected;
        if (option.state & QStyle::State_HasFocus) state |= odFocused;
        if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
        painter->save();
        // The canvas is valid only during DrawItem, as Qt's painter cannot be used after paint
        // returns. The save and restore around it keep a handler's pen, font or clipping from
        // leaking into the next item.
        fOwner->fCanvas = painter;
        fOwner->DrawItem(index.row(), option.rect, state);
        fOwner->fCanvas = nullptr;
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The height follows the style alone, not the handler: an owner-draw list with ItemHeight
        // 20 and no OnDrawItem has rows 20 high that are painted as usual.
        if (fOwner->OwnerDrawStyle()) size.setHeight(fOwner->ItemHeight());
        return size;
    }

private:
    TListBox* fOwner;
};

TListBox::TListBox(QObject* AOwner)
    : TWinControl(AOwner), fList(new TListBoxView(this)), fItems(std::make_unique<TStringList>())
{
    fList->setItemDelegate(new TListBoxItemDelegate(this));
    SetTabStop(true);
    SetInitialBounds(121, 97);
    SetColor(clWindow);
    ApplySelectionMode();
    fItems->OnChange = [this](TStrings*) { SyncItems(); };
    connect(fList, &QListWidget::itemClicked, this, GuardedSlot([this] { Click(); }));
    connect(fList, &QListWidget::itemDoubleClicked, this, GuardedSlot([this] {
                if (OnDblClick().Assigned()) OnDblClick()(this);
            }));
}

TListBox::~TListBox()
{
    fItems->OnChange = nullptr;
}

void TListBox::SetItems(TStrings* value)
{
    if (value && value != fItems.get()) fItems->Assign(*value);
}

// Refills the view and restores the current row by position, not by text. With row 2 current,
// inserting an item at the top leaves row 2 current, now showing the former row 1; if only two
// items remain, nothing is current. No OnClick fires, since itemClicked comes from the mouse
// alone.
void TListBox::SyncItems()
{
    fSyncing = true;
    const int index = fList->currentRow();
    fList->clear();
    fList->addItems(fItems->ToStringList());
    if (index >= 0 && index < fList->count()) fList->setCurrentRow(index);
    fSyncing = false;
}

int TListBox::ItemIndex() const
{
    return fList->currentRow();
}

void TListBox::SetItemIndex(int value)
{
    // Clearing the current row need not clear the selection in the multi-select modes, so both are
    // reset.
    if (value < 0 || value >= fList->count()) {
        fList->setCurrentRow(-1);
        fList->clearSelection();
        return;
    }
    // ClearAndSelect drops other selected items in the multi-select modes too, where a plain
    // change of row could add to them or toggle.
    fList->setCurrentRow(value, QItemSelectionModel::ClearAndSelect);
}

bool TListBox::Selected(int index) const
{
    // Unlike ItemIndex, where a bad index means no item, a bad index here raises the list index
    // error.
    if (index < 0 || index >= fList->count()) throw Exception::ListIndexError(index);
    return fList->item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool value)
{
    if (index < 0 || index >= fList->count()) throw Exception::ListIndexError(index);
    fList->item(index)->setSelected(value);
}

int TListBox::SelCount() const
{
    return int(fList->selectedItems().size());
}

void TListBox::SetMultiSelect(bool value)
{
    fMultiSelect = value;
    ApplySelectionMode();
}

void TListBox::SetExtendedSelect(bool value)
{
    fExtendedSelect = value;
    ApplySelectionMode();
}

// ExtendedSelect matters only together with MultiSelect; both setters come here, so they can be
// set in either order.
void TListBox::ApplySelectionMode()
{
    if (!fMultiSelect)
        fList->setSelectionMode(QAbstractItemView::SingleSelection);
    else
        fList->setSelectionMode(fExtendedSelect ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::MultiSelection);
}

void TListBox::SetColumns(int value)
{
    fColumns = std::max(0, value);
    // Several columns: the items run down and wrap into the next column.
    fList->setFlow(QListView::TopToBottom);
    fList->setWrapping(fColumns > 0);
}

void TListBox::SetItemHeight(int value)
{
    fItemHeight = std::max(1, value);
    if (OwnerDrawStyle()) fList->doItemsLayout();
}

void TListBox::SetStyle(TListBoxStyle value)
{
    fStyle = value;
    // Uniform sizes let the view measure one item for all, which holds only for the fixed style.
    // The layout is redone because the delegate's size hint depends on the style.
    fList->setUniformItemSizes(value == lbOwnerDrawFixed);
    fList->doItemsLayout();
}

bool TListBox::OwnerDrawStyle() const
{
    return fStyle == lbOwnerDrawFixed || fStyle == lbOwnerDrawVariable || fStyle == lbVirtualOwnerDraw;
}

bool TListBox::OwnerDraws() const
{
    return OwnerDrawStyle() && fOnDrawItem.Assigned();
}

void TListBox::SetOnDrawItem(const TDrawItemEvent& e)
{
    fOnDrawItem = e;
    // Assigning or removing the handler changes how items are painted but not their height, so a
    // repaint is enough.
    fList->viewport()->update();
}

void TListBox::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    if (fOnDrawItem.Assigned()) Guarded([&] { fOnDrawItem(this, Index, Rect, State); });
}

// Pos is in the list box's coordinates. Below the last of three items the result is -1 when
// Existing is set, otherwise 3, the position for appending a dropped item.
int TListBox::ItemAtPos(const QPoint& Pos, bool Existing) const
{
    const QModelIndex at = fList->indexAt(fList->viewport()->mapFrom(this, Pos));
    if (at.isValid()) return at.row();
    return Existing ? -1 : fList->count();
}

void TListBox::SetDragMode(TDragMode value)
{
    TWinControl::SetDragMode(value);
    fList->setDragEnabled(value == dmAutomatic);
    // Drops are accepted in both modes; only dmAutomatic lets the view start a drag by itself.
    fList->setDragDropMode(value == dmAutomatic ? QAbstractItemView::DragDrop : QAbstractItemView::DropOnly);
}

void TListBox::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    fList->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TListBox::SizeChanged(const QSize& oldSize)
{
    FillControl(fList, this);
    TWinControl::SizeChanged(oldSize);
}

void TListBox::ColorChanged()
{
    TWinControl::ColorChanged();
    ApplyBaseColor(fList, Color());
}

// --- TRadioGroup ---

TRadioGroup::TRadioGroup(QObject* AOwner) : TGroupBox(AOwner), fItems(std::make_unique<TStringList>())
{
    SetTabStop(true);
    fItems->OnChange = [this](TStrings*) { RebuildButtons(); };
}

TRadioGroup::~TRadioGroup()
{
    fItems->OnChange = nullptr;
}

void TRadioGroup::SetItems(TStrings* value)
{
    if (value && value != fItems.get()) fItems->Assign(*value);
}

QRadioButton* TRadioGroup::Buttons(int index) const
{
    return index >= 0 && index < ButtonCount() ? fButtons[size_t(index)] : nullptr;
}

void TRadioGroup::SetItemIndex(int value)
{
    // Items must be filled first: while there are no buttons, any value becomes -1.
    if (value < 0 || value >= ButtonCount()) value = -1;
    if (value == fItemIndex && (value < 0 || fButtons[size_t(value)]->isChecked())) return;
    fItemIndex = value;
    // Each setChecked may raise toggled; fUpdating mutes them all, so choosing another button ends
    // in the single Click below.
    fUpdating = true;
    for (int i = 0; i < ButtonCount(); ++i)
        fButtons[size_t(i)]->setChecked(i == value);
    fUpdating = false;
    if (!IsLoading()) Click();
}

void TRadioGroup::SetColumns(int value)
{
    fColumns = std::clamp(value, 1, 16);
    ArrangeButtons();
}

// Deletes all buttons and makes one for each item. The slots capture the item's position, which
// stays right because any change of the list comes through here. The chosen index is kept by
// position and falls back to -1, without a Click, when the list has become too short.
void TRadioGroup::RebuildButtons()
{
    fUpdating = true;
    for (QRadioButton* b : fButtons)
        delete b;
    fButtons.clear();
    for (int i = 0; i < fItems->Count(); ++i) {
        auto* b = new QRadioButton(fItems->Get(i), this);
        b->setAutoExclusive(false);
        // Set before the signal is connected, so restoring the choice is not taken for a click.
        b->setChecked(i == fItemIndex);
        // A child created after its parent is already visible stays hidden until shown.
        b->show();
        connect(b, &QRadioButton::toggled, this,
                GuardedSlot([this, i](bool checked) { ButtonToggled(i, checked); }));
        fButtons.push_back(b);
    }
    if (fItemIndex >= ButtonCount()) fItemIndex = -1;
    fUpdating = false;
    ArrangeButtons();
}

// Handles what the user does. With button 0 chosen, checking button 2 calls SetItemIndex(2), which
// unchecks 0 and clicks once. Clicking button 2 again unchecks it in Qt, so it is checked again
// here and no Click follows.
void TRadioGroup::ButtonToggled(int index, bool checked)
{
    if (fUpdating) return;
    if (!checked) {
        // The checked button stays checked until another one is chosen.
        if (index == fItemIndex) {
            fUpdating = true;
            fButtons[size_t(index)]->setChecked(true);
            fUpdating = false;
        }
        return;
    }
    SetItemIndex(index);
}

void TRadioGroup::ArrangeButtons()
{
    if (fButtons.empty()) return;
    // The buttons share the area below the title and inside the frame, column by column.
    const int title = QFontMetrics(Font()->ToQFont()).height();
    const QRect area = QRect(0, 0, width(), height()).adjusted(8, title + 2, -8, -4);
    const int count = ButtonCount();
    // Rounded up: five buttons in two columns need (5 + 2 - 1) / 2 = 3 rows, so buttons 0 to 2
    // fill the first column and button 4 lands in column 1, row 1. The lower bounds of 1 below
    // keep sizes positive when the box is smaller than its margins.
    const int rows = (count + fColumns - 1) / fColumns;
    const int colWidth = std::max(1, area.width() / fColumns);
    const int rowHeight = std::max(1, area.height() / std::max(1, rows));
    for (int i = 0; i < count; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        // A button takes no more than its preferred height and is centred in its row: 17 high in a
        // row of 28 starts 5 below the row's top.
        const int h = std::min(rowHeight, fButtons[size_t(i)]->sizeHint().height());
        fButtons[size_t(i)]->setGeometry(area.left() + col * colWidth,
                                         area.top() + row * rowHeight + (rowHeight - h) / 2, colWidth, h);
    }
}

void TRadioGroup::SizeChanged(const QSize& oldSize)
{
    TGroupBox::SizeChanged(oldSize);
    ArrangeButtons();
}

void TRadioGroup::FontChanged()
{
    TGroupBox::FontChanged();
    // The title's height depends on the font, and with it the top of the button area.
    ArrangeButtons();
}

// --- TIPAddressEdit ---

TIPAddressEdit::TIPAddressEdit(QObject* AOwner) : TCustomEdit(AOwner)
{
    // Each group takes up to three digits, none of them required, and unfilled places are held by
    // spaces.
    fEdit->setInputMask(QStringLiteral("000.000.000.000; "));
}

QString TIPAddressEdit::Text() const
{
    return fEdit->displayText();
}

void TIPAddressEdit::SetText(const QString& value)
{
    // Writing back the value Text returned leaves the editor alone, so the cursor does not jump.
    if (Text() != value) fEdit->setText(value);
}
