#pragma once

// The potential mode's time diagram: the relay follows the forcing signal with its operate and drop-out
// delays.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimePotential : public TKLTimeDiagram
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimePotential(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();
};

} // namespace KV610Pattern
