/*
 * Checks stored coordinates and headings before they are used, and recovers objects whose
 * transform is no longer made of finite numbers. The readers fall back to the defaults carried by
 * the save keys and log the value they refused; they write nothing to the prefs.
 */
#include "world/saved_place.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"

namespace saved_place {

namespace {

std::string number_text(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

bool is_finite(const engine::Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Both ends of each range are inside: x = 480 passes, x = 479.9 does not.
bool is_in_world(const engine::Vec3& p) {
    const Bounds& b = world_bounds;
    return is_finite(p) && p.x >= b.min_x && p.x <= b.max_x && p.y >= b.min_y && p.y <= b.max_y && p.z >= b.min_z &&
           p.z <= b.max_z;
}

bool is_sound_angle(float degrees) { return std::isfinite(degrees) && std::fabs(degrees) <= max_angle; }

engine::Vec3 read_position(const engine::Prefs& prefs, const save_keys::Key& x, const save_keys::Key& y,
                           const save_keys::Key& z, float lift_y, const char* what) {
    const engine::Vec3 lift{0.0f, lift_y, 0.0f};
    engine::Vec3 stored{}, place{};
    const save_keys::Key* keys[] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        const bool has = prefs.has(keys[i]->name);
        stored[i] = has ? prefs.get_float(keys[i]->name) : keys[i]->missing;
        // Lift goes only to a coordinate that was stored: y stored as 20 with a lift of 2 gives
        // 22, while a missing y gives its default unchanged.
        place[i] = has ? stored[i] + lift[i] : keys[i]->missing;
    }
    // The bounds are tested on the values without the lift, with defaults standing in for missing
    // keys. One bad coordinate discards the other two as well, so a place is never mixed from a
    // refused save and the defaults.
    if (is_in_world(stored)) return place;
    engine::log(std::string("Saved game: the stored ") + what + " place (" + number_text(stored.x) + " " +
                number_text(stored.y) + " " + number_text(stored.z) +
                ") is not in the city; using the default place.");
    return {x.missing, y.missing, z.missing};
}

bool put_back_if_not_finite(engine::Transform& t, const engine::Vec3& place, float yaw) {
    // Only non-finite numbers count here; an object at a finite place far outside the world is
    // left alone.
    if (is_finite(t.local_position()) && is_finite(t.local_euler_angles())) return false;
    t.set_local_position(place);
    t.set_local_euler_angles({0.0f, yaw, 0.0f});
    // The body's velocities may be non-finite too, and the next physics step would then spoil the
    // place just set.
    if (engine::Rigidbody* body = t.object().get<engine::Rigidbody>()) {
        body->set_velocity({0.0f, 0.0f, 0.0f});
        body->set_angular_velocity({0.0f, 0.0f, 0.0f});
    }
    engine::log("Rescue: " + t.object().name + " was at no place; put back at the rescue place.");
    return true;
}

float read_angle(const engine::Prefs& prefs, const save_keys::Key& key) {
    if (!prefs.has(key.name)) return key.missing;
    const float stored = prefs.get_float(key.name);
    if (is_sound_angle(stored)) return stored;
    engine::log(std::string("Saved game: the stored ") + key.name + " (" + number_text(stored) +
                ") is not a heading; using the default one.");
    return key.missing;
}

}  // namespace saved_place
