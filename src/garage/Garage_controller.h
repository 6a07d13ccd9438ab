#pragma once
// The garage controller: the wallet and the settings.

#include "platform/core/component.h"

class Garage_controller : public engine::Component {
public:
    inline static int moneys = 0;
    inline static int gold_parts = 0;
    inline static int secretpack = 0;
    inline static int secretpack_maxcount = 0;
    inline static int game_quality = 0;

    // 1 is Russian; any other value English.
    float language_nomber = 0.0f;

    // Set by the house sales: start that house's income.
    bool add_money_forPurchaseHouse1 = false;
    bool add_money_forPurchaseHouse2 = false;
    bool add_money_forPurchaseHouse3 = false;

    // Announces and records a found part drop (1..6).
    void GiveDropToMe(int identifier);
};
