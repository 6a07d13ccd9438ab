#pragma once
// Turns ad occasions into ad requests. The occasions are raised through
// common/raises.h; these statics name the same flags.

#include "common/raises.h"
#include "platform/core/component.h"

class rotator_reclam : public engine::Component {
public:
    inline static bool& reclam_on_easy = common::Ad_requests::reclam_on_easy;
    inline static bool& reclam_on_hard = common::Ad_requests::reclam_on_hard;
    inline static bool& no_ads = common::Ad_requests::no_ads;
};
