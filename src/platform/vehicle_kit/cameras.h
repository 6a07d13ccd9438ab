#pragma once
// The kit's cameras on "Main Camera": the on-foot camera follows its target;
// the vehicle camera is enabled while the player drives. Both move the
// camera object in late_update, after everything else of the frame moved.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

class OnFootCamera : public Component {
public:
    Ref<SceneObject> target;
    float distance = 6.0f;
    float height = 2.5f;
    float yaw = 0.0f;         // turned by the player (input().look.x), degrees
    float look_height = 1.4f; // where on the target it looks
    float follow = 8.0f;      // how fast it catches up, per second
    // While the target walks, the orbit swings behind it at this rate (per
    // second, at full walking speed); turning the view holds it off a while.
    float swing_behind = 1.6f;
    float swing_hold_seconds = 1.5f;

    void start() override;
    void late_update() override;

private:
    bool placed_ = false;
    Vec3 last_target_{0, 0, 0};
    float since_look_ = 100.0f;
};

// A target that moved further than this in one frame was teleported: the
// cameras jump with it instead of flying after it.
inline constexpr float camera_snap_distance = 12.0f;

struct FixedView {
    Vec3 offset{0, 2, -6};  // in the car's space
    Vec3 look_at{0, 1, 0};
};

class VehicleCamera : public Component {
public:
    Ref<SceneObject> target;
    // 0 is the chase view; 1..fixed_views.size() select a fixed view.
    int view_index = 0;
    std::vector<FixedView> fixed_views;
    // The chase view: behind and above the car.
    float distance = 6.5f;
    float height = 2.4f;
    float follow = 6.0f;

    void late_update() override;

private:
    bool placed_ = false;
    int last_view_ = -1;
    Vec3 last_target_{0, 0, 0};
};

// A rotation that looks along direction with y up (+z forward).
Quat look_rotation(const Vec3& direction);

}  // namespace engine
