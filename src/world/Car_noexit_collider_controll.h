#pragma once
// A volume that withholds the get-out button while a collider is inside it.

#include "platform/core/component.h"

class Car_noexit_collider_controll : public engine::Component {
public:
    inline static bool outcat_possible = false;
};
