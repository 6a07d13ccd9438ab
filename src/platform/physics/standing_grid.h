#pragma once
// The standing solid colliders of a physics world on a grid over the ground
// plane, for short rays: Bullet keeps what stands still in one tree built a
// leaf at a time, and a ray down to the feet walks much of it. What moves is
// left to Bullet's tree of moving objects. Only the physics sources include
// this.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class StandingGrid {
public:
    // The object's bounds as the broadphase has them now.
    void place(btCollisionObject& object);
    void take_out(const btCollisionObject& object);

    // Adds to `out` every object whose bounds the ray from `from` (unit
    // direction `dir`) meets within `length`, in the grid's own order.
    // False when the ray spans too many cells to be worth it.
    bool gather(const btVector3& from, const btVector3& dir, float length,
                std::vector<btCollisionObject*>& out) const;

private:
    struct Cells {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive; x1 < x0: in the wide list
    };
    struct Item {
        btCollisionObject* object;
        btVector3 low, high;
        Cells cells;
    };
    static constexpr float cell_size = 8.0f;
    // An object over more cells than this is kept in one list of its own.
    static constexpr int most_cells = 256;
    static constexpr int most_ray_cells = 16;

    static std::int64_t key(int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }
    static int cell_of(float v);
    void unlink(const Item& item);

    std::unordered_map<const btCollisionObject*, Item> items_;
    std::unordered_map<std::int64_t, std::vector<const Item*>> cells_;
    std::vector<const Item*> wide_;
};

}  // namespace engine
