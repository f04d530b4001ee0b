#pragma once

#include "TObject.h"

#include <atomic>
#include <cstdint>

// Whose request a reply answers. Owners are only compared, never used: any object's address will do.
using TLetterOwner = const void*;

// The request record a read or write carries through the Modbus pack as its user data: the caller's
// owner and the start address of the call. Shared by the transactions of one call and freed with the
// last of them, so polling does not pile up records.
class TLetterOwnerInfo : public TObject
{
public:
    TLetterOwnerInfo(TLetterOwner owner, std::uint32_t startAdres);
    ~TLetterOwnerInfo() override;

    TLetterOwner LetterOwner;
    std::uint32_t StartAdres;

    // Records alive in the process; tests watch it for leaks.
    static long LiveCount() { return fLive.load(); }

private:
    static std::atomic<long> fLive;
};
