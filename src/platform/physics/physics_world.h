#pragma once
// The physics of one scene, on Bullet: scene.system<PhysicsWorld>().
//
// Each fixed step: colliders, bodies and joints are brought in line with their
// components and transforms (new ones built, dead or hidden ones taken out,
// changed fields applied, teleports detected), the world is stepped once by
// the fixed step, dynamic bodies write their pose back, then contact events
// are raised in a fixed order: trigger exits, trigger enters, trigger stays
// (every step while inside, the entering step included), collision enters.
// Events go to every live component of both objects (and of the body's object
// when a collider is carried by a body on another object). An object destroyed
// or hidden in a step raises and receives nothing more in it; the trigger
// volumes it was in (or the objects in it) hear it leave at once.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_system.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Component;
class Scene;
class SceneObject;
class Collider;
class Rigidbody;
class HingeJoint;
class StandingGrid;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0.0f;
};

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void fixed_step(float dt) override;
    void on_object_destroyed(SceneObject& object) override;
    void on_component_destroyed(Component& component) override;

    // Registration (components call these at awake).
    void add(Collider& collider);
    void add(Rigidbody& body);
    void add(HingeJoint& joint);

    // Brings the world in line now, without stepping: lets a component reach
    // the Bullet body of a Rigidbody before the first step.
    void build_now();

    // The body's transform was moved together with the body (no teleport).
    void accept_pose(Rigidbody& body);

    // Closest hit along the ray. Triggers are skipped unless asked for; so is
    // everything on `ignore` and its descendants.
    bool raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                 const SceneObject* ignore = nullptr, bool hit_triggers = false);

    // Rays that all stay within one box, such as the wheel rays of a car:
    // what stands in the box is gathered once, and each ray is tested only
    // against that, with the same answer as raycast. Good only inside the
    // world's step it was gathered in (Bullet's actions, where nothing is
    // added, removed or moved in the broadphase); any other ray, or one that
    // leaves the box, is cast as by raycast.
    struct RayBox {
        Vec3 low{0, 0, 0}, high{0, 0, 0};
        std::uint64_t step = ~std::uint64_t{0};
        const PhysicsWorld* world = nullptr;
        std::vector<btCollisionObject*> candidates;
    };
    void gather_ray_box(const Vec3& low, const Vec3& high, RayBox& box);
    bool ray_box_current(const RayBox& box) const { return box.world == this && stepping_ && box.step == steps_; }
    bool raycast_in(const RayBox& box, const Vec3& origin, const Vec3& direction, float max_distance,
                    RaycastHit& hit, const SceneObject* ignore = nullptr, bool hit_triggers = false);

    // A short ray that skips triggers, such as a character's probe of the
    // ground below it: the same hit as raycast, found faster (standing
    // colliders come from a grid). Where two colliders are hit at exactly the
    // same distance, either may answer.
    bool raycast_solid(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                       const SceneObject* ignore = nullptr);

    // Keeps `other` overlapping the trigger volume until released, as if it
    // stood inside it (the script driver's touch / leave).
    void force_overlap(Collider& trigger, Collider& other, bool overlapping);
    bool is_forced(const Collider& trigger, const Collider& other) const;

    // Whether the two colliders overlapped (or touched) in the last step.
    bool in_contact(const Collider& a, const Collider& b) const;

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    std::uint64_t steps() const { return steps_; }
    Vec3 gravity() const { return gravity_; }
    void set_gravity(const Vec3& g);

    struct ColliderEntry;
    struct BodyEntry;
    struct JointEntry;
    struct Pair;

private:
    void sync();
    void purge_dead();
    void place_collider(ColliderEntry& e);
    void sync_body(BodyEntry& b);
    void sync_joint(JointEntry& j);
    void rebuild_compound(BodyEntry& b);
    void remove_body_from_world(BodyEntry& b);
    // Out of Bullet's world and the grid of standing colliders.
    void take_out_object(ColliderEntry& e);
    void write_back();
    // A hinge held to the world turns its body about the hinge's axis and
    // nothing else: what a step's contacts pushed it off by is taken back.
    void hold_to_hinge(JointEntry& j);
    void gather_pairs(std::vector<Pair>& out);
    void raise_events(std::vector<Pair>& current);
    // Drops the pairs with a dying side from the book (side_dies(pair, true)
    // asks about side a) and lets the live partners of trigger pairs hear it
    // leave.
    template <typename Dies>
    void raise_exits_where(std::vector<Pair>& book, Dies side_dies);
    BodyEntry* owner_body(const Collider& c);
    bool closest_hit(const std::vector<btCollisionObject*>& found, const Vec3& origin, const Vec3& direction,
                     float max_distance, RaycastHit& hit, const SceneObject* ignore, bool hit_triggers) const;
    ColliderEntry* entry_of(const Collider& c) const;

    Scene& scene_;
    Vec3 gravity_{0, -9.81f, 0};
    std::uint64_t next_id_ = 1;
    std::uint64_t steps_ = 0;
    bool bodies_changed_ = true;
    bool stepping_ = false;  // inside Bullet's step
    std::uint64_t parent_changes_seen_ = 0;

    struct Bullet;
    std::unique_ptr<Bullet> bt_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::unique_ptr<StandingGrid> standing_;  // the standing solid colliders in the world

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::unordered_map<const Collider*, ColliderEntry*> collider_index_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<const Rigidbody*, BodyEntry*> body_index_;
    std::vector<std::unique_ptr<JointEntry>> joints_;
    std::vector<Pair> pairs_;  // overlapping after the last step, sorted
    struct Forced {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    std::vector<Forced> forced_;
    std::vector<btCollisionObject*> ray_candidates_;  // kept between rays: no allocation per ray
};

}  // namespace engine
