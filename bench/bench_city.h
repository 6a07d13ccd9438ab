#pragma once
// The city as a fresh run finds it: engine, shared state and materials reset,
// scenes registered, the city loaded.

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "content/shared_state.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

inline engine::Scene& load_fresh_city() {
    engine::reset_engine_for_tests();
    content::reset_shared_state();
    content::reset_materials();
    content::register_scenes(engine::scenes());
    engine::scenes().load_now(content::city_scene);
    return *engine::scenes().current();
}
