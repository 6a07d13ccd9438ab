// Ray queries. Bullet's broadphase finds the candidates; boxes, spheres and
// capsules are then hit exactly (Bullet's convex ray cast misses on large
// boxes such as the ground), other shapes through Bullet's own test.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_entries.h"
#include "platform/physics/standing_grid.h"

namespace engine {

namespace {

// The normal is in the shape's own space while the ray_* helpers fill it, and in world space once
// ray_shape returns it. child stays -1 unless the hit came through a compound.
struct ShapeHit {
    float t = 0.0f;  // distance along the ray
    btVector3 normal{0, 1, 0};
    int child = -1;
};

// The ray in the shape's space.
struct LocalRay {
    btVector3 origin, dir;
};

LocalRay to_local(const btTransform& frame, const btVector3& origin, const btVector3& dir) {
    // The origin is moved and turned, the direction only turned, so a unit direction stays unit
    // and a distance found in local space is the distance in the world too. This needs frames
    // without scale; scale is in the shapes.
    const btTransform inv = frame.inverse();
    return {inv * origin, inv.getBasis() * dir};
}

// Narrows the stretch t0..t1 in which the ray lies between both faces of each axis. With half
// extents of 1, a ray from (-5, 0, 0) along +x gets near 4 and far 6 on x: a hit at 4 with normal
// -x.
std::optional<ShapeHit> ray_box(const LocalRay& r, const btVector3& half, float max_t) {
    float t0 = 0.0f, t1 = max_t;
    int axis = -1;
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = r.origin[i], d = r.dir[i];
        // Parallel to this pair of faces: outside them it can never enter, between them they set
        // no bound. Dividing by d would give infinities or NaN.
        if (std::abs(d) < 1e-12f) {
            if (o < -half[i] || o > half[i]) return std::nullopt;
            continue;
        }
        float near = (-half[i] - o) / d, far = (half[i] - o) / d;
        float s = -1.0f;
        // Travelling towards negative, the ray meets the positive face first, so the ends swap and
        // the normal points to +.
        if (near > far) {
            std::swap(near, far);
            s = 1.0f;
        }
        // Strictly greater, so axis stays -1 when no face lies ahead of the origin. A ray that
        // starts on a face and heads inward counts as starting inside.
        if (near > t0) {
            t0 = near;
            axis = i;
            sign = s;
        }
        t1 = std::min(t1, far);
        if (t0 > t1) return std::nullopt;
    }
    if (axis < 0) return std::nullopt;  // starts inside
    ShapeHit h;
    h.t = t0;
    h.normal = btVector3(0, 0, 0);
    h.normal[axis] = sign;
    return h;
}

// Solves t² + 2bt + c = 0, which has no leading factor because the direction is unit length. A
// sphere of radius 1 centred 5 ahead gives b = -5, c = 24, disc = 1 and t = 4.
std::optional<ShapeHit> ray_sphere(const LocalRay& r, const btVector3& centre, float radius, float max_t) {
    const btVector3 m = r.origin - centre;
    const float b = m.dot(r.dir);
    const float c = m.length2() - radius * radius;
    // Outside the sphere and heading away from it.
    if (c > 0 && b > 0) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // Only the nearer root is taken. From inside it is negative, so the sphere is missed, as a box
    // is from inside.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > max_t) return std::nullopt;  // inside, or too far
    ShapeHit h;
    h.t = t;
    h.normal = (m + r.dir * t).normalized();
    return h;
}

// Capsule along local y: a cylinder of half height hh with two caps.
std::optional<ShapeHit> ray_capsule(const LocalRay& r, float radius, float hh, float max_t) {
    std::optional<ShapeHit> best;
    auto keep = [&](const std::optional<ShapeHit>& h) {
        if (h && (!best || h->t < best->t)) best = h;
    };
    // Whole spheres will do for the caps: their inner halves lie within the cylinder, so a ray
    // from outside meets the wall before them and the nearer hit wins.
    keep(ray_sphere(r, btVector3(0, hh, 0), radius, max_t));
    keep(ray_sphere(r, btVector3(0, -hh, 0), radius, max_t));
    // The squared length of the direction across the axis. Near zero the ray runs along the axis
    // and can only meet the caps; otherwise it is not 1 in general, so the root below is divided
    // by it.
    const float a = r.dir.x() * r.dir.x() + r.dir.z() * r.dir.z();
    if (a > 1e-12f) {
        const float b = r.origin.x() * r.dir.x() + r.origin.z() * r.dir.z();
        const float c = r.origin.x() * r.origin.x() + r.origin.z() * r.origin.z() - radius * radius;
        const float disc = b * b - a * c;
        if (disc >= 0) {
            const float t = (-b - std::sqrt(disc)) / a;
            const btVector3 p = r.origin + r.dir * t;
            // Beyond hh the endless cylinder is no longer the capsule's surface; the spheres
            // answer there.
            if (t >= 0 && t <= max_t && std::abs(p.y()) <= hh) {
                ShapeHit h;
                h.t = t;
                h.normal = btVector3(p.x(), 0, p.z()).normalized();
                keep(h);
            }
        }
    }
    return best;
}

// Tests one shape, calling itself for the children of a compound. origin and dir are in world
// space, and dir must be unit length for t to be a distance. obj only serves Bullet's own test in
// the default case.
std::optional<ShapeHit> ray_shape(btCollisionObject* obj, const btCollisionShape* shape, const btTransform& frame,
                                  const btVector3& origin, const btVector3& dir, float max_t) {
    const LocalRay local = to_local(frame, origin, dir);
    std::optional<ShapeHit> hit;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet keeps a box's half extents less its collision margin; with the margin added
            // back this is the full box.
            hit = ray_box(local, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), max_t);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = ray_sphere(local, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius(), max_t);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(shape);
            // Bullet's half height leaves out the caps, which is what ray_capsule expects.
            hit = ray_capsule(local, c->getRadius(), c->getHalfHeight(), max_t);
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                auto h = ray_shape(obj, compound->getChildShape(i), frame * compound->getChildTransform(i), origin,
                                   dir, max_t);
                if (h && (!hit || h->t < hit->t)) {
                    hit = h;
                    hit->child = i;
                }
            }
            // Returns here because the child's normal is already in world space; the turn at the
            // end would apply the frame a second time.
            return hit;
        }
        default: {
            // Bullet takes the ends in world space and answers with a fraction of the way: 0.25 of
            // a 20 long ray is t = 5. Its normal is in world space as well, so this case also
            // returns directly.
            btCollisionWorld::ClosestRayResultCallback cb(origin, origin + dir * max_t);
            btTransform from, to;
            from.setIdentity();
            to.setIdentity();
            from.setOrigin(origin);
            to.setOrigin(origin + dir * max_t);
            btCollisionWorld::rayTestSingle(from, to, obj, shape, frame, cb);
            if (!cb.hasHit()) return std::nullopt;
            ShapeHit h;
            h.t = cb.m_closestHitFraction * max_t;
            h.normal = cb.m_hitNormalWorld;
            return h;
        }
    }
    if (hit) hit->normal = frame.getBasis() * hit->normal;
    return hit;
}

