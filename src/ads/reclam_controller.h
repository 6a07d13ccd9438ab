#pragma once
// Shows the ads that are asked for.

#include "platform/core/component.h"

class reclam_controller : public engine::Component {
public:
    inline static bool reclam_admob_on = false;
    inline static bool reclam_velnet_on = false;
};
