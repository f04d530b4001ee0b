/*
 * Implements labels, edits, buttons, check boxes, combo boxes and group boxes as platform-style
 * controls. Most wrap an inner Qt widget, which SizeChanged stretches over the control and whose
 * signals reach the event handlers through GuardedSlot; TLabel and TGroupBox paint themselves. In
 * TComboBox and TComboBoxEx a TStringList is the master list: its OnChange runs SyncItems, which
 * refills the Qt box with fSyncing set so that the refill fires no OnChange. Much of the combo box
 * code exists to put off building the drop-down list and the completer until they are needed.
 */
#include "StdCtrls.h"

#include "ExceptionGuard.h"
#include "Forms.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>

// Gives the horizontal flag only; callers add a vertical one.
Qt::Alignment QtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

namespace {

// Inner Qt widgets fill their control; the control keeps the platform's geometry.
void FillWith(QWidget* inner, const QWidget* outer)
{
    inner->setGeometry(0, 0, outer->width(), outer->height());
}

} // namespace

// --- TLabel ---

TLabel::TLabel(QObject* AOwner) : TGraphicControl(AOwner)
{
    SetParentColor(true);
    SetInitialBounds(3, 13);
}

void TLabel::SetText(const QString& value)
{
    TGraphicControl::SetText(value);
    AdjustSize();
}

void TLabel::SetAutoSize(bool value)
{
    fAutoSize = value;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment value)
{
    fAlignment = value;
    update();
}

void TLabel::SetLayout(TTextLayout value)
{
    fLayout = value;
    update();
}

void TLabel::SetWordWrap(bool value)
{
    fWordWrap = value;
    AdjustSize();
}

void TLabel::SetTransparent(bool value)
{
    fTransparent = value;
    // The label fills its own background only when it is neither transparent nor taking its
    // parent's colour.
    setAutoFillBackground(!value && !ParentColor());
    update();
}

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustSize();
}

// Fits the bounds to the caption. It runs after each change of text, font, wrapping or AutoSize,
// and leaves the bounds alone while loading or with AutoSize off.
void TLabel::AdjustSize()
{
    if (!fAutoSize || IsLoading()) return;
    const QFontMetrics fm(Font()->ToQFont());
    // An empty caption is measured as one space, so the label keeps the height of a line.
    const QString text = Caption().isEmpty() ? QStringLiteral(" ") : Caption();
    QSize size;
    // With word wrap the width is given and only the height follows from it. The 100000 is just
    // ample room downwards, and the width of at least 1 keeps the measuring rectangle valid for a
    // label without any width.
    if (fWordWrap)
        size = fm.boundingRect(QRect(0, 0, std::max(1, Width()), 100000), Qt::TextWordWrap, text).size();
    else
        size = fm.size(Qt::TextSingleLine, text);
    if (fWordWrap)
        SetBounds(Left(), Top(), Width(), size.height());
    else
        SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(Font()->ToQFont());
    p.setPen(ColorToQColor(Font()->Color()));
    Qt::Alignment v = fLayout == tlCenter   ? Qt::AlignVCenter
                      : fLayout == tlBottom ? Qt::AlignBottom
                                            : Qt::AlignTop;
    int flags = int(QtAlignment(fAlignment) | v);
    if (fWordWrap) flags |= Qt::TextWordWrap;
    p.drawText(rect(), flags, Caption());
}

// --- TCustomEdit ---

TCustomEdit::TCustomEdit(QObject* AOwner) : TWinControl(AOwner), fEdit(new QLineEdit(this))
{
    SetTabStop(true);
    SetInitialBounds(121, 21);
    SetColor(clWindow);
    connect(fEdit, &QLineEdit::textChanged, this, GuardedSlot([this](const QString&) { Change(); }));
    connect(fEdit, &QLineEdit::editingFinished, this, GuardedSlot([this] {
                if (fOnExit.Assigned()) fOnExit(this);
            }));
}

QString TCustomEdit::Text() const
{
    return fEdit->text();
}

void TCustomEdit::SetText(const QString& value)
{
    // QLineEdit::setText() moves the cursor and drops the selection even when the text is the
    // same, so equal text is not set again.
    if (fEdit->text() != value) fEdit->setText(value);
}

