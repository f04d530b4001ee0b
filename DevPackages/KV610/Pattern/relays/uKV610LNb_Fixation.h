#pragma once

// The block scheme of a latching LED: the assigned signals set a trigger that the reset assignments clear;
// the colour bit chooses green or red.

#include "uKV610LNb_VDLedScheme.h"

namespace KV610Pattern {

class TfrmFixation : public TVDLedScheme
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmFixation(QObject* AOwner = nullptr);
    TButton* btnReset;
    TSchemeLayout Layout(int W, int H) const override;
};

} // namespace KV610Pattern
