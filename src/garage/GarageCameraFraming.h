#pragma once
// Moves the garage camera, under the pivot that the player turns, to frame
// what is being tuned: low by the wheels, back for the paint, behind for the
// spoiler; with no tuning menu open, the whole car. The tuning panel covers
// the bottom of the screen, so each framing keeps its subject above it.

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

class GarageCameraFraming : public engine::Component {
public:
    struct Framing {
        engine::Vec3 position{0, 1.9f, -6.2f};  // in the pivot's space
        engine::Vec3 angles{10, 0, 0};          // degrees, in the pivot's space
        float field_of_view = 45.0f;
    };
    Framing whole_car;
    // Wheels, colour, tint, suspension, spoiler: the tuning menus in order.
    std::array<Framing, 5> menus{};
    std::array<engine::Ref<engine::SceneObject>, 5> menu_panels;
    float ease = 0.0f;  // per second, set in the scene

    void start() override;
    void late_update() override;

    // The framing for what is open now.
    const Framing& wanted() const;

private:
    bool placed_ = false;
};
