/*
 * Checks how a pedestrian reacts to cars, talk, drinks and phone calls by stepping a live scene
 * and reading the AICharacterControl's public state. A test places a pedestrian and usually cars,
 * delivers a contact with hit() or through the physics, then lets game time pass and looks at
 * timers, parameters and scene objects. Parameters can be raised and dropped again within a few
 * frames, so the longer tests sample them inside the run() callback and keep the result in sticky
 * flags. Tests that loop over cases rebuild the scene on each pass, so references into the earlier
 * scene must not be carried over.
 */
#include <gtest/gtest.h>

#include "pedestrian_fixture.h"

using namespace engine;

namespace {
// True as soon as one name is set at the moment of the call, and false for an empty list. It
// remembers nothing, so a caller that wants "at some time" has to ask on each frame.
bool any_of(const AICharacterControl& p, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (p.parameter(n)) return true;
    return false;
}
}  // namespace

TEST_F(PedestrianTest, CarSpeedDecidesNothingAFallOrDeath) {
    // The cases pin both edges from each side: 2.0 still does nothing while 5.0 knocks down, and
    // 10.0 still only knocks down while 11.0 kills.
    struct Case {
        float speed;
        bool falls, dies;
    } cases[] = {{1.9f, false, false}, {2.0f, false, false}, {5.0f, true, false}, {10.0f, true, false},
                 {11.0f, true, true}};
    for (const Case& c : cases) {
        scene_ = std::make_unique<Scene>();
        SetUp();
        AICharacterControl& p = pedestrian();
        SceneObject& by = car("car", {5, 0.7f, 0});
        frames(2);
        hit(p, by, c.speed);
        SCOPED_TRACE(c.speed);
        if (c.dies) {
            // Death turns the pedestrian into a ragdoll: the root body goes kinematic with a
            // trigger capsule and loses its control and agent, while the hips become dynamic with
            // a live collider.
            SceneObject& body = p.object();
            EXPECT_FALSE(body.get<AICharacterControl>());
            EXPECT_TRUE(body.get<Rigidbody>()->is_kinematic);
            EXPECT_TRUE(body.get<CapsuleCollider>()->is_trigger);
            EXPECT_FALSE(body.get<NavMeshAgent>());
            EXPECT_FALSE(body.get<OnFootCharacter>()->enabled);
            EXPECT_FALSE(body.get<AnimationController>()->enabled);
            SceneObject& hips = *body.find_child("hips");
            EXPECT_FALSE(hips.get<Rigidbody>()->is_kinematic);
            EXPECT_TRUE(hips.get<Collider>()->enabled);
            // rfind with start 0 can match only at the beginning, so this accepts whichever clip
            // has a name starting with "death_cry_".
            EXPECT_EQ(body.get<AudioSource>()->last_played()->name.rfind("death_cry_", 0), 0u);
            // The body stays for about ten seconds: still there at 9.8 s, gone by 10.2 s.
            seconds(9.8f);
            EXPECT_TRUE(scene().find("pedestrian"));
            seconds(0.4f);
            EXPECT_FALSE(scene().find("pedestrian"));
            // The checks below read p, and in this case the component is no longer on the body.
            continue;
        }
        EXPECT_EQ(p.fear, c.falls);
        EXPECT_EQ(p.parameter("padenie"), c.falls);
        if (c.falls) {
            // Read with no frame in between, so the timer still holds the full three seconds of
            // the fall.
            EXPECT_FLOAT_EQ(p.action_timer, 3.0f);
            EXPECT_TRUE(p.agent->is_stopped());
            EXPECT_FLOAT_EQ(p.agent->speed, 5.0f);
            // The fall parameter is a short pulse: it is down again after 15 frames, long before
            // the three-second timer ends.
            seconds(0.25f);
            EXPECT_FALSE(p.parameter("padenie"));
        }
        frames(5);
        EXPECT_TRUE(scene().find("pedestrian"));
        EXPECT_FALSE(p.dead());
    }
}

