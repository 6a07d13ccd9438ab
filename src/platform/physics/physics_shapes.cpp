#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_entries.h"

namespace engine {

namespace {
constexpr float min_extent = 0.005f;

float largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

ShapeParams shape_params(const Collider& c, bool carried) {
    const Vec3 s = glm::abs(c.transform().lossy_scale());
    ShapeParams p;
    p.center = c.center * s;
    p.trigger = c.is_trigger;
    p.carried = carried;
    p.friction = c.friction;
    p.bounciness = c.bounciness;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        p.kind = ShapeKind::box;
        p.extents = glm::max(glm::abs(box->size) * s * 0.5f, Vec3(min_extent));
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        p.kind = ShapeKind::sphere;
        p.extents = Vec3(std::max(std::abs(sphere->radius) * largest(s), min_extent), 0, 0);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        p.kind = ShapeKind::capsule;
        const float r = std::max(std::abs(capsule->radius) * std::max(s.x, s.z), min_extent);
        const float h = std::abs(capsule->height) * s.y;
        p.extents = Vec3(r, std::max(h * 0.5f - r, 0.0f), 0);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        p.kind = ShapeKind::mesh;
        p.extents = s;
        p.mesh_data = mesh->vertices.data();
        p.mesh_size = mesh->vertices.size() * 7919 + mesh->indices.size();
    }
    return p;
}

std::unique_ptr<btCollisionShape> build_shape(const Collider& c, const ShapeParams& p,
                                              std::unique_ptr<btTriangleMesh>& mesh) {
    mesh.reset();
    switch (p.kind) {
        case ShapeKind::box: return std::make_unique<btBoxShape>(to_bt(p.extents));
        case ShapeKind::sphere: return std::make_unique<btSphereShape>(p.extents.x);
        case ShapeKind::capsule: return std::make_unique<btCapsuleShape>(p.extents.x, p.extents.y * 2.0f);
        case ShapeKind::mesh: break;
    }
    const auto& m = static_cast<const MeshCollider&>(c);
    const Vec3 s = p.extents;
    const int nv = static_cast<int>(m.vertices.size());
    if (p.carried) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& v : m.vertices) hull->addPoint(to_bt(v * s), false);
        if (nv == 0) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        return hull;
    }
    mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const int a = m.indices[i], b = m.indices[i + 1], d = m.indices[i + 2];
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
        const Vec3 parent_scale = t->parent() ? t->parent()->lossy_scale() : Vec3(1);
        position = parent_scale * t->local_position() + t->local_rotation() * position;
        rotation = t->local_rotation() * rotation;
    }
    return to_bt(position, rotation);
}

}  // namespace engine
