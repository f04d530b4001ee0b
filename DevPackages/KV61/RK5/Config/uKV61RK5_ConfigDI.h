#pragma once

// The discrete-input page of the KV61-RK5 configuration: the inversion of inputs 1 and 2, the common
// damping time and, for inputs 3 to 16, their options, operating time and actions on LEDs and relays, as
// sixteen group boxes in two aligned columns. Option controls that would contradict each other are
// locked, and option registers are written as whole 16-bit structures.

#include "uKV61RK5_StageFrame.h"

#include <QStringList>
#include <cstdint>

class TMBReg;

class TfrmConfigDIRK5 : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigDIRK5(QObject* AOwner = nullptr);

    // The page's 59 registers: the inversions, the damping time, then four per input 3..16.
    static QStringList PageRegNames();
    // The names placed in the box of input n (3..16), masks expanded.
    static QStringList InputNames(int n);

    void Init(TKV61RK5_Info* Info) override;
    void FirstActive() override;
    // The save button follows the changes; a register combo box's change applies the option locks.
    void OnControlChange(QObject* Sender) override;
    // Bit-name registers whole, the changed lists and numbers, then each changed option structure.
    void SaveChange() override;

    // The structure writer's hook: the low word's bytes exchanged, unless the type reads high byte first
    // and the value is being taken from the register.
    std::uint32_t GetSetRegValueFunc(TMBReg* Reg, std::int32_t Value, bool DoGet) const;
    static bool IsRegHiFirst(const QString& TypeName);

private:
    void ApplyLocks(QObject* Sender, int n);
};
