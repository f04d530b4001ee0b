#pragma once

#include "DynArrays.h"

#include <cstdint>

// The maker's command function 0x67 carries a command code followed by a three-byte guard that the relay
// checks before it acts. The guard is a device constant: FE FF 00 unless the program settings give
// another (the settings store sets it at start-up). Every sender of 0x67 commands takes it from here.
constexpr std::uint8_t KV610CommandFunction = 0x67;
constexpr std::uint8_t KV610ConfirmCommand = 0x02;

TBytes KV610CommandGuard();
// Three bytes; any other length restores the default.
void SetKV610CommandGuard(const TBytes& guard);
// The PDU data of command `code`: the code, then the guard.
TBytes KV610CommandData(std::uint8_t code);

// The erase commands of the relays' logs and oscillograms (alarm log 0x03, event log 0x04, oscillograms
// 0x01) carry a guard of their own, apart from the apply command's: FE FF 00 unless the program settings
// give another.
TBytes KV610EraseGuard();
// Three bytes; any other length restores the default.
void SetKV610EraseGuard(const TBytes& guard);
// The PDU data of erase command `code`: the code, then the erase guard.
TBytes KV610EraseCommandData(std::uint8_t code);

// The fixed arguments of the maker's functions 0x42 (four bytes) and 0x68 (two bytes) are device
// constants as well, set from the program settings at start-up; until then, and for a value of another
// length, they are zero bytes.
TBytes KV610Func42Arg();
void SetKV610Func42Arg(const TBytes& arg);
TBytes KV610Func68Arg();
void SetKV610Func68Arg(const TBytes& arg);

// The two-byte code that follows the log key in the maker's log-erase command (function 0x67 with a
// three-byte body). A device constant like the guard: FE FF unless the program settings give another.
TBytes KV610LogEraseCode();
// Two bytes; any other length restores the default.
void SetKV610LogEraseCode(const TBytes& code);

// The two-byte code the relay expects in every request of its analog-input journal (function 0x45). A
// device constant like the guard: 00 00 unless the program settings give another.
TBytes KV610AIJournalCode();
// Two bytes; any other length restores the default.
void SetKV610AIJournalCode(const TBytes& code);
