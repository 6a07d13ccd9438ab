#pragma once
// The three houses for sale: the key that marks each bought, the income
// request on the garage controller and the prompt raised at the purchase.

#include <array>

#include "garage/Garage_controller.h"
#include "world/save_keys.h"

namespace economy {

struct House {
    int number;
    const save_keys::Key* key;
    bool Garage_controller::*income_flag;
    int prompt;
};

inline const std::array<House, 3> houses{{
    {1, &save_keys::purchased_house1_save, &Garage_controller::add_money_forPurchaseHouse1, 3},
    {2, &save_keys::purchased_house2_save, &Garage_controller::add_money_forPurchaseHouse2, 4},
    {3, &save_keys::purchased_house3_save, &Garage_controller::add_money_forPurchaseHouse3, 5},
}};

// House 1..3, or null.
inline const House* house(int number) {
    return number >= 1 && number <= 3 ? &houses[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace economy
