#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// The platform's set of enumeration members: bit n stands for the member with ordinal n, stored in an
// unsigned integer of the set's byte size (files and other libraries keep that number).
template <typename Enum, typename Storage = std::uint8_t> class TSet
{
    static_assert(std::is_enum_v<Enum> && std::is_unsigned_v<Storage>);

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> members)
    {
        for (Enum m : members)
            fBits |= Bit(m);
    }
    static constexpr TSet FromBits(Storage bits)
    {
        TSet s;
        s.fBits = bits;
        return s;
    }

    constexpr Storage Bits() const { return fBits; }
    constexpr bool Contains(Enum m) const { return (fBits & Bit(m)) != 0; }
    constexpr bool Empty() const { return fBits == 0; }
    constexpr TSet& Include(Enum m)
    {
        fBits |= Bit(m);
        return *this;
    }
    constexpr TSet& Exclude(Enum m)
    {
        fBits &= Storage(~Bit(m));
        return *this;
    }

    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(Storage(a.fBits | b.fBits)); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(Storage(a.fBits & ~b.fBits)); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(Storage(a.fBits & b.fBits)); }
    friend constexpr bool operator==(TSet a, TSet b) = default;

private:
    static constexpr Storage Bit(Enum m) { return Storage(Storage(1) << unsigned(m)); }
    Storage fBits = 0;
};
