#pragma once
// The city as a fresh run finds it: engine, shared state and materials reset,
// scenes registered, the city loaded; the random generator seeded with `seed`.

#include <cstdint>

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "content/shared_state.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

inline engine::Scene& load_fresh_city(std::uint32_t seed = 12345) {
    engine::reset_engine_for_tests(seed);
    content::reset_shared_state();
    content::reset_materials();
    content::register_scenes(engine::scenes());
    engine::scenes().load_now(content::city_scene);
    return *engine::scenes().current();
}
