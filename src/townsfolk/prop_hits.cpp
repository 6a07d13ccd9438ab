/*
 * Decides whether a hit counts for a prop, by the tag of the object that hit, and how much speed
 * the hitter keeps after it.
 */
#include "townsfolk/prop_hits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/take_back_contact.h"

namespace {

bool is_vehicle(const std::string& tag) { return tag == "Vehicle"; }
bool is_person(const std::string& tag) { return tag == "Player" || tag == "Human"; }

bool hitter_tagged(const engine::Collision& hit, bool (*wanted)(const std::string&)) {
    return hit.object && wanted(hit.object->tag);
}

}  // namespace

bool sets_off_prop(const engine::Collision& hit, bool cars, bool people) {
    return (cars && hitter_tagged(hit, &is_vehicle)) || (people && hitter_tagged(hit, &is_person));
}

// The share kept is the hitter's mass over both masses: 1200 against 300 keeps 0.8, so 10 m/s
// becomes 8. A hitter with no body, or a kinematic one, is left alone and keeps 1.
float give_way(const engine::Collision& hit, const engine::SceneObject& prop, float prop_mass) {
    engine::Rigidbody* hitter = hit.rigidbody;
    if (!hitter || hitter->is_kinematic) return 1.0f;
    std::vector<engine::Collider*> parts;
    prop.get_all_in_children(parts);
    for (engine::Collider* c : parts) engine::take_back_contact(*hitter, *c);
    // A negative prop mass counts as zero.
    const float keep = hitter->mass / (hitter->mass + std::max(prop_mass, 0.0f));
    hitter->set_velocity(hit.velocity * keep);
    return keep;
}
