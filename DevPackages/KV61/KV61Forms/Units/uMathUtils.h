#pragma once

// Mixed-radix numbers: the place values of a chain of factors, and a running number split into its
// per-level digits (counted from 1).

#include <QList>
#include <cstdint>

namespace KV61 {

using TCardinalArray = QList<std::uint32_t>;

// Products[0] = 1, Products[k] = Factors[0] * ... * Factors[k - 1] for k = 1 .. Count; returns the
// full product, 0 when Count is 0.
std::uint32_t ExecChainProduct(const TCardinalArray& Factors, TCardinalArray& Products, int Count);
// From the last position down: Quotients[i] = value div Divisors[i], Remainders[i] = value mod
// Divisors[i], a zero remainder with a positive quotient giving quotient - 1 and remainder Divisors[i];
// the next position works on Remainders[i]. Count 1 computes nothing. A zero divisor raises before
// anything is written.
void ExecChainDivision(std::uint32_t Value, const TCardinalArray& Divisors, TCardinalArray& Quotients,
                       TCardinalArray& Remainders, int Count);

} // namespace KV61
