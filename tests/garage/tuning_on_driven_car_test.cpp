// Tuning applied to the driven car on a small scene: the wheel sets on its
// pivots and the suspension of its wheel colliders.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace {

// Each test stores its choices first and then calls build, because the tuning reads them when it
// wakes. The collider pointers are kept so that the results can be read straight from the wheels.
class DrivenCarTuning : public GameTest {
protected:
    // Built in one load step, so that the tuning wakes with its fields set.
    void build() {
        scene().build([this](engine::Scene& s) { make(s); });
    }
    void make(engine::Scene& s) {
        engine::SceneObject& car = s.create("Police_car");
        for (const char* pivot : {"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"}) {
            engine::SceneObject& collider = s.create(std::string(pivot) + "_collider", &car);
            colliders.push_back(&collider.add<engine::WheelCollider>());
        }
        engine::SceneObject& o = s.create("Garage_controller");
        o.add<Garage_controller>();
        tuning = &o.add<Upgrade_tuning>();
        tuning->main_game_car = car;
        // Six sets of four wheels make 24 separate objects, so a wheel's visibility tells which
        // set it belongs to.
        for (int set = 0; set < 6; ++set)
            for (int w = 0; w < 4; ++w)
                tuning->game_wheel[static_cast<std::size_t>(set)][static_cast<std::size_t>(w)] =
                    s.create("wheel", &car);
    }
    std::vector<engine::WheelCollider*> colliders;
    Upgrade_tuning* tuning = nullptr;
};

TEST_F(DrivenCarTuning, SuspensionSetsEveryWheelCollider) {
    // The stored 7 is beyond the last choice and gives the same 0.45 as choice 3.
    const struct {
        int stored;
        float distance;
    } cases[] = {{1, 0.28f}, {2, 0.1f}, {3, 0.45f}, {7, 0.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "suspension " << c.stored);
        start_fresh();
        engine::prefs().set_int("my_suspension_save", c.stored);
        build();
        for (auto* wheel : colliders) EXPECT_FLOAT_EQ(wheel->suspension_distance, c.distance) << c.stored;
        // The pointers lead into the scene that is about to go. Left in the list, they would be
        // read again beside the next case's four colliders.
        colliders.clear();
        TearDown();
    }
}

TEST_F(DrivenCarTuning, OnlyTheFittedWheelSetIsShown) {
    // The stored choice counts from one and the array from zero, so choice 4 is index 3.
    engine::prefs().set_int("my_wheels_save", 4);
    build();
    for (int set = 0; set < 6; ++set)
        for (const auto& wheel : tuning->game_wheel[static_cast<std::size_t>(set)])
            EXPECT_EQ(wheel->active_self(), set == 3) << set;
}

}  // namespace
