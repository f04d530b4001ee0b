#pragma once

// The three channel windows of the KV24-SOLK measurement page: the fifteen inputs (STATE_DIs), the
// nine outputs (STATE_KLs) and the fifteen LEDs (STATE_VDs), channel n on bit n - 1, in two columns.

#include "uKV24SOLK_frmStatus.h"

class TKV24_SOLK_DIStatus : public TKV24SOLK_frmStatus
{
    Q_OBJECT
public:
    explicit TKV24_SOLK_DIStatus(QObject* AOwner = nullptr);
};

class TKV24_SOLK_frmKLStatus : public TKV24SOLK_frmStatus
{
    Q_OBJECT
public:
    explicit TKV24_SOLK_frmKLStatus(QObject* AOwner = nullptr);
};

class TKV24_SOLK_frmVDStatus : public TKV24SOLK_frmStatus
{
    Q_OBJECT
public:
    explicit TKV24_SOLK_frmVDStatus(QObject* AOwner = nullptr);
    // The LEDs lit green; the others are red.
    static bool IsGreen(int Number);
};
