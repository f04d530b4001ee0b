#pragma once

// The vector diagram of a KV61-VS5 measurement area: RK5's channel tree and dial with this model's
// quantities (both transformer sides, the negative-sequence and differential currents, both 3I0 with
// their angles and 3U0), read in turn through the package's status queue.

#include "uKV61RK5_frmChart.h"
#include "uKV61VS5_Const.h"

namespace KV61VS5 {

class TKV61VS5_frmChart : public TKV61RK5_frmChart
{
    Q_OBJECT
public:
    explicit TKV61VS5_frmChart(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    TKV61RK5_Info* Info() const { return fDevInfo.data(); }
    void SetInfo(TKV61RK5_Info* Value);
    // The family's Init, then the model's registers, groups and channels.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);

private:
    QPointer<TKV61RK5_Info> fDevInfo;
};

} // namespace KV61VS5

using TKV61VS5_frmChart = KV61VS5::TKV61VS5_frmChart;
