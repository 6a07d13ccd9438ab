// Sphere queries through Bullet's convex sweep and contact tests.

#include "platform/physics/physics_sphere_cast.h"

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_entries.h"

namespace engine {

namespace {

// The scene object behind a Bullet object, or null for one the query skips.
SceneObject* owner_of(const btCollisionObject* obj, const SphereQuery& query) {
    // place_collider puts this flag on triggers, so they drop out before the user pointer is read.
    if (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return nullptr;
    SceneObject* owner = nullptr;
    // The user index tells which entry type the user pointer leads to. place_collider and
    // sync_body set the two together, so the cast below depends on them agreeing.
    if (obj->getUserIndex() == kind_collider) {
        auto* e = static_cast<PhysicsWorld::ColliderEntry*>(obj->getUserPointer());
        if (!e->ref || !e->object_in_world || e->params.trigger) return nullptr;
        owner = &e->ref->object();
    } else if (obj->getUserIndex() == kind_body) {
        // A body's solid colliders are merged into one compound, so the whole body is left out at
        // once.
        if (query.standing_only) return nullptr;
        auto* e = static_cast<PhysicsWorld::BodyEntry*>(obj->getUserPointer());
        if (!e->ref || !e->in_world || e->solids.empty()) return nullptr;
        owner = &e->ref->object();
    } else {
        return nullptr;
    }
    if (query.ignore && owner->transform.is_child_of(query.ignore->transform)) return nullptr;
    return owner;
}

// Keeps the nearest hit together with its scene object. Filtering in needsCollision keeps a
// skipped object from shortening the sweep and hiding what stands behind it.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    const SphereQuery& query;
    SceneObject* object = nullptr;
    ClosestSweep(const btVector3& from, const btVector3& to, const SphereQuery& q)
        : ClosestConvexResultCallback(from, to), query(q) {
        // Standing colliders only meet moving ones: sweep as a moving one.
        m_collisionFilterGroup = group_moving;
        m_collisionFilterMask = mask_moving;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        return owner_of(static_cast<const btCollisionObject*>(proxy->m_clientObject), query) != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
        // Bullet reports a hit here when it is no farther than the closest so far, so overwriting
        // the object leaves it matched to the final fraction, point and normal.
        object = owner_of(result.m_hitCollisionObject, query);
        return ClosestConvexResultCallback::addSingleResult(result, normal_in_world);
    }
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    const SphereQuery& query;
    bool found = false;
    explicit AnyContact(const SphereQuery& q) : query(q) {
        m_collisionFilterGroup = group_moving;
        m_collisionFilterMask = mask_moving;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        return owner_of(static_cast<const btCollisionObject*>(proxy->m_clientObject), query) != nullptr;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that are still a small gap apart. A negative distance
        // means real penetration, so a sphere that just touches does not count.
        if (point.getDistance() < 0) found = true;
        return 0;
    }
};

}  // namespace

// The sweep runs from origin to a point max_distance away along the normalised direction, so the
// length of direction has no effect. On false, hit is left untouched.
bool sphere_cast(PhysicsWorld& world, const Vec3& origin, const Vec3& direction, float max_distance,
                 const SphereQuery& query, SphereCastHit& hit) {
    // Written as !(x > 0) so that NaN is turned away along with zero and negative values. A
    // near-zero direction has to stop here because normalising it would divide by almost nothing.
    if (!(max_distance > 0) || !(query.radius > 0) || glm::length(direction) < 1e-6f) return false;
    const Vec3 dir = glm::normalize(direction);
    const btVector3 from = to_bt(origin), to = to_bt(origin + dir * max_distance);
    btSphereShape sphere(query.radius);
    btTransform a, b;
    a.setIdentity();
    b.setIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    ClosestSweep sweep(from, to, query);
    world.bullet().convexSweepTest(&sphere, a, b, sweep, 0.0f);
    if (!sweep.hasHit()) return false;
    hit = SphereCastHit{};
    hit.object = sweep.object;
    // The fraction is a share of the whole sweep: 0.25 with a max_distance of 8 means the centre
    // travelled 2 units.
    hit.distance = sweep.m_closestHitFraction * max_distance;
    hit.point = to_glm(sweep.m_hitPointWorld);
    hit.normal = to_glm(sweep.m_hitNormalWorld);
    return true;
}

bool sphere_overlaps(PhysicsWorld& world, const Vec3& centre, const SphereQuery& query) {
    btSphereShape sphere(query.radius);
    // The probe is never added to the world. It borrows the sphere on the stack, which must
    // outlive the contactTest call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform at;
    at.setIdentity();
    at.setOrigin(to_bt(centre));
    probe.setWorldTransform(at);
    AnyContact contact(query);
    world.bullet().contactTest(&probe, contact);
    return contact.found;
}

}  // namespace engine
