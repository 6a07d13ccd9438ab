#pragma once
// Who touched a trigger. A car has colliders on child objects, so the tag is
// looked up on the collider's object and then on its parents.

#include <string>

namespace engine {
class Collider;
}

namespace economy {

inline constexpr const char* player_tag = "Player";
inline constexpr const char* vehicle_tag = "Vehicle";

// The collider's object or one of its parents carries the tag.
bool has_tag(const engine::Collider& collider, const std::string& tag);
// A solid part of the player on foot or of a car other than traffic; their
// sensor volumes (triggers) do not count.
bool is_player_or_vehicle(const engine::Collider& collider);

}  // namespace economy
