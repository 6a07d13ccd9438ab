#pragma once
// The inside of a car behind its glass: a dark box inside the glass house,
// so that through the glass one sees a cabin and not the body's top.

namespace engine {
class SceneObject;
}

namespace content::vehicles {

// Fills the glass house drawn on the car itself with "car_glass"; does
// nothing for a car without one.
void add_cabin(engine::SceneObject& car);

}  // namespace content::vehicles
