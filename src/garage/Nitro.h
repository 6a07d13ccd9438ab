#pragma once
// Nitro boost of the player's car.

#include "platform/core/component.h"

class Nitro : public engine::Component {
public:
    inline static bool nitro_unlocked = false;
};
