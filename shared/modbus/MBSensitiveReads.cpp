#include "MBSensitiveReads.h"

#include <QList>
#include <algorithm>
#include <mutex>

namespace MBSensitiveReads_impl {

struct TList
{
    std::mutex Lock;
    QList<TMBSensitiveRead> Items;
};

TList& List()
{
    static TList list;
    return list;
}

} // namespace MBSensitiveReads_impl

void AddSensitiveRead(const TMBSensitiveRead& Read)
{
    auto& l = MBSensitiveReads_impl::List();
    std::lock_guard lock(l.Lock);
    l.Items.append(Read);
}

void RemoveSensitiveRead(const TMBSensitiveRead& Read)
{
    auto& l = MBSensitiveReads_impl::List();
    std::lock_guard lock(l.Lock);
    l.Items.removeOne(Read);
}

bool IsSensitiveRead(std::uint8_t Slave, std::uint8_t Func, std::uint32_t Address, int ByteCount)
{
    auto& l = MBSensitiveReads_impl::List();
    std::lock_guard lock(l.Lock);
    // Addresses count registers of two bytes; a read covers [Address, Address + words).
    const std::uint32_t words = std::uint32_t(std::max(1, (ByteCount + 1) / 2));
    for (const TMBSensitiveRead& r : l.Items) {
        if (r.Slave != Slave || r.Func != Func) continue;
        const std::uint32_t rWords = std::uint32_t(std::max(1, (r.ByteCount + 1) / 2));
        if (Address < r.Address + rWords && r.Address < Address + words) return true;
    }
    return false;
}