// Collects the objects whose bounds the ray may cross, in no order of distance. The list belongs
// to the caller and is emptied first, so its memory is reused from ray to ray.
struct Candidates : btBroadphaseRayCallback {
    explicit Candidates(std::vector<btCollisionObject*>& into) : found(into) { found.clear(); }
    // Aimed as Bullet's trees walk a ray: the inverse direction, its signs
    // and the length.
    Candidates(std::vector<btCollisionObject*>& into, const btVector3& dir, float max_distance) : Candidates(into) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = max_distance;
    }
    std::vector<btCollisionObject*>& found;
    bool process(const btBroadphaseProxy* proxy) override {
        // Returning true keeps the walk going; no exact test is made here.
        found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct BoxCandidates : btBroadphaseAabbCallback {
    explicit BoxCandidates(std::vector<btCollisionObject*>& into) : found(into) { found.clear(); }
    std::vector<btCollisionObject*>& found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                           const SceneObject* ignore, bool hit_triggers) {
    // Written as a negation so that a NaN distance is refused too. A direction of almost no length
    // cannot be normalized.
    if (!(max_distance > 0) || glm::length(direction) < 1e-6f) return false;
    const btVector3 from = to_bt(origin);
    const btVector3 dir = to_bt(glm::normalize(direction));
    const btVector3 to = from + dir * max_distance;

    // The list is a member shared by the ray queries, so two of them must not run at once on the
    // same world.
    Candidates candidates(ray_candidates_, dir, max_distance);
    world_->getBroadphase()->rayTest(from, to, candidates);
    return closest_hit(candidates.found, origin, direction, max_distance, hit, ignore, hit_triggers);
}

namespace {
// Bullet's walk of one of its broadphase trees, as its own rayTest does it.
struct TreeRay : btDbvt::ICollide {
    explicit TreeRay(btBroadphaseRayCallback& into) : callback(into) {}
    btBroadphaseRayCallback& callback;
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
    }
};
}  // namespace

// Like raycast without triggers, but standing colliders come from the standing grid instead of
// Bullet's second tree. An object found twice is harmless: closest_hit replaces its best only with
// a nearer hit.
bool PhysicsWorld::raycast_solid(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit,
                                 const SceneObject* ignore) {
    if (!(max_distance > 0) || glm::length(direction) < 1e-6f) return false;
    const btVector3 from = to_bt(origin);
    const btVector3 dir = to_bt(glm::normalize(direction));
    const btVector3 to = from + dir * max_distance;

    Candidates candidates(ray_candidates_, dir, max_distance);
    // What moves, from Bullet's tree of moving objects; what stands still but
    // moved lately is there too, and may come twice.
    btDbvt& moving = bt_->broadphase.m_sets[0];
    TreeRay walk(candidates);
    moving.rayTestInternal(moving.m_root, from, to, candidates.m_rayDirectionInverse, candidates.m_signs,
                           max_distance, btVector3(0, 0, 0), btVector3(0, 0, 0), bt_->ray_stack, walk);
    // When the grid cannot answer, the full query starts over and empties the shared list, so
    // nothing gathered so far is left in it.
    if (!standing_->gather(from, dir, max_distance, candidates.found))
        return raycast(origin, direction, max_distance, hit, ignore, false);
    return closest_hit(candidates.found, origin, direction, max_distance, hit, ignore, false);
}

