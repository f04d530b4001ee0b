#pragma once

// What the platform's device windows (KV61RT and KV61G) keep between runs in the same form: the
// automatic-refresh period of the global device database and the window placement text. One place for
// the rules, so that both windows read what the other wrote.

#include <QRect>
#include <QString>

class QWidget;

namespace KV61RT {

class TKV61RT_Dev_DB_Global;

namespace WindowState {

// The shortest refresh period, and the one a fresh database gives.
constexpr int cMinRefreshPeriod = 250;
// The caption of the period's menu item; "%d" stands for the period in milliseconds.
QString DefaultRefreshPeriodCaption();

// "Options\AutoRefreshPeriod": the period in ms, positive while automatic refresh is on, negative while
// it is off; 0 (nothing stored yet) means 250 ms, switched on.
struct TRefreshSetting
{
    int Period = cMinRefreshPeriod;
    bool Enabled = true;
};
TRefreshSetting DecodeRefreshPeriod(int Stored);
int EncodeRefreshPeriod(const TRefreshSetting& Setting);
// False when the storage cannot be opened (Setting is then left alone).
bool ReadRefreshPeriod(TKV61RT_Dev_DB_Global* DB, TRefreshSetting& Setting);
void WriteRefreshPeriod(TKV61RT_Dev_DB_Global* DB, const TRefreshSetting& Setting);
// Asks the period ("MainProg\AutoUpdate") proposing Current. True with the entered period, raised to the
// floor; false when cancelled, or, after the "MainProg\StrConvertError" message, for text that is no
// number.
bool AskRefreshPeriod(int Current, int& Period);
// The mask with "%d" replaced by the period; a mask without "%d" gets the period after a blank.
QString RefreshPeriodCaption(const QString& Mask, int Period);

// "MainForm\FormSize": the eleven numbers of a window placement (its length 44, flags, show command,
// minimised and maximised positions, the normal rectangle as left, top, right, bottom with right and
// bottom exclusive).
struct TPlacement
{
    // 1 normal, 2 minimised, 3 maximised.
    int ShowCmd = 1;
    QRect Normal;
};
enum class TPlacementText
{
    Ignored, // not eleven numbers, or not a placement of length 44: no message
    Refused, // a normal rectangle without width or height: the window cannot take it
    Valid,
};
TPlacementText ParsePlacement(const QString& Text, TPlacement& Placement);
QString PlacementText(const TPlacement& Placement);
// The placement of Text that a window takes: false for a text to ignore, and for a refused one after the
// message "Loading Error" / "Failed to restore placement".
bool PlacementToApply(const QString& Text, TPlacement& Placement);
// The placement text of Window, whose normal rectangle is Bounds.
QString WindowPlacementText(const QWidget* Window, const QRect& Bounds);

// "MainForm\DebugOption": asks whether the debug items show from now on and at the next program start
// (Enabled: the stored value is 1). -1 when cancelled, else the value to store, 1 or 0.
int AskDebugOption(bool Enabled);

// When the main window closes all device windows and some save first, each of those counts itself in the
// main window's "Tag" on its next close request; the one that brings the count to the number of device
// windows resets it and closes the main window (queued, after the current handler).
void CountCloseAndCloseMainWindow(QWidget* Child);

} // namespace WindowState
} // namespace KV61RT
