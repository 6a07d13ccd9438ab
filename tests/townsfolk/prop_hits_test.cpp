// Who sets a street prop off: the tag of the object whose collider hit, not
// that of the body the collider moves with.

#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"
#include "townsfolk/Physics_Joint_forDoors.h"
#include "townsfolk/Physics_forObjects_and_destroy.h"

using namespace engine;

namespace {

class PropHitTagTest : public PhysicsTest {
protected:
    // A body tagged `body_tag` carrying one collider on a child tagged
    // `collider_tag`, sliding into whatever stands at the origin.
    void hitter(const std::string& body_tag, const std::string& collider_tag) {
        SceneObject& body = scene().create("hitter");
        body.tag = body_tag;
        body.transform.set_position({-3.0f, 1.0f, 0});
        auto& rb = body.add<Rigidbody>();
        rb.mass = 900;
        rb.use_gravity = false;
        SceneObject& part = scene().create("hitter_part", &body);
        part.tag = collider_tag;
        part.add<BoxCollider>().size = {1.5f, 1.2f, 1.5f};
        rb.set_velocity({6, 0, 0});
    }
    SceneObject& prop_at_origin() {
        SceneObject& p = scene().create("prop");
        p.transform.set_position({0, 1.0f, 0});
        auto& box = p.add<BoxCollider>();
        box.size = {0.3f, 2.0f, 0.3f};
        return p;
    }
};

struct TagCase {
    const char* body_tag;
    const char* collider_tag;
    bool cars, people;
    bool set_off;
};

const TagCase tag_cases[] = {
    {"Vehicle", "Vehicle", true, false, true},
    {"Vehicle", "Untagged", true, false, false},  // only the body is a car's
    {"Untagged", "Vehicle", true, false, true},   // the part is a car's
    {"Human", "Untagged", false, true, false},
    {"Untagged", "Player", false, true, true},
    {"Vehicle", "Human", true, false, false},     // a person's collider, for a prop cars set off
    {"Vehicle", "Human", false, true, true},
};

std::string describe(const TagCase& c) {
    return std::string("body ") + c.body_tag + ", collider " + c.collider_tag + (c.cars ? ", cars" : "") +
           (c.people ? ", people" : "");
}

}  // namespace

TEST_F(PropHitTagTest, ABreakablePropReadsTheTagOfTheColliderThatHit) {
    for (const TagCase& c : tag_cases) {
        SCOPED_TRACE(describe(c));
        start_fresh();
        auto& prop = prop_at_origin().add<Physics_forObjects_and_destroy>();
        prop.vehicle_s = c.cars;
        prop.humans_s = c.people;
        prop.destroytime = 10;
        hitter(c.body_tag, c.collider_tag);
        steps(40);
        EXPECT_EQ(prop.broken(), c.set_off);
    }
}

TEST_F(PropHitTagTest, AHingedPropReadsTheTagOfTheColliderThatHit) {
    for (const TagCase& c : tag_cases) {
        SCOPED_TRACE(describe(c));
        start_fresh();
        auto& prop = prop_at_origin().add<Physics_Joint_forDoors>();
        prop.vehicle_s = c.cars;
        prop.humans_s = c.people;
        hitter(c.body_tag, c.collider_tag);
        steps(40);
        EXPECT_EQ(prop.hinged(), c.set_off);
    }
}
