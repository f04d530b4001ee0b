#pragma once

// The measurement page of the KV610-VS5 relays: the KV610-VS6 page over the VS5 record, except that
// activating the tab does not refresh the braking characteristic; the work area's refresh reaches it.

#include "uKV610LNb_frmMeasurement.h"

namespace KV610VS5 {

class TfrmMeasurement : public KV610Pattern::TfrmMeasurement
{
    Q_OBJECT
public:
    using KV610Pattern::TfrmMeasurement::TfrmMeasurement;

    void KVActive() override;
};

} // namespace KV610VS5
