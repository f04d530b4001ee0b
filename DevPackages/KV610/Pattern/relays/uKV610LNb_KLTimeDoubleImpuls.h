#pragma once

// The double-impulse mode's time diagram: two pulses with the pause between them.

#include "uKV610LNb_KLScheme.h"

namespace KV610Pattern {

class TfrmKLTimeDoubleImpuls : public TKLTimeDiagram
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLTimeDoubleImpuls(QObject* AOwner = nullptr);
    static const TTimeDiagramSpec& DiagramSpec();
};

} // namespace KV610Pattern
