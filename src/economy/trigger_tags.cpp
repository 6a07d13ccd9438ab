#include "economy/trigger_tags.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace economy {

bool has_tag(const engine::Collider& collider, const std::string& tag) {
    for (const engine::Transform* t = &collider.object().transform; t; t = t->parent())
        if (t->object().tag == tag) return true;
    return false;
}

bool is_player_or_vehicle(const engine::Collider& collider) {
    return !collider.is_trigger && (has_tag(collider, player_tag) || has_tag(collider, vehicle_tag));
}

}  // namespace economy
