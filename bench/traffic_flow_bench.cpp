// Three minutes of the city with its traffic, the player standing at the
// start: how long the longest any traffic car stood still, and how many cars
// were removed near the player (only a stuck car goes that close).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/navigation/navigation_system.h"
#include "townsfolk/lane_driver.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "townsfolk/AICharacterControl.h"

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
                if (w.standing > longest && std::getenv("TRAFFIC_FLOW_TRACE") && f % 600 == 0) {
                    const auto* d = w.car->get<engine::LaneDriver>();
                    std::fprintf(stderr, "%s stands %.0f s at %.1f %.1f fwd %.2f %.2f blocked %d junction %d held %d passing %d\n",
                                 w.car->name.c_str(), w.standing, p.x, p.z, w.car->transform.forward().x, w.car->transform.forward().z, d->blocked(), d->waiting_at_junction(),
                                 d->held_junction(), d->passing() != nullptr);
                    for (const auto& o : scene.objects()) {
                        if (!o->alive() || (o->tag != "Vehicle" && o->tag != "Human" && o->tag != "Player")) continue;
                        const engine::Vec3 q = o->transform.position();
                        if (o.get() == w.car.get() || glm::length(q - p) > 26.0f) continue;
                        const auto* od = o->get<engine::LaneDriver>();
                        std::fprintf(stderr, "   near %s %s at %.1f %.1f fwd %.2f %.2f blocked %d passing %d target %.2f\n", o->tag.c_str(),
                                     o->name.c_str(), q.x, q.z, o->transform.forward().x, o->transform.forward().z,
                                     od ? od->blocked() : -1, od ? od->passing() != nullptr : -1, od ? od->target_speed() : -1.0f);
                        if (const auto* h = o->get<AICharacterControl>()) {
                            const auto* ag = o->get_in_children<engine::NavMeshAgent>();
                            std::fprintf(stderr, "     timer %.1f near_car %d action %d talk %d fear %d", h->action_timer,
                                         h->near_car, h->human_action, h->talk_mode, h->fear);
                            if (ag)
                                std::fprintf(stderr, " stopped %d dest %d left %.1f dv %.2f %.2f to %.1f %.1f cheap %d", ag->is_stopped(),
                                             ag->has_destination(), ag->remaining_distance(), ag->desired_velocity().x,
                                             ag->desired_velocity().z, ag->destination().x, ag->destination().z, ag->cheap_steering);
                            std::fprintf(stderr, "\n");
                        }
                    }
                }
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
