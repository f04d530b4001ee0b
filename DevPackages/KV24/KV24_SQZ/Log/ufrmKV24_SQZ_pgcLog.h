#pragma once

// The KV24-SQZ log page: the alarm log and the load log on two tabs of the family's log page control; the
// relay keeps no event log, so its tab stays hidden.

#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"

#include <QPointer>

class TfrmKV24_SQZ_LogAlarmTable;
class TfrmKV24_SQZ_LogLoadTable;

class TfrmKV24_SQZ_pgcLog : public TfrmKV61_pgcLog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV24_SQZ_pgcLog(QObject* AOwner = nullptr);

    // The family's tabs under the names this page gives them.
    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    TTabSheet* tsLogLoadTable;
    // Owned by this page control.
    QPointer<TfrmKV24_SQZ_LogAlarmTable> frmLogAlarmTable;
    QPointer<TfrmKV24_SQZ_LogLoadTable> frmLogLoadTable;

    void Init(TKV61Common_Info* Info) override;

protected:
    // The device window's tabs do not all activate their pages: shown, this page activates the log in
    // front.
    void showEvent(QShowEvent* Event) override;
};
