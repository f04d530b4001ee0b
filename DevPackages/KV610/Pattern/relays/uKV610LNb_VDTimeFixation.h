#pragma once

// The time diagram of a latching LED: it stays lit until a reset comes after the forcing signal.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmVDTimeFixation : public TTimeDiagramFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDTimeFixation(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();

    TLabel* lblSignal;
    TLabel* lblKLImpuls;
    TLabel* lblReset;
};

} // namespace KV610Pattern
