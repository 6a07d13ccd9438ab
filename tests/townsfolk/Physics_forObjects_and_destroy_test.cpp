// Breakable props: who sets them off, what a hit leaves behind, and that the
// hitter is not stopped dead.

#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"
#include "townsfolk/Physics_forObjects_and_destroy.h"

namespace {

using engine::Vec3;

class BreakablePropTest : public PhysicsTest {
protected:
    Physics_forObjects_and_destroy* prop = nullptr;
    int clones = 0;

    void SetUp() override {
        PhysicsTest::SetUp();
        clones = 0;
        ground();
        auto& post = scene().create("street_lamp");
        post.transform.set_position({0, 2.75f, 0});
        post.add<engine::BoxCollider>().size = {0.22f, 5.5f, 0.22f};
        prop = &post.add<Physics_forObjects_and_destroy>();
        prop->mass_object = 40.0f;
        auto crack = std::make_shared<engine::AudioClip>();
        crack->name = "crack";
        crack->samples.assign(22050, 0.1f);
        prop->DestroySound = crack;
        prop->destroytime = 5.0f;
        prop->template_spawn = true;
        prop->template_ = [this](engine::Scene& s) -> engine::SceneObject& {
            ++clones;
            return s.create("stump");
        };
    }
    // A body tagged `tag` sliding into the prop along +x at `speed`.
    engine::SceneObject& hitter(const std::string& tag, float mass, float speed) {
        auto& o = box_body("hitter", {-3.0f, 0.8f, 0}, {1.5f, 1.5f, 1.5f}, mass);
        o.tag = tag;
        o.get<engine::Rigidbody>()->use_gravity = false;
        o.get<engine::Rigidbody>()->set_velocity({speed, 0, 0});
        return o;
    }
    int named(const std::string& name) {
        int n = 0;
        for (const auto& o : scene().objects()) n += o->alive() && o->name == name;
        return n;
    }
};

struct WhoCase {
    const char* tag;
    bool vehicle_s, humans_s;
    bool breaks;
};

TEST_F(BreakablePropTest, OnlyTheChosenKindsSetItOff) {
    const WhoCase cases[] = {
        {"Vehicle", true, false, true},  {"Vehicle", false, true, false}, {"Player", false, true, true},
        {"Human", false, true, true},    {"Player", true, false, false},  {"Untagged", true, true, false},
    };
    for (const WhoCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.vehicle_s ? " cars" : "") + (c.humans_s ? " people" : ""));
        TearDown();
        SetUp();
        prop->vehicle_s = c.vehicle_s;
        prop->humans_s = c.humans_s;
        hitter(c.tag, 80.0f, 6.0f);
        steps(40);
        EXPECT_EQ(prop->broken(), c.breaks);
        EXPECT_EQ(clones, c.breaks ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(prop->DestroyAudio), c.breaks);
    }
}

TEST_F(BreakablePropTest, ASecondHitAddsNothingAndTheStumpStandsWhereThePropStood) {
    prop->vehicle_s = true;
    prop->humans_s = true;
    hitter("Vehicle", 1200.0f, 10.0f);
    steps(15);
    ASSERT_TRUE(prop->broken());
    engine::SceneObject* sound = prop->DestroyAudio.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->name, "DestroySound1");
    EXPECT_TRUE(sound->get<engine::AudioSource>()->is_playing());
    EXPECT_FLOAT_EQ(sound->get<engine::AudioSource>()->min_distance, 5.0f);
    engine::SceneObject* stump = scene().find("stump");
    ASSERT_NE(stump, nullptr);
    EXPECT_NEAR(stump->transform.position().x, 0.0f, 1e-4f);

    auto& person = box_body("walker", {0, 0.9f, 3}, {0.5f, 1.8f, 0.5f}, 70.0f);
    person.tag = "Player";
    person.get<engine::Rigidbody>()->set_velocity({0, 0, -3});
    steps(40);
    EXPECT_EQ(clones, 1);
    std::vector<engine::Rigidbody*> bodies;
    prop->object().get_all_in_children(bodies);
    EXPECT_EQ(bodies.size(), 1u);
    EXPECT_EQ(prop->DestroyAudio.get(), sound);
}

