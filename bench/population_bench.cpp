// What a frame costs per item of the population: standing colliders, moving
// bodies, pickups (a trigger and a spinning update), plain objects with no
// hooks, and cars. Each kind is measured alone at 1x, 2x, 4x and 8x of its
// base count, so the cost per item is the slope; the city frame on foot and
// driving, and a cold `load 2`, are measured beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/city/city_scene.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "content/shared_state.h"

#include "bench_city.h"
#include "bench_stats.h"

using namespace engine;

namespace {

constexpr float frame_dt = 1.0f / 60.0f;

class Spinner : public Component {
public:
    void update() override { transform().set_local_euler_angles({0, angle += 90.0f * time().delta(), 0}); }
    void on_trigger_enter(Collider&) override { ++touched; }
    float angle = 0.0f;
    int touched = 0;
};

// A component with no hooks: a renderer or a widget as the frame sees it.
class Inert : public Component {};

enum Kind { standing, moving_body, pickup, plain, car };
constexpr int base_count[] = {500, 50, 200, 1000, 10};

void ground(Scene& scene) {
    SceneObject& g = scene.create("ground");
    g.transform.set_position({0, -0.5f, 0});
    g.add<BoxCollider>().size = {2000, 1, 2000};
}

void populate(Scene& scene, Kind kind, int n) {
    for (int i = 0; i < n; ++i) {
        const Vec3 at(static_cast<float>(i % 40) * 6.0f - 120.0f, 0.5f, static_cast<float>(i / 40) * 6.0f - 120.0f);
        SceneObject& o = scene.create("item" + std::to_string(i));
        o.transform.set_position(at);
        switch (kind) {
            case standing: o.add<BoxCollider>().size = {2, 1, 2}; break;
            case moving_body: {
                o.add<SphereCollider>().radius = 0.4f;
                o.add<Rigidbody>().set_velocity({3.0f, 0, 1.0f});
                break;
            }
            case pickup: {
                o.transform.set_position(at + Vec3(0, 1.5f, 0));
                o.add<BoxCollider>().is_trigger = true;
                o.add<Spinner>();
                break;
            }
            case plain:
                o.add<Inert>();
                scene.create("child", &o).add<Inert>();
                break;
            case car: {
                o.transform.set_position(at + Vec3(0, 0.6f, 0));
                o.tag = "Vehicle";
                auto& body = o.add<BoxCollider>();
                body.size = {1.9f, 1.2f, 4.6f};
                body.center = {0, 0.25f, 0};
                o.add<Rigidbody>().center_of_mass = {0, -0.15f, 0};
                const Vec3 places[4] = {{0.8f, -0.29f, 1.35f}, {-0.8f, -0.29f, 1.35f}, {0.8f, -0.29f, -1.35f},
                                        {-0.8f, -0.29f, -1.35f}};
                const char* names[4] = {"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"};
                for (int w = 0; w < 4; ++w) scene.create(names[w], &o).transform.set_local_position(places[w]);
                auto& kit = o.add<VehicleCar>();
                kit.has_driver = true;
                kit.controls.accel_forward = 0.6f;
                break;
            }
        }
    }
}

void BM_Population(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    const int n = base_count[kind] * static_cast<int>(state.range(1));
    reset_engine_for_tests();
    Scene scene;
    scene.build([&](Scene& s) {
        ground(s);
        populate(s, kind, n);
    });
    for (int i = 0; i < 60; ++i) scene.run_frame(frame_dt);
    for (auto _ : state) scene.run_frame(frame_dt);
    state.counters["items"] = n;
    // Seconds per item per frame.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
void population_args(benchmark::internal::Benchmark* b) {
    b->ArgNames({"kind", "x"});
    for (int kind = standing; kind <= car; ++kind)
        for (int x : {1, 2, 4, 8}) b->Args({kind, x});
}
BENCHMARK(BM_Population)->Apply(population_args)->Apply(with_spread)->Unit(benchmark::kMicrosecond);

void BM_CityFrameOnFoot(benchmark::State& state) {
    load_fresh_city();
    for (int i = 0; i < 120; ++i) scenes().tick(frame_dt);
    for (auto _ : state) scenes().tick(frame_dt);
    scenes().unload();
}
BENCHMARK(BM_CityFrameOnFoot)->Apply(with_spread)->Unit(benchmark::kMicrosecond);

void BM_CityFrameDriving(benchmark::State& state) {
    load_fresh_city();
    ScriptDriver driver;
    for (const char* line : {"step 30", "touch Police_car_handle", "click getInVehicle", "step 10",
                             "press button_VehicleAccelForward", "step 120"}) {
        const std::string answer = driver.execute(line);
        if (answer.rfind("error", 0) == 0) state.SkipWithError((std::string(line) + ": " + answer).c_str());
    }
    for (auto _ : state) scenes().tick(frame_dt);
    scenes().unload();
}
BENCHMARK(BM_CityFrameDriving)->Apply(with_spread)->Unit(benchmark::kMicrosecond);

// Only the first load of a process is cold (the sound clips are made once):
// run it in fresh processes, e.g. scripts/bench --benchmark_filter=ColdLoad.
void BM_ColdLoadToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        load_fresh_city();
        scenes().tick(frame_dt);
        state.PauseTiming();
        scenes().unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdLoadToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
