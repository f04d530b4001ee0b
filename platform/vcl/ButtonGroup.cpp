/*
 * Draws a grid of push buttons inside one control and turns a mouse release into a click with an
 * index. Painting and hit testing both take their geometry from ButtonRect, so what is seen and
 * what is hit agree. The release handler leaves the index in fClickIndex while the base handler
 * runs, and Click picks it up there; ClickButton feeds Click the same way. Changes to the items
 * come back through the collection's OnChange, which asks for a repaint.
 */
#include "ButtonGroup.h"

#include "ExceptionGuard.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace ButtonGroup_impl {

// The lambda runs when this constant is initialised at program start; the value itself is not
// read.
[[maybe_unused]] const bool ButtonGroupRegistered = [] {
    RegisterEventType<TGrpButtonEvent>(TEventKind::ekOther);
    return true;
}();

} // namespace ButtonGroup_impl

// --- TGrpButtonEvent ---

void TGrpButtonEvent::operator()(QObject* sender, int index) const
{
    Invoke({QVariant::fromValue(sender), QVariant::fromValue(index)});
}

// --- TGrpButtonItem ---

TGrpButtonItem::TGrpButtonItem(TCollection* collection) : TCollectionItem(collection) {}

void TGrpButtonItem::SetCaption(const QString& value)
{
    fCaption = value;
    Changed();
}

void TGrpButtonItem::SetImageIndex(int value)
{
    fImageIndex = value;
    Changed();
}

// --- TButtonGroup ---

TButtonGroup::TButtonGroup(QObject* AOwner)
    : TCustomControl(AOwner), fItems(new TCollection(this, &TGrpButtonItem::staticMetaObject))
{
    SetInitialBounds(100, 100);
    // The collection is a child of this control and drops OnChange first in its destructor, so
    // freeing the items calls no update().
    fItems->OnChange = [this] { update(); };
}

TGrpButtonItem* TButtonGroup::Item(int index) const
{
    return index >= 0 && index < fItems->Count() ? static_cast<TGrpButtonItem*>(fItems->Items(index))
                                                 : nullptr;
}

TGrpButtonItem* TButtonGroup::AddItem(const QString& caption, int imageIndex)
{
    // Add and the two setters each report a change; Qt merges the repeated update() calls into one
    // paint.
    auto* item = static_cast<TGrpButtonItem*>(fItems->Add());
    item->SetCaption(caption);
    item->SetImageIndex(imageIndex);
    return item;
}

void TButtonGroup::SetImages(TImageList* value)
{
    fImages = value;
    update();
}

void TButtonGroup::SetButtonWidth(int value)
{
    // At least 1, because ColumnsThatFit divides by it.
    fButtonWidth = std::max(1, value);
    update();
}

void TButtonGroup::SetButtonHeight(int value)
{
    fButtonHeight = std::max(1, value);
    update();
}

int TButtonGroup::ColumnsThatFit() const
{
    // A control narrower than one button still gets one column, which keeps the division in
    // ButtonRect defined.
    return std::max(1, Width() / fButtonWidth);
}

QRect TButtonGroup::ButtonRect(int index) const
{
    if (index < 0 || index >= Count()) return {};
    const int cols = ColumnsThatFit();
    // With a width of 100 and 24 x 24 buttons there are 4 columns, so index 5 is column 1, row 1,
    // at (24, 24).
    return QRect((index % cols) * fButtonWidth, (index / cols) * fButtonHeight, fButtonWidth, fButtonHeight);
}

int TButtonGroup::IndexOfButtonAt(const QPoint& point) const
{
    for (int i = 0; i < Count(); ++i)
        if (ButtonRect(i).contains(point)) return i;
    return -1;
}

bool TButtonGroup::ClickButton(int index)
{
    if (!Enabled() || !Item(index)) return false;
    fClickIndex = index;
    Guarded([this] { Click(); });
    return true;
}

void TButtonGroup::Click()
{
    // The index is taken first: a handler may click again or free the items.
    const int index = std::exchange(fClickIndex, -1);
    // A click beside the buttons arrives as -1 and runs only the inherited Click.
    if (index >= 0 && fOnButtonClicked.Assigned()) fOnButtonClicked(this, index);
    TCustomControl::Click();
}

void TButtonGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < Count(); ++i) {
        const TGrpButtonItem* item = Item(i);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = ButtonRect(i);
        opt.text = item->Caption();
        if (fImages && item->ImageIndex() >= 0) {
            const QImage image = fImages->GetImage(item->ImageIndex());
            if (!image.isNull()) {
                opt.icon = QIcon(QPixmap::fromImage(image));
                opt.iconSize = image.size();
            }
        }
        opt.state |= i == fPressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
    }
}

void TButtonGroup::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Enabled()) {
        fPressed = IndexOfButtonAt(event->position().toPoint());
        update();
    }
    TCustomControl::mousePressEvent(event);
}

void TButtonGroup::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts for the button it was pressed and released on.
    const int at = IndexOfButtonAt(event->position().toPoint());
    // Pressing and releasing beside the buttons compares -1 with -1 and stores -1, which still
    // means no button.
    fClickIndex = event->button() == Qt::LeftButton && at == fPressed ? at : -1;
    fPressed = -1;
    update();
    TCustomControl::mouseReleaseEvent(event);
    // If the base handler made no click, the index would otherwise stay behind and be reported by
    // a later Click.
    fClickIndex = -1;
}
