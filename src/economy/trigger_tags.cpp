/*
 * Climbs from a collider's object through its parents, once for the tag and once for a traffic
 * driver, and joins the two answers into one test.
 */
#include "economy/trigger_tags.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/vehicle_kit/traffic_driver.h"

namespace economy {

bool has_tag(const engine::Collider& collider, const std::string& tag) {
    for (const engine::Transform* t = &collider.object().transform; t; t = t->parent())
        if (t->object().tag == tag) return true;
    return false;
}

// A traffic car (one the traffic drives) picks nothing up.
bool is_traffic(const engine::Collider& collider) {
    for (const engine::Transform* t = &collider.object().transform; t; t = t->parent())
        if (t->object().get<engine::TrafficDriver>()) return true;
    return false;
}

bool is_player_or_vehicle(const engine::Collider& collider) {
    if (collider.is_trigger) return false;
    if (has_tag(collider, player_tag)) return true;
    // The player tag was tested first, so a player parented under a traffic car still counts as
    // the player.
    return has_tag(collider, vehicle_tag) && !is_traffic(collider);
}

}  // namespace economy
