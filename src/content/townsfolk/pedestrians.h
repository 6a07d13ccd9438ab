#pragma once
// The pedestrian templates: one for each of the city's figure looks (men and
// women of several heights and clothes), walking, acting and dying as
// AICharacterControl says; and the bottle and phone they hold.

#include <vector>

#include "content/figures/figure_look.h"
#include "platform/core/scene.h"
#include "platform/vehicle_kit/traffic_manager.h"

namespace content::townsfolk {

engine::SceneObject& build_pedestrian(engine::Scene& scene, const figures::FigureLook& look);
std::vector<engine::PedestrianTemplate> pedestrian_templates();
engine::SceneObject& build_bootle(engine::Scene& scene);
engine::SceneObject& build_phone(engine::Scene& scene);

// Adds the templates to the script driver's list and the pedestrian's
// fields to its field table.
void register_pedestrians();

}  // namespace content::townsfolk
