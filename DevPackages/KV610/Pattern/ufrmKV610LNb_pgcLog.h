#pragma once

// The LNb journal tab: the family's journal page with the model's alarm and event journals.

#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"

class TfrmKV610LNb_LogAlarmTable;
class TfrmKV610LNb_LogEventTable;
class TfrmKV610LNb_LogAI;

class TfrmKV610LNb_pgcLog : public TfrmKV610_pgcLog
{
    Q_OBJECT
public:
    explicit TfrmKV610LNb_pgcLog(QObject* AOwner = nullptr);
    void Init(TKV610_RootInfo* Info) override;

    TfrmKV610LNb_LogAlarmTable* frmLogAlarmTable = nullptr; // owned, on tsLogAlarmTable
    TfrmKV610LNb_LogEventTable* frmLogEventTable = nullptr; // owned, on tsLogEventTable
    TTabSheet* tsLogAI = nullptr;
    TfrmKV610LNb_LogAI* frmLogAI = nullptr; // owned, on tsLogAI
};
