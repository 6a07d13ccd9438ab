// The figures' graph answers every parameter the game sets, each state has a
// clip that moves the bones it should, and the looks differ.

#include <gtest/gtest.h>

#include <set>

#include "content/figures/figure_bodies.h"
#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"
#include "engine_fixture.h"
#include "platform/animation/animation_controller.h"

using namespace engine;
namespace figures = content::figures;

namespace {

class PeopleGraphTest : public EngineTest {
protected:
    SceneObject& pedestrian(std::size_t look = 0) {
        SceneObject& p = figures::build_pedestrian_body(scene(), figures::pedestrian_looks()[look]);
        return p;
    }
    // World position of a bone relative to the figure's root, in its frame.
    static Vec3 local(SceneObject& root, const char* bone) {
        return root.transform.inverse_transform_point(root.find_child(bone)->transform.position());
    }
};

// Each parameter, the state it enters, how long it lasts at most when set
// true for a moment (0: held until its parameter turns false or a stop),
// and a bone the clip must carry far from where it stands at rest.
struct Entry {
    const char* parameter;
    const char* state;
    float lasts;
    const char* bone;
    float at;        // seconds after entering
    float distance;  // the bone moved at least this far (m)
};

const Entry table[] = {
    {"hello_anim01", "hello", 2.6f, figures::bone::hand_r, 1.0f, 0.8f},
    {"talk_no_anim", "talk_no", 2.2f, figures::bone::hand_r, 1.0f, 0.3f},
    {"angry1_anim", "angry1", 2.6f, figures::bone::hand_l, 1.0f, 0.4f},
    {"angry2_anim", "angry2", 2.6f, figures::bone::hand_r, 1.0f, 0.9f},
    {"drink", "drink", 5.0f, figures::bone::hand_r, 2.0f, 0.6f},
    {"phone_look", "phone_look", 0.0f, figures::bone::hand_r, 2.0f, 0.7f},
    {"podbor", "podbor", 1.9f, figures::bone::head, 0.9f, 0.5f},
    {"padenie", "padenie", 3.0f, figures::bone::head, 1.0f, 1.2f},
    {"talk_anim01", "talk_1", 0.0f, figures::bone::hand_r, 1.0f, 0.2f},
    {"talk_anim02", "talk_2", 0.0f, figures::bone::hand_l, 1.0f, 0.2f},
    {"talk_anim03", "talk_3", 0.0f, figures::bone::hand_l, 1.2f, 0.2f},
    {"talk_anim04", "talk_4", 0.0f, figures::bone::hand_r, 1.0f, 0.5f},
    {"talk_anim05", "talk_5", 0.0f, figures::bone::hand_r, 1.0f, 0.3f},
    {"talk_anim06", "talk_6", 0.0f, figures::bone::hand_r, 1.0f, 0.5f},
    {"talk_anim07", "talk_7", 0.0f, figures::bone::hand_l, 1.0f, 0.2f},
    {"talk_anim08", "talk_8", 0.0f, figures::bone::hand_r, 1.0f, 0.3f},
    {"talk_stop", "talk_stop", 0.6f, figures::bone::head, 0.25f, 0.0f},
    {"dance_1", "dance_1", 4.0f, figures::bone::hand_r, 1.0f, 0.8f},
    {"dance_2", "dance_2", 4.0f, figures::bone::hand_r, 1.0f, 0.3f},
    {"dance_3", "dance_3", 4.4f, figures::bone::hand_r, 1.0f, 0.5f},
};

TEST_F(PeopleGraphTest, EveryParameterOfTheGameEntersItsStateAndMovesTheFigure) {
    for (const Entry& e : table) {
        SceneObject& p = pedestrian();
        frames(1);
        auto& anim = *p.get<AnimationController>();
        const Vec3 rest = local(p, e.bone);
        ASSERT_TRUE(anim.set_bool(e.parameter, true)) << e.parameter;
        seconds(0.1f);
        // The phone is held for as long as its parameter stays true.
        const bool held = std::string(e.parameter) == "phone_look";
        if (!held) anim.set_bool(e.parameter, false);
        EXPECT_EQ(anim.current_state(), e.state) << e.parameter;
        seconds(e.at - 0.1f);
        EXPECT_GE(glm::length(local(p, e.bone) - rest), e.distance) << e.parameter;
        seconds(6.0f);
        if (e.lasts > 0) EXPECT_EQ(anim.current_state(), "locomotion") << e.parameter;
        else EXPECT_EQ(anim.current_state(), e.state) << e.parameter;
        scene().destroy(p);
        frames(1);
    }
}

TEST_F(PeopleGraphTest, TheGraphKnowsExactlyTheGamesParameters) {
    std::set<std::string> expected{"hello_anim01", "talk_no_anim", "angry1_anim", "angry2_anim", "drink",
                                   "phone_look",   "podbor",       "padenie",     "talk_stop",   "dance_1",
                                   "dance_2",      "dance_3"};
    for (int n = 1; n <= 8; ++n) expected.insert("talk_anim0" + std::to_string(n));
    const auto& names = figures::people_graph()->parameters;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

TEST_F(PeopleGraphTest, APhoneCallLastsUntilItsParameterFallsAndAConversationUntilItsStop) {
    SceneObject& p = pedestrian();
    auto& anim = *p.get<AnimationController>();
    anim.set_bool("phone_look", true);
    seconds(19.0f);
    EXPECT_EQ(anim.current_state(), "phone_look");
    anim.set_bool("phone_look", false);
    EXPECT_EQ(anim.current_state(), "locomotion");

    anim.set_bool("talk_anim05", true);
    seconds(0.3f);
    anim.set_bool("talk_anim05", false);
    seconds(30.0f);
    EXPECT_EQ(anim.current_state(), "talk_5");
    anim.set_bool("talk_stop", true);
    seconds(0.1f);
    anim.set_bool("talk_stop", false);
    EXPECT_EQ(anim.current_state(), "talk_stop");
    seconds(0.6f);
    EXPECT_EQ(anim.current_state(), "locomotion");
}

TEST_F(PeopleGraphTest, AFallLaysTheFigureDownAndItStandsUpAgain) {
    SceneObject& p = pedestrian();
    auto& anim = *p.get<AnimationController>();
    frames(1);
    const float standing = local(p, figures::bone::head).y;
    anim.set_bool("padenie", true);
    seconds(1.0f);
    EXPECT_LT(local(p, figures::bone::head).y, 0.4f);
    seconds(2.5f);
    EXPECT_NEAR(local(p, figures::bone::head).y, standing, 0.05f);
}

// Held where the game puts them in the right hand, the bottle comes to the
// mouth and the phone to the right ear.
TEST_F(PeopleGraphTest, TheBottleComesToTheMouthAndThePhoneToTheEar) {
    struct Case {
        const char* parameter;
        Vec3 in_hand;    // the game's local position in the right hand
        Vec3 near_head;  // where it should be, from the head bone (unit figure)
        float within;
    };
    const Case cases[] = {
        {"drink", {0.2f, 0.164f, -0.033f}, {0, 0.13f, 0.17f}, 0.12f},
        {"phone_look", {-0.013f, 0.178f, 0.052f}, {0.12f, 0.14f, 0}, 0.1f},
    };
    for (const Case& c : cases) {
        SceneObject& p = pedestrian(2);
        const float s = figures::pedestrian_looks()[2].height / 1.75f;
        p.get<AnimationController>()->set_bool(c.parameter, true);
        seconds(1.5f);
        const Vec3 held = p.transform.inverse_transform_point(
            p.find_child(figures::bone::hand_r)->transform.transform_point(c.in_hand));
        const Vec3 goal = local(p, figures::bone::head) + c.near_head * s;
        EXPECT_LT(glm::length(held - goal), c.within) << c.parameter;
        scene().destroy(p);
        frames(1);
    }
}

TEST_F(PeopleGraphTest, LooksAreMenAndWomenOfSeveralHeightsAndColours) {
    const auto& looks = figures::pedestrian_looks();
    ASSERT_GE(looks.size(), 6u);
    std::set<std::string> names;
    std::set<float> heights;
    std::set<std::tuple<float, float, float>> shirts;
    int women = 0;
    for (const auto& l : looks) {
        names.insert(l.name);
        heights.insert(l.height);
        shirts.insert({l.shirt.r, l.shirt.g, l.shirt.b});
        women += l.woman;
    }
    EXPECT_EQ(names.size(), looks.size());
    EXPECT_GE(heights.size(), 5u);
    EXPECT_EQ(shirts.size(), looks.size());
    EXPECT_GE(women, 3);
    EXPECT_LE(women, static_cast<int>(looks.size()) - 3);
    // The figure's head is at the look's height.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SceneObject& p = pedestrian(i);
        frames(1);
        const float top = local(p, figures::bone::head).y + 0.27f * looks[i].height / 1.75f;
        EXPECT_NEAR(top, looks[i].height, 0.06f) << looks[i].name;
    }
}

TEST_F(PeopleGraphTest, APedestrianBodyCarriesWhatThePedestriansNeed) {
    SceneObject& p = pedestrian(3);
    frames(1);
    EXPECT_EQ(p.tag, "Human");
    EXPECT_NE(p.find_child("hips"), nullptr);
    EXPECT_NE(p.find_child("hand_r"), nullptr);
    auto* anim = p.get<AnimationController>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->bone_count(), figures::people_graph()->bones.size());
    EXPECT_GE(anim->bone_count(), 12u);
    for (const std::string& bone : figures::people_graph()->bones) EXPECT_NE(anim->bone(bone), nullptr) << bone;
}

}  // namespace
