#pragma once
// The ads of the city: the stand-ins' settings and promotions, and the ad
// components with their identifiers.

#include "platform/ad_services/stand_in_settings.h"

namespace engine {
class Scene;
}

namespace content {

// The stand-ins' settings (the mode from the command line) and what their
// interstitials promote: the game's own features.
engine::ads::StandInSettings ad_stand_in_settings(engine::ads::FillMode mode);
void set_up_ads(engine::ads::FillMode mode);

// rotator_reclam first, so that its first frame runs before the controller's;
// then the object "Reclam_controller" with Reclam_contr_ko and
// reclam_controller. The get-in control also raises the car occasion.
void build_ads(engine::Scene& scene);

}  // namespace content
