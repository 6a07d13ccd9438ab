// The lamps of 150 traffic cars: one frame of their Car_lights, with half of
// the cars losing or getting their driver every tenth frame, so that lamps
// change material as they go.

#include <benchmark/benchmark.h>

#include <vector>

#include "content/shared_state.h"
#include "content/vehicles/car_lights.h"
#include "content/vehicles/traffic_cars.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace {

void BM_TrafficCarLights(benchmark::State& state) {
    engine::reset_engine_for_tests();
    content::reset_shared_state();
    engine::Scene scene;
    const auto templates = content::vehicles::traffic_car_templates();
    std::vector<content::vehicles::Car_lights*> lights;
    for (int i = 0; i < 150; ++i) {
        engine::SceneObject& car = templates[static_cast<std::size_t>(i) % templates.size()].build(scene);
        lights.push_back(car.get<content::vehicles::Car_lights>());
    }
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < lights.size(); ++i)
            lights[i]->object().get<engine::VehicleCar>()->has_driver = ((i + frame / 10) % 2) == 0;
        for (auto* l : lights) l->update();
        ++frame;
    }
    state.counters["cars"] = static_cast<double>(lights.size());
}
BENCHMARK(BM_TrafficCarLights)->Unit(benchmark::kMicrosecond);

}  // namespace
