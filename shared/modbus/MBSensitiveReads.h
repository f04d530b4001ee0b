#pragma once

#include <cstdint>

// Registers whose contents must not be shown or logged in the clear (a device password, for one).
// Whoever reads such a register enters it while it reads; the Modbus monitor asks before it shows a
// frame. Entries are counted, so two readers of one register may enter and remove it independently.
struct TMBSensitiveRead
{
    std::uint8_t Slave = 0;
    std::uint8_t Func = 0;
    std::uint32_t Address = 0;
    int ByteCount = 0;
    friend bool operator==(const TMBSensitiveRead&, const TMBSensitiveRead&) = default;
};

void AddSensitiveRead(const TMBSensitiveRead& Read);
void RemoveSensitiveRead(const TMBSensitiveRead& Read);
// Whether a read of Func at Address on Slave touches an entered register.
bool IsSensitiveRead(std::uint8_t Slave, std::uint8_t Func, std::uint32_t Address, int ByteCount);
