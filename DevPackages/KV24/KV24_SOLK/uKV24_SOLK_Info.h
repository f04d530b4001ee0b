#pragma once

// The device object of one KV24-SOLK automatic transfer device: the family's device object with the
// model's fifteen inputs and eight output relays, the two KV24 passwords, the status word and the serial
// number.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

class TKV24_SOLK_Info : public TKV61Common_Info
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SOLK_Info(QObject* AOwner = nullptr);

    QString DevStatus(bool& Halth) override;
    int DICount() override { return 15; }
    int KLCount() override { return 8; }
    // Key 1: settings password (SET_PSWD); key 2: configuration password (SET_PSWD_C).
    void CreateKVPassword() override;
    // The register's bytes as decimal numbers, leading zero bytes skipped, not padded; "0000000" without
    // a register.
    QString SerialByReg(const TMBReg* Reg) const override;
};