bool TCustomEdit::ReadOnly() const
{
    return fEdit->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool value)
{
    fEdit->setReadOnly(value);
}

void TCustomEdit::SetMaxLength(int value)
{
    fMaxLength = std::max(0, value);
    // 0, which also stands for negative input, means no limit; 32767 is the default of QLineEdit.
    fEdit->setMaxLength(fMaxLength > 0 ? fMaxLength : 32767);
}

void TCustomEdit::SetAlignment(TAlignment value)
{
    fAlignment = value;
    fEdit->setAlignment(QtAlignment(value) | Qt::AlignVCenter);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    fEdit->setFrame(value != bsNone);
}

void TCustomEdit::SetPasswordChar(const QString& value)
{
    // Only the first character is kept, and it just switches masking on or off: the mask drawn is
    // the one of Qt's style. An empty string and a null character both mean plain text.
    fPasswordChar = value.left(1);
    fEdit->setEchoMode(fPasswordChar.isEmpty() || fPasswordChar == QStringLiteral("\0")
                           ? QLineEdit::Normal
                           : QLineEdit::Password);
}

void TCustomEdit::SelectAll()
{
    fEdit->selectAll();
}

void TCustomEdit::Change()
{
    // Text set by code gets here as well as typed text, since textChanged reports both; only
    // loading is silent.
    if (fOnChange.Assigned() && !IsLoading()) fOnChange(this);
}

void TCustomEdit::ColorChanged()
{
    TWinControl::ColorChanged();
    QPalette pal = fEdit->palette();
    const QColor c = ColorToQColor(Color());
    if (c.isValid()) {
        pal.setColor(QPalette::Base, c);
        fEdit->setPalette(pal);
    }
}

void TCustomEdit::SizeChanged(const QSize& oldSize)
{
    FillWith(fEdit, this);
    TWinControl::SizeChanged(oldSize);
}

TEdit::TEdit(QObject* AOwner) : TCustomEdit(AOwner) {}

// --- TButton ---

TButton::TButton(QObject* AOwner) : TWinControl(AOwner), fButton(new QPushButton(this))
{
    SetTabStop(true);
    SetInitialBounds(75, 25);
    connect(fButton, &QPushButton::clicked, this, GuardedSlot([this] { Click(); }));
}

QString TButton::Text() const
{
    return fButton->text();
}

void TButton::SetText(const QString& value)
{
    fButton->setText(value);
}

void TButton::SetDefault(bool value)
{
    fDefault = value;
    fButton->setDefault(value);
}

void TButton::SetCancel(bool value)
{
    fCancel = value;
    if (!value) {
        // Without the shortcut object Escape is free again for other buttons or the window.
        delete fCancelKey;
        fCancelKey = nullptr;
        return;
    }
    // A second shortcut for the same key would make Escape ambiguous, and Qt then activates
    // neither, so a repeated true keeps the first.
    if (fCancelKey) return;
    fCancelKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works wherever the focus is in the window, not just on this button.
    fCancelKey->setContext(Qt::WindowShortcut);
    connect(fCancelKey, &QShortcut::activated, this, GuardedSlot([this] {
                if (Enabled() && isVisible()) Click();
            }));
}

void TButton::Click()
{
    // The inherited click comes first and fModalResult is read after it, so a result set during
    // the click is the one used.
    TWinControl::Click();
    if (fModalResult != 0) {
        // The result goes to the nearest enclosing form only; a button outside any form ends the
        // loop without effect.
        for (TControl* c = Parent(); c; c = c->Parent())
            if (auto* form = qobject_cast<TForm*>(c)) {
                form->SetModalResult(fModalResult);
                break;
            }
    }
}

void TButton::SizeChanged(const QSize& oldSize)
{
    FillWith(fButton, this);
    TWinControl::SizeChanged(oldSize);
}

// --- TCheckBox ---

TCheckBox::TCheckBox(QObject* AOwner) : TWinControl(AOwner), fCheck(new QCheckBox(this))
{
    SetTabStop(true);
    SetInitialBounds(97, 17);
    connect(fCheck, &QCheckBox::stateChanged, this, GuardedSlot([this](int) {
                if (!fSettingState && !IsLoading()) Click();
            }));
}

