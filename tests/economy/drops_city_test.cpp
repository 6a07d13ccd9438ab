/*
 * Takes each of the six drops in the real city, on foot and by car, and follows the result from
 * the saved unlock through the find panel to a restart. One table describes the drops for both
 * tests. The second test uses it to check that the Drop_controller refers to the right objects and
 * that their numbers match.
 */
#include <gtest/gtest.h>

#include "economy/Drop_controller.h"
#include "economy/Drop_object.h"
#include "economy_city_fixture.h"
#include "platform/media/widgets.h"

namespace {

class DropCityTest : public EconomyCityTest {};

// One drop: its object name, the saved key it sets, the picture on the panel, and whether it is
// gone at the next entry.
struct DropCase {
    const char* name;
    const char* key;
    const char* sprite;
    bool removed_at_entry;
};
// The first five rows stand in the order of idetificator 1 to 5, and the second test relies on
// that. Drop_wheel06 comes last because it is not held by the controller and returns after a
// restart.
const DropCase drop_cases[] = {
    {"Drop_wheel03", "unlock_wheel3_save", "wheel03", true},
    {"Drop_wheel04", "unlock_wheel4_save", "wheel04", true},
    {"Drop_wheel05", "unlock_wheel5_save", "wheel05", true},
    {"Drop_spoiler02", "unlock_spoiler2_save", "spoiler02", true},
    {"Drop_spoiler03", "unlock_spoiler3_save", "spoiler03", true},
    {"Drop_wheel06", "unlock_wheel6_save", "wheel06", false},
};

TEST_F(DropCityTest, ADropUnlocksItsPartForGoodAndShowsThePanelForFiveSecondsOnFootOrByCar) {
    for (const DropCase& c : drop_cases)
        for (const char* actor : {"player", "car"}) {
            SCOPED_TRACE(std::string(c.name) + " by " + actor);
            // Twelve runs, six drops by two actors, and each needs an empty saved game: a drop
            // already unlocked could be missing on entry.
            start_fresh();
            enter_city();
            const std::string name = c.name;
            ASSERT_EQ(run("exists " + name), "true");
            ASSERT_EQ(run("shown ui_panel_find_drop"), "false");

            ok("touch " + name + " " + actor);
            EXPECT_EQ(run("exists " + name), "false");
            EXPECT_EQ(run("pref " + std::string(c.key)), "int 1");
            ok("frames 1");
            EXPECT_EQ(run("shown ui_panel_find_drop"), "true");
            EXPECT_EQ(object("image_drop_panel").get<engine::Image>()->sprite, c.sprite);
            // 4.8 s is just short of the five seconds, and the 0.4 s that follow bring it to 5.2
            // s, so the panel's closing is pinned between the two.
            ok("step 4.8");
            EXPECT_EQ(run("shown ui_panel_find_drop"), "true");
            ok("step 0.4");
            EXPECT_EQ(run("shown ui_panel_find_drop"), "false");

            restart_in_city();
            EXPECT_EQ(run("exists " + name), c.removed_at_entry ? "false" : "true");
            // The unlock stays saved even for the drop that stands in the city again.
            EXPECT_EQ(run("pref " + std::string(c.key)), "int 1");
            TearDown();
        }
}

TEST_F(DropCityTest, TheDropControllerHoldsTheFiveDropsTheWorldControllerRemoves) {
    enter_city();
    const auto* held = object("Drop_controller").get<Drop_controller>();
    ASSERT_NE(held, nullptr);
    // This order must match the first five rows of drop_cases: index 0 is compared with
    // Drop_wheel03 and number 1, index 4 with Drop_spoiler03 and number 5.
    const engine::Ref<engine::SceneObject> refs[] = {held->drop_wheel03, held->drop_wheel04, held->drop_wheel05,
                                                     held->drop_spoiler02, held->drop_spoiler03};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(refs[i]) << i;
        EXPECT_EQ(refs[i]->name, drop_cases[i].name);
        EXPECT_EQ(refs[i]->get<Drop_object>()->idetificator, i + 1);
    }
    EXPECT_EQ(object("Drop_wheel06").get<Drop_object>()->idetificator, 6);
}

}  // namespace
