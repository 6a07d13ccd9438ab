#pragma once
// The pedestrian templates: six figures (men and women of different heights
// and clothes) that walk, act and die as AICharacterControl says, and the
// bottle and phone they hold.

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/vehicle_kit/traffic_manager.h"

namespace content::townsfolk {

struct Figure {
    const char* name;
    bool woman;
    float height;
    engine::Color shirt, legs, hair, skin;
};

const std::vector<Figure>& figures();
engine::SceneObject& build_pedestrian(engine::Scene& scene, const Figure& figure);
std::vector<engine::PedestrianTemplate> pedestrian_templates();
engine::SceneObject& build_bootle(engine::Scene& scene);
engine::SceneObject& build_phone(engine::Scene& scene);

// Adds the templates to the script driver's list and the pedestrian's
// fields to its field table.
void register_pedestrians();

}  // namespace content::townsfolk
