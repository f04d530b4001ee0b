#pragma once

#include "TKVSpinEdit.h"

// The shared register spin edit under the package's own name, so page descriptions can name it.
class TKVSpinEditRK5 : public TKVSpinEdit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVSpinEditRK5(QObject* AOwner = nullptr) : TKVSpinEdit(AOwner) {}
};
