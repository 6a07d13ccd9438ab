/*
 * Pushes a walker or a car into a drop's trigger volume for one physics step and checks whether
 * the drop is taken. A take needs a Garage_controller in the scene: without one the drop must
 * survive and say so in the debug log. With one, the drop disappears, its unlock is saved and its
 * ring sound is created once.
 */
#include <gtest/gtest.h>

#include "economy/Drop_object.h"
#include "economy_fixture.h"
#include "garage/Garage_controller.h"
#include "platform/core/engine.h"

using namespace engine;

namespace {

class DropObjectTest : public EconomyTest {};

// Without a garage controller nothing could record the unlock: the drop stays
// to be taken once the controller is there.
TEST_F(DropObjectTest, WithoutAGarageControllerTheDropStaysInPlace) {
    SceneObject* drop = nullptr;
    scene().build([&](Scene& s) {
        drop = &s.create("Drop_wheel03");
        auto& t = drop->add<BoxCollider>();
        t.is_trigger = true;
        drop->add<Drop_object>().idetificator = 1;
    });
    auto& player = walker();
    steps(1);
    touch(*drop, player);
    EXPECT_NE(scene().find("Drop_wheel03"), nullptr);
    bool logged = false;
    // The whole log is searched for a fragment, so neither the wording around it nor other
    // messages matter.
    for (const auto& line : engine_context().debug_log.all()) logged |= line.find("Drop_wheel03 stays") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace

namespace {

TEST_F(DropObjectTest, SeveralCollidersOfOneCarInOneStepTakeTheDropOnce) {
    SceneObject* drop = nullptr;
    scene().build([&](Scene& s) {
        s.create("Garage_controller").add<Garage_controller>();
        drop = &s.create("Drop_spoiler02");
        drop->add<BoxCollider>().is_trigger = true;
        auto& d = drop->add<Drop_object>();
        d.idetificator = 4;
        // Takes the place of the real sound object. One is created per take, so counting them
        // shows how often the drop was taken.
        d.ring_sound_destroy = [](Scene& sc) -> SceneObject& { return sc.create("ring_sound"); };
    });
    auto& traffic = car("traffic_car_1");
    steps(1);
    // The fixture's car carries two boxes, body and bumper, and both enter the trigger in the same
    // step.
    touch(*drop, traffic);
    EXPECT_EQ(scene().find("Drop_spoiler02"), nullptr);
    EXPECT_TRUE(prefs().has("unlock_spoiler2_save"));
    int rings = 0;
    // The list may still hold objects already destroyed, so only living ones count.
    for (const auto& o : scene().objects()) rings += o->alive() && o->name == "ring_sound";
    EXPECT_EQ(rings, 1);
}

}  // namespace