QString TCheckBox::Text() const
{
    return fCheck->text();
}

void TCheckBox::SetText(const QString& value)
{
    fCheck->setText(value);
}

bool TCheckBox::Checked() const
{
    return fCheck->checkState() == Qt::Checked;
}

void TCheckBox::SetChecked(bool value)
{
    SetState(value ? cbChecked : cbUnchecked);
}

TCheckBoxState TCheckBox::State() const
{
    switch (fCheck->checkState()) {
    case Qt::Checked:
        return cbChecked;
    case Qt::PartiallyChecked:
        return cbGrayed;
    default:
        return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState value)
{
    const Qt::CheckState s = value == cbChecked  ? Qt::Checked
                             : value == cbGrayed ? Qt::PartiallyChecked
                                                 : Qt::Unchecked;
    if (fCheck->checkState() == s) return;
    // Tristate stays on after this, so AllowGrayed() reads true once cbGrayed has been set.
    if (s == Qt::PartiallyChecked) fCheck->setTristate(true);
    fCheck->setCheckState(s); // the state signal fires OnClick, as setting Checked does on the platform
}

bool TCheckBox::AllowGrayed() const
{
    return fCheck->isTristate();
}

void TCheckBox::SetAllowGrayed(bool value)
{
    fCheck->setTristate(value);
}

void TCheckBox::SizeChanged(const QSize& oldSize)
{
    FillWith(fCheck, this);
    TWinControl::SizeChanged(oldSize);
}

// --- TCustomCombo ---

namespace StdCtrls_impl {
// Qt's combo box builds its drop-down list on every font change, to hand the list the font; a window
// whose fonts are set after its combo boxes are made would build every list. Until the list is built
// this box takes a font change without it: the list, once built, inherits the box's font all the same.
// What else the change resets (the size hints) is brought up to date before a size hint is given or
// the list shown, by passing the change on to Qt then.
class TListOnDemandCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override
    {
        // Qt declares the size hints const, yet passing on a held font change alters the box.
        // Without it Qt could answer with a hint cached for the old font.
        const_cast<TListOnDemandCombo*>(this)->PassFontChange();
        return QComboBox::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const_cast<TListOnDemandCombo*>(this)->PassFontChange();
        return QComboBox::minimumSizeHint();
    }
    void showPopup() override
    {
        PassFontChange();
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* e) override
    {
        // Only a font change that comes before the list exists is held back; everything else goes
        // straight to Qt.
        if (e->type() != QEvent::FontChange || ListBuilt()) {
            QComboBox::changeEvent(e);
            return;
        }
        fFontChangeHeld = true;
        QResizeEvent placed(size(), size());
        QComboBox::resizeEvent(&placed); // the line edit's place, as the font change sets it
        // Calls QWidget directly and so steps over QComboBox::changeEvent(), the part that would
        // build the list.
        QWidget::changeEvent(e);
    }

private:
    // Looks for an existing view among the children, because asking the box for view() would
    // create one.
    bool ListBuilt() const { return findChild<QAbstractItemView*>() != nullptr; }
    void PassFontChange()
    {
        if (!fFontChangeHeld) return;
        // Cleared before the call, so a size hint asked for while Qt handles the change doesn't
        // pass it on a second time.
        fFontChangeHeld = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }

    bool fFontChangeHeld = false;
};
} // namespace StdCtrls_impl

TCustomCombo::TCustomCombo(QObject* AOwner)
    : TWinControl(AOwner), fCombo(new StdCtrls_impl::TListOnDemandCombo(this))
{
    SetTabStop(true);
    SetInitialBounds(145, 21);
    SetColor(clWindow);
    // A choice from the list closes the drop-down: the choice is current by now.
    connect(fCombo, &QComboBox::activated, this, GuardedSlot([this](int) {
                Select();
                CloseUp();
            }));
}

int TCustomCombo::ItemIndex() const
{
    return fCombo->currentIndex();
}

void TCustomCombo::SetItemIndex(int value)
{
    // An index outside the list means no choice: with 3 items, 3 and -5 both give -1.
    fCombo->setCurrentIndex(value >= 0 && value < fCombo->count() ? value : -1);
}

