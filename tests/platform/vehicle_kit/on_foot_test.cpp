/*
 * Walks, turns, jumps and blocks an OnFootCharacter on simple ground, and steers one from the
 * keyboard through OnFootControl. A test gives move() a velocity once and then runs physics steps,
 * during which the character keeps to that velocity. Steps last 0.02 s, so 50 of them make one
 * second, and the expected distances follow from that.
 */
#include <gtest/gtest.h>

#include "../physics/physics_fixture.h"
#include "platform/media/input.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "platform/vehicle_kit/on_foot_control.h"

using namespace engine;

class OnFootTest : public PhysicsTest {
protected:
    SceneObject& walker(Vec3 at = {0, 0, 0}) {
        auto& w = scene().create("Walker");
        w.transform.set_position(at);
        w.add<OnFootCharacter>();
        return w;
    }
    // A block whose near face is at z and whose top is at height: kerb(2, 0.3) fills z 2 to 22 and
    // y 0 to 0.3, long enough that a climber does not walk off the far end.
    void kerb(float z, float height) {
        auto& k = scene().create("Kerb");
        k.transform.set_position({0, height / 2, z + 10});
        k.add<BoxCollider>().size = {20, height, 20};
    }
};

TEST_F(OnFootTest, WalksAtTheVelocityAndTurnsTowardsIt) {
    ground(0.0f);
    auto& w = walker();
    auto& character = *w.get<OnFootCharacter>();
    steps(10);
    EXPECT_TRUE(character.grounded());
    character.move({3, 0, 0}, false, false);
    steps(50);
    // One second at 3 m/s gives 3 m; the tolerance leaves room for getting up to speed.
    EXPECT_NEAR(w.transform.position().x, 3.0f, 0.3f);
    EXPECT_NEAR(w.transform.position().y, 0.0f, 0.05f);
    EXPECT_NEAR(w.transform.euler_angles().y, 90.0f, 1.0f);  // facing +x
    character.move({0, 0, 0}, false, false);
    // Ten steps to come to a halt, so that only drift after stopping is measured against p.
    steps(10);
    const Vec3 p = w.transform.position();
    steps(20);
    EXPECT_NEAR(glm::length(w.transform.position() - p), 0.0f, 0.02f);
}

// Also when it looks for the ground only every other step, as a far
// pedestrian does.
TEST_F(OnFootTest, WalksUpAKerbButNotAWall) {
    struct Case {
        float height;
        bool climbs;
        int probe_every;
    };
    for (const Case c : {Case{0.15f, true, 1}, Case{0.3f, true, 1}, Case{1.0f, false, 1}, Case{0.15f, true, 2},
                         Case{0.3f, true, 2}, Case{1.0f, false, 2}}) {
        SCOPED_TRACE(c.probe_every);
        // A new scene for each case, so the last case's kerb and walker cannot get in the way.
        scene_ = std::make_unique<Scene>();
        ground(0.0f);
        kerb(2.0f, c.height);
        auto& w = walker();
        w.get<OnFootCharacter>()->probe_every = c.probe_every;
        steps(5);
        w.get<OnFootCharacter>()->move({0, 0, 3}, false, false);
        steps(100);
        const Vec3 p = w.transform.position();
        if (c.climbs) {
            // Unhindered, two seconds at 3 m/s reach about z 6. Past 4 the walker is well onto the
            // block, and its height must equal the kerb's.
            EXPECT_GT(p.z, 4.0f) << c.height;
            EXPECT_NEAR(p.y, c.height, 0.05f) << c.height;
        } else {
            EXPECT_LT(p.z, 2.0f) << c.height;
            EXPECT_NEAR(p.y, 0.0f, 0.05f) << c.height;
        }
    }
}

TEST_F(OnFootTest, JumpsOnlyFromTheGround) {
    ground(0.0f);
    auto& w = walker({0, 3, 0});
    auto& character = *w.get<OnFootCharacter>();
    steps(2);
    character.move({0, 0, 0}, false, true);  // in the air: no jump
    steps(2);
    EXPECT_EQ(character.jumps(), 0);
    // Time to fall the 3 m and land before asking again.
    steps(100);
    character.move({0, 0, 0}, false, true);
    steps(15);
    // One jump, not two: the request made in the air was not saved up for the landing.
    EXPECT_EQ(character.jumps(), 1);
    EXPECT_GT(w.transform.position().y, 0.8f);
    steps(60);
    EXPECT_NEAR(w.transform.position().y, 0.0f, 0.05f);
    EXPECT_EQ(character.jumps(), 1);  // taken once
}

TEST_F(OnFootTest, KeyboardWalksAwayFromTheCamera) {
    ground(0.0f);
    auto& w = walker();
    auto& control = w.add<OnFootControl>();
    control.input_mode = DriveInput::simple;
    auto& cam = scene().create("Main Camera");
    cam.transform.set_local_euler_angles({0, 90, 0});  // looking along +x
    steps(5);
    input().keys.vertical = 1.0f;
    steps(50);
    input().keys = KeyboardAxes{};
    // Forward on the keys has to follow the camera's heading: by world axes the walker would have
    // gone along z.
    EXPECT_GT(w.transform.position().x, 3.0f);
    EXPECT_NEAR(w.transform.position().z, 0.0f, 0.1f);
}

TEST_F(OnFootTest, WithoutABodyNothingHappens) {
    auto& w = scene().create("Ghost");
    auto& character = w.add<OnFootCharacter>();
    // Takes away the body that came with the character. The move() that follows asks for both
    // walking and a jump, and has to cope without it.
    scene().destroy(*w.get<Rigidbody>());
    character.move({1, 0, 0}, false, true);
    steps(5);
    EXPECT_FLOAT_EQ(w.transform.position().x, 0.0f);
}
