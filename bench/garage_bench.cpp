// What a garage button costs: every screen change and purchase refreshes the
// tuning view and all garage texts, and a tuning change also applies it.

#include <benchmark/benchmark.h>

#include "content/city/city_scene.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/engine.h"
#include "content/shared_state.h"

namespace {

Garage_controller& city_controller() {
    engine::reset_engine_for_tests();
    content::reset_shared_state();
    content::register_scenes(engine::scenes());
    engine::scenes().load_now(content::city_scene);
    engine::scenes().tick(1.0f / 60.0f);
    return *engine::scenes().current()->find("Garage_controller")->get<Garage_controller>();
}

void BM_garage_refresh(benchmark::State& state) {
    Garage_controller& g = city_controller();
    for (auto _ : state) g.refresh_all();
    engine::scenes().unload();
}
BENCHMARK(BM_garage_refresh);

// A screen change: refresh, fade and panels, then the frame that shows them.
void BM_garage_screen_change(benchmark::State& state) {
    Garage_controller& g = city_controller();
    bool upgrades = false;
    for (auto _ : state) {
        upgrades ? g.button_upgrade_exit_to_maingarage() : g.button_upgrade_enter();
        upgrades = !upgrades;
        engine::scenes().tick(1.0f / 60.0f);
    }
    engine::scenes().unload();
}
BENCHMARK(BM_garage_screen_change);

}  // namespace