void TCustomCombo::CloseUp()
{
    if (fOnCloseUp.Assigned()) fOnCloseUp(this);
}

void TCustomCombo::SizeChanged(const QSize& oldSize)
{
    FillWith(fCombo, this);
    TWinControl::SizeChanged(oldSize);
}

void TCustomCombo::ColorChanged()
{
    TWinControl::ColorChanged();
    QPalette pal = fCombo->palette();
    const QColor c = ColorToQColor(Color());
    if (c.isValid()) {
        pal.setColor(QPalette::Base, c);
        fCombo->setPalette(pal);
    }
}

// --- TComboBox ---

namespace StdCtrls_impl {
// Stands in a line edit's completer until the user first works in the box: while a line edit has a
// completer, the combo box makes none of its own. It has no model, so nothing is matched against it.
QCompleter* CompleterStandIn()
{
    // One object is shared by all boxes. The application owns it, and the QPointer turns null when
    // it is deleted, so a later application object gets a new one.
    static QPointer<QCompleter> standIn;
    if (!standIn) standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}
} // namespace StdCtrls_impl

TComboBox::TComboBox(QObject* AOwner) : TCustomCombo(AOwner), fItems(std::make_unique<TStringList>())
{
    MakeEditable();
    fCombo->installEventFilter(this);
    // Otherwise Enter would add typed text to the Qt box, which would then differ from fItems.
    fCombo->setInsertPolicy(QComboBox::NoInsert);
    fItems->OnChange = [this](TStrings*) { SyncItems(); };
    connect(fCombo, &QComboBox::currentTextChanged, this, GuardedSlot([this](const QString&) {
                if (!fSyncing && !IsLoading() && fOnChange.Assigned()) fOnChange(this);
            }));
}

TComboBox::~TComboBox()
{
    // The callback captures this; it is cut off first so that no change to the list during
    // destruction can reach SyncItems().
    fItems->OnChange = nullptr;
}

void TComboBox::Select()
{
    if (fOnSelect.Assigned()) fOnSelect(this);
}

// A window holds many combo boxes that are only ever read and set by code. Making one editable the usual
// way builds its drop-down list and a completer at once; this makes the same line edit, and leaves the
// list to Qt's first use of it (it is then built for an editable box, as it would be after the switch)
// and the completer to the first focus or input (EnsureCompleter).
void TComboBox::MakeEditable()
{
    auto* edit = new QLineEdit(fCombo);
    edit->setPalette(fCombo->palette());
    // Has to come before setLineEdit(), which makes a completer for a line edit that has none.
    edit->setCompleter(StdCtrls_impl::CompleterStandIn());
    fCombo->setLineEdit(edit);
    edit->installEventFilter(this);
    // As with setEditable(), a box that was given a size keeps it.
    if (!fCombo->testAttribute(Qt::WA_Resized)) fCombo->adjustSize();
}

// The completer the combo box makes for its line edit: the items, case-insensitive, completed inline.
void TComboBox::EnsureCompleter()
{
    QLineEdit* edit = fCombo->lineEdit();
    if (!edit || edit->completer() != StdCtrls_impl::CompleterStandIn()) return;
    auto* completer = new QCompleter(fCombo->model(), edit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCompletionColumn(fCombo->modelColumn());
    completer->setCompletionPrefix(edit->text());
    fCombo->setCompleter(completer);
    // Made on focus-in: the line edit joins its completer itself when the focus event reaches it.
    if (edit->hasFocus()) QObject::disconnect(completer, nullptr, edit, nullptr);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fCombo || watched == fCombo->lineEdit()) {
        // A filter sees an event before its target does, so the completer is in place by the time
        // the first key or focus event is handled. The events are not consumed.
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            EnsureCompleter();
            break;
        default:
            break;
        }
    }
    return TCustomCombo::eventFilter(watched, event);
}

QString TComboBox::Text() const
{
    return fCombo->currentText();
}

