#pragma once

// The vector chart of the KV610 family: the KV61 vector diagram (channel tree, phasor dial) with the
// KV610 captions; the model fills registers, groups and channels as for the KV61 window.

#include "KV61/KV61Forms/Measurement/uKV61_frmChart.h"

class TKV610_RootInfo;

class TKV610_frmChart : public KV61::TKV61_frmChart
{
    Q_OBJECT
public:
    explicit TKV610_frmChart(QObject* AOwner = nullptr);
    // Binds the window to the device after the model has named its registers.
    void InitKV610(TKV610_RootInfo* Info);
    // The tree's column captions: family texts 4054 and 600.
    void SetTreeStartPropertes();
};
