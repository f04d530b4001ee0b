#pragma once

// The measurement page of the KV610-VS5 relays: the KV610-VS6 page over the VS5 record, whose
// `Meas.BrakingChartOnActivate` keeps the tab's activation from refreshing the braking characteristic;
// the page's refresh reaches it.

#include "uKV610LNb_frmMeasurement.h"

namespace KV610VS5 {

using TfrmMeasurement = KV610Pattern::TfrmMeasurement;

} // namespace KV610VS5
