#pragma once
// The inside of a car behind its glass: a dark box inside the glass house,
// so that through the glass one sees a cabin and not the body's top.

#include <string>

namespace engine {
class SceneObject;
}

namespace content::vehicles {

// The glass of the police car ("car_glass", which the garage tints) or of a
// traffic car ("traffic_car_glass", which it leaves alone).
inline bool is_car_glass(const std::string& material_name) {
    return material_name == "car_glass" || material_name == "traffic_car_glass";
}

// Fills the glass house drawn on the car itself; does nothing for a car
// without one.
void add_cabin(engine::SceneObject& car);

}  // namespace content::vehicles
