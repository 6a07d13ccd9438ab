#pragma once
// The solid volumes of the scene as built so far, to keep pickups, packs and
// drops out of walls and trees.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace content::economy {

class Obstacles {
public:
    // Every solid collider of the scene at this moment.
    explicit Obstacles(const engine::Scene& scene, const engine::SceneObject* ignore = nullptr);

    // True when something solid fills the space a pickup at p needs: the point
    // itself, a ring of `margin` around it, and head height above it.
    bool blocked(const engine::Vec3& p, float margin = 1.0f) const;
    // p, or the nearest free point on a small spiral around it (within 9 units).
    std::optional<engine::Vec3> free_near(const engine::Vec3& p, float margin = 1.0f) const;

private:
    struct Volume {
        engine::Vec3 centre;
        engine::Quat inverse_rotation;
        engine::Vec3 half;
    };
    bool inside(const engine::Vec3& p) const;
    // The volumes by the ground cells (x, z) their bounds overlap.
    static std::int64_t cell_key(int x, int z);
    static int cell_of(float coordinate);
    void index(std::size_t volume, const engine::Vec3& centre, const engine::Vec3& reach);
    std::vector<Volume> volumes_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
    std::vector<std::size_t> large_;
};

}  // namespace content::economy
