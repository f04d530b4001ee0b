#pragma once

// The device object of one KV24-SQZ relay: the family's device object with the model's four inputs and
// five output relays, its two passwords, the status word and serial number, and what is assigned to each
// input and output relay.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

#include <QString>
#include <QStringList>

class TMBLetter;
class TdmIODestonation;

class TKV24_SQZ_Info : public TKV61Common_Info
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_Info(QObject* AOwner = nullptr);

    QString DevStatus(bool& Halth) override;
    int DICount() override { return 4; }
    int KLCount() override { return 5; }
    // Key 1: settings password (SET_PSWD); key 2: configuration password (SET_PSWD_C).
    void CreateKVPassword() override;
    // The register's bytes as decimal numbers, leading zero bytes skipped, at least seven digits.
    QString SerialByReg(const TMBReg* Reg) const override;

    // The work registers of the protection functions, read by name (the wiring view's assignment lists
    // take their Enable from them).
    static QStringList ProtectStatusRegNames();
    void UpdateProtectStatus();
    // The inputs' assignment lists (Items[0] is DI1) from the list registers "F22A" and "F22" of Letter.
    void DI_Destination_ReadAllRegs(TdmIODestonation* DI_Destination, TMBLetter* Letter);
    // The output relays' assignment lists (Items[0] is KL1, Items[5] KLD) from Letter's registers; the
    // fifth list ends with the parts of the status text.
    void KL_Destination_ReadAllRegs(TdmIODestonation* KL_Destination, TMBLetter* Letter);

    // The names of the inputs and output relays (DI1_Name .. DI4_Name, KL1_Name .. KL5_Name) read into the
    // object's group; RegText gives a register's current text ("" when the group does not hold it).
    static QStringList IONameRegNames();
    void ReadIONames();
    QString RegText(const QString& Name) const;

private:
    // Whether the work register Name of this object is switched on (false when it is missing).
    bool WorkEnabled(const QString& Name) const;
};
