// `anim OBJ PARAM` reads an animation parameter of the figure on OBJ.

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "platform/animation/animation_controller.h"

namespace {

class AnimCommandTest : public ScriptedCityTest {};

TEST_F(AnimCommandTest, AnswersTheParametersValue) {
    ASSERT_EQ(run("load 2"), "ok");
    EXPECT_EQ(run("anim Player_man dance_2"), "false");
    // Set on the controller directly, so the command has to read the live value.
    object("Player_man").get<engine::AnimationController>()->set_bool("dance_2", true);
    EXPECT_EQ(run("anim Player_man dance_2"), "true");
    // A quoted object name is accepted as well as a bare one.
    EXPECT_EQ(run("anim \"Player_man\" padenie"), "false");
    EXPECT_FALSE(driver.failed());
}

// The rows run in order on one driver: the first must come before "load 2" to meet the game
// without a scene, and the later ones need the city.
TEST_F(AnimCommandTest, BadInputAnswersAnErrorAndChangesNothing) {
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"anim Player_man hello_anim01", "error: no scene loaded (use: load N)"},
        {"load 2", "ok"},
        {"anim", "error: missing object name"},
        {"anim Player_man", "error: missing parameter"},
        {"anim nobody drink", "error: no object nobody"},
        {"anim Police_car drink", "error: Police_car has no animation controller"},
        {"anim Player_man drinks", "error: no animation parameter drinks on Player_man"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.answer) << c.line;
    EXPECT_TRUE(driver.failed());
    // Every parameter of the figure must still read false, so the commands refused above have not
    // switched any of them on.
    for (const std::string& p : object("Player_man").get<engine::AnimationController>()->parameter_names())
        EXPECT_EQ(run("anim Player_man " + p), "false") << p;
}

}  // namespace
