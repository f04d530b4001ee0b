/*
 * Scrolls child controls by placing them on a host widget inside a QScrollArea and sizing that
 * host to enclose them. A new size of the box, ControlsChanged and the moves and resizes of the
 * host's children, seen through eventFilter, lead to UpdateScrollRange.
 */
#include "ScrollBox.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

TScrollBox::TScrollBox(QObject* AOwner) : TWinControl(AOwner), fArea(new QScrollArea(this)), fHost(new QWidget)
{
    SetInitialBounds(185, 41);
    fArea->setWidget(fHost);
    fArea->setWidgetResizable(false);
    fHost->installEventFilter(this);
}

int TScrollBox::VertPosition() const
{
    return fArea->verticalScrollBar()->value();
}

void TScrollBox::SetVertPosition(int value)
{
    fArea->verticalScrollBar()->setValue(value);
}

QSize TScrollBox::ViewportSize() const
{
    return fArea->viewport()->size();
}

void TScrollBox::UpdateScrollRange()
{
    // Starting from the viewport keeps the host at least as large as the visible part.
    QRect bounds(QPoint(0, 0), fArea->viewport()->size());
    for (QObject* child : fHost->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden()) bounds |= w->geometry();
    // QRect::right() is the last pixel inside: a child at x 100 that is 50 wide ends at 149, so
    // the host needs 150.
    fHost->resize(bounds.right() + 1, bounds.bottom() + 1);
}

void TScrollBox::SizeChanged(const QSize& oldSize)
{
    fArea->setGeometry(rect());
    TWinControl::SizeChanged(oldSize);
    UpdateScrollRange();
}

void TScrollBox::ControlsChanged()
{
    UpdateScrollRange();
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fHost && event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    else if (watched != fHost && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        UpdateScrollRange();
    return TWinControl::eventFilter(watched, event);
}
