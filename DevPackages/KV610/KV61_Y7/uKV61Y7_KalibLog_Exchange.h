#pragma once

// The messages of the KV61-Y7 ratio-meter calibration table (function 0x64): the record count, one
// record by its number and a record written back. The exchange that runs them behind the progress
// window builds on these.

#include "DynArrays.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>

namespace KV61Y7Kalib {

inline constexpr std::uint8_t cFunction = 0x64;
inline constexpr int cFieldCount = 8; // Count, I1, I2, I1Rev, I2Rev, K, R1, R2

struct TRecord
{
    std::array<std::uint16_t, cFieldCount> Fields{};
    int FieldsSet = 0; // how many of Fields the relay's reply gave
};

struct TCounts
{
    int Capacity = 0;
    int Records = 0;
};

// The bytes after the function code.
TBytes CountRequest();
TBytes ReadRequest(int Record);
// The write marker 64 46, the record's Count twice (as the record number and as its first field) and
// the seven other fields.
TBytes WriteRequest(const TRecord& Record);
// The record number a request frame asks (0 for the count request); -1 for a frame too short.
int RequestedRecord(const QByteArray& Request);
bool IsWriteRequest(const QByteArray& Request);
// Capacity and records of a count reply frame; nothing for a frame too short.
std::optional<TCounts> CountsOf(const QByteArray& Reply);
// The fields of a read reply frame (address, function, B, the words, CRC): as many as B says, but never
// more than the eight fields nor more than the words the frame holds before its CRC.
TRecord RecordOf(const QByteArray& Reply);

} // namespace KV61Y7Kalib
