#pragma once

// The data modules of the KV24-SQZ logs read with the maker's log functions: the alarm log on 0x20 (one
// 41-byte record a reply, after the function code and a two-byte length) and the load log on 0x24 (one
// 31-byte record a reply, after the function code and one byte).

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"

class TdmKV24_SQZ_LogAlarmTable : public TdmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV24_SQZ_LogAlarmTable(QObject* AOwner = nullptr);
    int GetRecNumber(int RecSize) override;
};

class TdmKV24_SQZ_LogLoadTable : public TdmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV24_SQZ_LogLoadTable(QObject* AOwner = nullptr);
    int GetRecNumber(int RecSize) override;
    int GetFunctionCode() override { return 0x24; }
};
