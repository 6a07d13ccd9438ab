#pragma once
// The three houses for sale: the key that marks each bought and the prompt
// raised at the purchase. The number names the income on the garage controller.

#include <array>
#include <cstddef>

#include "common/save_keys.h"

namespace economy {

struct House {
    int number;
    const save_keys::Key* key;
    int prompt;
};

inline const std::array<House, 3> houses{{
    {1, &save_keys::purchased_house1_save, 3},
    {2, &save_keys::purchased_house2_save, 4},
    {3, &save_keys::purchased_house3_save, 5},
}};

// House 1..3, or null.
inline const House* house(int number) {
    return number >= 1 && number <= 3 ? &houses[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace economy
