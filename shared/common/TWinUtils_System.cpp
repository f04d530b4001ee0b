#include "TWinUtils.h"

#include "ExceptionGuard.h"
#include "Forms.h"
#include "Messages.h"
#include "SerialPortList.h"
#include "TJclCounter.h"
#include "TStrings.h"
#include "TThread.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <algorithm>

namespace {

class TAnonymousThread final : public TThread
{
public:
    explicit TAnonymousThread(std::function<void()> proc) : fProc(std::move(proc))
    {
        SetFreeOnTerminate(true);
    }

protected:
    void Execute() override { fProc(); }

private:
    std::function<void()> fProc;
};

// A receiver of posted messages standing in for a hidden message window.
class THiddenWindow : public QObject
{
public:
    explicit THiddenWindow(TWndMethod method) : fMethod(std::move(method)) {}
    void Close()
    {
        fMethod = nullptr;
        deleteLater();
    }

protected:
    bool event(QEvent* event) override
    {
        TMessage* message = MessageOf(event);
        if (!message) return QObject::event(event);
        if (fMethod) Guarded([&] { fMethod(*message); });
        return true;
    }

private:
    TWndMethod fMethod;
};

void FillMonitorInfo(const QScreen* screen, TMonitorInfo& info)
{
    info.cbSize = 40;
    info.rcMonitor = screen->geometry();
    info.rcWork = screen->availableGeometry();
    info.dwFlags = screen == QGuiApplication::primaryScreen() ? TMonitorInfo::MONITORINFOF_PRIMARY : 0;
}

QStyleOptionTitleBar TitleBarOption(const QMdiSubWindow* window)
{
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.text = window->windowTitle();
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = int(window->windowState());
    option.subControls = QStyle::SC_All;
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    option.rect = QRect(0, 0, window->width(), height);
    return option;
}

} // namespace

void TWinUtils::ExecuteProcInThread(std::function<void()> Proc, unsigned Delay)
{
    auto start = [proc = std::move(Proc)]() mutable { (new TAnonymousThread(std::move(proc)))->Start(); };
    if (Delay == 0) {
        start();
        return;
    }
    // The caller never sleeps: the main thread starts the thread when the delay is over.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        start();
        return;
    }
    QTimer::singleShot(std::chrono::milliseconds(Delay), app, std::move(start));
}

std::int64_t TWinUtils::GetTimeFrequency()
{
    return 1'000'000'000;
}

std::int64_t TWinUtils::GetTimeCounter()
{
    return TJclCounter::SystemClock();
}

QObject* TWinUtils::CreateHiddenWindow(TWndMethod AMethod)
{
    return new THiddenWindow(std::move(AMethod));
}

void TWinUtils::DestroyHiddenWindow(QObject* Wnd)
{
    if (auto* window = dynamic_cast<THiddenWindow*>(Wnd)) window->Close();
}

bool TWinUtils::GetWindowRectangle(QWidget* Wnd, QRect& Rect)
{
    if (!Wnd) return false;
    Rect = Wnd->isWindow() ? Wnd->frameGeometry() : QRect(Wnd->mapToGlobal(QPoint(0, 0)), Wnd->size());
    return true;
}

int TWinUtils::GetWindowCaption(QWidget* Wnd, QString& Caption)
{
    if (!Wnd) {
        Caption.clear();
        return -1;
    }
    Caption = Wnd->windowTitle().left(255);
    return int(Caption.size());
}

bool TWinUtils::GetTitleBarInfo(QWidget* Wnd, TTitleBarInfoEx& Info)
{
    Info.cbSize = 140;
    auto* window = qobject_cast<QMdiSubWindow*>(Wnd);
    if (!window) return false;
    const QStyleOptionTitleBar option = TitleBarOption(window);
    QStyle* style = window->style();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    auto part = [&](QStyle::SubControl sc) {
        return style->subControlRect(QStyle::CC_TitleBar, &option, sc, window).translated(origin);
    };
    const QRect sysMenu = part(QStyle::SC_TitleBarSysMenu);
    Info.rcTitleBar = option.rect.translated(origin);
    if (sysMenu.isValid()) Info.rcTitleBar.setLeft(sysMenu.right() + 1);
    Info.rgrect = {};
    Info.rgstate = {};
    Info.rgrect[0] = Info.rcTitleBar;
    const std::pair<int, QStyle::SubControl> buttons[] = {{2, QStyle::SC_TitleBarMinButton},
                                                          {3, QStyle::SC_TitleBarMaxButton},
                                                          {4, QStyle::SC_TitleBarContextHelpButton},
                                                          {5, QStyle::SC_TitleBarCloseButton}};
    for (auto [index, sc] : buttons) {
        const QRect r = part(sc);
        if (r.isValid())
            Info.rgrect[index] = r;
        else
            Info.rgstate[index] = TTitleBarInfoEx::STATE_SYSTEM_INVISIBLE;
    }
    return true;
}

