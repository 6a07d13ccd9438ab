/*
 * Checks which lamps a car is given and what they show as it is parked, driven, braked and
 * reversed. The fixture draws a car out of plain shapes, has add_car_lights fit the lamps, and
 * keeps the kit car whose driver flag and controls the tests set. A test then runs physics steps
 * or frames and reads the lamps back from their renderers' visibility and material. lit_car() has
 * to come first in any test that uses the kit car. The last test takes its cars from the traffic
 * templates instead and only counts lamps.
 */
#include "content/vehicles/car_lights.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/traffic_settings.h"
#include "content/vehicles/traffic_cars.h"
#include "platform/vehicle_kit/car_fixture.h"
#include "townsfolk/lane_driver.h"

using namespace engine;
using content::vehicles::add_car_lights;
using content::vehicles::Car_lights;
using content::vehicles::Lamp;
using content::vehicles::lamp_look;

namespace {

enum class Shows { hidden, off, lit, bright };

// Indexed by the enum's value, so the names must stay in the order of Shows.
const char* name_of(Shows s) {
    constexpr const char* names[] = {"hidden", "off", "lit", "bright"};
    return names[static_cast<int>(s)];
}

// A kit car with the lamps a builder draws: two headlights, two tail lights,
// a glass house and a light bar on a child object.
class CarLightsTest : public CarTest {
protected:
    // Builds the car on flat ground, fits its lamps and sets kit_. The front is towards +z:
    // headlights at 2.36, tail lights at -2.36.
    Car_lights& lit_car(Vec3 at = {0, 0.7f, -1000}) {
        flat_ground();
        SceneObject& car = make_car("Car", at);
        for (float side : {-1.0f, 1.0f}) {
            content::add_shape(car, Shape::box, {side * 0.6f, 0.05f, 2.36f}, {0.35f, 0.14f, 0.04f},
                               content::make_shared_material("headlight", {1, 1, 0.85f}, true));
            content::add_shape(car, Shape::box, {side * 0.65f, 0.1f, -2.36f}, {0.3f, 0.12f, 0.04f},
                               content::make_shared_material("tail_light", {0.9f, 0.1f, 0.1f}, true));
        }
        content::add_shape(car, Shape::box, {0, 0.62f, -0.25f}, {1.6f, 0.55f, 2.3f},
                           content::make_shared_material("car_glass", {0.08f, 0.1f, 0.14f, 0.55f}));
        // The bar's two lamps hang on a child object, so the fitting has to look below the car's
        // own object to find them.
        SceneObject& bar = scene().create("light_bar", &car);
        content::add_shape(bar, Shape::box, {-0.3f, 0, 0}, {0.5f, 0.1f, 0.25f},
                           content::make_shared_material("light_bar_red", {1, 0.1f, 0.1f}, true));
        content::add_shape(bar, Shape::box, {0.3f, 0, 0}, {0.5f, 0.1f, 0.25f},
                           content::make_shared_material("light_bar_blue", {0.15f, 0.3f, 1}, true));
        // Comes after all the shapes, since the lamps are fitted to what has been drawn by then.
        Car_lights& lights = add_car_lights(car);
        kit_ = car.get<VehicleCar>();
        // Gives the car time to settle on the ground before a test reads or drives it.
        steps(25);
        return lights;
    }

    // Visibility is asked first, because a hidden lamp still has a material. A kind whose lit and
    // off materials are the same reads as off, and so does any material that is neither bright nor
    // lit.
    static Shows shows(const Car_lights::Fitted& lamp) {
        const MeshRenderer& r = *lamp.renderer;
        const auto& look = lamp_look(lamp.kind);
        if (!r.visible) return Shows::hidden;
        if (r.material == look.bright) return Shows::bright;
        if (r.material == look.lit && look.lit != look.off) return Shows::lit;
        return Shows::off;
    }
    // What every lamp of that kind shows; fails when they disagree.
    static Shows shows(const Car_lights& lights, Lamp kind) {
        // Empty until the first lamp of the kind is met; later ones are compared with it. If there
        // is none, the check fails even where the caller expects hidden lamps.
        std::optional<Shows> seen;
        for (const auto& lamp : lights.lamps) {
            if (lamp.kind != kind) continue;
            const Shows s = shows(lamp);
            EXPECT_TRUE(!seen || *seen == s) << "lamps of one kind differ";
            seen = s;
        }
        EXPECT_TRUE(seen.has_value()) << "no lamp of that kind";
        return seen.value_or(Shows::hidden);
    }
    // A kind with no lamp has no entry, so comparing whole maps also catches a kind that should
    // not be there.
    static std::map<Lamp, int> count_by_kind(const Car_lights& lights) {
        std::map<Lamp, int> n;
        for (const auto& lamp : lights.lamps) ++n[lamp.kind];
        return n;
    }

