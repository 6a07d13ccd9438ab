// Ten minutes of the city with its traffic, the player standing at the
// start, at the game's number of cars and at three times as many: the
// longest any traffic car stood still, the mean trip speed (metres driven
// over seconds on the street, all cars together), and the cars removed as
// stuck. TRAFFIC_FLOW_TRACE=1 writes what a car that stands 20 s sees.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "townsfolk/AICharacterControl.h"
#include "townsfolk/junction_book.h"
#include "townsfolk/lane_driver.h"

#include "bench_city.h"

namespace {

// The same fixed step drives the tick and the sums below, so the figures are in simulated seconds,
// whatever the machine's speed.
constexpr float frame_dt = 1.0f / 60.0f;
constexpr float standing_speed = 0.5f;  // m/s
constexpr float trace_after = 20.0f;    // seconds standing

// What the bench remembers of one traffic car between frames. The record outlasts its car by one
// pass of the loop, so that the last stuck time can still be read once the reference is empty.
struct Watched {
    engine::Ref<engine::SceneObject> car;
    engine::Vec3 last{0, 0, 0};
    float standing = 0.0f;
    float stuck = 0.0f;  // the driver's stuck time, last frame
    // Set once and not cleared when the car moves on, so a car is traced for its first long stand
    // only.
    bool traced = false;
};

void trace(engine::Scene& scene, const Watched& w) {
    const engine::SceneObject& car = *w.car;
    const auto* d = car.get<engine::LaneDriver>();
    const engine::Vec3 p = car.transform.position(), f = car.transform.forward();
    // The junction ahead is the end of the car's current lane. Without a valid lane it is -1; the
    // book is then not asked, and the holder prints as "-".
    const int ahead = d->lanes && d->lanes->valid(d->lane) ? d->lanes->lane(d->lane).to : -1;
    const engine::SceneObject* holder = ahead >= 0 ? scene.system<engine::JunctionBook>().holder(ahead) : nullptr;
    std::fprintf(stderr, "%s stands %.0f s at %.1f %.1f fwd %.2f %.2f lane %d next %d blocked %d waiting %d held %d passing %d target %.2f in_way %s junction %d holder %s\n",
                 car.name.c_str(), w.standing, p.x, p.z, f.x, f.z, d->lane, d->next_lane(), d->blocked(),
                 d->waiting_at_junction(), d->held_junction(), d->passing() != nullptr, d->target_speed(),
                 d->in_way() ? d->in_way()->name.c_str() : "-", ahead, holder ? holder->name.c_str() : "-");
    for (const auto& o : scene.objects()) {
        // Only what can stand in the car's way is listed: live vehicles, people and the player,
        // without the car itself.
        if (!o->alive() || o.get() == &car || (o->tag != "Vehicle" && o->tag != "Human" && o->tag != "Player")) continue;
        const engine::Vec3 q = o->transform.position(), g = o->transform.forward();
        // This distance includes height, unlike the metres driven in the benchmark, which are
        // measured on the ground plane.
        if (glm::length(q - p) > 30.0f) continue;
        std::fprintf(stderr, "   %s %s at %.1f %.1f fwd %.2f %.2f", o->tag.c_str(), o->name.c_str(), q.x, q.z, g.x, g.z);
        if (const auto* od = o->get<engine::LaneDriver>())
            std::fprintf(stderr, " lane %d next %d blocked %d waiting %d held %d target %.2f in_way %s", od->lane, od->next_lane(),
                         od->blocked(), od->waiting_at_junction(), od->held_junction(), od->target_speed(),
                         od->in_way() ? od->in_way()->name.c_str() : "-");
        if (const auto* h = o->get<AICharacterControl>()) {
            std::fprintf(stderr, " timer %.1f near_car %d action %d talk %d fear %d", h->action_timer, h->near_car,
                         h->human_action, h->talk_mode, h->fear);
            if (const auto* a = o->get_in_children<engine::NavMeshAgent>())
                std::fprintf(stderr, " stopped %d pending %d left %.1f", a->is_stopped(), a->path_pending(),
                             a->remaining_distance());
        }
        std::fprintf(stderr, "\n");
    }
}

// Args: the seed, and the traffic as a multiple of the game's.
void BM_CityTrafficFlow(benchmark::State& state) {
    // Ten minutes of 60 seconds at 60 frames: 36000 ticks of 1/60 s.
    constexpr int frames = 10 * 60 * 60;
    const bool tracing = std::getenv("TRAFFIC_FLOW_TRACE") != nullptr;
    for (auto _ : state) {
        engine::Scene& scene = load_fresh_city(static_cast<std::uint32_t>(state.range(0)));
        engine::navigation(scene).build_now();
        engine::TrafficManager* m = engine::traffic_manager(scene);
        // Raised before the first tick, so the whole run has the larger limit.
        m->max_traffic_cars *= static_cast<int>(state.range(1));
        std::vector<Watched> cars;
        float longest = 0.0f, stuck_after = 0.0f;
        double metres = 0.0, car_seconds = 0.0;
        int removed_stuck = 0;
        for (int f = 0; f < frames; ++f) {
            engine::scenes().tick(frame_dt);
            for (Watched& w : cars) {
                if (!w.car) {
                    // The stuck time was read a frame before the car went, so it can end just
                    // short of the limit; the 0.1 s margin, six frames, allows for that. Were the
                    // limit 20 s, a car last seen at 19.98 would count as removed for being stuck,
                    // and one at 12 would not.
                    if (w.stuck > stuck_after - 0.1f) ++removed_stuck;
                    continue;
                }
                const engine::Vec3 p = w.car->transform.position();
                metres += glm::length(engine::Vec3(p.x - w.last.x, 0, p.z - w.last.z));
                // Standing cars add time but no metres, so jams pull the mean down: one car at 10
                // m/s and one standing, both for 60 s, give 600 / 120 = 5 m/s.
                car_seconds += frame_dt;
                w.last = p;
                const auto* kit = w.car->get<engine::VehicleCar>();
                // One frame at 0.5 m/s or faster, forwards or backwards, starts the count again
                // from zero, so this is the length of one unbroken stand and not a total.
                w.standing = kit && std::abs(kit->forward_speed()) < standing_speed ? w.standing + frame_dt : 0.0f;
                // Taken on every frame, so a car that is removed later still counts with its
                // longest stand.
                longest = std::max(longest, w.standing);
                if (const auto* d = w.car->get<engine::LaneDriver>()) {
                    w.stuck = d->stuck_time();
                    stuck_after = d->driving.stuck_seconds;
                }
                if (tracing && !w.traced && w.standing > trace_after) {
                    w.traced = true;
                    trace(scene, w);
                }
            }
            // Dropped only after the loop: each lost car is judged once, and the vector does not
            // change while it is being walked.
            std::erase_if(cars, [](const Watched& w) { return !w.car; });
            if (!m->traffic_parent) continue;
            for (engine::Transform* t : m->traffic_parent->transform.children()) {
                engine::SceneObject& o = t->object();
                // Cars are told apart by address, so one that is already watched is not added
                // again.
                if (o.alive() && std::none_of(cars.begin(), cars.end(), [&](const Watched& w) { return w.car.get() == &o; }))
                    cars.push_back({engine::Ref<engine::SceneObject>(o), o.transform.position()});
            }
        }
        state.counters["longest_stand_s"] = longest;
        state.counters["mean_trip_speed_ms"] = car_seconds > 0 ? metres / car_seconds : 0.0;
        state.counters["removed_stuck"] = removed_stuck;
        // Read while the scene is still loaded, as the manager belongs to it.
        state.counters["cars_spawned"] = m->traffic_cars_spawned_total();
        engine::scenes().unload();
    }
}
// Five seeds by two traffic levels make ten runs. The counters are assigned, not summed, so with
// one iteration each they describe exactly one play of the city.
BENCHMARK(BM_CityTrafficFlow)
    ->ArgNames({"seed", "traffic_x"})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {1, 3}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
