#pragma once

// The KV61-E58 logs: the KV61-E5P log classes with the E58 data (a 38-byte alarm record without
// zero-sequence voltage and angles, no declared capacities, no event-text corrections); the log tab
// opens on the alarm page.

#include "uKV61_E5P_Log.h"

class TdmKV61_E58_LogAlarmTable : public TdmKV61_E5P_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TdmKV61_E58_LogAlarmTable(QObject* AOwner = nullptr)
        : TdmKV61_E5P_LogAlarmTable(AOwner, KV61_E58_LogModel())
    {
        setObjectName(QStringLiteral("dmKV61_E58_LogAlarmTable"));
    }
};

class TdmKV61_E58_LogEventTable : public TdmKV61_E5P_LogEventTable
{
    Q_OBJECT
public:
    explicit TdmKV61_E58_LogEventTable(QObject* AOwner = nullptr)
        : TdmKV61_E5P_LogEventTable(AOwner, KV61_E58_LogModel())
    {
        setObjectName(QStringLiteral("dmKV61_E58_LogEventTable"));
    }
};

class TfrmKV61_E58_LogAlarmTable : public TfrmKV61_E5P_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmKV61_E58_LogAlarmTable(QObject* AOwner = nullptr)
        : TfrmKV61_E5P_LogAlarmTable(AOwner, KV61_E58_LogModel(), KV61LogAlarmTableClass<TdmKV61_E58_LogAlarmTable>())
    {}
};

class TfrmKV61_E58_LogEventTable : public TfrmKV61_E5P_LogEventTable
{
    Q_OBJECT
public:
    explicit TfrmKV61_E58_LogEventTable(QObject* AOwner = nullptr)
        : TfrmKV61_E5P_LogEventTable(AOwner, KV61_E58_LogModel(), KV61LogAlarmTableClass<TdmKV61_E58_LogEventTable>())
    {}
};

class TfrmKV61_E58_pgcLog : public TfrmKV61_E5P_pgcLog
{
    Q_OBJECT
public:
    explicit TfrmKV61_E58_pgcLog(QObject* AOwner = nullptr) : TfrmKV61_E5P_pgcLog(AOwner, KV61_E58_LogModel()) {}

protected:
    TfrmKV61_E5P_LogAlarmTable* NewAlarmPage() override { return new TfrmKV61_E58_LogAlarmTable(this); }
    TfrmKV61_E5P_LogEventTable* NewEventPage() override { return new TfrmKV61_E58_LogEventTable(this); }
};
