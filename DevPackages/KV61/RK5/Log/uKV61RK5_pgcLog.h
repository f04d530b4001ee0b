#pragma once

// The log tab of the KV61-RK5 window: the alarm log and the event log on two tabs. A sister model puts its
// own log pages there (and reads its tab captions under its own form name).

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61RK5_Info;
class TTabSheet;
class TfrmRK5_Ext_LogAlarmTable;

class TfrmpgcLogRK5 : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmpgcLogRK5(QObject* AOwner = nullptr);

    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    // Owned by this page control.
    QPointer<TfrmRK5_Ext_LogAlarmTable> frmLogAlarmTableRK5;
    QPointer<TfrmRK5_Ext_LogAlarmTable> frmLogEventTableRK5;

    // Makes the page of every visible tab on the device.
    void Init(TKV61RK5_Info* Info);
    bool IsChange() override { return false; }

protected:
    // The model's pages and the form name of its tab captions.
    virtual TfrmRK5_Ext_LogAlarmTable* CreateAlarmPage();
    virtual TfrmRK5_Ext_LogAlarmTable* CreateEventPage();
    virtual QString CaptionForm() const { return QStringLiteral("TfrmpgcLogRK5"); }
    // The window's tabs do not all activate their pages: shown, this page activates the log in front.
    void showEvent(QShowEvent* Event) override;

private:
    QPointer<TKV61RK5_Info> fInfoRK5;
};
