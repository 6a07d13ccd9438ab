#pragma once
// A fresh engine and empty scene, as EngineTest gives, with the game's shared
// statics at their start values before and after each test.

#include "content/shared_state.h"
#include "engine_fixture.h"

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::reset_shared_state();
    }
    void TearDown() override {
        EngineTest::TearDown();
        content::reset_shared_state();
    }
};
