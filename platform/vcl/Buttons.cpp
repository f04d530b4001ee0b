#include "Buttons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

TSpeedButton::TSpeedButton(QObject* AOwner) : TGraphicControl(AOwner)
{
    SetInitialBounds(23, 22);
}

void TSpeedButton::SetText(const QString& value)
{
    TGraphicControl::SetText(value);
    update();
}

void TSpeedButton::SetFlat(bool value)
{
    fFlat = value;
    update();
}

void TSpeedButton::SetDown(bool value)
{
    fDown = value;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = Caption();
    opt.state |= (fDown || fPressed) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (fFlat) opt.features |= QStyleOptionButton::Flat;
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Enabled()) {
        fPressed = true;
        update();
    }
    TGraphicControl::mousePressEvent(event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    fPressed = false;
    if (fGroupIndex != 0 && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fDown = fAllowAllUp ? !fDown : true;
    update();
    // The base class fires OnClick for a left click that ends over the button.
    TGraphicControl::mouseReleaseEvent(event);
}