TEST_F(PedestrianTest, ASecondTouchKillsOnlyInsideTheWeaknessWindow) {
    // The first hit at 5.0 starts the three-second timer, and "after" is the time from there to
    // the second touch. A speed of 2.0, harmless on a first touch, kills at 0.5 s but not at 0.3 s
    // or 3.0 s.
    struct Case {
        float after, speed;
        bool dies, falls_again;
    } cases[] = {{0.3f, 2.0f, false, false},  // the window has not opened yet
                 {0.5f, 2.0f, true, false},
                 {2.6f, 1.6f, true, false},
                 {3.0f, 2.0f, false, false},
                 {3.0f, 5.0f, false, true}};
    for (const Case& c : cases) {
        scene_ = std::make_unique<Scene>();
        SetUp();
        SCOPED_TRACE(testing::Message() << c.after << " s at " << c.speed);
        AICharacterControl& p = pedestrian();
        SceneObject& by = car("car", {5, 0.7f, 0});
        frames(2);
        hit(p, by, 5.0f);
        seconds(c.after);
        const float timer_before = p.action_timer;
        hit(p, by, c.speed);
        EXPECT_EQ(p.dead(), c.dies);
        if (!c.dies) {
            // A new fall shows as a jump in the timer. In the last case it has run down to about 0
            // and the hit at 5.0 puts it back to 3, well over the margin of 1; a touch without a
            // fall leaves it where it was.
            EXPECT_EQ(p.action_timer > timer_before + 1.0f, c.falls_again);
        }
    }
}

TEST_F(PedestrianTest, AFrightenedPedestrianNeverActsOrGesturesAgain) {
    for (bool frightened : {false, true}) {
        scene_ = std::make_unique<Scene>();
        SetUp();
        AICharacterControl& p = pedestrian();
        // A car keeps parking next to the pedestrian, wherever it went.
        SceneObject& by = car("car", {50, 0.7f, 50});
        frames(2);
        if (frightened) {
            hit(p, by, 5.0f);
            // Longer than the three-second fall, so the watch begins once the pedestrian is up
            // again.
            seconds(4);
        }
        bool acted = false, gestured = false;
        run(200, [&] {
            by.transform.set_position(p.transform().position() + Vec3(3, 0.7f, 0));
            acted = acted || p.human_action || p.this_my_phone || p.this_my_bootle ||
                    any_of(p, {"drink", "phone_look", "podbor"});
            gestured = gestured || any_of(p, {"hello_anim01", "talk_no_anim", "angry1_anim", "angry2_anim"});
        });
        SCOPED_TRACE(frightened ? "frightened" : "calm");
        EXPECT_EQ(acted, !frightened);  // the calm one shows the watch can see it
        EXPECT_EQ(gestured, !frightened);
    }
}

TEST_F(PedestrianTest, ATalkingPedestrianIgnoresCarsAndNeverDrinksOrPhones) {
    AICharacterControl& p = pedestrian();
    p.talk_mode = true;  // no talk_timer: talks for good
    car("car", {2.5f, 0.7f, 0});
    bool talked = false, noticed = false, acted = false;
    run(150, [&] {
        talked = talked || any_of(p, {"talk_anim01", "talk_anim02", "talk_anim03", "talk_anim04", "talk_anim05",
                                      "talk_anim06", "talk_anim07", "talk_anim08"});
        noticed = noticed || p.near_car || p.parameter("hello_anim01") || p.parameter("angry1_anim");
        acted = acted || p.human_action || p.this_my_phone || p.this_my_bootle || p.parameter("drink");
    });
    EXPECT_TRUE(talked);
    EXPECT_FALSE(noticed);
    EXPECT_FALSE(acted);
    EXPECT_TRUE(p.agent->is_stopped());
    // A talker holds its place: it may end at most half a metre from where it was spawned.
    EXPECT_LT(glm::length(p.transform().position() - Vec3(0, 0.15f, 0)), 0.5f);
}

