#pragma once

// The NCEVO page: the mode switch and its time.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmConfigNTZVOV : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigNTZVOV(QObject* AOwner = nullptr);
};

} // namespace KV610Pattern
