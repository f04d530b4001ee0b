/*
 * Builds the log tabs of the device window: Init lets the base set up its tabs, then places an
 * alarm page and a load page in them and hands both the same Info.
 */
#include "ufrmKV24_SQZ_pgcLog.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "Log/ufrmKV24_SQZ_LogTables.h"

TfrmKV24_SQZ_pgcLog::TfrmKV24_SQZ_pgcLog(QObject* AOwner)
    : TfrmKV61_pgcLog(AOwner), tsLogAlarmTable(tsAlarmLog), tsLogEventTable(tsEventLog), tsLogLoadTable(tsLoadLog)
{
    setObjectName(QStringLiteral("frmKV24_SQZ_pgcLog"));
    resize(451, 304);
}

void TfrmKV24_SQZ_pgcLog::Init(TKV61Common_Info* Info)
{
    TfrmKV61_pgcLog::Init(Info);
    tsLogEventTable->SetTabVisible(false);
    // The base decides whether the alarm tab is shown. If it is hidden, no page is made and
    // frmLogAlarmTable stays null, so users of that pointer must check it.
    if (tsLogAlarmTable->TabVisible()) {
        frmLogAlarmTable = new TfrmKV24_SQZ_LogAlarmTable(this);
        frmLogAlarmTable->SetParent(tsLogAlarmTable);
        frmLogAlarmTable->SetAlign(alClient);
        frmLogAlarmTable->Init(Info);
    }
    tsLogLoadTable->SetTabVisible(true);
    frmLogLoadTable = new TfrmKV24_SQZ_LogLoadTable(this);
    frmLogLoadTable->SetParent(tsLogLoadTable);
    frmLogLoadTable->SetAlign(alClient);
    frmLogLoadTable->Init(Info);
}

void TfrmKV24_SQZ_pgcLog::showEvent(QShowEvent* Event)
{
    TfrmKV61_pgcLog::showEvent(Event);
    // Before Init there is no Info and nothing to activate.
    if (Info()) Guarded([this] { KVActive(); });
}
