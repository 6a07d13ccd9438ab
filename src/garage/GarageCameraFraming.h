#pragma once
// Moves the garage camera, under the pivot that the player turns, to frame
// what is being tuned: low by the wheels, back for the paint, behind for the
// spoiler; with no tuning menu open, the whole car. The tuning panel covers
// the bottom of the screen, so each framing keeps its subject above it.
// The framings are made for the design's shape; on a narrower window the
// view opens up so that the subject still fits across it.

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
    float design_aspect = 16.0f / 9.0f;
    // Of the design's width of view, the share a narrower window still
    // shows: the subject fills about this much of the design's picture.
    float kept_width = 0.62f;
    float max_field_of_view = 95.0f;

    void start() override;
    void late_update() override;

    // The framing for what is open now.
    const Framing& wanted() const;
    // The vertical field of view for a framing's on a window of that width
    // over height.
    float field_of_view_for(float field_of_view, float aspect) const;

private:
    bool placed_ = false;
};
