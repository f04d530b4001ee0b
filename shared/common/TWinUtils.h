#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QMenu;
class QObject;
class QScreen;
class QWidget;
class TStrings;
struct TMessage;

// What a window needs to show its whole caption (GetCaptionBarPartsW).
struct TCaptionBarParts
{
    std::int32_t SystemMenuWidth = 0; // window's left edge to the title bar's left edge
    std::int32_t ControlBoxWidth = 0; // minimise button's left edge to the close button's right edge
    std::int32_t TitleWidth = 0;      // the caption in the caption font
    std::int32_t ExtraWidth = 0;      // the letter "c" in that font
    std::int32_t PreferredWidth = 0;  // the four above together
    QString Title;
};

struct TMonitorSize
{
    std::uint16_t cx = 0;
    std::uint16_t cy = 0;
};

// A display: its whole rectangle and the work area (without panels and docks), in screen coordinates.
struct TMonitorInfo
{
    static constexpr std::uint32_t MONITORINFOF_PRIMARY = 1;
    std::uint32_t cbSize = 0; // 40 once filled
    QRect rcMonitor;
    QRect rcWork;
    std::uint32_t dwFlags = 0;
};
using TMonitorInfoArray = QList<TMonitorInfo>;

// The title bar of a window whose title bar Qt draws (an MDI child), in screen coordinates. The entries of
// rgrect and rgstate: 0 the title bar, 2 minimise, 3 maximise, 4 help, 5 close.
struct TTitleBarInfoEx
{
    static constexpr std::uint32_t STATE_SYSTEM_INVISIBLE = 0x8000;
    std::uint32_t cbSize = 0; // 140 once asked
    QRect rcTitleBar;
    std::array<std::uint32_t, 6> rgstate{};
    std::array<QRect, 6> rgrect{};
};

// The metrics of window frames and title bars, as the style draws them.
struct TNonClientMetrics
{
    std::uint32_t cbSize = 0; // 504 once asked
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    QFont lfCaptionFont;
    QFont lfMenuFont;
    QFont lfStatusFont;
    QFont lfMessageFont;
};

// Receives the messages of a hidden message window.
using TWndMethod = std::function<void(TMessage& Message)>;

// Window operations of the platform mapped onto Qt's windows.
class TWinUtils
{
public:
    TWinUtils() = delete;

    // The placement of a top-level window as eleven numbers "44,flags,show,minX,minY,maxX,maxY,
    // left,top,right,bottom", the form stored by the Windows installations. Show is 1 normal,
    // 2 minimised, 3 maximised; the minimised and maximised positions belong to the window manager
    // and are written as -1. "" for no window.
    static QString SaveHandleSizeAndState(QWidget* Handle);
    // Restores the normal rectangle and the state; false (nothing changed) unless there are exactly
    // eleven numbers and the first is 44. A part that is no integer raises the conversion error.
    static bool LoadHandleSizeAndState(QWidget* Handle, const QString& s);

    // --- threads and time ---
    // Runs Proc on a new thread that frees itself; with a Delay (ms) the thread starts from a single-shot
    // timer after the delay and the caller returns at once. An exception of Proc reaches the application's
    // error handler on the main thread. Proc synchronises with the main thread itself.
    static void ExecuteProcInThread(std::function<void()> Proc, unsigned Delay);
    // The high-resolution counter: ticks of a monotonic clock, 1e9 per second.
    static std::int64_t GetTimeFrequency();
    static std::int64_t GetTimeCounter();

    // --- hidden message windows: receivers of posted messages (PostMessage) ---
    static QObject* CreateHiddenWindow(TWndMethod AMethod);
    // No message reaches the method afterwards; the object goes once control is back in the event loop.
    static void DestroyHiddenWindow(QObject* Wnd);

    // --- windows ---
    static bool GetWindowRectangle(QWidget* Wnd, QRect& Rect);
    // At most 255 characters; -1 (and "") without a window.
    static int GetWindowCaption(QWidget* Wnd, QString& Caption);
    // Title bars exist only where Qt draws them (MDI children); top-level windows answer false.
    static bool GetTitleBarInfo(QWidget* Wnd, TTitleBarInfoEx& Info);
    static bool GetNonClientMetrics(TNonClientMetrics& Metrics);
    static bool GetCaptionBarPartsW(QWidget* Wnd, TCaptionBarParts& Parts);
    // Sets the check mark of the menu's action whose data is CommandID; answers whether it was checked
    // before, or true when there is no such action (the platform's failure answer is non-zero too).
    static bool CheckSystemMenuItem(QMenu* SysMenu, int CommandID, bool IsChecked);

    // --- monitors ---
    static QScreen* GetAppMonitor(); // the screen of the main form; nullptr when none
    static bool GetAppMonitorInfo(TMonitorInfo& Info, QScreen** AppMonitor = nullptr);
    static bool EnumScreenMonitors(TMonitorInfoArray& InfoArray); // appends
    // The whole monitor's size, each side at most 65535.
    static bool GetAppMonitorSize(TMonitorSize& Size);

    // --- serial ports and modules ---
    // The program's one port list (device paths, Bluetooth rfcomm devices left out).
    static void EnumSerialPorts(TStrings* Dest);
    // The defined functions of a shared object's dynamic symbol table (ELF), in table order. A missing file,
    // another format (PE modules among them) or a damaged table gives an empty list.
    static void EnumExportedFuncNames(const QString& LibName, TStrings* FuncList);
    // The full exported name that begins with FuncName (its known start), or "".
    static QString GetMangledFuncName(const QString& LibName, const QString& FuncName);
};