// While drinking or on the phone a pedestrian pays no heed to a car that
// comes near: it neither stops for it nor gestures at it.
TEST_F(PedestrianTest, ABusyPedestrianIgnoresACarNearby) {
    struct Case {
        const char* action;
        bool phone;
    };
    for (const Case& c : {Case{"drink", false}, Case{"phone", true}}) {
        SCOPED_TRACE(c.action);
        // Runs the fixture's TearDown and SetUp, which destroy the previous scene, so p and by are
        // fetched again after it.
        start_fresh();
        AICharacterControl& p = pedestrian();
        SceneObject& by = car("car", {60, 0.7f, 60});
        auto busy = [&] { return c.phone ? static_cast<bool>(p.this_my_phone) : static_cast<bool>(p.this_my_bootle); };
        // Drinks and calls start by chance, so the wait is bounded: 60 * 1200 frames at 60 a
        // second are 1200 s, or twenty minutes.
        int guard = 0;
        while (!busy() && ++guard < 60 * 1200) frames(1);
        ASSERT_TRUE(busy()) << "no " << c.action << " in twenty minutes";
        by.transform.set_position(p.transform().position() + Vec3(2.5f, 0.55f, 0));
        // Counts only the time spent busy. The action may end within the four seconds, and from
        // then on noticing the car is allowed, so those frames are skipped; the check on the total
        // proves that enough busy time was seen.
        float watched = 0;
        bool noticed = false;
        run(4.0f, [&] {
            if (!p.human_action) return;
            watched += 1.0f / 60.0f;
            noticed = noticed || p.near_car || any_of(p, {"hello_anim01", "talk_no_anim", "angry1_anim", "angry2_anim"});
        });
        EXPECT_GT(watched, 2.6f) << "busy through a car check";
        EXPECT_FALSE(noticed);
    }
}

TEST_F(PedestrianTest, ConversationEndsWhenItsTimeRunsOutAndThePedestrianWalksOff) {
    AICharacterControl& p = pedestrian();
    p.talk_mode = true;
    p.talk_timer = 2.0f;
    bool stop_raised = false;
    // Stops 0.1 s short of the two-second talk; the next 0.2 s cross its end. The flag spans both
    // runs because "talk_stop" is raised and cleared again within them.
    run(1.9f, [&] { stop_raised = stop_raised || p.parameter("talk_stop"); });
    EXPECT_TRUE(p.talk_mode);
    run(0.2f, [&] { stop_raised = stop_raised || p.parameter("talk_stop"); });
    EXPECT_TRUE(stop_raised);
    EXPECT_FALSE(p.talk_mode);
    EXPECT_FALSE(p.parameter("talk_stop"));
    EXPECT_FALSE(p.agent->is_stopped());
    seconds(4);
    EXPECT_GT(glm::length(p.transform().position() - Vec3(0, 0.15f, 0)), 1.0f);
}

TEST_F(PedestrianTest, OnATieTheFirstCarFoundIsFaced) {
    AICharacterControl& p = pedestrian();
    // The first three cars are all exactly 3 from the pedestrian, so only the order of creation
    // can decide; the later one at 2.9 wins by distance.
    SceneObject& first = car("first", {3, 0.15f, 0});
    car("second", {-3, 0.15f, 0});
    car("third", {0, 0.15f, 3});
    EXPECT_EQ(p.findNearObject("Vehicle"), &first);
    EXPECT_EQ(p.near_auto.get(), &first);
    SceneObject& nearer = car("nearer", {0, 0.15f, -2.9f});
    EXPECT_EQ(p.findNearObject("Vehicle"), &nearer);
    // Nothing with the tag: none, and near_auto stays.
    EXPECT_EQ(p.findNearObject("Dragon"), nullptr);
    EXPECT_EQ(p.near_auto.get(), &nearer);
}

TEST_F(PedestrianTest, ThePhoneGoesWhenTheActionTimeEndsAfterAKnockDownOrPickUpChangedIt) {
    for (const char* change : {"knock-down", "pick-up"}) {
        scene_ = std::make_unique<Scene>();
        SetUp();
        SCOPED_TRACE(change);
        AICharacterControl& p = pedestrian();
        SceneObject& by = car("car", {60, 0.7f, 60});
        frames(2);
        run(600, [] {});
        int guard = 0;
        while (!p.this_my_phone && ++guard < 60 * 600) frames(1);
        ASSERT_TRUE(p.this_my_phone) << "no phone call in ten minutes";
        SceneObject& phone = *p.this_my_phone;
        EXPECT_EQ(phone.transform.parent(), &p.my_right_hand->transform);
        EXPECT_NEAR(glm::length(phone.transform.local_position() - AICharacterControl::phone_local_position), 0,
                    1e-4f);
        if (std::string(change) == "knock-down")
            hit(p, by, 5.0f);  // 3 s
        else
            p.action_timer = 2.0f;  // what a pick-up does
        // Read after the change, since the phone must follow the new time and not the one the call
        // began with. After a knock-down it is 3 s: the phone is still held at 2.8 s and gone by
        // 3.1 s.
        const float left = p.action_timer;
        seconds(left - 0.2f);
        EXPECT_TRUE(p.this_my_phone);
        seconds(0.3f);
        EXPECT_FALSE(p.this_my_phone);
        EXPECT_FALSE(scene().find("phone"));
        EXPECT_FALSE(p.parameter("phone_look"));
    }
}

