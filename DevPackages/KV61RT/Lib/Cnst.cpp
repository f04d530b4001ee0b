#include "KV61RT/Lib/Cnst.h"

#include <atomic>

namespace KV61RT {

namespace uCnst_impl {
std::atomic<int> gMaxBufSize{240};
}

int MaxBufSize()
{
    return uCnst_impl::gMaxBufSize.load();
}

void SetMaxBufSize(int Value)
{
    if (Value > 30) uCnst_impl::gMaxBufSize.store(Value);
}

} // namespace KV61RT
