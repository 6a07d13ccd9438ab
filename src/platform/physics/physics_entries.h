#pragma once
// Inside the physics world: what it keeps for each collider, body and joint.
// Only the physics sources include this.

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

// Bullet's collision filter groups: standing colliders only meet moving ones.
inline constexpr int group_moving = 1;
inline constexpr int group_standing = 2;
inline constexpr int mask_moving = group_moving | group_standing;
inline constexpr int mask_standing = group_moving;

// userIndex of a Bullet object says what its userPointer is.
inline constexpr int kind_collider = 1;
inline constexpr int kind_body = 2;

// bare: a Collider of no shape class, built as an empty box.
enum class ShapeKind { box, sphere, capsule, mesh, bare };

// What a shape was built from; a change rebuilds it.
struct ShapeParams {
    ShapeKind kind = ShapeKind::box;
    Vec3 extents{0, 0, 0};  // box half extents; sphere (r); capsule (r, half height)
    Vec3 center{0, 0, 0};   // scaled, in the object's space
    bool trigger = false;
    bool carried = false;   // by a body (mesh turns convex)
    float friction = 0.0f;
    float bounciness = 0.0f;
    const void* mesh_data = nullptr;
    std::size_t mesh_size = 0;
    bool operator==(const ShapeParams&) const = default;
};

// The designer's fields a collider's shape is made from, as last placed: when
// they, its liveness and its transform's version are unchanged the collider
// is not placed again. A collider in its body's compound is placed by the
// body: only its scale counts, not its pose (the body checks the child frames).
struct ColliderInputs {
    bool live = false;
    std::uint32_t pose_version = 0;
    Vec3 scale{0, 0, 0};  // in a compound
    Vec3 dimensions{0, 0, 0};  // box size; sphere (radius); capsule (radius, height)
    Vec3 center{0, 0, 0};
    bool trigger = false;
    float friction = 0.0f;
    float bounciness = 0.0f;
    const void* mesh_data = nullptr;
    std::size_t mesh_size = 0;
    bool operator==(const ColliderInputs&) const = default;
};

struct PhysicsWorld::ColliderEntry {
    Ref<Collider> ref;
    const Collider* key = nullptr;
    std::uint64_t id = 0;
    ShapeKind kind = ShapeKind::box;
    ColliderInputs inputs;
    bool placed = false;
    // The live body it moves with, kept while the hierarchy and the bodies
    // stay, and the one it was last placed with.
    BodyEntry* owner = nullptr;
    BodyEntry* placed_owner = nullptr;
    ShapeParams params;
    bool built = false;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // A standing collider, or a trigger carried by a body: its own object.
    std::unique_ptr<btCollisionObject> object;
    bool object_in_world = false;
    int group = 0;
    // The body it moves with (in its compound unless a trigger), or null.
    BodyEntry* body = nullptr;
    bool in_compound = false;
    Vec3 last_position{0, 0, 0};
    Quat last_rotation{1, 0, 0, 0};
    bool has_pose = false;
};

struct PhysicsWorld::BodyEntry {
    Ref<Rigidbody> ref;
    const Rigidbody* key = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> solids;     // compound children, in order
    std::vector<ColliderEntry*> next_solids;
    std::vector<btTransform> child_poses;
    bool in_world = false;
    bool dirty = true;
    bool live = false;
    // Applied settings.
    float mass = -1.0f;
    bool kinematic = false;
    bool gravity = true;
    float drag = -1.0f, angular_drag = -1.0f;
    bool freeze = false;
    Vec3 com{0, 0, 0};
    // The transform's pose after the last sync or write-back.
    Vec3 last_position{0, 0, 0};
    Quat last_rotation{1, 0, 0, 0};
    bool has_pose = false;
    Vec3 pre_step_velocity{0, 0, 0};
};

struct PhysicsWorld::JointEntry {
    Ref<HingeJoint> ref;
    const HingeJoint* key = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
    bool in_world = false;
    // Settings it was built with.
    Vec3 anchor{0, 0, 0}, axis{0, 0, 0};
    bool use_spring = false, use_limits = false;
    JointSpring spring;
    JointLimits limits;
    const Rigidbody* connected = nullptr;
};

struct PhysicsWorld::Pair {
    std::uint64_t id_a = 0, id_b = 0;  // id_a < id_b
    Ref<Collider> a, b;
    // The same, for the moment of their destruction (see raise_exits_where):
    // read only while the collider is known to be in memory, that is in the
    // frame it is destroyed. The book never keeps a pair with a dead side
    // past the step or the destroy that killed it.
    Collider* raw_a = nullptr;
    Collider* raw_b = nullptr;
    // For telling whose pair it is; never dereferenced.
    const SceneObject* object_a = nullptr;
    const SceneObject* object_b = nullptr;
    // The body objects when the body sits on another object than the collider.
    Ref<SceneObject> body_object_a, body_object_b;
    Ref<Rigidbody> body_a, body_b;
    Vec3 velocity_a{0, 0, 0}, velocity_b{0, 0, 0};
    bool trigger = false;
    Vec3 point{0, 0, 0};
    bool operator<(const Pair& o) const { return id_a != o.id_a ? id_a < o.id_a : id_b < o.id_b; }
    bool same(const Pair& o) const { return id_a == o.id_a && id_b == o.id_b; }
};

// Two objects whose shapes overlap where at least one is a trigger: found in
// the collision pass without contact manifolds (physics_triggers.cpp).
struct TriggerHit {
    const btCollisionObject* a;
    int child_a;
    const btCollisionObject* b;
    int child_b;
};

// Bullet's dispatcher, with trigger pairs tested for overlap only.
struct KitDispatcher : btCollisionDispatcher {
    explicit KitDispatcher(btCollisionConfiguration* c);
    std::vector<TriggerHit> trigger_hits;
};

// Bullet's world without its per-step passes over every collision object:
// a standing collider never moves by itself (the sync updates the bounds of
// each one it moves) and Bullet leaves it asleep, so only what can be awake
// is visited: the bodies (kinematic ones too, which Bullet files with the
// static objects) and the triggers they carry, in the world's own order.
struct KitWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void updateAabbs() override;
    void saveKinematicState(btScalar dt) override;

private:
    const std::vector<btCollisionObject*>& awake_in_order();
    std::vector<btCollisionObject*> awake_;
    bool order_stale_ = false;  // a removal moved an object in the world's array
};

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    KitDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    KitWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btAlignedObjectArray<const btDbvtNode*> ray_stack;  // for walks of a broadphase tree
};

// Shapes (physics_shapes.cpp).
ShapeKind shape_kind_of(const Collider& c);
ColliderInputs collider_inputs(const Collider& c, ShapeKind kind, bool in_compound);
ShapeParams shape_params(const Collider& c, ShapeKind kind, bool carried);
std::unique_ptr<btCollisionShape> build_shape(const Collider& c, const ShapeParams& p,
                                              std::unique_ptr<btTriangleMesh>& mesh);
// The collider's shape frame in world space (scale is in the shape).
btTransform collider_world_frame(const Collider& c, const ShapeParams& p);
// The collider's shape frame relative to the frame of the body's object.
btTransform collider_frame_in(const Collider& c, const ShapeParams& p, const SceneObject& body_object);

}  // namespace engine
