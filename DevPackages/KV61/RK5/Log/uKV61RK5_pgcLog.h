#pragma once

// The log tab of the KV61-RK5 window: the alarm log and the event log on two tabs.

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61RK5_Info;
class TTabSheet;
class TfrmRK5_LogAlarmTable;
class TfrmRK5_LogEventTable;

class TfrmpgcLogRK5 : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmpgcLogRK5(QObject* AOwner = nullptr);

    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    // Owned by this page control.
    QPointer<TfrmRK5_LogAlarmTable> frmLogAlarmTableRK5;
    QPointer<TfrmRK5_LogEventTable> frmLogEventTableRK5;

    // Makes the page of every visible tab on the device.
    void Init(TKV61RK5_Info* Info);
    bool IsChange() override { return false; }

protected:
    // The window's tabs do not all activate their pages: shown, this page activates the log in front.
    void showEvent(QShowEvent* Event) override;

private:
    QPointer<TKV61RK5_Info> fInfoRK5;
};
