#pragma once
// Turns ad occasions into ad requests.

#include "platform/core/component.h"

class rotator_reclam : public engine::Component {
public:
    inline static bool reclam_on_easy = false;
    inline static bool reclam_on_hard = false;
    inline static bool no_ads = false;
};
