#pragma once

// The communication-module check of a KV61-RK5 relay: the device-window library's check, whose missing
// module registers are reported in the model's words.

#include "udmComCheck.h"

class TdmComCheckRK5 : public TdmComCheck
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmComCheckRK5(QObject* AOwner = nullptr);

protected:
    // "eRegComNotF" for the version register, "eRegComSNotF" for the serial and boot-loader registers.
    QString MissingRegText(const QString& Name) const override;
};
