#pragma once

#include "Forms.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;
class TButton;
class TSafeBoolObject;
class TStatusBar;

// The one modeless window of the process from which a long transfer is cancelled. The first click on its
// button sets the cancel flag that the worker polls; a second click hides the window.
class TfrmCancelWindow : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCancelWindow(QObject* AOwner = nullptr);
    ~TfrmCancelWindow() override;

    TButton* btnCancel = nullptr;
    TStatusBar* sbStatus = nullptr;
    QTimer* tmrWait = nullptr; // 1000 ms

    void AcceptParams(const QString& formCaption, const QString& buttonCaption, TSafeBoolObject* cancelObj,
                      bool showStatus);
    // The flag receives value; the countdown runs while it is false. Pending events are then processed
    // so the change shows at once.
    void DoCancel(bool value);
    void DoHide();
    void SetStatusStrings(const QStringList& status, int start);
    void SetRemainedTime(double value);
    double RemainedTime() const { return fTime; }

    Q_INVOKABLE void btnCancelClick(QObject* Sender);
    Q_INVOKABLE void tmrWaitTimer(QObject* Sender);

private:
    bool FlagSet() const;

    TSafeBoolObject* fCancelObj = nullptr; // not owned
    bool fLocalFlag = false;               // stands in when no flag was given
    double fTime = -1;                     // seconds left to show; -1 none
};

// The window, created by the first ShowCancelWindow; nullptr before and after FreeCancelWindow.
TfrmCancelWindow* frmCancelWindow();

void ShowCancelWindow(const QString& formCaption, const QString& buttonCaption, TSafeBoolObject* cancelObj,
                      bool showStatus);
// Clears the cancel flag, stops the countdown and hides the window.
void HideCancelWindow();
// Hides the window and frees it once control is back in the event loop.
void FreeCancelWindow();
bool CancelWindowVisible();
// Text i goes to panel start + i when that panel exists.
void SetStatusStrings(const QStringList& status, int start);
// Seconds left, shown at once in panel 2 and counted down every second.
void SetRemainedTime(double value);
