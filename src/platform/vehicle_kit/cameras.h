#pragma once
// The kit's cameras on "Main Camera": the on-foot camera follows its target;
// the vehicle camera is enabled while the player drives. Both move the
// camera object in late_update, after everything else of the frame moved.

#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

// Scenery that the cameras keep out of and see past although nothing
// collides with it (a tree's crown): balls in world space, taken from its
// object's sphere renderers (and its children's) when it starts.
class ViewBlocker : public Component {
public:
    struct Ball {
        Vec3 centre;
        float radius;
    };
    std::vector<Ball> balls;

    void start() override;
    // How far a sphere of `radius` goes from `from` along the unit `direction`
    // before it touches a ball, up to `length`. A ball the sphere starts in
    // does not stop it.
    float sweep(const Vec3& from, const Vec3& direction, float length, float radius) const;
};

// Keeps a camera out of walls, poles and the view blockers: a sphere cast
// from the focus to where the camera wants to be pulls it in at once, a
// clearance short of what it met; when the way clears it lets out again at
// let_out metres a second. Pulled in, it swings up over the focus instead of
// pressing against the wall behind it, as far as the way up is clear.
class CameraBoom {
public:
    float radius = 0.45f;
    float let_out = 4.0f;
    float clearance = 0.25f;
    // Metres up for each metre it is pulled in.
    float lift = 1.0f;
    // Where the camera may stand on the way from focus to wanted. snap places
    // it without easing (a teleport, a new view).
    Vec3 place(Component& camera, const Vec3& focus, const Vec3& wanted, const SceneObject* ignore, bool snap);

private:
    // How far the camera's sphere can go from focus along the unit direction.
    float clear_length(Component& camera, const Vec3& focus, const Vec3& direction, float full,
                       const SceneObject* ignore) const;
    float reach_ = -1.0f;
};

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
    float field_of_view = 60.0f;
    CameraBoom boom;

    void start() override;
    void late_update() override;

private:
    bool placed_ = false;
    Vec3 last_target_{0, 0, 0};
    Vec3 free_{0, 0, 0};  // where it would stand with nothing in the way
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
    // The chase view's heading trails the car's at this rate, per second.
    float turn_follow = 4.0f;
    // In a turn it looks to the side the car turns to: metres per
    // radian a second of turning, at most look_ahead_max.
    float look_ahead = 2.0f;
    float look_ahead_max = 2.5f;
    // The view widens by up to widen_fov degrees, fully at widen_speed m/s.
    float field_of_view = 60.0f;
    float widen_fov = 10.0f;
    float widen_speed = 30.0f;
    CameraBoom boom;

    void late_update() override;

    // The chase view's current side look and width (for tests and the HUD).
    float side_look() const { return side_look_; }
    float current_fov() const { return fov_; }

private:
    bool placed_ = false;
    int last_view_ = -1;
    Vec3 last_target_{0, 0, 0};
    Vec3 free_{0, 0, 0};
    float heading_ = 0.0f;     // radians, of the chase view
    float last_car_heading_ = 0.0f;
    float speed_ = 0.0f;       // smoothed, m/s
    float side_look_ = 0.0f;   // metres to the car's right
    float fov_ = 60.0f;
};

// Keeps a fixed camera's view as wide on a narrow or tall window as on the
// design's shape: the vertical field of view opens up (to at most max_fov)
// so that what stands at the sides stays in the picture.
class KeepViewWidth : public Component {
public:
    float field_of_view = 60.0f;  // vertical, on the design's shape
    float design_aspect = 16.0f / 9.0f;
    float max_fov = 110.0f;

    void late_update() override;
    // The vertical field of view for a window of that width over height.
    float fov_for(float aspect) const;
};

// A rotation that looks along direction with y up (+z forward).
Quat look_rotation(const Vec3& direction);

}  // namespace engine
