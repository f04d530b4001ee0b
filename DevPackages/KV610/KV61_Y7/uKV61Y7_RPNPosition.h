#pragma once

// The tap-changer position sensor page: its four registers in one column.

#include "uKV61Y7_ConfigBasic.h"

namespace KV61Y7 {

class TfrmRPNPosition : public TRegPanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRPNPosition(QObject* AOwner = nullptr);
    static const QStringList& RegNames();
};

} // namespace KV61Y7
