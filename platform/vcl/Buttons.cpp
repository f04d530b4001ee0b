/*
 * Draws a speed button through the widget style and tracks its two kinds of being down. fPressed
 * lasts only while the mouse button is held; fDown stays, and a click changes it only when the
 * group index is not 0. Either one gives the sunken look and selects the same glyph part.
 */
#include "Buttons.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

#include <algorithm>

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

void TSpeedButton::SetGlyph(const QImage& value)
{
    fGlyph = value;
    update();
}

void TSpeedButton::SetNumGlyphs(int value)
{
    // The lower bound also keeps the division in StateGlyph defined.
    fNumGlyphs = std::clamp(value, 1, 4);
    update();
}

QImage TSpeedButton::StateGlyph() const
{
    if (fGlyph.isNull()) return {};
    const int w = fGlyph.width() / fNumGlyphs;
    int part = 0;
    if (!Enabled())
        part = 1;
    else if (fDown || fPressed)
        part = 2;
    // A 64 pixel wide glyph with 4 parts has w = 16, so the down part is copied from x = 32. With
    // 2 parts, part 2 does not exist and part 0 is used.
    if (part >= fNumGlyphs || w <= 0) part = 0;
    return fGlyph.copy(part * std::max(w, 1), 0, std::max(w, 1), fGlyph.height());
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = Caption();
    if (const QImage g = StateGlyph(); !g.isNull()) {
        opt.icon = QIcon(QPixmap::fromImage(g));
        opt.iconSize = g.size();
    }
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
    // Settled before the base handler runs, so an OnClick handler already reads the new Down.
    if (fGroupIndex != 0 && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fDown = fAllowAllUp ? !fDown : true;
    update();
    // The base class fires OnClick for a left click that ends over the button.
    TGraphicControl::mouseReleaseEvent(event);
}
