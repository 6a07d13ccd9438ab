/*
 * Places the camera object behind its target each frame and turns it to look there: on foot by an
 * orbit angle, in the car by the car's heading or a fixed view. The follow views ease towards the
 * wanted place, but jump on the first placement or when the target has moved too far since the
 * last frame. Rotation is worked out after the position, from where the camera really ended up, so
 * the view stays aimed while the position lags.
 */
#include "platform/vehicle_kit/cameras.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/input.h"

namespace engine {

// A direction too short to normalize gives the identity. Close to the vertical, y as up would be
// nearly parallel to the direction and leave the roll undefined, so z takes its place.
Quat look_rotation(const Vec3& direction) {
    if (glm::length(direction) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 d = glm::normalize(direction);
    const Vec3 up = std::abs(d.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    return glm::quatLookAtLH(d, up);
}

namespace {
// The share of the way to close this frame; 0 for a zero frame time.
float catch_up(float rate) {
    const float dt = time().frame_delta();
    // The exponential makes the easing independent of the frame rate: at rate 8 one frame of 0.1 s
    // closes 55 percent of the way, and two of 0.05 s close the same.
    return dt > 0 ? 1.0f - std::exp(-rate * dt) : 0.0f;
}
}  // namespace

void OnFootCamera::start() {
    // Start the orbit where the camera already stands.
    if (!target) return;
    const Vec3 away = transform().position() - target->transform.position();
    // Yaw points from the camera to the target, hence the minus signs: a camera 6 units towards -z
    // gives yaw 0. Straight above there is no heading, and the yaw already set stays.
    if (std::abs(away.x) + std::abs(away.z) > 1e-3f) yaw = glm::degrees(std::atan2(-away.x, -away.z));
}

void OnFootCamera::late_update() {
    if (!target) return;
    const float dt = time().frame_delta();
    // A frame that takes no time (a pause) moves nothing.
    if (placed_ && dt <= 0.0f) return;
    const Vec3 at = target->transform.position();
    const bool jumped = placed_ && engine::distance(at, last_target_) > camera_snap_distance;
    // Swing behind a target that walks, unless the player turns the view.
    since_look_ = std::abs(input().look.x) > 1e-4f ? 0.0f : since_look_ + dt;
    if (placed_ && !jumped && dt > 0 && since_look_ > swing_hold_seconds) {
        const Vec3 moved = at - last_target_;
        const float walked = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        const float heading = target->transform.euler_angles().y;
        const float behind = wrap_degrees(heading - yaw);
        // Walking towards the camera leaves it where it is.
        if (walked > 0.3f && std::abs(behind) < 110.0f) {
            // The swing reaches its full rate at 4 units per second; at 2 the pace is 0.5 and the
            // orbit turns half as fast.
            const float pace = std::min(walked / 4.0f, 1.0f);
            yaw = wrap_degrees(yaw + behind * (1.0f - std::exp(-swing_behind * pace * dt)));
        }
    }
    yaw = wrap_degrees(yaw + input().look.x);
    last_target_ = at;
    const Vec3 focus = at + Vec3(0, look_height, 0);
    const Quat turn = quat_from_euler({0, yaw, 0});
    const Vec3 wanted = at + Vec3(0, height, 0) + turn * Vec3(0, 0, -distance);
    Transform& t = transform();
    const bool snap = !placed_ || jumped;
    t.set_position(snap ? wanted : glm::mix(t.position(), wanted, catch_up(follow)));
    placed_ = true;
    t.set_rotation(look_rotation(focus - t.position()));
}

void VehicleCamera::late_update() {
    if (!target) return;
    const Transform& car = target->transform;
    Transform& t = transform();
    const int views = static_cast<int>(fixed_views.size());
    // An index outside 1..views falls through to the chase view. A fixed view is rigid on the car,
    // without easing, and recording it in last_view_ makes the return to the chase view jump.
    if (view_index >= 1 && view_index <= views) {
        const FixedView& v = fixed_views[static_cast<std::size_t>(view_index - 1)];
        t.set_position(car.transform_point(v.offset));
        t.set_rotation(look_rotation(car.transform_point(v.look_at) - t.position()));
        last_view_ = view_index;
        return;
    }
    // Flattened so that the car's pitch does not swing the camera up or down. The tiny y keeps the
    // length above zero when the car points straight up.
    const Vec3 forward = glm::normalize(Vec3(car.forward().x, 0, car.forward().z) + Vec3(0, 1e-6f, 0));
    const Vec3 wanted = car.position() - forward * distance + Vec3(0, height, 0);
    const bool snap = !placed_ || last_view_ != 0 || engine::distance(car.position(), last_target_) > camera_snap_distance;
    last_target_ = car.position();
    t.set_position(snap ? wanted : glm::mix(t.position(), wanted, catch_up(follow)));
    placed_ = true;
    last_view_ = 0;
    t.set_rotation(look_rotation(car.position() + forward * 2.0f + Vec3(0, 0.8f, 0) - t.position()));
}

}  // namespace engine
