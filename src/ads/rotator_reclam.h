#pragma once
// Turns ad occasions into ad requests by chance: getting into the car, the
// light occasions (garage screens, upgrades, tuning menus, an unaffordable
// house) and the strong one (leaving the garage). The occasions are
// raised through common/raises.h; these statics name the same flags.

#include "common/raises.h"
#include "platform/core/component.h"

class rotator_reclam : public engine::Component {
public:
    inline static bool& reclam_on_easy = common::Ad_requests::reclam_on_easy;
    inline static bool& reclam_on_hard = common::Ad_requests::reclam_on_hard;
    inline static bool& no_ads = common::Ad_requests::no_ads;

    int random_easy_reclam = 0;
    int random_hard_reclam = 0;
    // Today lies in the blocked December 2022 window and no earlier run
    // started outside it.
    bool special_ad_data = false;

    void start() override;
    void update() override;

    // Bound to the get-in control beside the get-in action.
    void Reclam_Get_in_car();

    bool car_occasion_pending() const { return reclam_on_car; }

private:
    bool reclam_on_car = false;
};
