#pragma once

// The potential mode's time diagram: the relay follows the forcing signal with its operate and drop-out
// delays.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimePotential : public TTimeDiagramFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimePotential(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();

    TLabel* lblSignal;
    TLabel* lblTimeSplit;
    TLabel* lblKLImpuls;
    TLabel* lblKLVirtual;
};

} // namespace KV610Pattern