    // Not owned; null until lit_car() has run.
    VehicleCar* kit_ = nullptr;
};

}  // namespace

TEST_F(CarLightsTest, LampsAreFittedWhereTheBuilderDrewThem) {
    Car_lights& lights = lit_car();
    // Six of these eleven lamps were drawn: the head and tail lights and the bar's two. The brake
    // glows, the reverse lights and the high brake light are added by the fitting.
    const std::map<Lamp, int> expected{{Lamp::head, 2},    {Lamp::tail, 2},       {Lamp::brake_glow, 2},
                                       {Lamp::reverse, 2}, {Lamp::high_brake, 1}, {Lamp::bar_red, 1},
                                       {Lamp::bar_blue, 1}};
    EXPECT_EQ(count_by_kind(lights), expected);
    for (const auto& lamp : lights.lamps) {
        const Vec3 at = lamp.renderer->offset;
        if (lamp.kind == Lamp::reverse) {
            // Inboard of its tail light, at the tail.
            EXPECT_GT(std::abs(at.x), 0.3f);
            // The tail light's centre is at 0.65 and it is 0.3 wide, so its inner edge is at 0.5.
            // The reverse light's centre must lie between 0.3 and that.
            EXPECT_LT(std::abs(at.x), 0.65f - 0.15f);
            EXPECT_NEAR(at.z, -2.36f, 1e-4f);
        } else if (lamp.kind == Lamp::high_brake) {
            // Along the top of the rear window, just behind it.
            EXPECT_NEAR(at.x, 0.0f, 1e-4f);
            // The glass is centred at 0.62 and 0.55 high, so its top is at 0.895. The lamp belongs
            // 0.05 below that, at 0.845, give or take 0.03.
            EXPECT_NEAR(at.y, 0.62f + 0.275f - 0.05f, 0.03f);
            // The glass ends at z = -0.25 - 1.15 = -1.4, so the lamp must lie between -1.45 and
            // -1.4.
            EXPECT_LT(at.z, -0.25f - 1.15f);
            EXPECT_GT(at.z, -0.25f - 1.15f - 0.05f);
        }
    }
}

TEST_F(CarLightsTest, ParkedEveryLampIsDark) {
    Car_lights& lights = lit_car();
    kit_->has_driver = false;
    // The back pedal and the handbrake are both held, so only the missing driver keeps the brake
    // lights dark.
    kit_->controls = {.accel_back = 1, .handbrake = true};
    // Read after every step, so that a single flash would be noticed.
    for (int i = 0; i < 60; ++i) {
        steps(1);
        EXPECT_EQ(shows(lights, Lamp::head), Shows::off);
        EXPECT_EQ(shows(lights, Lamp::tail), Shows::off);
        EXPECT_EQ(shows(lights, Lamp::brake_glow), Shows::hidden);
        EXPECT_EQ(shows(lights, Lamp::high_brake), Shows::hidden);
        EXPECT_EQ(shows(lights, Lamp::reverse), Shows::off);
        EXPECT_EQ(shows(lights, Lamp::bar_red), Shows::off);
        EXPECT_EQ(shows(lights, Lamp::bar_blue), Shows::off);
    }
}

// Over two flash periods at 60 frames a second: one colour at a time, each
// about half the time, taking turns; dark again the frame the driver leaves.
TEST_F(CarLightsTest, TheLightBarFlashesRedAndBlueInTurnWhileDriven) {
    Car_lights& lights = lit_car();
    kit_->has_driver = true;
    int red = 0, blue = 0, changes = 0;
    bool last_red = false;
    // The half rounds to the nearest frame, as the cast alone would cut a product just under a
    // whole number down by one.
    const int frames_in_two = static_cast<int>(2 * lights.flash_period * 60 + 0.5f);
    for (int i = 0; i < frames_in_two; ++i) {
        frames(1);
        const bool r = shows(lights, Lamp::bar_red) == Shows::bright;
        const bool b = shows(lights, Lamp::bar_blue) == Shows::bright;
        // Fails when both are bright and also when both are dark, so there may be no gap between
        // the colours.
        EXPECT_NE(r, b) << "frame " << i;
        red += r;
        blue += b;
        // The first frame has no earlier one to compare with.
        changes += i > 0 && r != last_red;
        last_red = r;
    }
    EXPECT_NEAR(red, frames_in_two / 2, 2);
    EXPECT_NEAR(blue, frames_in_two / 2, 2);
    // Two periods show four spells of colour, such as red, blue, red, blue, which makes three
    // changes.
    EXPECT_GE(changes, 3);
    EXPECT_EQ(shows(lights, Lamp::head), Shows::lit);

    kit_->has_driver = false;
    frames(1);
    EXPECT_EQ(shows(lights, Lamp::bar_red), Shows::off);
    EXPECT_EQ(shows(lights, Lamp::bar_blue), Shows::off);
}

