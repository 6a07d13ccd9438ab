#pragma once
// What traffic drivers look out for: the live cars, pedestrians and the
// player, gathered once a frame (and again when objects came or went within
// it) for all drivers of the scene and sorted into
// square cells of the ground, so that a driver looks only at those near it.
// The tagged objects are looked for among all the scene's objects when their
// number changes, when one of those found is gone, and twice a second; in
// the frames between, only those found are read again. Each one's time
// standing (within still_reach of where it stopped) is kept across frames.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_system.h"

namespace engine {

class Scene;

struct RoadUser {
    SceneObject* object = nullptr;
    Vec3 position{0, 0, 0};
    float radius = 0.4f;  // its reach around its position on the ground
    bool vehicle = false;
    float still_for = 0.0f;  // seconds it has stood where it is
};

class TrafficSight : public SceneSystem {
public:
    static constexpr float cell_size = 24.0f;  // metres
    static constexpr int rescan_frames = 30;
    static constexpr float still_reach = 0.3f;  // metres it may sway and still stand

    explicit TrafficSight(Scene& scene) : scene_(scene) {}
    // Objects tagged "Vehicle", "Human" or "Player" that are active.
    const std::vector<RoadUser>& road_users();
    // f(user) for every road user whose position may lie within `reach` of
    // `centre` on the ground (a square, cell by cell: some farther too).
    template <typename F>
    void for_each_near(const Vec3& centre, float reach, F&& f) {
        refresh();
        const int x0 = cell_of(centre.x - reach), x1 = cell_of(centre.x + reach);
        const int z0 = cell_of(centre.z - reach), z1 = cell_of(centre.z + reach);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const auto [from, to] = cell_range(key(x, z));
                for (std::size_t i = from; i < to; ++i) f(users_[by_cell_[i].user]);
            }
    }

private:
    struct Tracked {
        Ref<SceneObject> object;
        Vec3 stood_at{0, 0, 0};
        float still_for = 0.0f;
        bool seen = false;  // in an earlier refresh
    };
    struct Slot {
        std::int64_t cell;
        std::uint32_t user;
    };
    static int cell_of(float v);
    static std::int64_t key(int x, int z) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z); }
    void refresh();
    bool tagged_ones_stale();
    void find_tagged_ones();
    std::pair<std::size_t, std::size_t> cell_range(std::int64_t cell) const;

    Scene& scene_;
    std::vector<RoadUser> users_;
    std::vector<Slot> by_cell_;  // sorted by cell
    std::vector<Tracked> tagged_;
    double last_refresh_ = 0.0;  // game time
    std::size_t objects_seen_ = 0;
    int frames_since_scan_ = 0;
    std::uint64_t frame_ = ~std::uint64_t{0};
};

}  // namespace engine
