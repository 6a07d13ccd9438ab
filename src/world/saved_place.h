#pragma once
// Where the player and the car may be put back: finite numbers inside the
// world's bounds. A stored place or angle that is anything else counts as
// missing, so the default place is used and the bad value is never saved again.

#include "platform/core/math.h"
#include "platform/core/prefs.h"
#include "platform/core/transform.h"
#include "common/save_keys.h"

namespace saved_place {

// The playable area with a margin (the area rescue brings the player back
// from the margin), and a height range far beyond any ground or fall.
struct Bounds {
    float min_x, max_x, min_y, max_y, min_z, max_z;
};
inline constexpr Bounds world_bounds{480.0f, 1600.0f, -100.0f, 1000.0f, 440.0f, 1320.0f};
// Headings beyond this many degrees are no heading a player left.
inline constexpr float max_angle = 3600.0f;

bool is_finite(const engine::Vec3& p);
bool is_in_world(const engine::Vec3& p);
bool is_sound_angle(float degrees);

// The three stored coordinates, each plus lift when stored; a missing key
// gives its default. When a stored coordinate is not finite or the place is
// outside the world, the defaults of all three are used and the log says so.
engine::Vec3 read_position(const engine::Prefs& prefs, const save_keys::Key& x, const save_keys::Key& y,
                           const save_keys::Key& z, float lift_y, const char* what);
// Puts an object whose place or heading is not a finite number at place,
// facing yaw, and stops its body. True when it did.
bool put_back_if_not_finite(engine::Transform& t, const engine::Vec3& place, float yaw);

// The stored heading, or its default when missing or not a sound angle.
float read_angle(const engine::Prefs& prefs, const save_keys::Key& key);

}  // namespace saved_place
