#pragma once

#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

// A coloured frame around a rectangle of the screen that blinks a few times, to show the user where
// a control is. Each side is a thin borderless window that stays on top, so the frame shows above
// every other window without painting into them. Where windows cannot be placed at screen
// coordinates (Wayland), the sides are overlays in the window that holds the rectangle.
class TBoundForm
{
public:
    TBoundForm(QObject* AOwner, bool AHoriz, bool AFirst);
    ~TBoundForm();
    TBoundForm(const TBoundForm&) = delete;
    TBoundForm& operator=(const TBoundForm&) = delete;

    std::unique_ptr<QWidget> Form;
    bool Horiz;
    bool First;
};

class TDrawBounds : public QObject
{
    Q_OBJECT
public:
    // ADelay is clamped to 10 .. 1000 milliseconds.
    TDrawBounds(const QRect& ARect, int AThickness, std::int32_t AColor, int ADelay, int ABlinks);
    ~TDrawBounds() override;

    // Places and colours the four sides.
    void Draw();
    void Display(bool AVisible);
    // Draw, then blink Blinks times on a timer without blocking: shown for Delay, hidden for Delay.
    // OnFinished runs after the last hide (at once with no blinks).
    void Show();

    std::unique_ptr<TBoundForm> FTop, FLeft, FRight, FBottom;
    QRect FRect;
    int Thickness;
    std::int32_t Color;
    int Delay;
    int Blinks;

    std::function<void(bool Visible)> OnDisplay;
    std::function<void()> OnFinished;

private:
    void Step();
    void PlaceBound(TBoundForm& Side, const QPoint& Start, int Length);

    QTimer* fTimer = nullptr;
    int fStep = 0;
};

// Shows the blinking frame and returns at once; the frame frees itself after its last hide. The
// result may be used until then (for example to watch OnFinished).
TDrawBounds* DrawBoundsAround(const QRect& ARect, int AThickness, std::int32_t AColor, int ADelay,
                              int ABlinks);
