/*
 * Adapts the family's alarm-log data module to two record formats, taking each record size from
 * the record type itself so that the two cannot drift apart.
 */
#include "udmKV24_SQZ_LogTables.h"

#include "uKV24_SQZ_Types.h"

TdmKV24_SQZ_LogAlarmTable::TdmKV24_SQZ_LogAlarmTable(QObject* AOwner) : TdmKV61_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmKV24_SQZ_LogAlarmTable"));
    fRec_Size = int(sizeof(TKV24_SQZ_LogAlarmRec));
    fRec_Start = KV24::cAlarmRecStart;
}

// The size passed in does not matter, since a reply holds one record.
int TdmKV24_SQZ_LogAlarmTable::GetRecNumber(int)
{
    return 1;
}

TdmKV24_SQZ_LogLoadTable::TdmKV24_SQZ_LogLoadTable(QObject* AOwner) : TdmKV61_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmKV24_SQZ_LogLoadTable"));
    fRec_Size = int(sizeof(TKV24_SQZ_LogLoadRec));
    fRec_Start = KV24::cLoadRecStart;
}

int TdmKV24_SQZ_LogLoadTable::GetRecNumber(int)
{
    return 1;
}
