/*
 * Shows a small note window and takes it down again, on a click or after a delay. DisplayHint
 * builds the window and label on first use, measures the text, gets the rectangle and margin for
 * the bounds type from HintArea and lets PlaceHint turn them into a position. Mouse releases on
 * the label come back through eventFilter to Clicked. ShowAppHint wraps one hint in a thread
 * object, shows it on the calling thread and then starts the wait, whose end hides the note
 * through Synchronize. Position and bounds type are read inside DisplayHint, so they must be set
 * before it.
 */
#include "uNotifyHint.h"

#include "ExceptionGuard.h"
#include "Forms.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

bool WindowsCannotBePlaced()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect ScreenBoundsOf(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

TNotifyHint::TNotifyHint(QObject* AOwner) : TComponent(AOwner) {}

TNotifyHint::~TNotifyHint()
{
    // An overlay dies with its parent window; the QPointer is null by then, and deleting null does
    // nothing.
    delete FHintWin.data();
}

QRect TNotifyHint::PlaceHint(const QSize& size, const QRect& area, const QPoint& margin,
                             std::uint16_t hintPos)
{
    switch (hintPos) {
    case hpTopLeft:
        return QRect(area.topLeft(), size);
    case hpCenter:
        return QRect(QPoint(area.left() + (area.width() - size.width()) / 2,
                            area.top() + (area.height() - size.height()) / 2),
                     size);
    // Uses left() + width() because QRect::right() is one less. With an area of 1920x1040 at 0,0,
    // margin 5,5 and size 200x30 the corner is 1920-5-200 = 1715, 1040-5-30 = 1005.
    case hpBottomRight:
        return QRect(QPoint(area.left() + area.width() - margin.x() - size.width(),
                            area.top() + area.height() - margin.y() - size.height()),
                     size);
    case hpCover:
        return area;
    default:
        return QRect(QPoint(0, 0), size);
    }
}

QRect TNotifyHint::HintArea(QWidget* parent, QPoint& margin) const
{
    switch (fBoundsType) {
    case btScreen: {
        margin = QPoint(5, 5);
        QScreen* screen = parent ? parent->window()->screen() : nullptr;
        if (!screen) screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }
    case btAppForm: {
        margin = QPoint(5, 5);
        QWidget* form = Application()->MainWindow();
        if (!form && parent) form = parent->window();
        return form ? form->frameGeometry() : QRect();
    }
    case btParent:
        margin = QPoint(10, 15);
        if (!parent) return QRect();
        return parent->isWindow() ? parent->frameGeometry() : ScreenBoundsOf(parent);
    case btCustom:
    default:
        margin = QPoint(0, 0);
        return fCustomBounds;
    }
}

void TNotifyHint::DisplayHint(QWidget* AParent, const QString& AHint)
{
    fHint = AHint;
    const bool overlay = WindowsCannotBePlaced() && AParent;
    if (!FHintWin) {
        FHintWin =
            overlay ? new QWidget(AParent->window())
                    : new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        FHintWin->setObjectName(QStringLiteral("NotifyHintWindow"));
        FHintWin->setAttribute(Qt::WA_ShowWithoutActivating);
        auto* layout = new QHBoxLayout(FHintWin);
        layout->setContentsMargins(0, 0, 0, 0);
        FHintLbl = new QLabel(FHintWin);
        FHintLbl->setAlignment(Qt::AlignCenter);
        FHintLbl->setAutoFillBackground(true);
        QPalette palette = FHintLbl->palette();
        palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
        palette.setColor(QPalette::WindowText, Qt::black);
        FHintLbl->setPalette(palette);
        FHintLbl->installEventFilter(this);
        layout->addWidget(FHintLbl);
    }
    QFont font = FHintWin->font();
    font.setPixelSize(fFontHeight);
    FHintWin->setFont(font);
    FHintLbl->setFont(font);

    QSize size;
    if (fCustomSizeOnly) {
        size = fCustomBounds.size();
    } else {
        const QFontMetrics metrics(font);
        const int cx = metrics.horizontalAdvance(AHint);
        const int cy = metrics.height();
        // Room around the centred text: cx 100 and cy 16 give 132x24, which leaves 16 pixels on
        // the left and right and 4 above and below.
        size = QSize(2 * cy + cx, cy + cy / 2);
    }
    QPoint margin;
    const QRect area = HintArea(AParent, margin);
    QRect place = PlaceHint(size, area, margin, fHintPos);
    // A child widget's geometry is relative to its parent, whereas PlaceHint works in screen
    // coordinates.
    if (overlay) place.moveTopLeft(FHintWin->parentWidget()->mapFromGlobal(place.topLeft()));
    FHintLbl->setText(AHint);
    FHintWin->setGeometry(place);
    FHintWin->show();
    FHintWin->raise();
}

void TNotifyHint::HideHint()
{
    if (!FHintWin) return;
    QWidget* win = FHintWin;
    // Cleared at once, so that a DisplayHint before the deferred deletion builds a new window
    // instead of reusing the dying one, and a second HideHint returns early.
    FHintWin = nullptr;
    FHintLbl = nullptr;
    win->hide();
    // It may be hiding from its own click.
    win->deleteLater();
}

void TNotifyHint::HideHintEvent(QObject*)
{
    HideHint();
}

bool TNotifyHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FHintLbl && event->type() == QEvent::MouseButtonRelease) {
        Guarded([this] { Clicked(); });
        return true;
    }
    return TComponent::eventFilter(watched, event);
}

void TNotifyHint::Clicked()
{
    if (fClickType == clkClose) {
        HideHint();
    } else if (fOnClick.Assigned()) {
        // Hidden first, so the handler can call DisplayHint again without its new note being
        // closed here.
        HideHint();
        fOnClick(this);
    }
}

TNotifyThread::TNotifyThread(int delay) : FDelay(delay), fNH(std::make_unique<TNotifyHint>())
{
    SetFreeOnTerminate(true);
}

TNotifyThread::~TNotifyThread() = default;

void TNotifyThread::Execute()
{
    if (FDelay > 0) Sleep(FDelay);
    Synchronize([this] { fNH->HideHint(); });
}

void ShowAppHint(QWidget* AParent, const QString& AHint, int Delay, std::uint16_t HintPos,
                 TBoundsType BoundsType)
{
    auto* thread = new TNotifyThread(Delay);
    thread->NH()->SetHintPos(HintPos);
    thread->NH()->SetBoundsType(BoundsType);
    thread->NH()->DisplayHint(AParent, AHint);
    // Must stay the last step: once started, the thread may end and free itself together with its
    // hint, so the pointer is not to be used afterwards.
    thread->Start();
}
