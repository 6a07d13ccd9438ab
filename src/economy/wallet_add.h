#pragma once
// Credits to the wallet stop at the largest int instead of wrapping round.

#include <cstdint>
#include <limits>

namespace economy {

inline void credit(int& balance, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    balance = sum > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
              : sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                      : static_cast<int>(sum);
}

}  // namespace economy
