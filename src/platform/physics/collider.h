#pragma once
// Colliders and contacts as the game's components see them. The physics world
// (Bullet) behind them lives in physics_world.h.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    // A trigger raises enter/stay/exit events and does not push anything.
    bool is_trigger = false;
    Vec3 center{0, 0, 0};
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
};

// What a collision event tells about the other side.
struct Collision {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 relative_velocity{0, 0, 0};
    // The velocity of the other object's body, zero when it has none.
    Vec3 velocity{0, 0, 0};
};

}  // namespace engine
