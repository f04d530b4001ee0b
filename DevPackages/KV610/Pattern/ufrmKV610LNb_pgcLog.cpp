/*
 * Builds the journal tab in two stages. The constructor binds the model record, names the page and
 * sets up its stored width, and Init creates the alarm and event journals, then the analog-input
 * one if the record asks for it. Init runs the family's Init first and leaves the alarm journal as
 * the active page.
 */
#include "ufrmKV610LNb_pgcLog.h"

#include "ComCtrls.h"
#include "ufrmKV610LNb_LogAlarmTable.h"
#include "ufrmKV610LNb_LogEventTable.h"
#include "ufrmKV610LNb_LogAI.h"
#include "uKV610Pattern_Model.h"

TfrmKV610LNb_pgcLog::TfrmKV610LNb_pgcLog(QObject* AOwner, const TKV610PatternModel* Model)
    : TfrmKV610_pgcLog(AOwner), fModel(Model ? *Model : KV610Pattern::ModelLNb())
{
    SetName(QStringLiteral("frmpgcLog"));
    StoredProps << QStringLiteral("frmLogIvent.pnlTree.Width");
    // The event page's tree panel width the page keeps, 150 until one is stored.
    setProperty("frmLogIvent.pnlTree.Width", 150);
}

void TfrmKV610LNb_pgcLog::Init(TKV610_RootInfo* Info)
{
    TfrmKV610_pgcLog::Init(Info);
    frmLogAlarmTable = new TfrmKV610LNb_LogAlarmTable(this, &fModel);
    frmLogAlarmTable->SetParent(tsLogAlarmTable);
    frmLogAlarmTable->SetAlign(alClient);
    frmLogAlarmTable->Init(Info);
    frmLogEventTable = new TfrmKV610LNb_LogEventTable(this, &fModel);
    frmLogEventTable->SetParent(tsLogEventTable);
    frmLogEventTable->SetAlign(alClient);
    frmLogEventTable->Init(Info);
    pgc->SetActivePage(tsLogAlarmTable);
    // With AIJournal off, tsLogAI and frmLogAI stay null, so code using them has to test them
    // first.
    if (!fModel.Log.AIJournal) return;
    tsLogAI = new TTabSheet(this);
    tsLogAI->SetName(QStringLiteral("tsLogAI"));
    tsLogAI->SetPageControl(pgc);
    tsLogAI->SetCaption(QStringLiteral("Журнал AI"));
    frmLogAI = new TfrmKV610LNb_LogAI(this);
    frmLogAI->SetParent(tsLogAI);
    frmLogAI->SetAlign(alClient);
    frmLogAI->Init(Info);
    pgc->SetActivePage(tsLogAlarmTable);
}