TEST_F(BreakablePropTest, TheCarKeepsMostOfItsSpeedAndThePropGoesAfterItsTime) {
    prop->vehicle_s = true;
    engine::SceneObject& car = hitter("Vehicle", 1200.0f, 12.0f);
    steps(20);
    ASSERT_TRUE(prop->broken());
    EXPECT_GT(car.get<engine::Rigidbody>()->velocity().x, 10.0f) << "a lamp post is no wall";
    EXPECT_TRUE(scene().find("street_lamp"));
    seconds(5.0f);
    EXPECT_FALSE(scene().find("street_lamp"));
}

// Hit head on or off centre, the prop is thrown up and off to the side it
// was hit on, clear of the car's way, and not pushed along before its bumper.
TEST_F(BreakablePropTest, AKnockedPropFliesClearOfTheCarsWay) {
    const struct {
        float car_z;  // the car's line beside the post
        int side;     // where the post must land: -1 towards -z, 1 towards +z, 0 either
    } cases[] = {{0.0f, 0}, {0.5f, -1}, {-0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car_z);
        start_fresh();
        prop->vehicle_s = true;
        prop->destroytime = 10.0f;
        engine::SceneObject& car = hitter("Vehicle", 1200.0f, 10.0f);
        car.transform.set_position({-3.0f, 0.8f, c.car_z});
        const float standing = prop->transform().position().y;
        float highest = standing;
        for (int i = 0; i < 100; ++i) {
            steps(1);
            if (prop->broken()) highest = std::max(highest, prop->transform().position().y);
        }
        ASSERT_TRUE(prop->broken());
        const Vec3 p = prop->transform().position(), at = car.transform.position();
        EXPECT_GT(highest - standing, 0.5f) << "thrown up";
        const float off = p.z - at.z;
        EXPECT_GT(std::abs(off), 1.5f) << "clear of the car's 1.5 m width";
        if (c.side != 0) {
            EXPECT_EQ(off > 0 ? 1 : -1, c.side);
        }
        EXPECT_GT(car.get<engine::Rigidbody>()->velocity().x, 9.0f);
    }
}

// A car-long body that takes a litter bin on one corner of its bumper is not
// spun round as if it had hit a post in the ground.
TEST_F(BreakablePropTest, ABinTakenOnACornerDoesNotTurnTheCar) {
    for (float corner : {0.7f, -0.7f}) {
        SCOPED_TRACE(corner);
        start_fresh();
        auto& bin = scene().create("litter_bin");  // well away from the fixture's lamp post
        bin.transform.set_position({20, 0.45f, 0});
        bin.add<engine::BoxCollider>().size = {0.55f, 0.9f, 0.55f};
        auto& breakable = bin.add<Physics_forObjects_and_destroy>();
        breakable.vehicle_s = true;
        breakable.mass_object = 8.0f;
        breakable.destroytime = 5.0f;
        auto& car = box_body("car", {20 + corner, 0.8f, -4.0f}, {1.9f, 0.9f, 4.6f}, 1200.0f);
        car.tag = "Vehicle";
        auto& rb = *car.get<engine::Rigidbody>();
        rb.use_gravity = false;
        rb.set_velocity({0, 0, 10});
        steps(30);
        ASSERT_TRUE(breakable.broken());
        EXPECT_LT(std::abs(rb.angular_velocity().y), 0.1f);
        EXPECT_GT(car.transform.forward().z, 0.995f) << "keeps its heading";
        EXPECT_GT(rb.velocity().z, 9.5f);
    }
}

