#pragma once
// Colliders and contacts as the game's components see them. The physics world
// (Bullet) behind them lives in physics_world.h: a collider joins it at awake
// and is built at the next fixed step, so fields set after add<T>() count.
//
// A collider under a Rigidbody (on its object or a descendant without a body of
// its own) moves with that body; any other collider stands where its transform
// puts it. Contacts are raised only when at least one side has a Rigidbody.
// A disabled collider, or one on an inactive object, is out of the world.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    // A trigger raises enter/stay/exit events and does not push anything.
    bool is_trigger = false;
    Vec3 center{0, 0, 0};
    float friction = 0.6f;
    float bounciness = 0.0f;

    void awake() override;

    // The body this collider moves with, or null for a standing collider.
    Rigidbody* attached_rigidbody() const;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// Upright (along local y); height is end to end, at least 2 * radius.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
};

// Triangles in the object's local space. Standing: an exact triangle mesh
// (ground, buildings). Under a Rigidbody it collides as its convex hull.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle
};

// What a collision event tells about the other side.
struct Collision {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other side's velocity minus this side's, just before the impact.
    Vec3 relative_velocity{0, 0, 0};
    // The velocity of the other object's body just before the impact, zero
    // when it has none.
    Vec3 velocity{0, 0, 0};
    // A contact point in world space.
    Vec3 point{0, 0, 0};
};

}  // namespace engine
