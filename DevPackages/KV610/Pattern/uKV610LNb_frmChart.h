#pragma once

// The phasor chart of the KV610-LNb measurement tab: currents, voltages and impedances in a channel tree,
// the currents and voltages drawn on the dial. A leaf takes its angle register when the model database
// has one; otherwise its magnitude is shown without an angle and without an arrow (LNb's 3U0: the angle
// of 3I0 would show a wrong direction).

#include "KV610/KV610Forms/Measurement/uKV610_frmChart.h"
#include "uKV610Pattern_Model.h"

#include <QPointer>

#include <vector>

namespace KV610Pattern {

class TfrmChart : public TKV610_frmChart
{
    Q_OBJECT
public:
    explicit TfrmChart(QObject* AOwner = nullptr);

    // The leaves of the channel tree, set before the first binding; none: LNb's fourteen.
    void SetChannels(const std::vector<TKV610ChartChannel>& Channels, bool VoltagesOnly = false);
    // Binds the chart to the device object's client and database and builds the channel tree (once): the
    // groups in the order their leaves first appear; the voltage reset stays hidden.
    void InitChannels(TKV610_RootInfo* Info);
    TKV610_RootInfo* Info() const { return fDevInfo; }

private:
    QPointer<TKV610_RootInfo> fDevInfo;
    std::vector<TKV610ChartChannel> fChannels;
    bool fVoltagesOnly = false;
};

} // namespace KV610Pattern
