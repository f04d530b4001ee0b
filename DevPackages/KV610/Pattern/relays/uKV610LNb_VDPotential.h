#pragma once

// The block scheme of an LED in the potential mode: the assigned signals through an OR gate light the LED
// green or red as the colour bit chooses.

#include "uKV610LNb_VDLedScheme.h"

namespace KV610Pattern {

class TfrmVDPotential : public TVDLedScheme
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDPotential(QObject* AOwner = nullptr);
    TSchemeLayout Layout(int W, int H) const override;
};

} // namespace KV610Pattern
