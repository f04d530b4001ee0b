#pragma once

// The time diagram of an LED in the potential mode: it lights while the forcing signal lasts.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmVDTimePotential : public TTimeDiagramFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDTimePotential(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();

    TLabel* lblSignal;
    TLabel* lblKLImpuls;
};

} // namespace KV610Pattern
