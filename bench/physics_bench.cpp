// The physics of the city: one fixed step with the police car, 30 more cars
// and the city's standing colliders (at least 200), and what a trigger event
// costs to dispatch.

#include <benchmark/benchmark.h>

#include <string>

#include "content/plan/city_layout.h"
#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "content/shared_state.h"

using namespace engine;

namespace {

// Builds two kinds of scene and times PhysicsWorld::fixed_step on them. BusyCity loads the city
// through the global scene manager, adds cars and boxes, sets the cars driving and settles them;
// the city benchmarks then step that scene with or without the components' fixed_update. The
// trigger benchmarks use a small local Scene, with spheres resting inside trigger boxes or
// standing alone. In both kinds the engine is reset first and the scene is warmed up before the
// timed loop, so set-up cost stays out of the figures.
SceneObject& traffic_car(Scene& scene, const std::string& name, const Vec3& at, float yaw) {
    SceneObject& car = scene.create(name);
    car.tag = "Vehicle";
    car.transform.set_position(at);
    car.transform.set_local_euler_angles({0, yaw, 0});
    auto& body = car.add<BoxCollider>();
    body.size = {1.9f, 1.2f, 4.6f};
    body.center = {0, 0.25f, 0};
    car.add<Rigidbody>().center_of_mass = {0, -0.15f, 0};
    const Vec3 places[4] = {{0.8f, -0.29f, 1.35f}, {-0.8f, -0.29f, 1.35f}, {0.8f, -0.29f, -1.35f}, {-0.8f, -0.29f, -1.35f}};
    const char* names[4] = {"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"};
    for (int i = 0; i < 4; ++i) scene.create(names[i], &car).transform.set_local_position(places[i]);
    auto& kit = car.add<VehicleCar>();
    kit.has_driver = true;
    return car;
}

// Adds one for each collider that has no attached rigidbody. Nothing here tests is_trigger, so a
// trigger without a body counts too.
int standing_colliders(const Scene& scene) {
    int n = 0;
    for (Collider* c : scene.find_components<Collider>()) n += c->attached_rigidbody() == nullptr;
    return n;
}

// The city, with 30 more cars driving along the streets and, if the city has
// fewer, extra standing boxes up to 200.
struct BusyCity {
    // Borrowed from the scene manager, so it must not be used after the destructor's unload.
    Scene* scene = nullptr;
    std::vector<VehicleCar*> cars;
    BusyCity() {
        reset_engine_for_tests();
        content::reset_shared_state();
        content::reset_materials();
        content::register_scenes(scenes());
        scenes().load_now(content::city_scene);
        scene = scenes().current();
        scene->build([&](Scene& s) {
            int n = 0;
            // n runs on across streets while k restarts, giving up to five cars a street; reaching
            // 30 takes six streets. Car 7 is k = 2 on the second street, at z = 600 + 220 = 820.
            for (float x : content::city::streets_x)
                for (int k = 0; k < 5 && n < 30; ++k, ++n)
                    traffic_car(s, "traffic_car_" + std::to_string(n),
                                {x + 3.5f, content::city::ground_height + 0.7f, 600.0f + 110.0f * static_cast<float>(k)}, 0);
            // The count is taken once, as the loop starts. With 180 standing colliders, boxes 180
            // to 199 are added; with 200 or more, none.
            for (int i = standing_colliders(s); i < 200; ++i) {
                SceneObject& box = s.create("bench_box_" + std::to_string(i));
                // Rows of twenty, using integer division: box 185 has column 5 and row 9, so x =
                // 800 and z = 1209.
                box.transform.set_position({600.0f + static_cast<float>(i % 20) * 40.0f, content::city::ground_height + 1.0f,
                                            1200.0f + static_cast<float>(i / 20)});
                box.add<BoxCollider>().size = {2, 2, 2};
            }
        });
        // The search covers the whole scene, so a car the city brought itself is also put on full
        // throttle and listed.
        for (VehicleCar* car : scene->find_components<VehicleCar>()) {
            car->controls.accel_forward = 1.0f;
            cars.push_back(car);
        }
        // Settle, then run at speed.
        for (int i = 0; i < 120; ++i) scenes().tick(1.0f / 60.0f);
    }
    ~BusyCity() { scenes().unload(); }
};

void BM_city_fixed_step(benchmark::State& state) {
    // Google Benchmark may call this function several times to choose an iteration count, and each
    // call builds a fresh city.
    BusyCity city;
    PhysicsWorld& world = city.scene->system<PhysicsWorld>();
    Time& t = time();
    for (auto _ : state) {
        // The flag spans both the component updates and the world step, and is cleared before the
        // next pass.
        t.set_in_fixed_step(true);
        // Runs before the world step, so what components set here is in place when the bodies are
        // moved.
        city.scene->for_each_live([](Component& c) { c.fixed_update(); });
        world.fixed_step(Scene::fixed_step);
        t.set_in_fixed_step(false);
    }
    state.counters["cars"] = static_cast<double>(city.cars.size());
    state.counters["standing_colliders"] = standing_colliders(*city.scene);
    state.counters["colliders"] = static_cast<double>(city.scene->find_components<Collider>().size());
}
BENCHMARK(BM_city_fixed_step)->Unit(benchmark::kMicrosecond);

void BM_city_physics_only(benchmark::State& state) {
    BusyCity city;
    PhysicsWorld& world = city.scene->system<PhysicsWorld>();
    // With no fixed_update pass, the gap to BM_city_fixed_step is roughly the cost of the
    // components' own work.
    for (auto _ : state) world.fixed_step(Scene::fixed_step);
}
BENCHMARK(BM_city_physics_only)->Unit(benchmark::kMicrosecond);

struct CountEvents : Component {
    long events = 0;
    void on_trigger_stay(Collider&) override { ++events; }
};

// N bodies, each standing in a trigger volume of its own (with_triggers) or
// alone: the difference per body is the cost of one stay event, both sides.
void trigger_scene(benchmark::State& state, bool with_triggers) {
    reset_engine_for_tests();
    Scene scene;
    const int n = static_cast<int>(state.range(0));
    long* total = nullptr;
    CountEvents* counter = nullptr;
    for (int i = 0; i < n; ++i) {
        // A grid ten wide with 5 between centres: body 37 stands at (35, 0, 15). Zones reach 1
        // from their centre, so neighbours stay 3 apart and a body touches just its own zone.
        const Vec3 at{static_cast<float>(i % 10) * 5.0f, 0, static_cast<float>(i / 10) * 5.0f};
        SceneObject& body = scene.create("body");
        body.transform.set_position(at);
        body.add<SphereCollider>().radius = 0.3f;
        // Without gravity the body stays where it was put, inside its zone, for the whole run.
        body.add<Rigidbody>().use_gravity = false;
        if (!counter) counter = &body.add<CountEvents>();
        if (!with_triggers) continue;
        SceneObject& zone = scene.create("zone");
        zone.transform.set_position(at);
        auto& box = zone.add<BoxCollider>();
        box.size = {2, 2, 2};
        box.is_trigger = true;
        zone.add<CountEvents>();
    }
    (void)total;
    PhysicsWorld& world = scene.system<PhysicsWorld>();
    // This untimed step lets the overlaps begin, so the loop measures bodies already inside.
    world.fixed_step(Scene::fixed_step);
    for (auto _ : state) world.fixed_step(Scene::fixed_step);
    state.counters["events_per_step"] = with_triggers ? 2.0 * n : 0.0;
}

void BM_step_bodies_in_triggers(benchmark::State& state) { trigger_scene(state, true); }
void BM_step_bodies_alone(benchmark::State& state) { trigger_scene(state, false); }
BENCHMARK(BM_step_bodies_in_triggers)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_step_bodies_alone)->Arg(100)->Unit(benchmark::kMicrosecond);

// The dispatch alone: one event to a component of an object.
void BM_trigger_event_dispatch(benchmark::State& state) {
    reset_engine_for_tests();
    Scene scene;
    SceneObject& zone = scene.create("zone");
    auto& box = zone.add<BoxCollider>();
    box.size = {2, 2, 2};
    box.is_trigger = true;
    auto& counter = zone.add<CountEvents>();
    SceneObject& body = scene.create("body");
    body.add<SphereCollider>().radius = 0.3f;
    body.add<Rigidbody>().use_gravity = false;
    PhysicsWorld& world = scene.system<PhysicsWorld>();
    world.fixed_step(Scene::fixed_step);
    // Each iteration is a whole world step for one overlapping pair, so the figure includes the
    // step's fixed overhead.
    for (auto _ : state) world.fixed_step(Scene::fixed_step);
    benchmark::DoNotOptimize(counter.events);
}
BENCHMARK(BM_trigger_event_dispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
