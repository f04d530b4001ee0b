#pragma once

// The event log some KV61 models keep as standard Modbus file records: the family's file-record journal
// reader over the structure "sEventLog", its rows numbered by "Item" and keyed by "Code_Int".
//
// Replies arrive on the main thread with the client's other completions, so the module needs no lock.

#include "KV610/KV610Forms/Log/udmLogEventTable.h"

class TdmKV61_LogEventTable : public TdmLogEventTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV61_LogEventTable(QObject* AOwner = nullptr);

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    using TdmLogEventTable::Init;
};
