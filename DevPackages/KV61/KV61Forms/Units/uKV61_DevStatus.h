#pragma once

// The status word of the KV61-E5P, KV61-E58 and KV24 relays: register "Dev_Status", a bit register whose
// bit type names the faults.

#include <QString>

class TMBReg;
class TMBTypeInfo;

namespace KV61 {

// The names of the set bits of Reg's first two bytes (high byte first), in the bit type's order, joined
// by " ,"; Halth False then. No named bit set: the program's normal status text and Halth True. Raises
// "Dev_Status reg not found" (no register), "Dev_Status reg type must be rtBin", "Dev_Status reg type
// not found in Type collection" and, for a failure while decoding, "Error Dev_Status reg parse".
QString DecodeDevStatus(const TMBReg* Reg, TMBTypeInfo* Types, bool& Halth);

} // namespace KV61
