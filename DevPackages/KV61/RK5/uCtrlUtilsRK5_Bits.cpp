// Bits of a bit array as the package reads them.

#include "uCtrlUtilsRK5.h"

namespace KV61RK5 {

bool GetBit(TConstMemBlock Bits, int N)
{
    return KV61::GetBit(Bits, N) != 0;
}

} // namespace KV61RK5
