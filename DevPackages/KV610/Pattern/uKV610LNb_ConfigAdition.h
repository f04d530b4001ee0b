#pragma once

// The additional-settings page: one column of editors over the general registers a model keeps apart
// from its other pages, given by the model's record.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmConfigAdition : public TConfigFrame
{
    Q_OBJECT
public:
    explicit TfrmConfigAdition(const QStringList& RegNames, QObject* AOwner = nullptr);
};

} // namespace KV610Pattern