// Without a removal time the prop goes in the frame of the hit, and its break
// sound object with it: nothing of it is left in the scene.
TEST_F(BreakablePropTest, WithoutARemovalTimeThePropGoesAtOnce) {
    prop->humans_s = true;
    prop->destroytime = 0.0f;
    hitter("Human", 70.0f, 3.0f);
    for (int i = 0; i < 60 && clones == 0; ++i) steps(1);
    ASSERT_EQ(clones, 1);
    EXPECT_FALSE(scene().find("street_lamp")) << "gone in the frame of the hit";
    EXPECT_EQ(named("DestroySound1"), 0);
    steps(40);
    EXPECT_EQ(clones, 1);
    EXPECT_FALSE(scene().find("street_lamp"));
    EXPECT_EQ(named("DestroySound1"), 0);
    EXPECT_TRUE(scene().find("stump"));
}

// A car whose lower body, cabin and bumper (tagged children of one body)
// meet the post in the same step: each part raises its own contact.
TEST_F(BreakablePropTest, SeveralPartsOfOneCarInOneStepBreakItOnce) {
    prop->vehicle_s = true;
    auto& log = prop->object().add<ContactLog>();
    engine::SceneObject& car = scene().create("car");
    car.tag = "Vehicle";
    car.transform.set_position({-3.0f, 1.2f, 0});
    auto& rb = car.add<engine::Rigidbody>();
    rb.mass = 1200.0f;
    rb.use_gravity = false;
    const struct {
        const char* name;
        Vec3 at, size;
    } parts[] = {{"lower_body", {0, -0.4f, 0}, {1.5f, 0.6f, 1.6f}},
                 {"cabin", {0, 0.3f, 0}, {1.5f, 0.6f, 1.4f}},
                 {"bumper", {0, -0.6f, 0}, {1.5f, 0.2f, 1.8f}}};
    for (const auto& part : parts) {
        engine::SceneObject& o = scene().create(part.name, &car);
        o.tag = "Vehicle";
        o.transform.set_local_position(part.at);
        o.add<engine::BoxCollider>().size = part.size;
    }
    rb.set_velocity({10, 0, 0});
    for (int i = 0; i < 40 && !prop->broken(); ++i) steps(1);
    ASSERT_TRUE(prop->broken());
    ASSERT_GE(log.hits.size(), 2u) << "the parts met the post in one step";
    engine::SceneObject* sound = prop->DestroyAudio.get();
    ASSERT_NE(sound, nullptr);
    steps(30);
    std::vector<engine::Rigidbody*> bodies;
    prop->object().get_all_in_children(bodies);
    EXPECT_EQ(bodies.size(), 1u);
    EXPECT_EQ(named("DestroySound1"), 1);
    EXPECT_EQ(sound->get<engine::AudioSource>()->play_count(), 1u);
    EXPECT_EQ(clones, 1);
    EXPECT_GT(rb.velocity().x, 8.0f);
}

// A person and a car reach a prop that goes at once in the same step: the
// first hit removes it, the second finds nothing to break.
TEST_F(BreakablePropTest, AHitInTheStepThePropIsRemovedAddsNothing) {
    prop->vehicle_s = true;
    prop->humans_s = true;
    prop->destroytime = 0.0f;
    engine::SceneObject& car = hitter("Vehicle", 1200.0f, 6.0f);
    auto& person = box_body("walker", {3.0f, 0.9f, 0}, {1.5f, 1.5f, 1.5f}, 70.0f);
    person.tag = "Human";
    person.get<engine::Rigidbody>()->use_gravity = false;
    person.get<engine::Rigidbody>()->set_velocity({-6, 0, 0});
    for (int i = 0; i < 60 && clones == 0; ++i) steps(1);
    ASSERT_EQ(clones, 1);
    steps(30);
    EXPECT_EQ(clones, 1);
    EXPECT_FALSE(scene().find("street_lamp"));
    EXPECT_EQ(named("DestroySound1"), 0);
    EXPECT_TRUE(car.is_live() && person.is_live());
}

}  // namespace