TEST_F(CarLightsTest, BrakeAndReverseLightsFollowWhatTheDriverDoes) {
    Car_lights& lights = lit_car();
    kit_->has_driver = true;
    // The stages run in order on one car, each starting at the speed the one before left it with.
    // high_brake has no column of its own and is held to `glow`.
    struct Stage {
        const char* doing;
        DriveControls controls;
        int steps;
        Shows tail, glow, reverse;
    };
    // The back pedal appears twice with the same controls. After 5 steps the car is still rolling
    // forward, so it brakes; 400 steps later it has stopped and is backing up, so the reverse
    // lights take over. Changing a step count can move a stage into the other case.
    const Stage stages[] = {
        {"throttle", {.accel_forward = 1}, 150, Shows::lit, Shows::hidden, Shows::off},
        {"coasting", {}, 5, Shows::lit, Shows::hidden, Shows::off},
        {"brake pedal", {.accel_back = 1}, 5, Shows::bright, Shows::bright, Shows::off},
        {"backing up", {.accel_back = 1}, 400, Shows::lit, Shows::hidden, Shows::bright},
        {"handbrake", {.handbrake = true}, 100, Shows::bright, Shows::bright, Shows::off},
        {"let go", {}, 5, Shows::lit, Shows::hidden, Shows::off},
    };
    for (const Stage& s : stages) {
        kit_->controls = s.controls;
        steps(s.steps);
        // The std::string makes this compare the words and not two pointers, and a failure prints
        // the names.
        EXPECT_EQ(name_of(shows(lights, Lamp::tail)), std::string(name_of(s.tail))) << s.doing;
        EXPECT_EQ(name_of(shows(lights, Lamp::brake_glow)), std::string(name_of(s.glow))) << s.doing;
        EXPECT_EQ(name_of(shows(lights, Lamp::high_brake)), std::string(name_of(s.glow))) << s.doing;
        EXPECT_EQ(name_of(shows(lights, Lamp::reverse)), std::string(name_of(s.reverse))) << s.doing;
    }
}

// A traffic driver closing on a car standing in its lane: brake lights while
// it slows and while it waits, off again once it drives on.
TEST_F(CarLightsTest, TrafficBrakeLightsShowWhileItStopsBehindACar) {
    // The car starts at z = -60 and the one ahead stands at z = 20 with the same x, so it has 80
    // units between centres to speed up and stop in.
    Car_lights& lights = lit_car({3, 0.7f, -60});
    auto graph = std::make_shared<LaneGraph>();
    graph->add_road(graph->add_junction({0, 0, -600}), graph->add_junction({0, 0, 600}), 3.0f);
    auto& driver = lights.object().add<LaneDriver>();
    driver.lanes = graph;
    driver.driving = content::settings::traffic::driving;
    SceneObject& ahead = scene().create("ahead");
    ahead.tag = "Vehicle";
    ahead.transform.set_position({3, 1, 20});
    ahead.add<BoxCollider>().size = {1.8f, 1.4f, 4};

    bool braked_while_rolling = false;
    for (int i = 0; i < 50 * 20; ++i) {
        steps(1);
        // Needs a reading above 2.0, so lights that came on only once the car stood still would
        // not pass.
        if (kit_->forward_speed() > 2.0f && shows(lights, Lamp::tail) == Shows::bright) braked_while_rolling = true;
    }
    EXPECT_TRUE(braked_while_rolling);
    // Makes sure the car really waits, so that the next check is about a standing car.
    ASSERT_LT(std::abs(kit_->forward_speed()), 0.3f);
    EXPECT_EQ(shows(lights, Lamp::tail), Shows::bright);

    // `ahead` must not be used after this.
    scene().destroy(ahead);
    steps(50 * 3);
    // The tail lights tell something only if the car has got going again, so the speed is asserted
    // first.
    ASSERT_GT(kit_->forward_speed(), 3.0f);
    EXPECT_EQ(shows(lights, Lamp::tail), Shows::lit);
}

TEST_F(CarLightsTest, EveryTrafficCarKindHasItsLampsAndNoLightBar) {
    for (const TrafficCarTemplate& t : content::vehicles::traffic_car_templates()) {
        SCOPED_TRACE(t.name);
        // Built straight from the template, without lit_car(), so kit_ stays null here.
        SceneObject& car = t.build(scene());
        const Car_lights* lights = car.get<Car_lights>();
        ASSERT_NE(lights, nullptr);
        // The bar's two kinds are left out, so a car that had either would fail the comparison.
        const std::map<Lamp, int> expected{
            {Lamp::head, 2}, {Lamp::tail, 2}, {Lamp::brake_glow, 2}, {Lamp::high_brake, 1}, {Lamp::reverse, 2}};
        EXPECT_EQ(count_by_kind(*lights), expected);
    }
}
