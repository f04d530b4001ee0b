#pragma once

#include "Classes.h"
#include "Events.h"
#include "TThread.h"

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

enum TClickType
{
    clkClose,
    clkEvent
};
// The area a hint is placed in: the work area of the parent's screen, the main form, the parent, or
// CustomBounds.
enum TBoundsType
{
    btScreen,
    btAppForm,
    btParent,
    btCustom
};

// A pale yellow note shown at a corner or in the centre of an area. It is a top-most frameless window;
// where the window system does not let clients place windows (Wayland) it is an overlay inside the parent's
// window instead.
class TNotifyHint : public TComponent
{
    Q_OBJECT
public:
    // Placement codes of HintPos.
    static constexpr std::uint16_t hpTopLeft = 0;
    static constexpr std::uint16_t hpCenter = 0x0101;
    static constexpr std::uint16_t hpBottomRight = 0x0202;
    static constexpr std::uint16_t hpCover = 0xFFFF;

    Q_INVOKABLE explicit TNotifyHint(QObject* AOwner = nullptr);
    ~TNotifyHint() override;

    void DisplayHint(QWidget* AParent, const QString& AHint);
    void HideHint();
    void HideHintEvent(QObject* Sender);

    QString Hint() const { return fHint; }
    TClickType ClickType() const { return fClickType; }
    void SetClickType(TClickType value) { fClickType = value; }
    TNotifyEvent OnClick() const { return fOnClick; }
    void SetOnClick(const TNotifyEvent& e) { fOnClick = e; }
    std::uint16_t HintPos() const { return fHintPos; }
    void SetHintPos(std::uint16_t value) { fHintPos = value; }
    std::uint8_t FontHeight() const { return fFontHeight; }
    void SetFontHeight(std::uint8_t value) { fFontHeight = value; }
    QRect CustomBounds() const { return fCustomBounds; }
    void SetCustomBounds(const QRect& value) { fCustomBounds = value; }
    bool CustomSizeOnly() const { return fCustomSizeOnly; }
    void SetCustomSizeOnly(bool value) { fCustomSizeOnly = value; }
    TBoundsType BoundsType() const { return fBoundsType; }
    void SetBoundsType(TBoundsType value) { fBoundsType = value; }

    // The window that shows the hint, nullptr while none is shown.
    QWidget* HintWindow() const { return FHintWin; }
    // Where a window of size goes in area with margin (x and y) for a placement code; in screen coordinates.
    static QRect PlaceHint(const QSize& size, const QRect& area, const QPoint& margin, std::uint16_t hintPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clicked();
    QRect HintArea(QWidget* parent, QPoint& margin) const;

    QPointer<QWidget> FHintWin;
    QPointer<QLabel> FHintLbl;
    QString fHint;
    TClickType fClickType = clkClose;
    TNotifyEvent fOnClick;
    std::uint16_t fHintPos = hpBottomRight;
    std::uint8_t fFontHeight = 14;
    QRect fCustomBounds;
    bool fCustomSizeOnly = false;
    TBoundsType fBoundsType = btScreen;
};

// Shows a hint that hides itself after Delay ms and frees itself; the worker only waits, the hint is shown,
// hidden and freed on the main thread.
class TNotifyThread final : public TThread
{
    Q_OBJECT
public:
    explicit TNotifyThread(int delay);
    ~TNotifyThread() override;

    TNotifyHint* NH() const { return fNH.get(); }

protected:
    void Execute() override;

private:
    const int FDelay;
    std::unique_ptr<TNotifyHint> fNH;
};

void ShowAppHint(QWidget* AParent, const QString& AHint, int Delay,
                 std::uint16_t HintPos = TNotifyHint::hpBottomRight, TBoundsType BoundsType = btScreen);
