// A reference the scene left unset is said in the log once, however often the
// component meets it, and the rest of the component goes on working.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/scene_refs.h"
#include "content/settings/garage_settings.h"
#include "game_fixture.h"
#include "garage/Nitro.h"
#include "platform/core/engine.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace {

// Asks for its target every frame.
class Needs_target : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    int frames_without = 0;
    void update() override {
        if (!common::check_set(*this, target, "target")) ++frames_without;
    }
};

class SceneRefsTest : public GameTest {
protected:
    long lines_with(const std::string& text) const {
        const auto& lines = engine::engine_context().debug_log.all();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(SceneRefsTest, AMissingReferenceIsLoggedOnceNotEveryFrame) {
    auto& first = scene().create("pedestrian").add<Needs_target>();
    auto& clone = scene().create("pedestrian").add<Needs_target>();
    auto& other = scene().create("kiosk").add<Needs_target>();
    scene().build([](engine::Scene&) {});
    frames(30);
    EXPECT_EQ(first.frames_without, 30);
    EXPECT_EQ(clone.frames_without, 30);
    // One line per kind, object name and field: clones of one name share it.
    EXPECT_EQ(lines_with("Needs_target: no target set for pedestrian"), 1);
    EXPECT_EQ(lines_with("Needs_target: no target set for kiosk"), 1);

    // Set later, it is simply used.
    other.target = scene().create("kiosk_target");
    frames(1);
    EXPECT_EQ(other.frames_without, 30);

    // A new run (the shared statics reset) says it again.
    content::reset_shared_state();
    frames(1);
    EXPECT_EQ(lines_with("Needs_target: no target set for pedestrian"), 2);
}

TEST_F(SceneRefsTest, NitroWithoutItsBarStillBoostsAndRestores) {
    engine::prefs().set_int("nitro_unlocked", 1);
    engine::SceneObject& c = scene().create("Police_car");
    auto& car = c.add<engine::VehicleCar>();
    car.engine_power = 70;
    car.max_speed = 90;
    car.has_driver = true;
    auto& nitro = c.add<Nitro>();
    nitro.nitro_maxtimer = 4.0f;
    nitro.nitro_reload_maxtimer = 10.0f;
    nitro.power_factor = content::settings::garage::nitro_power_factor;
    nitro.speed_factor = content::settings::garage::nitro_speed_factor;
    nitro.nitro_button = scene().create("nitro_button", &c);
    nitro.nitro_panel = scene().create("nitro_panel", &c);
    scene().build([](engine::Scene&) {});
    frames(1);

    nitro.Nitro_begin();
    frames(60);
    EXPECT_FLOAT_EQ(car.engine_power, 210.0f);
    EXPECT_TRUE(nitro.nitro_panel->active_self());
    seconds(4.0f);
    EXPECT_FLOAT_EQ(car.engine_power, 70.0f);
    EXPECT_FLOAT_EQ(car.max_speed, 90.0f);
    EXPECT_EQ(lines_with("Nitro: no nitro_panel_line set for Police_car"), 1);
}

}  // namespace
