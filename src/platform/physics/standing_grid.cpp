/*
 * Files objects by the x/z cells their bounds cover, so that a short ray tests only what lies near
 * it. The records live in items_, while cells_ and wide_ hold pointers to them, so a record is
 * unlinked before it is erased. Bounds are copied by place, so an object that moves must be placed
 * again.
 */
#include "platform/physics/standing_grid.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Floor keeps the cells even across zero: -0.5 falls in cell -1, where a plain cast would put it
// in 0.
int StandingGrid::cell_of(float v) {
    const float c = std::floor(v / cell_size);
    return static_cast<int>(std::clamp(c, -1e6f, 1e6f));  // a body that blew up stays countable
}

void StandingGrid::place(btCollisionObject& object) {
    take_out(object);
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    // Elements of an unordered_map stay put when it grows, so the pointers kept in the cells hold
    // until take_out erases the item.
    Item& item = items_[&object];
    item.object = &object;
    item.low = proxy->m_aabbMin;
    item.high = proxy->m_aabbMax;
    Cells c{cell_of(item.low.x()), cell_of(item.low.z()), cell_of(item.high.x()), cell_of(item.high.z())};
    const std::int64_t count = (static_cast<std::int64_t>(c.x1) - c.x0 + 1) * (static_cast<std::int64_t>(c.z1) - c.z0 + 1);
    if (!(count <= most_cells)) {
        // An empty x range is how unlink knows to look in the wide list.
        c.x1 = c.x0 - 1;
        wide_.push_back(&item);
    } else {
        for (int x = c.x0; x <= c.x1; ++x)
            for (int z = c.z0; z <= c.z1; ++z) cells_[key(x, z)].push_back(&item);
    }
    item.cells = c;
}

void StandingGrid::unlink(const Item& item) {
    const Cells& c = item.cells;
    if (c.x1 < c.x0) {
        std::erase(wide_, &item);
        return;
    }
    for (int x = c.x0; x <= c.x1; ++x)
        for (int z = c.z0; z <= c.z1; ++z) {
            const auto it = cells_.find(key(x, z));
            if (it == cells_.end()) continue;
            std::erase(it->second, &item);
            if (it->second.empty()) cells_.erase(it);
        }
}

void StandingGrid::take_out(const btCollisionObject& object) {
    const auto it = items_.find(&object);
    if (it == items_.end()) return;
    unlink(it->second);
    items_.erase(it);
}

bool StandingGrid::gather(const btVector3& from, const btVector3& dir, float length,
                          std::vector<btCollisionObject*>& out) const {
    const btVector3 to = from + dir * length;
    const int x0 = cell_of(std::min(from.x(), to.x())), x1 = cell_of(std::max(from.x(), to.x()));
    const int z0 = cell_of(std::min(from.z(), to.z())), z1 = cell_of(std::max(from.z(), to.z()));
    // Counts the rectangle around the ray, not the cells it crosses: a diagonal over 5 by 5 counts
    // 25 and is refused before out is touched.
    if ((static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1) > most_ray_cells)
        return false;

    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
        signs[i] = inverse[i] < 0.0f;
    }
    // An object over several cells is met once in each, but within a single cell only once, so the
    // search through out can be skipped.
    const bool one_cell = x0 == x1 && z0 == z1;
    const auto consider = [&](const Item* item) {
        const btVector3 bounds[2] = {item->low, item->high};
        btScalar t = 1.0f;
        if (!btRayAabb2(from, inverse, signs, bounds, t, 0.0f, length)) return;
        if (!one_cell && std::find(out.begin(), out.end(), item->object) != out.end()) return;
        out.push_back(item->object);
    };
    for (const Item* item : wide_) consider(item);
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) {
            const auto it = cells_.find(key(x, z));
            if (it == cells_.end()) continue;
            for (const Item* item : it->second) consider(item);
        }
    return true;
}

}  // namespace engine
