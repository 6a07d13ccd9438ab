#include "content/economy/obstacles.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace content::economy {

using engine::Vec3;

Obstacles::Obstacles(const engine::Scene& scene, const engine::SceneObject* ignore) {
    for (const auto& o : scene.objects()) {
        if (!o->alive() || o.get() == ignore) continue;
        const engine::Transform& t = o->transform;
        const Vec3 scale = t.lossy_scale();
        const engine::Quat inverse = glm::inverse(t.rotation());
        for (const auto& c : o->components()) {
            const auto* collider = dynamic_cast<const engine::Collider*>(c.get());
            if (!collider || collider->is_trigger) continue;
            Vec3 half{0, 0, 0};
            if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
                half = box->size * 0.5f;
            } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) {
                half = Vec3(sphere->radius);
            } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider)) {
                half = {capsule->radius, capsule->height * 0.5f, capsule->radius};
            } else {
                continue;
            }
            volumes_.push_back({t.transform_point(collider->center), inverse, half * glm::abs(scale)});
        }
    }
}

bool Obstacles::inside(const Vec3& p) const {
    for (const Volume& v : volumes_) {
        const Vec3 local = v.inverse_rotation * (p - v.centre);
        if (std::abs(local.x) < v.half.x && std::abs(local.y) < v.half.y && std::abs(local.z) < v.half.z)
            return true;
    }
    return false;
}

bool Obstacles::blocked(const Vec3& p, float margin) const {
    const Vec3 samples[] = {p,
                            p + Vec3(margin, 0, 0),
                            p - Vec3(margin, 0, 0),
                            p + Vec3(0, 0, margin),
                            p - Vec3(0, 0, margin),
                            p + Vec3(0, 0.8f, 0),
                            p - Vec3(0, 0.4f, 0)};
    for (const Vec3& s : samples)
        if (inside(s)) return true;
    return false;
}

std::optional<Vec3> Obstacles::free_near(const Vec3& p, float margin) const {
    if (!blocked(p, margin)) return p;
    for (float r = 1.5f; r <= 9.0f; r += 1.5f)
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.785398f;
            const Vec3 q = p + Vec3(r * std::cos(a), 0, r * std::sin(a));
            if (!blocked(q, margin)) return q;
        }
    return std::nullopt;
}

}  // namespace content::economy
