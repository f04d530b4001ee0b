#pragma once

// The double-impulse mode's time diagram: two pulses with the pause between them.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimeDoubleImpuls : public TTimeDiagramFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimeDoubleImpuls(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();

    TLabel* lblSignal;
    TLabel* lblTimeSplit;
    TLabel* lblKLImpuls;
    TLabel* lblKLVirtual;
};

} // namespace KV610Pattern
