#pragma once

// The latching mode's time diagram: the relay stays on after the forcing signal until a reset comes
// while the signal is gone.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimeFixation : public TKLTimeDiagram
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimeFixation(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();

    TLabel* lblReset;
};

} // namespace KV610Pattern
