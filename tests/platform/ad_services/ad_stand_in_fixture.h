/*
 * Gives ad tests a clock that moves only when they move it. SetUp resets the engine and loads the
 * scene before it configures the ads, and frames then ticks the scene manager by a fixed step.
 */
#pragma once
// A fresh engine with an empty running scene and the stand-in ads set up;
// frames go through the scene manager, so the ad services get theirs.

#include <gtest/gtest.h>

#include <string>

#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

class AdStandInTest : public ::testing::Test {
protected:
    static constexpr int test_scene = 7;

    void SetUp() override {
        engine::reset_engine_for_tests();
        engine::scenes().register_scene(test_scene, [](engine::Scene&) {});
        engine::scenes().load_now(test_scene);
        engine::ads::StandInSettings s;
        s.mode = engine::ads::FillMode::fill;
        // Tests of a load stop just short of this one second and then step past it.
        s.load_delay = 1.0f;
        s.promotions = {
            {"garage", "Garage", "Гараж", "Upgrade", "Прокачай", "gear", "https://vorlanta.example.org/garage", {}}};
        ads().configure(s);
    }
    void TearDown() override { engine::scenes().unload(); }

    engine::ads::AdServices& ads() { return engine::ad_services(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::scenes().tick(dt);
    }
    // Adding a half rounds to the nearest frame: 0.95 s is 57 frames, where a plain cut could give
    // 56.
    void seconds(float s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5f), dt); }
    bool shown(const std::string& name) {
        engine::SceneObject* o = engine::scenes().current()->find(name);
        // An object that does not exist counts as not shown.
        return o && o->is_live();
    }
    engine::SceneObject* find(const std::string& name) { return engine::scenes().current()->find(name); }
};
