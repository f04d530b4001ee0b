#pragma once

#include "uKVRegComboBox.h"

// The shared register combo box. Page routines that assemble one register from its bit boxes look for
// this class, so the families' own boxes stay beside it, not below it.
class TKVComboBox : public TKVRegComboBox
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVComboBox(QObject* AOwner = nullptr);
};
