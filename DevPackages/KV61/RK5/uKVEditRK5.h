#pragma once

#include "TKVEdit.h"

// The package's text register edit: the station and feeder names go to the relay in its display
// character code, every other text in Windows-1251.
class TKVEditRK5 : public TKVEdit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVEditRK5(QObject* AOwner = nullptr);

protected:
    TBytes RegBytes(const TMBReg& Reg) override;
};