void TComboBox::SetText(const QString& value)
{
    if (fCombo->isEditable()) {
        fCombo->setEditText(value);
        return;
    }
    // A box without an edit field can only show one of its items. The match is on the whole text
    // and ignores case, and no match clears the choice.
    const int i = fCombo->findText(value, Qt::MatchFixedString);
    fCombo->setCurrentIndex(i);
}

void TComboBox::SetItems(TStrings* value)
{
    // Null and the control's own list are ignored. The pointer is not kept, so value stays with
    // the caller.
    if (value && value != fItems.get()) fItems->Assign(*value);
}

void TComboBox::SetItemIndex(int value)
{
    TCustomCombo::SetItemIndex(value);
    // When the index is already -1 Qt sees no change and would leave typed text standing, so the
    // text is cleared as well.
    if (value < 0 && fCombo->isEditable()) fCombo->setEditText(QString());
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    fStyle = value;
    // The box is editable from the start, so for the two editable styles this changes nothing and
    // the line edit from MakeEditable() stays. The other styles remove it.
    fCombo->setEditable(value == csDropDown || value == csSimple);
    ApplyItemDelegate();
}

void TComboBox::SetItemHeight(int value)
{
    if (value <= 0) return;
    fItemHeight = value;
    ApplyItemDelegate();
}

namespace StdCtrls_impl {
// Items of one fixed height, painted by the default drawing.
class TFixedHeightDelegate : public QStyledItemDelegate
{
public:
    TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), fHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width still follows the item's text; only the height is fixed.
        return {QStyledItemDelegate::sizeHint(option, index).width(), fHeight};
    }

private:
    int fHeight;
};
} // namespace StdCtrls_impl

void TComboBox::ApplyItemDelegate()
{
    // Asking for the delegate builds the drop-down list: only when there is one to set or take back.
    if (fStyle != csOwnerDrawFixed && !fFixedHeightItems) return;
    QAbstractItemDelegate* old = fCombo->itemDelegate();
    if (fStyle == csOwnerDrawFixed)
        fCombo->setItemDelegate(new StdCtrls_impl::TFixedHeightDelegate(fItemHeight, fCombo));
    else
        fCombo->setItemDelegate(new QStyledItemDelegate(fCombo));
    fFixedHeightItems = fStyle == csOwnerDrawFixed;
    if (old && old->parent() == fCombo) old->deleteLater();
}

int TComboBox::DropDownCount() const
{
    return fCombo->maxVisibleItems();
}

void TComboBox::SetDropDownCount(int value)
{
    fCombo->setMaxVisibleItems(std::max(1, value));
}

bool TComboBox::Sorted() const
{
    return fItems->Sorted();
}

void TComboBox::SetSorted(bool value)
{
    fItems->SetSorted(value);
}

void TComboBox::Clear()
{
    fItems->Clear();
    // Emptying the items isn't enough: SyncItems() puts the old text back into an editable box.
    SetText(QString());
}

void TComboBox::SyncItems()
{
    fSyncing = true;
    // Text and index are read before clear() resets them. The choice is kept by position, not by
    // text: with B chosen in A, B, a change to A, C shows C. If only A is left, an editable box
    // keeps "B" as free text.
    const QString text = fCombo->currentText();
    const int index = fCombo->currentIndex();
    fCombo->clear();
    fCombo->addItems(fItems->ToStringList());
    if (fCombo->isEditable())
        fCombo->setEditText(index >= 0 && index < fCombo->count() ? fCombo->itemText(index) : text);
    else
        fCombo->setCurrentIndex(index < fCombo->count() ? index : -1);
    if (index >= 0 && index < fCombo->count()) fCombo->setCurrentIndex(index);
    fSyncing = false;
}

// --- TComboBoxEx ---

TComboBoxEx::TComboBoxEx(QObject* AOwner) : TCustomCombo(AOwner), fItems(std::make_unique<TStringList>())
{
    fItems->OnChange = [this](TStrings*) { SyncItems(); };
    // Follows the index and not the text, so moving between two items of the same text counts as a
    // change.
    connect(fCombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this](int) {
                if (!fSyncing && !IsLoading() && fOnChange.Assigned()) fOnChange(this);
            }));
}

TComboBoxEx::~TComboBoxEx()
{
    fItems->OnChange = nullptr;
}