TEST_F(PedestrianTest, WandersOverTheMeshWithBoundsTakenOnce) {
    AICharacterControl& p = pedestrian();
    // A negative size marks bounds that have not been taken yet.
    EXPECT_LT(p.boundsSize, 0.0f);
    seconds(1);
    ASSERT_GT(p.boundsSize, 0.0f);
    EXPECT_NEAR(p.maxBoundsPoint.x - p.minBoundsPoint.x, 80, 2);
    const float size = p.boundsSize;
    // Sums the movement of each frame, not the distance from the start, so a pedestrian that turns
    // back still counts as walking.
    float walked = 0;
    Vec3 last = p.transform().position();
    run(20, [&] {
        walked += glm::length(p.transform().position() - last);
        last = p.transform().position();
    });
    EXPECT_EQ(p.boundsSize, size);
    EXPECT_GT(walked, 5.0f);
    // At half the agent's speed.
    EXPECT_LT(walked, 20 * 1.6f);
}

TEST_F(PedestrianTest, MissingPiecesEndOnlyWhatNeededThem) {
    // Stripped of its death sounds and of the bottle and phone prefabs, this one must still fall,
    // die and be removed.
    AICharacterControl& bare = pedestrian("bare", {0, 0.15f, 0}, false, false);
    bare.deathSoundClips.clear();
    bare.bootle_pref = nullptr;
    bare.phone_pref = nullptr;
    AICharacterControl& no_vehicles = pedestrian("alone", {10, 0.15f, 10});
    seconds(30);  // no "Vehicle" anywhere
    EXPECT_FALSE(no_vehicles.near_car);
    SceneObject& by = car("car", {5, 0.7f, 0});
    hit(bare, by, 5.0f);
    seconds(1);
    hit(bare, by, 12.0f);
    // No frame runs between the two contacts, so this one reaches a pedestrian that the previous
    // line has already killed.
    hit(bare, by, 12.0f);  // a second contact in the same step
    seconds(11);
    EXPECT_FALSE(scene().find("bare"));
}

TEST_F(PedestrianTest, DestroyedWhileHoldingAPhoneOrWaitingNothingBreaks) {
    AICharacterControl& p = pedestrian();
    int guard = 0;
    while (!p.this_my_phone && ++guard < 60 * 600) frames(1);
    ASSERT_TRUE(p.this_my_phone);
    scene().destroy(p.object());
    // Long enough for waits that were pending at the destruction to come due with their owner
    // gone.
    seconds(30);
    EXPECT_FALSE(scene().find("phone"));
    EXPECT_FALSE(scene().find("pedestrian"));
}

TEST_F(PedestrianTest, ACarDrivenIntoAPedestrianFastKillsItThroughThePhysics) {
    AICharacterControl& p = pedestrian("pedestrian", {0, 0.15f, 0});
    p.object().get<NavMeshAgent>()->enabled = false;  // stands still for the hit
    SceneObject& c = car("car", {-6, 0.9f, 0});
    auto* rb = c.get<Rigidbody>();
    // The car has to be dynamic for its velocity to carry it into the pedestrian, and without
    // gravity it keeps its height on the way. From 6 away at 14 a second it arrives in under half
    // a second, within the one second played.
    rb->is_kinematic = false;
    rb->use_gravity = false;
    frames(2);
    rb->set_velocity({14, 0, 0});
    // Taken before the impact, because the control component that p refers to is removed by the
    // death while the object stays.
    SceneObject& body = p.object();
    seconds(1);
    EXPECT_FALSE(body.get<AICharacterControl>());
    EXPECT_EQ(body.get<AudioSource>()->last_played()->name.rfind("death_cry_", 0), 0u);
}
