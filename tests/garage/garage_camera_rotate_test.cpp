/*
 * Feeds made-up touches to the global input and reads the yaw of a pivot that starts at 30 degrees
 * with a speed of 0.5. The touches stay in place until they are replaced, so each frame applies
 * the same movement again.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "garage/GarageCameraRotate.h"
#include "platform/media/input.h"

namespace {

class GarageCameraRotateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The input is global, so it is emptied before and after each test to keep touches from
        // leaking into the next.
        engine::input() = {};
        view = &scene().create("garage_camera_pivot");
        view->transform.set_local_euler_angles({0, 30, 0});
        view->add<GarageCameraRotate>().speedModifier = 0.5f;
        scene().build([](engine::Scene&) {});
    }
    void TearDown() override {
        engine::input() = {};
        GameTest::TearDown();
    }
    float yaw() const { return view->transform.euler_angles().y; }
    static engine::Touch finger(float dx, engine::TouchPhase phase) {
        engine::Touch t;
        // The vertical part of 7 must never show in the yaw.
        t.delta = {dx, 7};
        t.phase = phase;
        return t;
    }
    engine::SceneObject* view = nullptr;
};

// A movement of 20 at speed 0.5 takes off 10 degrees per frame: 30 to 20, then to 0 after two
// more.
TEST_F(GarageCameraRotateTest, AMovingFingerTurnsTheViewAndTurnsAddUp) {
    engine::input().touches = {finger(20, engine::TouchPhase::moved)};
    frames(1);
    EXPECT_NEAR(yaw(), 20.0f, 1e-3f);
    frames(2);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
}

// The first finger's -10 adds 5 degrees. Counting the second would take off another 100.
TEST_F(GarageCameraRotateTest, OnlyTheFirstFingerInItsMovingPhaseCounts) {
    engine::input().touches = {finger(20, engine::TouchPhase::began)};
    frames(1);
    EXPECT_NEAR(yaw(), 30.0f, 1e-3f);
    engine::input().touches = {finger(-10, engine::TouchPhase::moved), finger(200, engine::TouchPhase::moved)};
    frames(1);
    EXPECT_NEAR(yaw(), 35.0f, 1e-3f);
    engine::input().touches = {};
    frames(1);
    EXPECT_NEAR(yaw(), 35.0f, 1e-3f);
}

// Dragging the volume slider does not turn the view behind the settings.
TEST_F(GarageCameraRotateTest, ADragThatBeganOnAWidgetTurnsNothing) {
    engine::Touch on_slider = finger(40, engine::TouchPhase::moved);
    on_slider.on_widget = true;
    engine::input().touches = {on_slider};
    frames(3);
    EXPECT_NEAR(yaw(), 30.0f, 1e-3f);
}

}  // namespace
