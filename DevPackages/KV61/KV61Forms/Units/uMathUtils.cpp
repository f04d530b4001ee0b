/*
 * Computes place values and splits a running number into digits in 32-bit unsigned arithmetic, so
 * an overflowing product wraps round.
 */
#include "uMathUtils.h"

#include "Exception.h"
#include "uMemCheck.h"

namespace KV61 {

std::uint32_t ExecChainProduct(const TCardinalArray& Factors, TCardinalArray& Products, int Count)
{
    CheckBlockRange("ExecChainProduct", 0, Count, Factors.size());
    // Factors 2, 3, 4 give 1, 2, 6, 24 and the return value 24.
    Products = TCardinalArray(Count + 1, 1);
    for (int k = 1; k <= Count; ++k)
        Products[k] = Products[k - 1] * Factors[k - 1];
    return Count == 0 ? 0 : Products[Count];
}

void ExecChainDivision(std::uint32_t Value, const TCardinalArray& Divisors, TCardinalArray& Quotients,
                       TCardinalArray& Remainders, int Count)
{
    CheckBlockRange("ExecChainDivision", 0, Count, Divisors.size());
    if (Count <= 1) return;
    for (int i = 0; i < Count; ++i)
        if (Divisors[i] == 0)
            throw Exception::RangeError(QStringLiteral("ExecChainDivision: divisor 0 at position %1").arg(i));
    Quotients = TCardinalArray(Count, 0);
    Remainders = TCardinalArray(Count, 0);
    std::uint32_t value = Value;
    for (int i = Count - 1; i >= 0; --i) {
        std::uint32_t q = value / Divisors[i];
        std::uint32_t r = value % Divisors[i];
        // An exact multiple belongs to the group before: value 8 with divisors 1, 4 gives quotient
        // 1 and remainder 4 at position 1, then quotient 3 and remainder 1 at position 0.
        if (r == 0 && q > 0) {
            --q;
            r = Divisors[i];
        }
        Quotients[i] = q;
        Remainders[i] = r;
        value = r;
    }
}

} // namespace KV61
