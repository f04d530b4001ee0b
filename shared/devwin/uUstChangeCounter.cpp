/*
 * Turns successive counter bytes into change reports; after a write, -3 and -2 merely count up to
 * -1.
 */
#include "uUstChangeCounter.h"

bool TUstChangeCounter::Read(std::uint8_t Value)
{
    if (fChangeFlag == -1) {
        fChangeFlag = Value;
        return false;
    }
    if (fChangeFlag < 0) {
        ++fChangeFlag;
        return false;
    }
    if (fChangeFlag == Value) return false;
    fChangeFlag = Value;
    return true;
}
