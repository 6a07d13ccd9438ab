/*
 * Places the on-foot and vehicle cameras each frame after their target has moved, and fits the
 * field of view to the screen. Each camera eases an unobstructed position, free_, towards the one
 * it wants, then has its CameraBoom shorten the arm from the focus to that position where
 * something stands in the way. The boom asks both the physics world and the balls that ViewBlocker
 * gathers at start. A first frame or a jump of the target skips the easing, so the camera does not
 * sweep across the scene.
 */
#include "platform/vehicle_kit/cameras.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/input.h"
#include "platform/media/rendering.h"
#include "platform/physics/physics_sphere_cast.h"
#include "platform/physics/physics_world.h"

namespace engine {

Quat look_rotation(const Vec3& direction) {
    // A direction with no length cannot be normalised, so it gives the identity. Close to
    // vertical, the usual up would be parallel to the view and leave the roll undefined, so z
    // stands in for it.
    if (glm::length(direction) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 d = glm::normalize(direction);
    const Vec3 up = std::abs(d.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    return glm::quatLookAtLH(d, up);
}

namespace {
// The share of the way to close this frame; 0 for a zero frame time.
float catch_up(float rate) {
    // The exponential makes the easing independent of the frame rate: two frames of 0.05 s leave
    // the same gap as one of 0.1 s. At rate 3, 0.1 s closes about 26% of it.
    const float dt = time().frame_delta();
    return dt > 0 ? 1.0f - std::exp(-rate * dt) : 0.0f;
}

float wrap_radians(float a) {
    constexpr float pi = 3.14159265f;
    while (a > pi) a -= 2 * pi;
    while (a < -pi) a += 2 * pi;
    return a;
}

// The scene's camera on the object eases to fov, or jumps there.
void ease_fov(Component& owner, float fov, bool snap) {
    if (auto* camera = owner.object().get<Camera>())
        camera->field_of_view = snap ? fov : camera->field_of_view + (fov - camera->field_of_view) * catch_up(3.0f);
}
}  // namespace

void ViewBlocker::start() {
    // Balls that are already there are kept. Gathered centres are stored in world space, so they
    // do not follow the object if it moves later.
    if (!balls.empty()) return;
    std::vector<MeshRenderer*> renderers;
    object().get_all_in_children(renderers);
    for (const MeshRenderer* r : renderers) {
        if (r->shape != Shape::sphere) continue;
        const Transform& t = r->transform();
        const Vec3 scale = t.lossy_scale();
        const float across = std::max({r->size.x * scale.x, r->size.y * scale.y, r->size.z * scale.z});
        balls.push_back({t.transform_point(r->offset), across * 0.5f});
    }
}

// Treats the moving sphere as a point and grows each ball by its radius; direction must be of unit
// length. A ball of radius 1 centred 10 ahead, swept with radius 0.5, has reach 1.5 and disc 2.25,
// so the hit is at 10 - 1.5 = 8.5.
float ViewBlocker::sweep(const Vec3& from, const Vec3& direction, float length, float radius) const {
    float nearest = length;
    for (const Ball& b : balls) {
        const float reach = b.radius + radius;
        const Vec3 to = b.centre - from;
        const float start_gap = glm::dot(to, to) - reach * reach;
        // From inside, the near crossing lies behind the start, and its negative distance would
        // pull the camera right onto the focus.
        if (start_gap <= 0) continue;  // starts inside
        const float along = glm::dot(to, direction);
        if (along <= 0) continue;
        const float disc = along * along - start_gap;
        if (disc < 0) continue;
        nearest = std::min(nearest, along - std::sqrt(disc));
    }
    return nearest;
}

float CameraBoom::clear_length(Component& camera, const Vec3& focus, const Vec3& direction, float full,
                               const SceneObject* ignore) const {
    float allowed = full;
    if (auto* world = camera.scene().find_system<PhysicsWorld>()) {
        SphereQuery query;
        query.radius = radius;
        query.ignore = ignore;
        // Only what stands still shortens the arm here, so passing bodies do not make the view
        // jump in and out.
        query.standing_only = true;
        SphereCastHit hit;
        if (sphere_cast(*world, focus, direction * full, full, query, hit))
            allowed = std::max(hit.distance - clearance, 0.0f);
    }
    for (const ViewBlocker* blocker : camera.scene().find_components<ViewBlocker>())
        if (blocker->is_live())
            allowed = std::min(allowed, std::max(blocker->sweep(focus, direction, full, radius) - clearance, 0.0f));
    return allowed;
}

Vec3 CameraBoom::place(Component& camera, const Vec3& focus, const Vec3& wanted, const SceneObject* ignore,
                       bool snap) {
    Vec3 arm = wanted - focus;
    float full = glm::length(arm);
    // An arm this short has no usable direction to divide out.
    if (full < 1e-4f) {
        reach_ = full;
        return wanted;
    }
    float allowed = clear_length(camera, focus, arm / full, full, ignore);
    // When blocked, also tries a higher view, raised in proportion to the length lost: full 6,
    // allowed 4 and lift 0.5 raise it by 1. It is taken only if it lets the camera stay further
    // out.
    if (allowed < full - 1e-3f && lift > 0) {
        const Vec3 raised = wanted + Vec3(0, (full - allowed) * lift, 0);
        const Vec3 raised_arm = raised - focus;
        const float raised_full = glm::length(raised_arm);
        const float raised_allowed = clear_length(camera, focus, raised_arm / raised_full, raised_full, ignore);
        if (raised_allowed > allowed) {
            arm = raised_arm;
            full = raised_full;
            allowed = raised_allowed;
        }
    }
    // The arm shortens at once, so the camera is not left behind an obstacle, but lengthens by at
    // most let_out a second. A negative reach_ means there is no earlier length to ease from.
    if (snap || reach_ < 0 || allowed < reach_)
        reach_ = allowed;
    else
        reach_ = std::min(allowed, reach_ + let_out * time().frame_delta());
    return focus + arm / full * reach_;
}

void OnFootCamera::start() {
    // A game starts (or is restored) with the view behind the player, facing
    // where the player faces, wherever the scene put the camera.
    if (target) yaw = wrap_degrees(target->transform.euler_angles().y);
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
    // A jump is left out because its distance over dt would read as a very fast walk.
    if (placed_ && !jumped && dt > 0 && since_look_ > swing_hold_seconds) {
        const Vec3 moved = at - last_target_;
        const float walked = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        const float heading = target->transform.euler_angles().y;
        const float behind = wrap_degrees(heading - yaw);
        // Walking towards the camera leaves it where it is.
        if (walked > 0.3f && std::abs(behind) < 110.0f) {
            // Slow walking swings the view more gently: 2 units a second gives half the pace, 4 or
            // more the full one.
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
    // Easing free_ rather than the transform keeps the boom's shortening out of the follow motion.
    free_ = snap ? wanted : glm::mix(free_, wanted, catch_up(follow));
    placed_ = true;
    t.set_position(boom.place(*this, focus, free_, target.get(), snap));
    t.set_rotation(look_rotation(focus - t.position()));
    ease_fov(*this, field_of_view, snap);
}

void VehicleCamera::late_update() {
    if (!target) return;
    const Transform& car = target->transform;
    Transform& t = transform();
    const float dt = time().frame_delta();
    const Vec3 focus = car.position() + Vec3(0, 1.2f, 0);
    const int views = static_cast<int>(fixed_views.size());
    // Zero stands for the chase view, and an index outside 1..views counts as it: with three
    // views, 5 gives the chase view.
    const bool new_view = last_view_ != (view_index >= 1 && view_index <= views ? view_index : 0);
    if (view_index >= 1 && view_index <= views) {
        const FixedView& v = fixed_views[static_cast<std::size_t>(view_index - 1)];
        t.set_position(boom.place(*this, focus, car.transform_point(v.offset), target.get(), new_view));
        t.set_rotation(look_rotation(car.transform_point(v.look_at) - t.position()));
        // The chase state is not updated in a fixed view; this index makes the return to the chase
        // view count as new, and the snap then replaces the stale values.
        last_view_ = view_index;
        fov_ = field_of_view;
        ease_fov(*this, fov_, true);
        return;
    }
    const Vec3 nose = car.forward();
    // Measured from +z towards +x, to match the sine and cosine that rebuild forward below.
    const float car_heading = std::atan2(nose.x, nose.z);
    const float moved = engine::distance(car.position(), last_target_);
    const bool snap = !placed_ || new_view || moved > camera_snap_distance;
    if (snap) {
        heading_ = car_heading;
        speed_ = 0.0f;
        side_look_ = 0.0f;
    } else if (dt > 0) {
        // Wrapped before dividing, so that crossing half a turn is no spike: from 3.1 to -3.1 is a
        // turn of about 0.08, not -6.2.
        const float turning = wrap_radians(car_heading - last_car_heading_) / dt;  // radians a second
        heading_ = wrap_radians(heading_ + wrap_radians(car_heading - heading_) * catch_up(turn_follow));
        speed_ += (moved / dt - speed_) * catch_up(3.0f);
        const float side = std::clamp(turning * look_ahead, -look_ahead_max, look_ahead_max);
        side_look_ += (side - side_look_) * catch_up(2.0f);
    }
    last_car_heading_ = car_heading;
    last_target_ = car.position();
    const Vec3 forward(std::sin(heading_), 0, std::cos(heading_));
    const Vec3 right(forward.z, 0, -forward.x);
    const Vec3 wanted = car.position() - forward * distance + Vec3(0, height, 0);
    free_ = snap ? wanted : glm::mix(free_, wanted, catch_up(follow));
    t.set_position(boom.place(*this, focus, free_, target.get(), snap));
    placed_ = true;
    last_view_ = 0;
    // Looks a little ahead of the car and, in a bend, to the side it turns towards.
    t.set_rotation(look_rotation(car.position() + forward * 2.0f + right * side_look_ + Vec3(0, 0.8f, 0) -
                                 t.position()));
    const float widen = std::clamp(speed_ / widen_speed, 0.0f, 1.0f);
    const float wanted_fov = field_of_view + widen_fov * widen;
    fov_ = snap ? wanted_fov : fov_ + (wanted_fov - fov_) * catch_up(2.0f);
    // Already eased above, so it is set directly; easing again would add a second lag.
    ease_fov(*this, fov_, true);
}

float KeepViewWidth::fov_for(float aspect) const {
    if (aspect <= 0 || aspect >= design_aspect) return field_of_view;
    const float half = glm::radians(field_of_view) * 0.5f;
    // Holds the horizontal extent, tan(half) times the aspect, at its design value. With 60
    // degrees and a design_aspect of 1.78, a square screen needs about 92 degrees, before the
    // max_fov cap.
    const float widened = 2.0f * glm::degrees(std::atan(std::tan(half) * design_aspect / aspect));
    return std::min(widened, max_fov);
}

void KeepViewWidth::late_update() {
    auto* camera = object().get<Camera>();
    const float w = static_cast<float>(system().screen_width), h = static_cast<float>(system().screen_height);
    // Computed afresh from this component's own field_of_view, so the widening never builds up
    // over frames.
    if (camera && h > 0) camera->field_of_view = fov_for(w / h);
}

}  // namespace engine
