/*
 * Answers whether a contact may set a prop off, by testing the hitter's tags against the kinds of
 * hitter the prop listens to.
 */
#include "townsfolk/prop_hitters.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

bool is_vehicle(const std::string& tag) { return tag == "Vehicle"; }
bool is_person(const std::string& tag) { return tag == "Player" || tag == "Human"; }

bool hitter_tagged(const engine::Collision& hit, bool (*wanted)(const std::string&)) {
    // The collider's own object comes first; the body is asked only if that tag fails.
    if (hit.object && wanted(hit.object->tag)) return true;
    return hit.rigidbody && wanted(hit.rigidbody->object().tag);
}

}  // namespace

bool sets_off_prop(const engine::Collision& hit, bool cars, bool people) {
    return (cars && hitter_tagged(hit, &is_vehicle)) || (people && hitter_tagged(hit, &is_person));
}
