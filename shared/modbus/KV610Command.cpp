#include "KV610Command.h"

namespace {
const TBytes DefaultGuard = QByteArrayLiteral("\xFE\xFF\x00");

TBytes& Guard()
{
    static TBytes guard = DefaultGuard;
    return guard;
}
} // namespace

TBytes KV610CommandGuard()
{
    return Guard();
}

void SetKV610CommandGuard(const TBytes& guard)
{
    Guard() = guard.size() == 3 ? guard : DefaultGuard;
}

TBytes KV610CommandData(std::uint8_t code)
{
    return char(code) + Guard();
}