void PhysicsWorld::gather_ray_box(const Vec3& low, const Vec3& high, RayBox& box) {
    box.low = low;
    box.high = high;
    box.world = this;
    BoxCandidates candidates(box.candidates);
    // Out of a step the world may change before the rays come: no box then.
    box.step = stepping_ ? steps_ : ~std::uint64_t{0};
    // The constructor has already emptied the box's list, so outside a step it stays empty, and
    // the step number with all bits set marks the box as not current.
    if (stepping_) world_->getBroadphase()->aabbTest(to_bt(low), to_bt(high), candidates);
}

bool PhysicsWorld::raycast_in(const RayBox& box, const Vec3& origin, const Vec3& direction, float max_distance,
                              RaycastHit& hit, const SceneObject* ignore, bool hit_triggers) {
    if (!(max_distance > 0) || glm::length(direction) < 1e-6f) return false;
    const Vec3 end = origin + glm::normalize(direction) * max_distance;
    const auto inside = [&box](const Vec3& p) {
        return glm::all(glm::greaterThanEqual(p, box.low)) && glm::all(glm::lessThanEqual(p, box.high));
    };
    // A box is convex, so with both ends inside the whole ray is, and the gathered list holds all
    // it can meet. In a box from 0 to 10, a ray from 8 reaching 5 further ends at 13 and takes the
    // full query.
    if (!ray_box_current(box) || !inside(origin) || !inside(end))
        return raycast(origin, direction, max_distance, hit, ignore, hit_triggers);
    return closest_hit(box.candidates, origin, direction, max_distance, hit, ignore, hit_triggers);
}

bool PhysicsWorld::closest_hit(const std::vector<btCollisionObject*>& found, const Vec3& origin,
                               const Vec3& direction, float max_distance, RaycastHit& hit,
                               const SceneObject* ignore, bool hit_triggers) const {
    const btVector3 from = to_bt(origin);
    // Normalized here as well, so the length of direction never stretches the reach: (0, 0, 2)
    // with a max_distance of 10 ends 10 away.
    const btVector3 dir = to_bt(glm::normalize(direction));
    std::optional<ShapeHit> best;
    const btCollisionObject* best_obj = nullptr;
    for (btCollisionObject* obj : found) {
        if (!hit_triggers && (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) continue;
        const Transform* owner = nullptr;
        if (obj->getUserIndex() == kind_collider) {
            auto* e = static_cast<ColliderEntry*>(obj->getUserPointer());
            if (!e->ref || !e->object_in_world) continue;
            owner = &e->ref->transform();
        } else if (obj->getUserIndex() == kind_body) {
            auto* e = static_cast<BodyEntry*>(obj->getUserPointer());
            // A body without solids has no collider to name in the hit, and the lookup of solids
            // below relies on there being at least one.
            if (!e->ref || !e->in_world || e->solids.empty()) continue;
            owner = &e->ref->transform();
        } else {
            continue;
        }
        // For a body, owner is the body's object and not that of the child collider, so ignoring
        // an object below the body does not leave the body out.
        if (ignore && owner->is_child_of(ignore->transform)) continue;
        // Each hit shortens the ray for the objects after it: after one at 7, the rest are tested
        // only up to 7.
        auto h = ray_shape(obj, obj->getCollisionShape(), obj->getWorldTransform(), from, dir,
                           best ? best->t : max_distance);
        if (h && (!best || h->t < best->t)) {
            best = h;
            best_obj = obj;
        }
    }
    // hit is left untouched on a miss.
    if (!best) return false;

    hit = RaycastHit{};
    hit.distance = best->t;
    hit.point = origin + to_glm(dir) * best->t;
    hit.normal = glm::normalize(to_glm(best->normal));
    if (best_obj->getUserIndex() == kind_collider) {
        hit.collider = static_cast<ColliderEntry*>(best_obj->getUserPointer())->ref.get();
    } else {
        auto* b = static_cast<BodyEntry*>(best_obj->getUserPointer());
        const int n = static_cast<int>(b->solids.size());
        // solids is in the order of the compound's children, so the child index picks the collider
        // that was struck; without a usable index the first one stands in.
        hit.collider = b->solids[best->child >= 0 && best->child < n ? best->child : 0]->ref.get();
    }
    // The collider's own object, which may sit below the object that carries the body.
    hit.object = hit.collider ? &hit.collider->object() : nullptr;
    return true;
}

}  // namespace engine
