/*
 * Raises fLive in the constructor and lowers it in the destructor, both atomically.
 */
#include "TLetterOwnerInfo.h"

std::atomic<long> TLetterOwnerInfo::fLive{0};

TLetterOwnerInfo::TLetterOwnerInfo(TLetterOwner owner, std::uint32_t startAdres)
    : LetterOwner(owner), StartAdres(startAdres)
{
    ++fLive;
}

TLetterOwnerInfo::~TLetterOwnerInfo()
{
    --fLive;
}
