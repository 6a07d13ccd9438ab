/*
 * Takes a snapshot of the scene's solid colliders and answers whether a point has room around it.
 * The constructor turns each box, sphere or capsule into a turned box and files it under the
 * ground cells it overlaps, or in a separate list when it is very wide. A query tests that list
 * and the one cell under the point. Colliders added or moved later are not seen, so build the
 * scene's solids first.
 */
#include "content/economy/obstacles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace content::economy {

using engine::Vec3;

namespace {
constexpr float cell_size = 8.0f;
// Wider volumes (the ground, long walls) are tested everywhere.
constexpr float large_reach = 4 * cell_size;
}  // namespace

// x fills the upper half and z the lower. The unsigned cast stops a negative z from extending its
// sign bits into the half of x.
std::int64_t Obstacles::cell_key(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
}

// Floor, not a plain cast, which rounds towards zero and would put -3 and 3 in the same cell; here
// they give -1 and 0.
int Obstacles::cell_of(float coordinate) { return static_cast<int>(std::floor(coordinate / cell_size)); }

void Obstacles::index(std::size_t volume, const Vec3& centre, const Vec3& reach) {
    // Height plays no part: a tall, narrow tower still goes into the grid.
    if (std::max(reach.x, reach.z) > large_reach) {
        large_.push_back(volume);
        return;
    }
    for (int x = cell_of(centre.x - reach.x); x <= cell_of(centre.x + reach.x); ++x)
        for (int z = cell_of(centre.z - reach.z); z <= cell_of(centre.z + reach.z); ++z)
            cells_[cell_key(x, z)].push_back(volume);
}

Obstacles::Obstacles(const engine::Scene& scene, const engine::SceneObject* ignore) {
    for (const auto& o : scene.objects()) {
        // Only the object itself is skipped, not its children.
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
                // Spheres and capsules are treated as boxes, so the corners around them count as
                // solid too.
                half = Vec3(sphere->radius);
            } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider)) {
                half = {capsule->radius, capsule->height * 0.5f, capsule->radius};
            } else {
                continue;
            }
            // The scale goes into the half extents, which leaves only the rotation to undo in a
            // test. A mirrored object's negative scale would make the extents negative and no
            // point would ever be inside, hence the abs.
            const Volume v{t.transform_point(collider->center), inverse, half * glm::abs(scale)};
            // The world box around the turned volume: |R| times the half extents.
            const glm::mat3 turn = glm::mat3_cast(glm::inverse(inverse));
            Vec3 reach{0, 0, 0};
            // A box with half extents (4, 1, 1) turned 90 degrees about y reaches (1, 1, 4).
            for (int axis = 0; axis < 3; ++axis) reach += glm::abs(turn[axis]) * v.half[axis];
            // Must come before the push_back: the current size is the index the new volume is
            // about to get.
            index(volumes_.size(), v.centre, reach);
            volumes_.push_back(v);
        }
    }
}

bool Obstacles::inside(const Vec3& p) const {
    const auto holds = [&](std::size_t i) {
        const Volume& v = volumes_[i];
        const Vec3 local = v.inverse_rotation * (p - v.centre);
        // Strict comparisons: a point exactly on a face is outside.
        return std::abs(local.x) < v.half.x && std::abs(local.y) < v.half.y && std::abs(local.z) < v.half.z;
    };
    for (std::size_t i : large_)
        if (holds(i)) return true;
    // One cell is enough, as a volume is entered in every cell its bounds overlap.
    auto cell = cells_.find(cell_key(cell_of(p.x), cell_of(p.z)));
    if (cell == cells_.end()) return false;
    for (std::size_t i : cell->second)
        if (holds(i)) return true;
    return false;
}

bool Obstacles::blocked(const Vec3& p, float margin) const {
    // The margin widens the test only sideways. A pickup 1.1 above the ground is probed down to
    // 0.7, so the ground under it does not block it.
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
    // Six rings, 1.5 to 9 units out, with eight points each at 45 degree steps and the height
    // unchanged. The inner rings come first; when all 48 points are blocked the result is empty
    // and the caller has to cope.
    for (float r = 1.5f; r <= 9.0f; r += 1.5f)
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.785398f;
            const Vec3 q = p + Vec3(r * std::cos(a), 0, r * std::sin(a));
            if (!blocked(q, margin)) return q;
        }
    return std::nullopt;
}

}  // namespace content::economy
