#pragma once

#include "uBaseTypes.h"

// The system's two checksums and its link identifiers.
class TCRCUtils
{
public:
    TCRCUtils() = delete;

    // zlib's CRC-32; 0 for no data.
    static std::uint32_t CalcCRC32(const void* buf, std::uint32_t len);
    static std::uint32_t CalcCRC32(TConstMemBlock buf)
    {
        return CalcCRC32(buf.data(), std::uint32_t(buf.size()));
    }
    // The CRC-16 of Modbus RTU; 0xFFFF for no data.
    static std::uint16_t CalcCRC16(const void* buf, std::uint32_t len);
    static std::uint16_t CalcCRC16(TConstMemBlock buf)
    {
        return CalcCRC16(buf.data(), std::uint32_t(buf.size()));
    }
    // CRC-32 of the IEEE double "now + a random number below 0x7FFFFFFF". Unique only by chance:
    // callers check it against the identifiers in use.
    static std::uint32_t CreateLinkID();
    // Exactly 8 upper-case hex digits, "$" in front with UsePrefix, so StrToInt reads it back.
    static QString NewLinkIDStr(bool UsePrefix = true);
};
