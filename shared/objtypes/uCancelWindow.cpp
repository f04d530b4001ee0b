#include "uCancelWindow.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "StdCtrls.h"
#include "uProcessMessages.h"
#include "uSafeObjects.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

QPointer<TfrmCancelWindow> gWindow;

void CenterOnMainForm(QWidget* window)
{
    QRect area;
    if (TForm* main = Application()->MainForm(); main && main != window)
        area = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isEmpty()) window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace

TfrmCancelWindow::TfrmCancelWindow(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmCancelWindow"));
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetCaption(QStringLiteral("Ожидание отмены операции"));
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-13);
    Font()->SetColor(clRed);
    SetClientWidth(358);
    SetClientHeight(129);

    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(this);
    btnCancel->SetBounds(86, 28, 193, 49);
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetParentFont(false);
    btnCancel->Font()->SetName(QStringLiteral("Tahoma"));
    btnCancel->Font()->SetHeight(-16);
    btnCancel->Font()->SetStyle(fsBold);
    btnCancel->Font()->SetColor(clWindowText);
    btnCancel->SetOnClick(TNotifyEvent(this, &TfrmCancelWindow::btnCancelClick));

    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(100, QStringLiteral("Осталось"));
    sbStatus->AddPanel(120);
    sbStatus->AddPanel(120);
    sbStatus->AddPanel(50);

    tmrWait = new QTimer(this);
    tmrWait->setObjectName(QStringLiteral("tmrWait"));
    tmrWait->setInterval(1000);
    connect(tmrWait, &QTimer::timeout, this, GuardedSlot([this] { tmrWaitTimer(tmrWait); }));
}

TfrmCancelWindow::~TfrmCancelWindow() = default;

bool TfrmCancelWindow::FlagSet() const
{
    return fCancelObj ? fCancelObj->Value() : fLocalFlag;
}

void TfrmCancelWindow::AcceptParams(const QString& formCaption, const QString& buttonCaption,
                                    TSafeBoolObject* cancelObj, bool showStatus)
{
    fTime = -1;
    SetCaption(formCaption);
    btnCancel->SetCaption(buttonCaption);
    fCancelObj = cancelObj;
    if (showStatus) {
        for (int i : {1, 2})
            if (TStatusPanel* panel = sbStatus->Panel(i)) panel->SetText(QString());
        sbStatus->Show();
    } else {
        sbStatus->Hide();
    }
    DoCancel(false);
}

void TfrmCancelWindow::DoCancel(bool value)
{
    if (fCancelObj) fCancelObj->SetValue(value);
    fLocalFlag = value;
    if (value) {
        tmrWait->stop();
        fTime = -1;
    } else {
        tmrWait->start();
    }
    // Shows the change at once and keeps the other windows live; a window closed meanwhile (this one too) is
    // freed only after the call.
    ProcessPendingMessages();
}

void TfrmCancelWindow::DoHide()
{
    DoCancel(false);
    Hide();
}

void TfrmCancelWindow::btnCancelClick(QObject*)
{
    if (FlagSet())
        DoHide();
    else
        DoCancel(true);
}

void TfrmCancelWindow::tmrWaitTimer(QObject*)
{
    if (fTime <= 0) return;
    if (TStatusPanel* panel = sbStatus->Panel(2))
        panel->SetText(Format(QStringLiteral("Time: %.1f s"), {fTime}));
    fTime -= tmrWait->interval() / 1000.0;
}

void TfrmCancelWindow::SetStatusStrings(const QStringList& status, int start)
{
    for (int i = 0; i < status.size(); ++i)
        if (TStatusPanel* panel = sbStatus->Panel(start + i)) panel->SetText(status[i]);
}

void TfrmCancelWindow::SetRemainedTime(double value)
{
    fTime = value;
    tmrWaitTimer(nullptr);
}

TfrmCancelWindow* frmCancelWindow()
{
    return gWindow;
}

void ShowCancelWindow(const QString& formCaption, const QString& buttonCaption, TSafeBoolObject* cancelObj,
                      bool showStatus)
{
    if (!gWindow) {
        gWindow = new TfrmCancelWindow();
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, gWindow, [] { FreeCancelWindow(); });
    }
    QPointer<TfrmCancelWindow> window = gWindow;
    window->AcceptParams(formCaption, buttonCaption, cancelObj, showStatus);
    if (!window || window != gWindow) return; // freed while the parameters were applied
    if (!window->isVisible()) CenterOnMainForm(window);
    window->Show();
}

void HideCancelWindow()
{
    if (gWindow) gWindow->DoHide();
}

void FreeCancelWindow()
{
    if (!gWindow) return;
    QPointer<TfrmCancelWindow> window = gWindow;
    window->DoHide();
    gWindow = nullptr;
    if (window) window->deleteLater();
}

bool CancelWindowVisible()
{
    return gWindow && gWindow->isVisible();
}

void SetStatusStrings(const QStringList& status, int start)
{
    if (gWindow) gWindow->SetStatusStrings(status, start);
}

void SetRemainedTime(double value)
{
    if (gWindow) gWindow->SetRemainedTime(value);
}
