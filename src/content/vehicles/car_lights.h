#pragma once
// A car's lamps, lit from what its kit car is doing: headlights and tail
// lights while it has a driver, brake lights while it brakes, reverse lights
// while it backs up, and a police light bar flashing red and blue in turn
// while driven. Parked, every lamp is dark.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/rendering.h"

namespace engine {
class SceneObject;
}

namespace content::vehicles {

enum class Lamp { head, tail, brake_glow, high_brake, reverse, bar_red, bar_blue };

// What a lamp shows in each state; an empty material hides the shape.
struct LampLook {
    engine::MaterialRef off, lit, bright;
};
const LampLook& lamp_look(Lamp kind);

class Car_lights : public engine::Component {
public:
    struct Fitted {
        Lamp kind;
        engine::Ref<engine::MeshRenderer> renderer;
    };
    std::vector<Fitted> lamps;
    // One red and one blue flash of the light bar.
    float flash_period = 0.7f;

    void update() override;

private:
    float flash_time_ = 0.0f;
};

// Fits lamps to a built car: every renderer on it or its children drawn with
// "headlight", "tail_light", "light_bar_red" or "light_bar_blue" becomes a
// lamp of that kind, and each tail light gets a reverse light on its inner
// side and a brake glow around it; the glass house on the car itself
// (is_car_glass) gets a high brake light along its rear top edge. Adds the
// Car_lights; the car needs its VehicleCar.
Car_lights& add_car_lights(engine::SceneObject& car);

}  // namespace content::vehicles