bool TWinUtils::GetNonClientMetrics(TNonClientMetrics& Metrics)
{
    Metrics.cbSize = 504;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    QStyle* style = QApplication::style();
    Metrics.iBorderWidth = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    Metrics.iScrollWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    Metrics.iScrollHeight = Metrics.iScrollWidth;
    Metrics.iCaptionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
    Metrics.iCaptionWidth = Metrics.iCaptionHeight;
    Metrics.lfCaptionFont = QApplication::font("QMdiSubWindowTitleBar");
    Metrics.lfMenuFont = QApplication::font("QMenu");
    Metrics.lfStatusFont = QApplication::font("QStatusBar");
    Metrics.lfMessageFont = QApplication::font("QMessageBox");
    return true;
}

bool TWinUtils::GetCaptionBarPartsW(QWidget* Wnd, TCaptionBarParts& Parts)
{
    QRect windowRect;
    if (!GetWindowRectangle(Wnd, windowRect)) return false;
    Parts = TCaptionBarParts();
    if (GetWindowCaption(Wnd, Parts.Title) < 0) return false;
    TTitleBarInfoEx info;
    if (!GetTitleBarInfo(Wnd, info)) return false;
    Parts.SystemMenuWidth = info.rcTitleBar.left() - windowRect.left();
    Parts.ControlBoxWidth = info.rgrect[5].left() + info.rgrect[5].width() - info.rgrect[2].left();
    TNonClientMetrics metrics;
    if (!GetNonClientMetrics(metrics)) return false;
    const QFontMetrics fm(metrics.lfCaptionFont);
    Parts.TitleWidth = fm.horizontalAdvance(Parts.Title);
    Parts.ExtraWidth = fm.horizontalAdvance(QLatin1Char('c'));
    Parts.PreferredWidth =
        Parts.TitleWidth + Parts.SystemMenuWidth + Parts.ControlBoxWidth + Parts.ExtraWidth;
    return true;
}

bool TWinUtils::CheckSystemMenuItem(QMenu* SysMenu, int CommandID, bool IsChecked)
{
    if (!SysMenu) return true;
    for (QAction* action : SysMenu->actions()) {
        if (action->data().isValid() && action->data().toInt() == CommandID) {
            const bool was = action->isChecked();
            action->setCheckable(true);
            action->setChecked(IsChecked);
            return was;
        }
    }
    return true;
}

QScreen* TWinUtils::GetAppMonitor()
{
    TForm* main = Application()->MainForm();
    return main ? main->screen() : nullptr;
}

bool TWinUtils::GetAppMonitorInfo(TMonitorInfo& Info, QScreen** AppMonitor)
{
    Info.cbSize = 40;
    QScreen* screen = GetAppMonitor();
    if (AppMonitor) *AppMonitor = screen;
    if (!screen) return false;
    FillMonitorInfo(screen, Info);
    return true;
}

bool TWinUtils::EnumScreenMonitors(TMonitorInfoArray& InfoArray)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        TMonitorInfo info;
        FillMonitorInfo(screen, info);
        InfoArray.append(info);
    }
    return true;
}

bool TWinUtils::GetAppMonitorSize(TMonitorSize& Size)
{
    TMonitorInfo info;
    if (!GetAppMonitorInfo(info)) return false;
    Size.cx = std::uint16_t(std::clamp(info.rcMonitor.width(), 0, 65535));
    Size.cy = std::uint16_t(std::clamp(info.rcMonitor.height(), 0, 65535));
    return true;
}

void TWinUtils::EnumSerialPorts(TStrings* Dest)
{
    if (!Dest) return;
    Dest->BeginUpdate();
    Dest->Clear();
    Dest->AddStrings(SerialPortNames());
    Dest->EndUpdate();
}
