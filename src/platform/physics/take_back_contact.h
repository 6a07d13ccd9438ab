#pragma once
// Takes back from a dynamic body what its contact with a collider did to it
// in the last step (the push and the friction, where each landed, so the spin
// too), as if that collider had given way. For a standing thing that turns
// out to be loose when hit. Nothing happens to a kinematic body, one not yet
// in the world, or one not touching the collider.

namespace engine {

class Collider;
class Rigidbody;

void take_back_contact(Rigidbody& body, const Collider& other);

}  // namespace engine
