#pragma once
// Adding to the wallet. Balances are 32-bit ints that the store may hold at any
// value, so income, bonuses and pickups are added with saturation: a balance
// stops at the largest (or smallest) int instead of wrapping round.

#include <cstdint>
#include <limits>

namespace wallet {

inline int saturating_add(int balance, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// balance += amount, held at the ends of int.
inline void add_money(int& balance, int amount) { balance = saturating_add(balance, amount); }

}  // namespace wallet
