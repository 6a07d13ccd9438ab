#pragma once
// The city filled with traffic and pedestrians: the game's own numbers, or
// ten times as many spread over the whole city (the game's spawn and despawn
// distances hold 15 cars and 40 people, not ten times as many).

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/DestroyDistantObject.h"
#include "townsfolk/lane_traffic_spawner.h"
#include "world/GameControl.h"

#include "bench_city.h"

inline void bench_tick() { engine::scenes().tick(1.0f / 60.0f); }

// Templates whose despawners keep everything the crowd spread out over.
template <typename Templates>
void despawn_beyond(Templates& templates, float distance) {
    for (auto& t : templates)
        t.build = [build = t.build, distance](engine::Scene& s) -> engine::SceneObject& {
            engine::SceneObject& o = build(s);
            if (auto* d = o.get<DestroyDistantObject>()) d->clearDistance = distance;
            return o;
        };
}

// Loads the city, fills it with up to `cars` and `people` and lets them move
// off for 2 s with the player in the car. `spread` puts them all over the city.
inline engine::Scene& load_crowded_city(int cars, int people, bool spread) {
    engine::Scene& scene = load_fresh_city();
    engine::TrafficManager* m = engine::traffic_manager(scene);
    m->max_traffic_cars = cars;
    m->max_pedestrians = people;
    if (spread) {
        engine::LaneTrafficSpawner* cars_spawner = engine::lane_traffic_spawner(scene);
        cars_spawner->placement.min_distance = 40;
        cars_spawner->placement.max_distance = 900;
        cars_spawner->placement.clearance = 12;
        m->spawn_max_distance = std::max(90.0f, 12.0f * static_cast<float>(people) / 40.0f);
        despawn_beyond(cars_spawner->car_templates, 2000.0f);
        despawn_beyond(m->pedestrian_templates, 2000.0f);
    }
    engine::navigation(scene).build_now();
    bench_tick();
    m->spawn_tries_per_frame = 60;
    for (int i = 0; i < 1800 && (m->live_pedestrians() < people || m->live_traffic_cars() < cars); ++i) bench_tick();
    m->spawn_tries_per_frame = 4;
    GameControl::driving = true;
    for (int i = 0; i < 120; ++i) bench_tick();
    return scene;
}
