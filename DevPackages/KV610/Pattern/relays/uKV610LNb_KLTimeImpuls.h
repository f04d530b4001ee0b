#pragma once

// The impulse mode's time diagram: the forcing signal, the operate delay, the relay's pulse and the
// virtual output.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimeImpuls : public TTimeDiagramFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimeImpuls(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();

    TLabel* lblSignal;
    TLabel* lblTimeSplit;
    TLabel* lblKLImpuls;
    TLabel* lblKLVirtual;
};

} // namespace KV610Pattern
