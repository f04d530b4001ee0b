#include "uDrawBounds.h"

#include "ExceptionGuard.h"
#include "Graphics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace uDrawBounds_impl {

bool OverlaysOnly()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The top-level window whose frame holds the screen point, for overlays.
QWidget* WindowAt(const QPoint& GlobalPos)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->frameGeometry().contains(GlobalPos)) return w;
    return nullptr;
}

} // namespace uDrawBounds_impl

TBoundForm::TBoundForm(QObject* AOwner, bool AHoriz, bool AFirst) : Horiz(AHoriz), First(AFirst)
{
    Q_UNUSED(AOwner); // the side has no owner: TDrawBounds frees it
    Form = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                  Qt::WindowDoesNotAcceptFocus);
    Form->setAttribute(Qt::WA_ShowWithoutActivating);
    Form->setAutoFillBackground(true);
}

TBoundForm::~TBoundForm() = default;

TDrawBounds::TDrawBounds(const QRect& ARect, int AThickness, std::int32_t AColor, int ADelay, int ABlinks)
    : FTop(std::make_unique<TBoundForm>(nullptr, true, true)),
      FLeft(std::make_unique<TBoundForm>(nullptr, false, true)),
      FRight(std::make_unique<TBoundForm>(nullptr, false, false)),
      FBottom(std::make_unique<TBoundForm>(nullptr, true, false)), FRect(ARect), Thickness(AThickness),
      Color(AColor), Delay(qBound(10, ADelay, 1000)), Blinks(ABlinks)
{}

TDrawBounds::~TDrawBounds() = default;

void TDrawBounds::PlaceBound(TBoundForm& Side, const QPoint& Start, int Length)
{
    const int t = Thickness;
    const int half = t / 2;
    QRect r;
    if (Side.Horiz)
        r = QRect(Start.x() - half, Start.y() - t, Length + half, t);
    else if (Side.First)
        r = QRect(Start.x() - half, Start.y(), t, Length);
    else
        r = QRect(Start.x() - t, Start.y() - t, t, Length);
    QWidget* w = Side.Form.get();
    if (uDrawBounds_impl::OverlaysOnly()) {
        if (QWidget* host = uDrawBounds_impl::WindowAt(FRect.center())) {
            if (w->parentWidget() != host) w->setParent(host, Qt::Widget);
            r.moveTopLeft(host->mapFromGlobal(r.topLeft()));
        }
    }
    w->setGeometry(r);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ColorToQColor(Color));
    w->setPalette(pal);
}

void TDrawBounds::Draw()
{
    // The outline's corners: top-left, top-right, bottom-right, bottom-left.
    const QPoint p0(FRect.left(), FRect.top());
    const QPoint p1(FRect.left() + FRect.width(), FRect.top());
    const QPoint p3(FRect.left(), FRect.top() + FRect.height());
    PlaceBound(*FTop, p0, FRect.width());
    PlaceBound(*FBottom, p3, FRect.width());
    PlaceBound(*FLeft, p0, FRect.height());
    PlaceBound(*FRight, p1, FRect.height());
}

void TDrawBounds::Display(bool AVisible)
{
    for (TBoundForm* side : {FTop.get(), FBottom.get(), FLeft.get(), FRight.get()}) {
        side->Form->setVisible(AVisible);
        if (AVisible) side->Form->raise();
    }
    if (OnDisplay) OnDisplay(AVisible);
}

void TDrawBounds::Show()
{
    Draw();
    fStep = 0;
    if (Blinks <= 0) {
        if (OnFinished) OnFinished();
        return;
    }
    if (!fTimer) {
        fTimer = new QTimer(this);
        fTimer->setSingleShot(true);
        connect(fTimer, &QTimer::timeout, this, GuardedSlot([this] { Step(); }));
    }
    Display(true);
    fStep = 1;
    fTimer->start(Delay);
}

// Odd steps hide the sides, even ones show them again; the last hide ends the blinking.
void TDrawBounds::Step()
{
    const bool show = fStep % 2 == 0;
    Display(show);
    ++fStep;
    if (fStep >= 2 * Blinks) {
        if (OnFinished) OnFinished();
        return;
    }
    fTimer->start(Delay);
}

TDrawBounds* DrawBoundsAround(const QRect& ARect, int AThickness, std::int32_t AColor, int ADelay,
                              int ABlinks)
{
    auto* frame = new TDrawBounds(ARect, AThickness, AColor, ADelay, ABlinks);
    frame->OnFinished = [frame] { frame->deleteLater(); };
    try {
        frame->Show();
    } catch (...) {
        delete frame;
        throw;
    }
    return frame;
}
