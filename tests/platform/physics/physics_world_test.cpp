/*
 * Puts bodies, triggers, joints and rays into a small scene, runs a set number of steps and checks
 * resting heights, recorded events and ray answers. A step is 0.02 s, so steps(150) is three
 * seconds. ContactLog components note events as text such as "enter:Ball", named after the other
 * object, with "hit:" for solid contacts, and tests count them or check their order. Components
 * get their events in the order they were added, which some tests use to act before a log hears.
 * Tests that loop over several set-ups begin each with a fresh scene.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include "physics_fixture.h"
#include "platform/physics/hinge_joint.h"

using namespace engine;

TEST_F(PhysicsTest, BodyFallsAndRestsOnTheGround) {
    ground(0.0f);
    auto& cube = box_body("Cube", {0, 5, 0});
    // The fall of 4.5 m takes about 0.96 s, some 48 steps; the others let the cube settle with its
    // middle half its height above the ground.
    steps(150);
    EXPECT_NEAR(cube.transform.position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(cube.get<Rigidbody>()->velocity()), 0.05f);
}

namespace {

// A body 3 m up on a ground, whose only collider is a child leg 1 m below it.
SceneObject& body_on_a_leg(Scene& scene) {
    auto& root = scene.create("Root");
    root.transform.set_position({0, 3, 0});
    // The root has a body but no collider of its own, so it can come to rest on nothing but the
    // leg, whose underside is 1.5 below it.
    root.add<Rigidbody>().mass = 2.0f;
    auto& leg = scene.create("Leg", &root);
    leg.transform.set_local_position({0, -1, 0});
    leg.add<BoxCollider>().size = {0.5f, 1, 0.5f};
    return leg;
}

}  // namespace

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyOfTheirParent) {
    ground(0.0f);
    // The helper returns the leg, since most callers change it; the root is reached as its parent.
    SceneObject& root = body_on_a_leg(scene()).transform.parent()->object();
    steps(150);
    // The leg stands on the ground, so the root rests 1.5 above it.
    EXPECT_NEAR(root.transform.position().y, 1.5f, 0.05f);
}

// A part of a moving body that grows or moves under it is built again: the
// body settles on the new part.
TEST_F(PhysicsTest, APartChangedUnderAMovingBodyIsBuiltAgain) {
    struct Case {
        const char* change;
        void (*apply)(SceneObject& leg);
        // Height of the root at rest: how far the leg is below it plus half the leg's height. A
        // leg 2 tall gives 1 + 1 = 2.0, one moved to -2 gives 2 + 0.5 = 2.5, and an unnoticed
        // change would leave 1.5.
        float rest_height;
    };
    const Case cases[] = {
        {"scaled", [](SceneObject& leg) { leg.transform.set_local_scale({1, 2, 1}); }, 2.0f},
        {"resized", [](SceneObject& leg) { leg.get<BoxCollider>()->size = {0.5f, 2, 0.5f}; }, 2.0f},
        {"moved", [](SceneObject& leg) { leg.transform.set_local_position({0, -2, 0}); }, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        scene_ = std::make_unique<Scene>();
        ground(0.0f);
        SceneObject& leg = body_on_a_leg(scene());
        SceneObject& root = leg.transform.parent()->object();
        // In 0.4 s the root drops about 0.8, to near 2.2, so its leg is still clear of the ground
        // when the change comes. The leg moved down to -2 then reaches slightly into the ground
        // and has to be pushed out.
        steps(20);  // falling
        c.apply(leg);
        steps(150);
        EXPECT_NEAR(root.transform.position().y, c.rest_height, 0.05f);
    }
}

// A collider that comes under a body, leaves it, or whose body is replaced
// moves with the body it has now.
TEST_F(PhysicsTest, AColliderMovesWithTheBodyItHasNow) {
    struct Case {
        const char* change;
        void (*apply)(Scene& scene, SceneObject& root, SceneObject& leg);
        // The root's own box holds it at 0.5. A leg that belongs to its body reaches 1.5 below and
        // holds it at 1.5, so the height tells whose collider the leg is.
        float rest_height;
    };
    const Case cases[] = {
        {"put under the body",
         [](Scene&, SceneObject& root, SceneObject& leg) {
             // The parent comes first, because the local position set next is measured from it.
             leg.transform.set_parent(&root.transform, false);
             leg.transform.set_local_position({0, -1, 0});
         },
         1.5f},
        {"taken off the body",
         [](Scene&, SceneObject&, SceneObject& leg) {
             // Without a parent the leg has no body over it and stays as a standing collider. At x
             // = 6 it is out of the root's way.
             leg.transform.set_parent(nullptr);
             leg.transform.set_position({6, 0.5f, 0});
         },
         0.5f},
        {"body replaced",
         [](Scene& scene, SceneObject& root, SceneObject&) {
             // Both the root's box and the leg have to pass to the new body; if the leg stayed
             // behind, the root would rest at 0.5.
             scene.destroy(*root.get<Rigidbody>());
             root.add<Rigidbody>().mass = 2.0f;
         },
         1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        scene_ = std::make_unique<Scene>();
        ground(0.0f);
        auto& root = scene().create("Root");
        root.transform.set_position({0, 3, 0});
        root.add<BoxCollider>();
        root.add<Rigidbody>().mass = 2.0f;
        // Made into a std::string so that the text is compared and not the addresses of two
        // literals.
        const bool starts_under = std::string(c.change) != "put under the body";
        auto& leg = scene().create("Leg", starts_under ? &root : nullptr);
        if (starts_under) leg.transform.set_local_position({0, -1, 0});
        else leg.transform.set_position({6, 0.5f, 0});
        leg.add<BoxCollider>().size = {0.5f, 1, 0.5f};
        steps(20);  // falling
        c.apply(scene(), root, leg);
        steps(150);
        EXPECT_NEAR(root.transform.position().y, c.rest_height, 0.05f);
    }
}

TEST_F(PhysicsTest, TriggerRaisesEnterStayExitOnBothObjects) {
    // So far down that the ball does not land in the test: in 2 s it falls about 20 m from a
    // height of 6.
    ground(-50.0f);
    auto& zone = trigger("Zone", {0, 2, 0}, {4, 1, 4});
    auto& zone_log = zone.add<ContactLog>();
    auto& ball = scene().create("Ball");
    ball.transform.set_position({0, 6, 0});
    ball.add<SphereCollider>().radius = 0.25f;
    ball.add<Rigidbody>();
    auto& ball_log = ball.add<ContactLog>();
    steps(100);

    EXPECT_EQ(zone_log.count("enter:Ball"), 1);
    EXPECT_EQ(zone_log.count("exit:Ball"), 1);
    // The ball overlaps the zone from y = 2.75 down to 1.25, which takes about 0.17 s or 8 steps,
    // so several stays are due.
    EXPECT_GE(zone_log.count("stay:Ball"), 2);
    EXPECT_EQ(ball_log.count("enter:Zone"), 1);
    EXPECT_EQ(ball_log.count("exit:Zone"), 1);
    // Stays come between the enter and the exit, the entering step included.
    ASSERT_GE(zone_log.events.size(), 3u);
    EXPECT_EQ(zone_log.events[0], "enter:Ball");
    EXPECT_EQ(zone_log.events[1], "stay:Ball");
    EXPECT_EQ(zone_log.events.back(), "exit:Ball");
    // The ball never hit the trigger.
    EXPECT_EQ(ball_log.count("hit:Zone"), 0);
}

TEST_F(PhysicsTest, StandingCollidersRaiseNothingAmongThemselves) {
    auto& zone = trigger("Zone", {0, 0, 0}, {4, 4, 4});
    auto& log = zone.add<ContactLog>();
    auto& wall = scene().create("Wall");
    // The wall stands in the middle of the zone, but neither of them has a Rigidbody, so their
    // overlap raises no event.
    wall.add<BoxCollider>().size = {1, 1, 1};
    steps(5);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(PhysicsTest, PartsOfOneBodyDoNotMeetEachOther) {
    ground(0.0f);
    auto& car = box_body("Car", {0, 1, 0}, {2, 1, 4}, 100.0f);
    // As a child of the car, the zone belongs to the same body as the car's box.
    auto& zone = trigger("Zone", {0, 0, 0}, {1, 1, 1}, &car);
    auto& log = zone.add<ContactLog>();
    // The car drops about 0.2 in these steps and has 0.5 under it, so it does not reach the ground
    // and bring other contacts in.
    steps(10);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(PhysicsTest, TriggerCarriedByABodyMovesWithIt) {
    ground(-50.0f);
    auto& fixed_zone = trigger("Fixed", {0, 0, 0}, {4, 1, 4});
    auto& log = fixed_zone.add<ContactLog>();
    auto& body = scene().create("Body");
    body.transform.set_position({0, 5, 0});
    body.add<Rigidbody>();
    body.add<SphereCollider>().radius = 0.1f;
    trigger("Carried", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, &body);
    // In 1.6 s the body falls from 5 to about -7.7, right through the fixed zone, so both the
    // enter and the exit are due.
    steps(80);
    // The event names the child that holds the collider, not the body that carries it.
    EXPECT_EQ(log.count("enter:Carried"), 1);
    EXPECT_EQ(log.count("exit:Carried"), 1);
}

TEST_F(PhysicsTest, CollisionEnterTellsTheOtherSideAndItsVelocity) {
    ground(0.0f);
    auto& post = scene().create("Post");
    post.transform.set_position({0, 1, 10});
    post.add<CapsuleCollider>().radius = 0.3f;
    post.add<Rigidbody>().mass = 70.0f;
    // Keeps the post upright, so it is still standing when the cart arrives.
    post.get<Rigidbody>()->freeze_rotation = true;
    auto& log = post.add<ContactLog>();
    auto& cart = box_body("Cart", {0, 0.6f, 0}, {1, 1, 1}, 500.0f);
    // Without friction the cart keeps its 12 m/s along the ground. It has 10 - 0.3 - 0.5 = 9.2 m
    // to go, which is about 0.77 s of the 2 s run.
    cart.get<Collider>()->friction = 0.0f;
    cart.get<Rigidbody>()->set_velocity({0, 0, 12});
    steps(100);

    ASSERT_EQ(log.count("hit:Cart"), 1);
    // The post also touches the ground, so the cart's hit is looked up by object. The count
    // asserted above guarantees that there is one to find.
    const Collision& hit = *std::find_if(log.hits.begin(), log.hits.end(),
                                         [&](const Collision& c) { return c.object == &cart; });
    EXPECT_EQ(hit.object, &cart);
    EXPECT_EQ(hit.rigidbody, cart.get<Rigidbody>());
    // The velocity just before the impact, not after it.
    EXPECT_GT(hit.velocity.z, 10.0f);
    // The post stands still before the impact, so the relative velocity is the cart's own.
    EXPECT_NEAR(hit.relative_velocity.z, hit.velocity.z, 0.5f);
}

// Hides its own object on the first event it sees.
struct HideOnEvent : Component {
    // How many events reached the object; it must stay at 1, as the first one hides it.
    int calls = 0;
    void on_trigger_enter(Collider&) override { hide(); }
    void on_trigger_stay(Collider&) override { hide(); }
    void hide() {
        ++calls;
        object().set_active(false);
    }
};

TEST_F(PhysicsTest, HiddenInAStepRaisesAndReceivesNothingMore) {
    auto& zone = trigger("Zone", {0, 0, 0}, {6, 6, 6});
    auto& zone_log = zone.add<ContactLog>();
    auto& a = box_body("A", {0, 0, 0});
    a.get<Rigidbody>()->use_gravity = false;
    // Added before the log, so it hears first and the log shows whether anything still reaches an
    // object hidden in the middle of its events.
    auto& hider = a.add<HideOnEvent>();
    auto& a_log = a.add<ContactLog>();
    auto& b = box_body("B", {1, 0, 0});
    b.get<Rigidbody>()->use_gravity = false;
    steps(1);
    EXPECT_EQ(hider.calls, 1);
    EXPECT_TRUE(a_log.events.empty());  // after the hider, nothing on A
    // The zone heard A's enter before A hid, but no stay of A.
    EXPECT_EQ(zone_log.count("stay:A"), 0);
    EXPECT_EQ(zone_log.count("enter:B"), 1);
    EXPECT_EQ(zone_log.count("stay:B"), 1);
    steps(1);
    // Hidden: out of the world; the zone, still live, hears A leave.
    EXPECT_EQ(zone_log.count("exit:A"), 1);
    EXPECT_EQ(hider.calls, 1);
}

TEST_F(PhysicsTest, DestroyedInsideATriggerIsHeardLeaving) {
    auto& zone = trigger("Zone", {0, 0, 0}, {6, 6, 6});
    auto& log = zone.add<ContactLog>();
    auto& a = box_body("A", {0, 0, 0});
    a.get<Rigidbody>()->use_gravity = false;
    auto& a_log = a.add<ContactLog>();
    steps(2);
    // Drops the events of the two steps, so whatever is in the log afterwards came from the
    // destroy.
    a_log.events.clear();
    scene().destroy(a);
    // The exit is raised inside destroy(), before another step runs. The count after two more
    // steps shows that it is not raised again.
    EXPECT_EQ(log.events.back(), "exit:A");
    EXPECT_TRUE(a_log.events.empty());  // the dying side hears nothing
    steps(2);
    EXPECT_EQ(log.count("exit:A"), 1);
}

TEST_F(PhysicsTest, DestroyedInAStepRaisesNothingMore) {
    auto& zone = trigger("Zone", {0, 0, 0}, {6, 6, 6});
    struct DestroyOther : Component {
        void on_trigger_enter(Collider& c) override { scene().destroy(c.object()); }
    };
    // Added before the log, so A is already destroyed when the log's turn comes, and even the
    // enter is not passed on.
    zone.add<DestroyOther>();
    auto& log = zone.add<ContactLog>();
    auto& a = box_body("A", {0, 0, 0});
    a.get<Rigidbody>()->use_gravity = false;
    // Counts outside the object, which is freed at the end of the frame.
    struct Ear : Component {
        // Points to a counter in the test, which can still be read after the component is gone.
        int* heard = nullptr;
        void on_trigger_enter(Collider&) override { ++*heard; }
        void on_trigger_stay(Collider&) override { ++*heard; }
    };
    int heard = 0;
    a.add<Ear>().heard = &heard;
    steps(2);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(heard, 0);
}

// A pickup destroyed by the trigger it entered must leave no trace in the
// contact book: later destroys and steps read only live colliders (a sanitizer
// build catches a stale one).
TEST_F(PhysicsTest, DestroyedWhileEnteringLeavesNoStalePair) {
    auto& zone = trigger("Zone", {0, 0, 0}, {10, 10, 10});
    auto& log = zone.add<ContactLog>();
    struct TakeCoins : Component {
        void on_trigger_enter(Collider& c) override {
            // rfind with position 0 matches at the start of the name only, so "coin_1" is taken
            // and "B" is left alone.
            if (c.object().name.rfind("coin", 0) == 0) scene().destroy(c.object());
        }
    };
    zone.add<TakeCoins>();
    // Stays in the zone throughout, as a pair that must outlive the two coins and still get its
    // exit.
    auto& b = box_body("B", {3, 0, 0});
    b.get<Rigidbody>()->use_gravity = false;
    steps(2);
    auto& first = box_body("coin_1", {0, 0, 0});
    first.get<Rigidbody>()->use_gravity = false;
    // Waits far outside the zone, so the coins are taken in different steps.
    auto& second = box_body("coin_2", {50, 0, 0});
    second.get<Rigidbody>()->use_gravity = false;
    steps(1);  // the first coin is taken and freed at the end of the frame
    second.transform.set_position({0, 0, 0});
    steps(1);  // the second is taken while the first's pair would still be there
    EXPECT_EQ(scene().find("coin_1"), nullptr);
    EXPECT_EQ(scene().find("coin_2"), nullptr);
    scene().destroy(b);
    EXPECT_EQ(log.events.back(), "exit:B");
    steps(2);
    EXPECT_EQ(log.count("exit:B"), 1);
}

// A collider removed on its own (not its object) is heard leaving too.
TEST_F(PhysicsTest, DestroyedColliderComponentIsHeardLeaving) {
    auto& zone = trigger("Zone", {0, 0, 0}, {6, 6, 6});
    auto& log = zone.add<ContactLog>();
    auto& a = box_body("A", {0, 0, 0});
    a.get<Rigidbody>()->use_gravity = false;
    steps(2);
    // Removes the collider alone; the object and its Rigidbody live on, so the zone must hear the
    // leaving from the collider and not from the object's end.
    scene().destroy(*a.get<BoxCollider>());
    steps(2);
    EXPECT_EQ(log.count("exit:A"), 1);
    // A second body in the same place shows that the zone still enters and leaves pairs properly
    // after the first one's collider went.
    auto& c = box_body("C", {0, 0, 0});
    c.get<Rigidbody>()->use_gravity = false;
    steps(2);
    scene().destroy(c);
    EXPECT_EQ(log.events.back(), "exit:C");
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    ground(0.0f);
    auto& cube = box_body("Cube", {0, 20, 0});
    steps(30);
    auto& rb = *cube.get<Rigidbody>();
    EXPECT_LT(rb.velocity().y, -3.0f);
    cube.transform.set_position({50, 10, 50});
    steps(1);
    // Exactly one after 31 steps: the poses that the simulation itself writes to the transform are
    // not taken for teleports.
    EXPECT_EQ(rb.teleports(), 1);
    EXPECT_NEAR(cube.transform.position().x, 50.0f, 1e-3f);
    // Velocity zeroed at the teleport: one step of gravity since.
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 0.02f);
    EXPECT_NEAR(cube.transform.position().y, 10.0f, 0.02f);
}

TEST_F(PhysicsTest, MovePositionKeepsTheVelocity) {
    auto& cube = box_body("Cube", {0, 20, 0});
    steps(10);
    // About -2 m/s after ten steps of falling.
    const float vy = cube.get<Rigidbody>()->velocity().y;
    cube.get<Rigidbody>()->move_position({0, 30, 0});
    steps(1);
    EXPECT_EQ(cube.get<Rigidbody>()->teleports(), 0);
    // Gravity has added to the old speed. Had the move reset it, one step would give about -0.2,
    // which is above vy, and the check would fail.
    EXPECT_LT(cube.get<Rigidbody>()->velocity().y, vy);
}

TEST_F(PhysicsTest, RigidbodyAddedAtRunTimeMakesTheColliderDynamic) {
    ground(0.0f);
    auto& prop = scene().create("Prop");
    prop.transform.set_position({0, 3, 0});
    prop.add<BoxCollider>();
    steps(10);
    // With a collider and no body it hangs in the air at 3.
    EXPECT_FLOAT_EQ(prop.transform.position().y, 3.0f);
    auto& rb = prop.add<Rigidbody>();
    rb.mass = 5.0f;  // fields set after add count
    steps(100);
    EXPECT_NEAR(prop.transform.position().y, 0.5f, 0.05f);
}

// A body added to a collider that never moves takes the collider in at once:
// what lands on it meets the body.
TEST_F(PhysicsTest, ABodyAddedToAStillColliderCarriesIt) {
    ground(0.0f);
    auto& prop = scene().create("Prop");
    prop.transform.set_position({0, 0.5f, 0});
    prop.add<BoxCollider>();
    steps(10);
    auto& body = prop.add<Rigidbody>();
    // A kinematic body does not fall, so the prop looks the same as before. The rigidbody named in
    // the hit is what shows that the collider has changed over.
    body.is_kinematic = true;
    auto& cube = box_body("Cube", {0, 3, 0});
    auto& log = cube.add<ContactLog>();
    steps(100);
    ASSERT_EQ(log.count("hit:Prop"), 1) << ::testing::PrintToString(log.events);
    EXPECT_EQ(log.hits.front().rigidbody, &body);
}

TEST_F(PhysicsTest, DisabledOrHiddenColliderIsOutOfTheWorld) {
    // The floor's top is at 0, and so is the shelf's, which is 1 thick with its middle at -0.5.
    // One is taken out by its collider and the other by its whole object.
    auto& floor = ground(0.0f, {4, 1, 4});
    auto& shelf = scene().create("Shelf");
    shelf.transform.set_position({10, -0.5f, 0});
    shelf.add<BoxCollider>().size = {4, 1, 4};
    auto& a = box_body("A", {0, 0.5f, 0});
    auto& b = box_body("B", {10, 0.5f, 0});
    steps(20);
    EXPECT_NEAR(a.transform.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(b.transform.position().y, 0.5f, 0.05f);
    floor.get<Collider>()->enabled = false;
    shelf.set_active(false);
    // In 0.8 s a free body falls about 3 m, so -1 is passed clearly, while a body still held would
    // stay at 0.5.
    steps(40);
    EXPECT_LT(a.transform.position().y, -1.0f);
    EXPECT_LT(b.transform.position().y, -1.0f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
    ground(0.0f);
    auto& pusher = box_body("Pusher", {0, 1, 0}, {1, 2, 1});
    pusher.get<Rigidbody>()->is_kinematic = true;
    auto& crate = box_body("Crate", {2, 0.5f, 0});
    auto& log = crate.add<ContactLog>();
    for (int i = 0; i < 100; ++i) {
        // Moved by its transform before each step, 0.05 at a time or 2.5 m/s. The faces meet when
        // the pusher is at x = 1, after some 20 steps.
        pusher.transform.set_position({0.05f * static_cast<float>(i), 1, 0});
        steps(1);
    }
    EXPECT_NEAR(pusher.transform.position().x, 4.95f, 1e-4f);
    // With half a metre of each box between the middles, a crate pushed to the end is near 5.95,
    // while one passed through would still be at 2.
    EXPECT_GT(crate.transform.position().x, 5.0f);
    // One hit for the whole push: contact that lasts from step to step does not count as a new
    // collision.
    EXPECT_EQ(log.count("hit:Pusher"), 1);
}

TEST_F(PhysicsTest, KinematicBodyMeetsStandingTriggers) {
    auto& zone = trigger("Zone", {5, 0, 0}, {2, 2, 2});
    auto& log = zone.add<ContactLog>();
    auto& mover = box_body("Mover", {0, 0, 0});
    mover.get<Rigidbody>()->is_kinematic = true;
    steps(2);
    // Jumps straight into the zone. Neither side is moved by forces here, as the zone has no body
    // and the mover is kinematic, yet the overlap must be noticed.
    mover.transform.set_position({5, 0, 0});
    steps(2);
    EXPECT_EQ(log.count("enter:Mover"), 1);
}

TEST_F(PhysicsTest, HingeSwingsWithinItsLimitsAndItsSpringPullsBack) {
    auto& door = scene().create("Door");
    door.transform.set_position({0, 1, 0});
    door.add<BoxCollider>().size = {1, 2, 0.1f};
    door.add<Rigidbody>().use_gravity = false;
    auto& hinge = door.add<HingeJoint>();
    // The left edge of the door, which is 1 wide. In the world this is (-0.5, 1, 0), the point
    // checked in every step below.
    hinge.anchor = {-0.5f, 0, 0};
    hinge.axis = {0, 1, 0};
    hinge.use_limits = true;
    hinge.limits.min = -30.0f;
    hinge.limits.max = 30.0f;
    hinge.use_spring = true;
    hinge.spring.spring = 10.0f;
    hinge.spring.damper = 1.0f;
    // Lets the joint come into being with the door at rest, before the door is spun.
    steps(1);
    // 20 rad/s is about 23 degrees in one step, so the first step does not yet carry the door past
    // its limit of 30.
    door.get<Rigidbody>()->set_angular_velocity({0, 20, 0});
    float widest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        steps(1);
        widest = std::max(widest, std::abs(hinge.angle()));
        // The anchor side stays put.
        const Vec3 hinge_point = door.transform.transform_point({-0.5f, 0, 0});
        ASSERT_NEAR(glm::length(hinge_point - Vec3(-0.5f, 1, 0)), 0.0f, 0.05f);
    }
    EXPECT_GT(widest, 15.0f);
    // The limit of 30 plus 3 degrees of give; the lower bound above makes sure that the door swung
    // at all.
    EXPECT_LT(widest, 33.0f);
    // Ten seconds for the spring and its damper to bring the door back near zero.
    steps(500);
    EXPECT_LT(std::abs(hinge.angle()), 3.0f);
}

// A light leaf hinged to the world, hit hard by a heavy body from every
// side: it turns about its own axis and nothing else, its anchor stays put
// and its limits hold.
TEST_F(PhysicsTest, AHingedLeafHitHardTurnsOnlyAboutItsAxis) {
    struct Case {
        const char* what;
        Vec3 from, velocity;
    };
    const Case cases[] = {
        {"square on", {1.6f, 1.0f, 3.0f}, {0, 0, -6}},
        {"near the tip, slanting", {2.8f, 1.3f, 3.0f}, {-2, 0, -6}},
        {"from below the arm", {1.0f, 0.2f, 3.0f}, {0, 1, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_fresh();
        // A barrier arm: 3.2 m along x from its post, hinged about z.
        auto& arm = scene().create("Arm");
        arm.transform.set_position({0, 1, 0});
        auto& box = arm.add<BoxCollider>();
        box.size = {3.2f, 0.12f, 0.12f};
        // The box reaches from 0.05 to 3.25 along x, so all of it is on one side of the hinge and
        // a hit has a long lever.
        box.center = {1.65f, 0, 0};
        arm.add<Rigidbody>().mass = 1.0f;
        auto& hinge = arm.add<HingeJoint>();
        // The length of 90 is not that of a unit vector; the checks below hold if the direction
        // alone counts.
        hinge.axis = {0, 0, 90};
        hinge.use_limits = true;
        hinge.limits = {-10.0f, 80.0f};
        hinge.use_spring = true;
        hinge.spring.spring = 40.0f;
        hinge.spring.damper = 4.0f;
        steps(1);
        // Its front starts at z = 0.7 and moves at 6 m/s, so it meets the arm after about 0.1 s,
        // with 1350 times the arm's mass behind it.
        auto& car = box_body("Car", c.from, {1.8f, 1.3f, 4.6f}, 1350.0f);
        car.get<Rigidbody>()->use_gravity = false;
        car.get<Rigidbody>()->set_velocity(c.velocity);
        for (int i = 0; i < 100; ++i) {
            steps(1);
            const Vec3 e = arm.transform.euler_angles();
            // Distance from a whole turn: an angle of 359.8 is just 0.2 off, and would look like a
            // large turn if taken as it stands.
            auto off = [](float a) { return std::min(std::abs(a), std::abs(std::abs(a) - 360.0f)); };
            ASSERT_LT(off(e.x), 0.5f) << "turned about x at step " << i;
            ASSERT_LT(off(e.y), 0.5f) << "turned about the vertical at step " << i;
            ASSERT_LT(glm::length(arm.transform.position() - Vec3(0, 1, 0)), 0.01f) << "off its post at step " << i;
            // Half a degree of give on both limits, checked after each step so that a short
            // overshoot is caught too.
            ASSERT_GE(hinge.angle(), -10.5f);
            ASSERT_LE(hinge.angle(), 80.5f);
        }
    }
}

TEST_F(PhysicsTest, RaycastSkipsTriggersAndTheIgnoredObject) {
    ground(0.0f);
    trigger("Zone", {0, 2, 0}, {4, 1, 4});
    auto& cube = box_body("Cube", {0, 5, 0});
    cube.get<Rigidbody>()->is_kinematic = true;
    // No step has run yet, so the colliders are put into the world here for the rays to find.
    world().build_now();
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, &cube);
    // With the cube ignored the ray goes on through the zone, which is a trigger and is skipped by
    // default, down to the ground.
    ASSERT_TRUE(world().raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit, &cube));
    EXPECT_EQ(hit.object->name, "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The last argument lets triggers count: the zone's top at 2.5 comes before the ground at 0.
    ASSERT_TRUE(world().raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit, &cube, true));
    EXPECT_EQ(hit.object->name, "Zone");
    EXPECT_FALSE(world().raycast({0, 10, 0}, {0, 1, 0}, 20.0f, hit));
}

namespace {
// Casts its rays inside Bullet's step, once through a gathered box and once
// one by one, and keeps both answers.
struct BoxedRays : btActionInterface {
    struct Ray {
        Vec3 from, dir;
        float length;
        const SceneObject* ignore;
    };
    PhysicsWorld& world;
    Vec3 low, high;
    std::vector<Ray> rays;
    std::vector<std::pair<bool, RaycastHit>> boxed, single;
    bool box_was_current = false;
    BoxedRays(PhysicsWorld& w, Vec3 l, Vec3 h, std::vector<Ray> r) : world(w), low(l), high(h), rays(std::move(r)) {}
    // Called by Bullet in the middle of its step. The box is gathered and used within this one
    // call, since it is current during the step and no longer afterwards.
    void updateAction(btCollisionWorld*, btScalar) override {
        PhysicsWorld::RayBox box;
        world.gather_ray_box(low, high, box);
        box_was_current = world.ray_box_current(box);
        for (const Ray& r : rays) {
            RaycastHit a, b;
            // The hit is handed on by reference and copied inside emplace_back, after all
            // arguments are worked out, so it holds what the cast has just filled in. The next
            // line relies on the same.
            boxed.emplace_back(world.raycast_in(box, r.from, r.dir, r.length, a, r.ignore), a);
            single.emplace_back(world.raycast(r.from, r.dir, r.length, b, r.ignore), b);
        }
    }
    // Pure virtual in Bullet's interface, so it needs a body even though there is nothing to draw.
    void debugDraw(btIDebugDraw*) override {}
};
}  // namespace

TEST_F(PhysicsTest, RaysInAGatheredBoxAnswerAsSingleRays) {
    ground(0.0f);
    trigger("Zone", {0, 0.5f, 0}, {4, 0.5f, 4});
    auto& cube = box_body("Cube", {1, 0.5f, 0});
    cube.get<Rigidbody>()->is_kinematic = true;
    // Outside the box, so the last ray can find it only if a ray that leaves the box is followed
    // further.
    auto& far = box_body("Far", {30, 0.5f, 0});
    far.get<Rigidbody>()->is_kinematic = true;
    world().build_now();
    // Down onto the ground, onto the cube, past the ignored cube, short of
    // the ground, slanted, and one that leaves the box (to the far cube).
    BoxedRays action(world(), {-2, -0.5f, -2}, {2, 2, 2},
                     {{{-1, 1.5f, 0}, {0, -1, 0}, 2.0f, nullptr},
                      {{1, 1.5f, 0}, {0, -1, 0}, 2.0f, nullptr},
                      {{1, 1.5f, 0}, {0, -1, 0}, 2.0f, &cube},
                      {{-1, 1.5f, 0}, {0, -1, 0}, 1.0f, nullptr},
                      {{-0.5f, 1.5f, 0.5f}, {1, -1, 0}, 2.5f, nullptr},
                      {{0, 0.5f, 0}, {1, 0, 0}, 40.0f, &cube}});
    world().bullet().addAction(&action);
    steps(1);
    // Bullet keeps a plain pointer to the action, which is a local here, so it has to be taken out
    // before the test ends.
    world().bullet().removeAction(&action);
    EXPECT_TRUE(action.box_was_current);
    ASSERT_EQ(action.boxed.size(), action.rays.size());
    // nullptr stands for no hit: the fourth ray goes from 1.5 down to 0.5 and ends above the
    // ground. The slanted one meets the cube's side at (0.5, 0.5).
    const char* expected[] = {"Ground", "Cube", "Ground", nullptr, "Cube", "Far"};
    for (std::size_t i = 0; i < action.rays.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [boxed_hit, a] = action.boxed[i];
        const auto& [single_hit, b] = action.single[i];
        EXPECT_EQ(boxed_hit, single_hit);
        EXPECT_EQ(boxed_hit, expected[i] != nullptr);
        // Without a hit on both sides there is no object to compare, and reading its name would
        // follow a null pointer.
        if (!boxed_hit || !single_hit) continue;
        EXPECT_EQ(a.object->name, expected[i]);
        EXPECT_EQ(a.object, b.object);
        // Compared exactly, not within a tolerance: both ways have to come to the same number.
        EXPECT_EQ(a.distance, b.distance);
        EXPECT_EQ(a.normal, b.normal);
    }
    // Gathered out of a step, a box stands for nothing; its rays are cast one by one.
    PhysicsWorld::RayBox box;
    world().gather_ray_box({-2, -0.5f, -2}, {2, 2, 2}, box);
    EXPECT_FALSE(world().ray_box_current(box));
    RaycastHit hit;
    ASSERT_TRUE(world().raycast_in(box, {1, 1.5f, 0}, {0, -1, 0}, 2.0f, hit));
    EXPECT_EQ(hit.object, &cube);
}

// Short rays that skip triggers answer as raycast does, whatever stands, moves,
// was moved, taken out or is too wide for the grid; a long ray is cast whole.
TEST_F(PhysicsTest, SolidRaysAnswerAsRaycast) {
    ground(0.0f, {3000, 1, 3000});  // over more cells than the grid keeps
    auto& step = scene().create("Step");
    step.transform.set_position({3, 0.25f, 0});
    step.add<BoxCollider>().size = {2, 0.5f, 2};
    auto& moved = scene().create("Moved");
    moved.transform.set_position({20, 0.5f, 0});
    moved.add<BoxCollider>();
    auto& gone = scene().create("Gone");
    gone.transform.set_position({6, 0.5f, 0});
    gone.add<BoxCollider>();
    trigger("Zone", {9, 0.5f, 0}, {2, 1, 2});
    auto& cube = box_body("Cube", {12, 0.5f, 0});
    // The colliders stand in the world for a while first, so what follows changes things already
    // in place.
    steps(10);
    moved.transform.set_position({-7.9f, 0.5f, 0.5f});  // across a cell's edge
    gone.get<BoxCollider>()->enabled = false;
    steps(5);  // long enough for Bullet to count it as standing again
    struct Ray {
        Vec3 from, dir;
        float length;
        const SceneObject* ignore;
    };
    const Ray rays[] = {
        {{0, 2, 0}, {0, -1, 0}, 3, nullptr},      {{3, 2, 0}, {0, -1, 0}, 3, nullptr},
        {{3, 2, 0}, {0, -1, 0}, 1, nullptr},      {{6, 2, 0}, {0, -1, 0}, 3, nullptr},
        {{9, 2, 0}, {0, -1, 0}, 3, nullptr},      {{12, 2, 0}, {0, -1, 0}, 3, nullptr},
        {{12, 2, 0}, {0, -1, 0}, 3, &cube},       {{-8, 2, 0.5f}, {0, -1, 0}, 3, nullptr},
        {{20, 2, 0}, {0, -1, 0}, 3, nullptr},     {{-3, 0.3f, 0}, {1, -0.05f, 0}, 9, nullptr},
        {{-500, 0.5f, 0}, {1, 0, 0}, 1000, nullptr},
    };
    // The third ray ends at y = 1, above the step's top at 0.5. At x = 6 the disabled box is
    // passed, and at x = 20 nothing is left where "Moved" stood before. The slanted ray drops 0.05
    // for each metre, so from 0.3 it is at 0.05 when it reaches the step's side at x = 2, still
    // above the ground.
    const char* expected[] = {"Ground", "Step", nullptr, "Ground", "Ground", "Cube",
                              "Ground", "Moved", "Ground", "Step", "Moved"};
    for (std::size_t i = 0; i < std::size(rays); ++i) {
        SCOPED_TRACE(i);
        const Ray& r = rays[i];
        RaycastHit solid, single;
        const bool solid_hit = world().raycast_solid(r.from, r.dir, r.length, solid, r.ignore);
        const bool single_hit = world().raycast(r.from, r.dir, r.length, single, r.ignore);
        EXPECT_EQ(solid_hit, single_hit);
        // An assertion, so that the names below are not read from a hit that one of the casts
        // never filled in.
        ASSERT_EQ(solid_hit, expected[i] != nullptr);
        if (!solid_hit) continue;
        EXPECT_EQ(solid.object->name, expected[i]);
        EXPECT_EQ(solid.object, single.object);
        EXPECT_EQ(solid.distance, single.distance);
        EXPECT_EQ(solid.normal, single.normal);
    }
}

TEST_F(PhysicsTest, StaticMeshIsSolidGround) {
    auto& g = scene().create("Mesh");
    auto& mesh = g.add<MeshCollider>();
    mesh.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Two triangles make up the square, wound so that both normals point up, towards the falling
    // cube.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    auto& cube = box_body("Cube", {0, 2, 0});
    steps(100);
    EXPECT_NEAR(cube.transform.position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ForcedOverlapActsAsStandingInside) {
    auto& zone = trigger("Zone", {100, 0, 0}, {1, 1, 1});
    auto& log = zone.add<ContactLog>();
    auto& walker = box_body("Walker", {0, 0, 0});
    walker.get<Rigidbody>()->use_gravity = false;
    // The two are 100 apart, so whatever the zone hears comes from this call and not from their
    // shapes.
    world().force_overlap(*zone.get<Collider>(), *walker.get<Collider>(), true);
    steps(3);
    EXPECT_EQ(log.count("enter:Walker"), 1);
    // One stay for each of the three steps, the entering one included.
    EXPECT_EQ(log.count("stay:Walker"), 3);
    world().force_overlap(*zone.get<Collider>(), *walker.get<Collider>(), false);
    steps(1);
    EXPECT_EQ(log.count("exit:Walker"), 1);
}

TEST_F(PhysicsTest, SameStepsGiveTheSamePoses) {
    auto run = [this] {
        // Each run starts from a new scene, so nothing carries over from the one before. The cube
        // pointers belong to that scene and are read before the next run replaces it.
        scene_ = std::make_unique<Scene>();
        ground(0.0f);
        std::vector<SceneObject*> cubes;
        for (int i = 0; i < 6; ++i)
            cubes.push_back(&box_body("C" + std::to_string(i), {0.3f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i), 0}));
        // Each cube starts 0.3 further along x than the one below, so the pile leans and many
        // contacts have to be solved the same way twice.
        steps(120);
        std::vector<Vec3> out;
        for (auto* c : cubes) out.push_back(c->transform.position());
        return out;
    };
    // Equal to the last bit, with no tolerance: a difference in the order of solving would show up
    // here.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, ZeroFrameTimeRunsNoStep) {
    auto& cube = box_body("Cube", {0, 5, 0});
    // Ten frames of zero length add no time, so no step becomes due and the cube does not begin to
    // fall.
    frames(10, 0.0f);
    EXPECT_EQ(world().steps(), 0u);
    EXPECT_FLOAT_EQ(cube.transform.position().y, 5.0f);
}
