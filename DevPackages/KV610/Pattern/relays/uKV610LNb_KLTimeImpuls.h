#pragma once

// The impulse mode's time diagram: the forcing signal, the operate delay, the relay's pulse and the
// virtual output.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimeImpuls : public TKLTimeDiagram
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimeImpuls(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();
};

} // namespace KV610Pattern
