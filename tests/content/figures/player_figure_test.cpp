// The player's models in the city are figures that stand, walk and run with
// the on-foot character.

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "content/figures/skeleton.h"
#include "platform/animation/animation_controller.h"
#include "platform/media/input.h"

using namespace engine;

namespace {

// Loads the real city and judges the player's models by their bones and by the controller's blend
// weights. A test writes keys into the shared input, lets frames run and measures how far the left
// thigh swings meanwhile. TearDown clears the input, so a key held at the end of one test does not
// drive the next.
class PlayerFigureTest : public CityTest {
protected:
    void TearDown() override {
        input() = InputState{};
        CityTest::TearDown();
    }
    // The widest swing of the left thigh away from its rest turn, over `s` seconds.
    float thigh_swing(SceneObject& player, float s) {
        Transform& thigh = player.find_child(content::figures::bone::upper_leg_l)->transform;
        // Read afresh on each call, so the swing is measured from the thigh's turn at that moment,
        // which for the running measurement is mid-stride.
        const Quat rest = thigh.local_rotation();
        float widest = 0.0f;
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            frames(1);
            // The inverse of the first turn times the present one is the turn between them; its
            // angle is one number whatever the axis.
            widest = std::max(widest, glm::degrees(glm::angle(glm::inverse(rest) * thigh.local_rotation())));
        }
        return widest;
    }
};

TEST_F(PlayerFigureTest, BothModelsAreFiguresWithTheGamesGraph) {
    for (int character : {1, 2}) {
        // Written before the city loads, so that the load already finds the chosen character.
        prefs().set_int("sexual_character", character);
        load_city();
        const char* name = character == 2 ? "Player_woman" : "Player_man";
        SceneObject& model = object(name);
        auto* anim = model.get<AnimationController>();
        ASSERT_NE(anim, nullptr) << name;
        EXPECT_GE(anim->bone_count(), 12u);
        EXPECT_EQ(anim->get_bool("dance_1"), false);
        EXPECT_NE(model.find_child(content::figures::bone::head), nullptr);
    }
}

TEST_F(PlayerFigureTest, StandsWalksAndRunsWithTheOnFootCharacter) {
    load_city();
    SceneObject& man = object("Player_man");
    auto& anim = *man.get<AnimationController>();
    EXPECT_LT(thigh_swing(man, 1.0f), 5.0f);
    EXPECT_GT(anim.locomotion_weights().x, 0.95f);

    input().keys.vertical = 1.0f;
    input().keys.shift = true;  // walking
    const float walking = thigh_swing(man, 2.0f);
    EXPECT_GT(anim.locomotion_weights().y, 0.6f);
    input().keys.shift = false;  // running
    const float running = thigh_swing(man, 2.0f);
    EXPECT_GT(anim.locomotion_weights().z, 0.9f);
    EXPECT_GT(walking, 15.0f);
    EXPECT_GT(running, walking + 10.0f);

    input().keys.vertical = 0.0f;
    seconds(1.5f);
    EXPECT_GT(anim.locomotion_weights().x, 0.9f);
}

}  // namespace
