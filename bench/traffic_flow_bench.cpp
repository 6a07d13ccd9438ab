// Three minutes of the city with its traffic, the player standing at the
// start: how long the longest any traffic car stood still, and how many cars
// were removed near the player (only a stuck car goes that close).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/lane_driver.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "platform/vehicle_kit/vehicle_car.h"

#include "bench_city.h"

namespace {

struct Watched {
    engine::Ref<engine::SceneObject> car;
    float standing = 0.0f;
    float last_distance = 0.0f;
};

void BM_CityTrafficFlow(benchmark::State& state) {
    constexpr float dt = 1.0f / 60.0f;
    constexpr int frames = 3 * 60 * 60;
    constexpr float near_player = 140.0f;
    for (auto _ : state) {
        engine::Scene& scene = load_fresh_city();
        engine::navigation(scene).build_now();
        engine::TrafficManager* m = engine::traffic_manager(scene);
        std::vector<Watched> cars;
        float longest = 0.0f;
        int removed_near = 0;
        for (int f = 0; f < frames; ++f) {
            engine::scenes().tick(dt);
            const engine::Vec3 player = m->player ? m->player->transform.position() : engine::Vec3(0);
            for (Watched& w : cars) {
                if (!w.car) {
                    if (w.last_distance < near_player) ++removed_near;
                    continue;
                }
                const engine::Vec3 p = w.car->transform.position();
                w.last_distance = glm::length(engine::Vec3(p.x - player.x, 0, p.z - player.z));
                const auto* kit = w.car->get<engine::VehicleCar>();
                w.standing = kit && std::abs(kit->forward_speed()) < 0.5f ? w.standing + dt : 0.0f;
                longest = std::max(longest, w.standing);
            }
            std::erase_if(cars, [](const Watched& w) { return !w.car; });
            if (!m->traffic_parent) continue;
            for (engine::Transform* t : m->traffic_parent->transform.children()) {
                engine::SceneObject& o = t->object();
                if (o.alive() && std::none_of(cars.begin(), cars.end(), [&](const Watched& w) { return w.car.get() == &o; }))
                    cars.push_back({engine::Ref<engine::SceneObject>(o), 0.0f, 0.0f});
            }
        }
        state.counters["longest_stand_s"] = longest;
        state.counters["removed_near_player"] = removed_near;
        state.counters["cars_spawned"] = m->traffic_cars_spawned_total();
        engine::scenes().unload();
    }
}
BENCHMARK(BM_CityTrafficFlow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
