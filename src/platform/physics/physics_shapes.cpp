/*
 * Turns an engine collider into what Bullet needs: a kind, a snapshot of its inputs, scaled
 * dimensions, a shape and a frame. The kind steers the static casts in the other functions, so it
 * must come from the same collider. PhysicsWorld::sync compares the snapshots to see whether a
 * collider must be placed again; place_collider compares the ShapeParams to see whether its shape
 * must be rebuilt. Scale is worked into the dimensions and centre, so the frames carry only
 * rotation and translation.
 */
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_entries.h"

namespace engine {

namespace {
// Lower bound for radii and box half extents, so a zero size or zero scale still gives a shape
// with some thickness.
constexpr float min_extent = 0.005f;

float largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

ShapeKind shape_kind_of(const Collider& c) {
    if (dynamic_cast<const SphereCollider*>(&c)) return ShapeKind::sphere;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return ShapeKind::capsule;
    if (dynamic_cast<const MeshCollider*>(&c)) return ShapeKind::mesh;
    if (dynamic_cast<const BoxCollider*>(&c)) return ShapeKind::box;
    return ShapeKind::bare;
}

ColliderInputs collider_inputs(const Collider& c, ShapeKind kind, bool in_compound) {
    ColliderInputs in;
    in.live = c.is_live();
    // Out of the world, where it stands does not matter (an animated bone's
    // idle collider moves every frame); nor in a compound, which moves with
    // its body.
    if (in.live && in_compound) in.scale = c.transform().lossy_scale();
    else if (in.live) in.pose_version = c.transform().version();
    in.center = c.center;
    in.trigger = c.is_trigger;
    in.friction = c.friction;
    in.bounciness = c.bounciness;
    switch (kind) {
        case ShapeKind::box: in.dimensions = static_cast<const BoxCollider&>(c).size; break;
        case ShapeKind::sphere: in.dimensions.x = static_cast<const SphereCollider&>(c).radius; break;
        case ShapeKind::capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            in.dimensions = Vec3(capsule.radius, capsule.height, 0);
            break;
        }
        case ShapeKind::mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            in.mesh_data = mesh.vertices.data();
            // Both counts folded into one number: 8 vertices and 36 indices give 8 * 7919 + 36 =
            // 63388. The mesh is known by address and counts; its contents are not compared.
            in.mesh_size = mesh.vertices.size() * 7919 + mesh.indices.size();
            break;
        }
        case ShapeKind::bare: break;
    }
    return in;
}

ShapeParams shape_params(const Collider& c, ShapeKind kind, bool carried) {
    const Vec3 s = glm::abs(c.transform().lossy_scale());
    ShapeParams p;
    p.kind = kind;
    p.center = c.center * s;
    p.trigger = c.is_trigger;
    p.carried = carried;
    p.friction = c.friction;
    p.bounciness = c.bounciness;
    switch (kind) {
        case ShapeKind::box:
            // Bullet takes half extents: size 2 under scale 3 gives 2 * 3 * 0.5 = 3.
            p.extents = glm::max(glm::abs(static_cast<const BoxCollider&>(c).size) * s * 0.5f, Vec3(min_extent));
            break;
        case ShapeKind::sphere:
            // A sphere cannot be stretched, so the largest axis counts: radius 0.5 under scale (1,
            // 2, 1) becomes 1.
            p.extents = Vec3(std::max(std::abs(static_cast<const SphereCollider&>(c).radius) * largest(s), min_extent),
                             0, 0);
            break;
        case ShapeKind::capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            const float r = std::max(std::abs(capsule.radius) * std::max(s.x, s.z), min_extent);
            const float h = std::abs(capsule.height) * s.y;
            // Half the straight part between the caps: height 2 and radius 0.5 give 1 - 0.5 = 0.5,
            // which build_shape doubles for Bullet. A height below the diameter is held at 0 and
            // leaves a sphere.
            p.extents = Vec3(r, std::max(h * 0.5f - r, 0.0f), 0);
            break;
        }
        case ShapeKind::mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            p.extents = s;
            p.mesh_data = mesh.vertices.data();
            p.mesh_size = mesh.vertices.size() * 7919 + mesh.indices.size();
            break;
        }
        case ShapeKind::bare: p.kind = ShapeKind::box; break;
    }
    return p;
}

// Bullet's triangle shape only points at its btTriangleMesh, so the caller must keep mesh alive as
// long as the shape. It is null for the other shapes.
std::unique_ptr<btCollisionShape> build_shape(const Collider& c, const ShapeParams& p,
                                              std::unique_ptr<btTriangleMesh>& mesh) {
    mesh.reset();
    switch (p.kind) {
        case ShapeKind::box:
        case ShapeKind::bare: return std::make_unique<btBoxShape>(to_bt(p.extents));
        case ShapeKind::sphere: return std::make_unique<btSphereShape>(p.extents.x);
        case ShapeKind::capsule: return std::make_unique<btCapsuleShape>(p.extents.x, p.extents.y * 2.0f);
        case ShapeKind::mesh: break;
    }
    const auto& m = static_cast<const MeshCollider&>(c);
    const Vec3 s = p.extents;
    const int nv = static_cast<int>(m.vertices.size());
    // Bullet's BVH triangle shape is meant for objects that do not move, so a mesh carried by a
    // body becomes its convex hull, with hollows filled.
    if (p.carried) {
        auto hull = std::make_unique<btConvexHullShape>();
        // False puts off the bounds; they are computed once after the loop.
        for (const Vec3& v : m.vertices) hull->addPoint(to_bt(v * s), false);
        if (nv == 0) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        return hull;
    }
    mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const int a = m.indices[i], b = m.indices[i + 1], d = m.indices[i + 2];
        // An index outside the vertices would read past the array, so that triangle is left out.
        if (a < 0 || b < 0 || d < 0 || a >= nv || b >= nv || d >= nv) continue;
        mesh->addTriangle(to_bt(m.vertices[a] * s), to_bt(m.vertices[b] * s), to_bt(m.vertices[d] * s));
    }
    if (mesh->getNumTriangles() == 0) {
        // A mesh with no usable triangle stands for nothing solid.
        mesh.reset();
        return std::make_unique<btSphereShape>(min_extent);
    }
    return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
}

btTransform collider_world_frame(const Collider& c, const ShapeParams& p) {
    const Transform& t = c.transform();
    const Quat r = t.rotation();
    return to_bt(t.position() + r * p.center, r);
}

btTransform collider_frame_in(const Collider& c, const ShapeParams& p, const SceneObject& body_object) {
    // Walk up to the body's object with local values, so a moving body does
    // not make the relative frame jitter.
    Vec3 position = p.center;
    Quat rotation{1, 0, 0, 0};
    for (const Transform* t = &c.transform(); t && &t->object() != &body_object; t = t->parent()) {
        // Offsets take the parent's whole world scale: a child at x = 1 under a parent scaled by 2
        // sits at 2.
        const Vec3 parent_scale = t->parent() ? t->parent()->lossy_scale() : Vec3(1);
        position = parent_scale * t->local_position() + t->local_rotation() * position;
        rotation = t->local_rotation() * rotation;
    }
    return to_bt(position, rotation);
}

}  // namespace engine