void TComboBoxEx::SetItems(TStrings* value)
{
    if (value && value != fItems.get()) fItems->Assign(*value);
}

void TComboBoxEx::SyncItems()
{
    fSyncing = true;
    const int index = fCombo->currentIndex();
    fCombo->clear();
    fCombo->addItems(fItems->ToStringList());
    // Qt picks the first item when an empty box is filled, so the old index is put back. If the
    // list has become too short, as with index 4 and 3 items, nothing is chosen.
    fCombo->setCurrentIndex(index < fCombo->count() ? index : -1);
    fSyncing = false;
}

// --- TColorBox ---

TColorBox::TColorBox(QObject* AOwner) : TCustomCombo(AOwner)
{
    static const TColor standard[] = {clBlack, clMaroon, clGreen, clOlive, clNavy,   clPurple,
                                      clTeal,  clGray,   clSilver, clRed,  clLime,   clYellow,
                                      clBlue,  clFuchsia, clAqua,  clWhite};
    // The name is what the user sees; the number stored with it is what Selected() and
    // SetSelected() work with.
    for (TColor c : standard)
        fCombo->addItem(ColorToIdent(c), QVariant(int(c)));
    // Takes back Qt's automatic choice of the first item, before the signal is connected.
    fCombo->setCurrentIndex(-1);
    connect(fCombo, &QComboBox::currentIndexChanged, this, GuardedSlot([this](int) {
                if (!IsLoading() && fOnChange.Assigned()) fOnChange(this);
            }));
}

TColor TColorBox::Selected() const
{
    // No choice also reads as clBlack, so the result alone can't tell the two apart.
    return fCombo->currentIndex() < 0 ? clBlack : TColor(fCombo->currentData().toInt());
}

void TColorBox::SetSelected(TColor value)
{
    // For a colour that is not in the list findData() gives -1, which clears the choice.
    fCombo->setCurrentIndex(fCombo->findData(QVariant(int(value))));
}

void TColorBox::Select()
{
    if (fOnSelect.Assigned()) fOnSelect(this);
}

// --- TJvComboBox ---

TJvComboBox::TJvComboBox(QObject* AOwner) : TComboBox(AOwner)
{
    // The base constructor has already installed this filter; doing it again moves it to the front
    // and doesn't make it run twice.
    ComboBox()->installEventFilter(this);
}

bool TJvComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (fReadOnly && watched == ComboBox()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // Returning true drops the event before the combo box handles it. Code can still set
            // the choice, as the setters don't go through these events.
            return true;
        default:
            break;
        }
    }
    return TComboBox::eventFilter(watched, event);
}

// --- TGroupBox ---

TGroupBox::TGroupBox(QObject* AOwner) : TCustomControl(AOwner)
{
    SetInitialBounds(185, 105);
}

QRect TGroupBox::AdjustClientRect(QRect rect) const
{
    // Aligned children stay below the title row and inside the two-pixel frame.
    const int title = QFontMetrics(Font()->ToQFont()).height();
    // With a font 16 pixels high, a box of 185 by 105 leaves its children 181 by 85 pixels,
    // starting at (2, 18).
    return rect.adjusted(2, title + 2, -2, -2);
}

void TGroupBox::SetText(const QString& value)
{
    TCustomControl::SetText(value);
    update();
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(Font()->ToQFont());
    const int half = fm.height() / 2;
    QStyleOptionFrame frame;
    frame.initFrom(this);
    // The frame starts half a text height down, so its top line runs through the middle of the
    // title.
    frame.rect = rect().adjusted(0, half, 0, 0);
    frame.lineWidth = 1;
    frame.frameShape = QFrame::Box;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, this);
    if (!Caption().isEmpty()) {
        const QRect textRect(8, 0, fm.horizontalAdvance(Caption()) + 4, fm.height());
        // Painted after the frame and before the text, this opens the gap in the top line where
        // the title stands. The 4 extra pixels leave 2 on each side of the centred text.
        p.fillRect(textRect, palette().window());
        p.setFont(Font()->ToQFont());
        p.setPen(ColorToQColor(Font()->Color()));
        p.drawText(textRect, Qt::AlignCenter, Caption());
    }
}
