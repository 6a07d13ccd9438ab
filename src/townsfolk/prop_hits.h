#pragma once
// What a hit on a street prop does, for the breakable and the hinged ones.

namespace engine {
class Rigidbody;
class SceneObject;
struct Collision;
}  // namespace engine

// Who sets a prop off: a car (tag "Vehicle") when the prop listens to cars, a
// person (tag "Player" or "Human") when it listens to people. The tag is read
// from the object whose collider hit, as the pedestrians read it, not from
// the body that collider moves with.
bool sets_off_prop(const engine::Collision& hit, bool cars, bool people);

// The prop stood still when it was hit, so the contact stopped the hitter as
// a wall would and, hit off centre, spun it round. Called before the prop
// gains its body: takes that back and leaves the hitter its speed less what a
// free prop of this mass takes in a knock. Returns that share kept.
float give_way(const engine::Collision& hit, const engine::SceneObject& prop, float prop_mass);
