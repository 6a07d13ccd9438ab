#pragma once
// Loads the real city scene (scene 2) on a fresh engine and store. Tests may
// write keys before calling load_city() to start from a saved game.
// ScriptedCityTest drives it through the script driver.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "content/shared_state.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

class CityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::reset_engine_for_tests();
        content::reset_shared_state();
        content::reset_materials();
        content::register_scenes(engine::scenes());
    }
    void TearDown() override {
        engine::scenes().unload();
        content::reset_shared_state();
    }

    engine::Scene& load_city() {
        engine::scenes().load_now(content::city_scene);
        return *engine::scenes().current();
    }
    engine::Scene& scene() { return *engine::scenes().current(); }
    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = scene().find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::scenes().tick(dt);
    }
    void seconds(float s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5f), dt); }
    engine::Prefs& prefs() { return engine::prefs(); }

    // The next case of a table: a fresh engine, statics and store, and the
    // fixture's own objects, as at the start of a test.
    void start_fresh() {
        TearDown();
        SetUp();
    }

    // As if the game were closed and started again on the same saved game:
    // application quit, then a fresh engine and fresh statics holding the
    // store's keys. No scene is loaded yet.
    void restart() {
        const auto store = prefs().all();
        engine::scenes().quit();
        CityTest::SetUp();
        for (const auto& [key, value] : store) {
            if (auto* i = std::get_if<int>(&value)) prefs().set_int(key, *i);
            if (auto* f = std::get_if<float>(&value)) prefs().set_float(key, *f);
            if (auto* s = std::get_if<std::string>(&value)) prefs().set_string(key, *s);
        }
    }
};

// The same, driven through the script driver as a player's script would.
class ScriptedCityTest : public CityTest {
protected:
    engine::ScriptDriver driver{content::shared_static_fields()};

    std::string run(const std::string& line) { return driver.execute(line); }
    void ok(const std::string& line) { ASSERT_EQ(run(line), "ok") << line; }
};
