#pragma once
// Who sets a street prop off: a car (tag "Vehicle") when the prop listens to
// cars, a person (tag "Player" or "Human") when it listens to people. The tag
// is read from the object whose collider hit, else from the body it moves with
// (a car's wheel arch or bumper is a child of the tagged car).

namespace engine {
struct Collision;
}

bool sets_off_prop(const engine::Collision& hit, bool cars, bool people);
