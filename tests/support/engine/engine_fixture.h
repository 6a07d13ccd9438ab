#pragma once
// A fresh engine (in-memory store, seeded random, fixed clock) and an empty
// scene for each test, with helpers to run frames.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::reset_engine_for_tests();
        scene_ = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        scene_.reset();
    }

    // The next case of a table: a fresh engine and scene, and the fixture's
    // own objects, as at the start of a test.
    void start_fresh() {
        TearDown();
        SetUp();
    }

    engine::Scene& scene() { return *scene_; }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            scene_->run_frame(dt);
            engine::prefs().end_frame();
        }
    }
    void seconds(float s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5f), dt); }

    std::unique_ptr<engine::Scene> scene_;
};
