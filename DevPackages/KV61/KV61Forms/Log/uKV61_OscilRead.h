#pragma once

// Reads a KV61 relay's oscillogram headers and data as Modbus file records: the family's file-record
// oscillogram reader. GetInfo reads the information file (one record an oscillogram), GetData an
// oscillogram's data file (one record a period: its point index in register 0, then the points); both
// raise "Client not assigned" without a client, and a failed reply sets both expected counts to -1.

#include "KV610/KV610Forms/Osc/uKV610_OscilRead.h"

using TKV61_OnOscilInfoItemRead = TOnOscilInfoItemRead;
using TKV61_OnOscilDataItemRead = TOnOscilDataItemRead;
using TKV61_OnOscilException = TOnOscilException;

class TKV61_OscilRead : public TOscilRead
{
    Q_OBJECT
public:
    explicit TKV61_OscilRead(QObject* AOwner = nullptr);

protected:
    // Nothing more of the job will come: neither count waits on.
    void Failed(TServerReply ServerReply) override;
};
