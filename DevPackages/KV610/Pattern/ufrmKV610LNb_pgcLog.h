#pragma once

// The journal tab of the KV610-pattern models: the family's journal page with the model's alarm and
// event journals, and LNb's analog-input journal where the model record has it.

#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"

class TfrmKV610LNb_LogAlarmTable;
class TfrmKV610LNb_LogEventTable;
class TfrmKV610LNb_LogAI;
struct TKV610PatternModel;

class TfrmKV610LNb_pgcLog : public TfrmKV610_pgcLog
{
    Q_OBJECT
public:
    // Model: the model's record, LNb's when none.
    explicit TfrmKV610LNb_pgcLog(QObject* AOwner = nullptr, const TKV610PatternModel* Model = nullptr);
    void Init(TKV610_RootInfo* Info) override;

    TfrmKV610LNb_LogAlarmTable* frmLogAlarmTable = nullptr; // owned, on tsLogAlarmTable
    TfrmKV610LNb_LogEventTable* frmLogEventTable = nullptr; // owned, on tsLogEventTable
    TTabSheet* tsLogAI = nullptr;
    TfrmKV610LNb_LogAI* frmLogAI = nullptr; // owned, on tsLogAI; none without the analog-input journal

private:
    const TKV610PatternModel& fModel;
};
