/*
 * Checks a gate that stands unhinged until a collision from a tag it listens to gives it a body
 * and a spring hinge. The first two tests call the collision handler directly through hit(), so
 * tag and settings are tested without contact physics. The last two step the simulation and read
 * the hinge angle, which exists only after such a hit.
 */
#include <gtest/gtest.h>

#include "content/settings/street_life_settings.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_fixture.h"
#include "townsfolk/Physics_Joint_forDoors.h"

using namespace engine;

namespace {

// A gate leaf, hinged at its origin: a 2 m plank standing out along x from
// its post, its local z turned up so that it swings about the vertical.
class HingedPropTest : public PhysicsTest {
protected:
    Physics_Joint_forDoors& gate(bool cars, bool people) {
        SceneObject& g = scene().create("gate");
        g.transform.set_position({0, 1.2f, 0});
        g.transform.set_euler_angles({-90, 0, 0});
        auto& box = g.add<BoxCollider>();
        // The quarter turn makes local z the height, so the leaf is 1.6 m tall, from 0.4 to 2.0 m
        // above the ground.
        box.size = {2.0f, 0.1f, 1.6f};
        box.center = {1.05f, 0, 0};
        auto& p = g.add<Physics_Joint_forDoors>();
        const auto& hinge = content::settings::street_life::gate_hinge;
        p.angle_min_limit = hinge.min_angle;
        p.angle_max_limit = hinge.max_angle;
        p.higle_spring = hinge.spring;
        p.higle_damper = hinge.damper;
        p.vehicle_s = cars;
        p.humans_s = people;
        return p;
    }
    // It has no collider, so it reaches the gate only through hit().
    SceneObject& hitter(const std::string& tag) {
        SceneObject& o = scene().create("hitter");
        o.tag = tag;
        o.add<Rigidbody>();
        return o;
    }
    void hit(Physics_Joint_forDoors& p, SceneObject& by) {
        Collision c;
        c.object = &by;
        c.rigidbody = by.get<Rigidbody>();
        p.on_collision_enter(c);
    }
};

}  // namespace

TEST_F(HingedPropTest, OnlyWhatItListensToSetsItOff) {
    struct Case {
        bool cars, people;
        const char* tag;
        bool hinged;
    };
    const Case cases[] = {
        {true, false, "Vehicle", true}, {true, false, "Human", false}, {false, true, "Player", true},
        {false, true, "Human", true},   {false, true, "Vehicle", false}, {true, true, "Untagged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A hinge left from the case before would make the next one pass or fail wrongly.
        start_fresh();
        Physics_Joint_forDoors& p = gate(c.cars, c.people);
        hit(p, hitter(c.tag));
        EXPECT_EQ(p.hinged(), c.hinged);
    }
}

TEST_F(HingedPropTest, HingesOnceWithItsSpringAndLimits) {
    Physics_Joint_forDoors& p = gate(true, true);
    // Set after gate() but before the first hit, so these values must reach the joint, while the
    // damper and upper limit stay as the settings gave them.
    p.angle_min_limit = -45;
    p.higle_spring = 30;
    SceneObject& car = hitter("Vehicle");
    hit(p, car);
    hit(p, car);
    hit(p, hitter("Player"));
    std::vector<HingeJoint*> hinges;
    std::vector<Rigidbody*> bodies;
    p.object().get_all_in_children(hinges);
    p.object().get_all_in_children(bodies);
    EXPECT_EQ(hinges.size(), 1u);
    EXPECT_EQ(bodies.size(), 1u);
    const HingeJoint& h = *p.object().get<HingeJoint>();
    EXPECT_TRUE(h.use_spring && h.use_limits);
    EXPECT_EQ(h.spring.spring, 30.0f);
    EXPECT_EQ(h.spring.damper, 4.0f);
    EXPECT_EQ(h.limits.min, -45.0f);
    EXPECT_EQ(h.limits.max, 90.0f);
    EXPECT_EQ(glm::normalize(h.axis), Vec3(0, 0, 1));
}

// Flung hard both ways, the gate swings no further than 90 degrees and its
// spring brings it back to where it stood.
TEST_F(HingedPropTest, SwingsWithinItsLimitsAndIsPulledBack) {
    for (float spin : {40.0f, -40.0f}) {
        SCOPED_TRACE(spin);
        start_fresh();
        Physics_Joint_forDoors& p = gate(true, false);
        hit(p, hitter("Vehicle"));
        steps(1);
        auto* body = p.object().get<Rigidbody>();
        body->set_angular_velocity({0, spin, 0});
        float widest = 0;
        for (int i = 0; i < 50; ++i) {
            steps(1);
            const float a = p.object().get<HingeJoint>()->angle();
            // Compares sizes but keeps the sign, so a swing either way counts.
            if (std::abs(a) > std::abs(widest)) widest = a;
        }
        EXPECT_GT(std::abs(widest), 45.0f);
        // Two degrees over the 90 degree limit are allowed.
        EXPECT_LE(std::abs(widest), 92.0f);
        steps(50 * 15);
        EXPECT_LT(std::abs(p.object().get<HingeJoint>()->angle()), 5.0f);
        // Local y lies flat after the quarter turn, and swinging about the vertical keeps it flat;
        // a leaf that tips over would raise or lower it.
        EXPECT_NEAR(p.object().transform.up().y, 0.0f, 0.05f) << "stays on its hinge";
    }
}

// A car driven into the closed gate pushes it open and drives on without
// being stopped or turned; once it is through, the spring closes the gate.
TEST_F(HingedPropTest, ACarPushesTheGateOpenAndItSwingsShutBehind) {
    ground();
    Physics_Joint_forDoors& p = gate(true, false);
    SceneObject& car = scene().create("car");
    car.tag = "Vehicle";
    car.transform.set_position({1.25f, 0.8f, -4.0f});
    car.add<BoxCollider>().size = {1.9f, 0.9f, 4.6f};
    auto& rb = car.add<Rigidbody>();
    rb.mass = 1200;
    // Without gravity the box hangs with its underside at 0.35 m, so ground friction takes no
    // speed and any loss comes from the gate.
    rb.use_gravity = false;
    rb.set_velocity({0, 0, 8});
    float widest = 0;
    // At 50 steps a second this is 1.2 s, about 9.6 m at 8 m/s: the car's tail goes from z -6.3 to
    // about 3.3, past the gate.
    for (int i = 0; i < 60; ++i) {
        steps(1);
        if (p.hinged()) widest = std::max(widest, std::abs(p.object().get<HingeJoint>()->angle()));
    }
    ASSERT_TRUE(p.hinged());
    EXPECT_GT(widest, 60.0f) << "pushed open";
    EXPECT_GT(rb.velocity().z, 7.5f) << "a gate is no wall";
    // 0.995 is the cosine of about 5.7 degrees.
    EXPECT_GT(car.transform.forward().z, 0.995f) << "nor turns the car";
    steps(50 * 10);
    EXPECT_LT(std::abs(p.object().get<HingeJoint>()->angle()), 5.0f) << "shut again";
}
