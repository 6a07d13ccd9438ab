// The animation controller: parameters, states entered and left, locomotion
// by the body's speed, clip events and the bones it turns.

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/animation_events.h"

using namespace engine;

namespace {

// Sits on the figure beside the controller and keeps the names of the clip events in the order
// they arrive. With destroy_on_event set it removes its own object, and so the calling controller,
// from inside the callback.
struct EventLog : Component, AnimationEventReceiver {
    std::vector<std::string> names;
    bool destroy_on_event = false;
    void on_animation_event(const AnimationEvent& e) override {
        names.push_back(e.function);
        // This comes last because destroying the object also ends this component; the name is
        // stored while the component is surely still alive.
        if (destroy_on_event) scene().destroy(object());
    }
};

// An arm that waves, a held look, a gesture held until a stop, and walking.
AnimationGraphRef test_graph() {
    // The names given as enter_on and leave_on become parameters in the order they are added,
    // which gives hello, phone, talk and stop, with no add_parameter call for them.
    AnimationGraph g;
    g.locomotion.idle.rotate("arm", {{0, {0, 0, 0}}});
    // The first and last keys are equal, so the loop closes without a jump; the arm swings 30
    // degrees to either side of its rest pose once a second.
    g.locomotion.walk.rotate("arm", {{0, {30, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {30, 0, 0}}});
    g.locomotion.walk.event(0.5f, "step");
    g.locomotion.run.rotate("arm", {{0, {60, 0, 0}}, {0.35f, {-60, 0, 0}}, {0.7f, {60, 0, 0}}});
    AnimationClip wave("wave", 1.0f);
    // The arm reaches 150 degrees at 0.3 s, where the event sits, and the second key at 1 s holds
    // it there to the end of the clip.
    wave.rotate("arm", {{0, {0, 0, 0}}, {0.3f, {0, 0, 150}}, {1, {0, 0, 150}}}).event(0.3f, "wave_top");
    g.add_state({.name = "hello", .clip = wave, .enter_on = "hello"});
    AnimationClip look("look", 0.5f);
    look.rotate("arm", {{0, {0, 0, 0}}, {0.5f, {-100, 0, 0}}});
    g.add_state({.name = "phone", .clip = look, .enter_on = "phone", .leave = Leave::parameter_false});
    AnimationClip talk("talk", 0.8f, true);
    // An event at time 0 belongs to the start of the loop, so it comes round again with each pass
    // of 0.8 s.
    talk.rotate("arm", {{0, {0, 0, 40}}, {0.4f, {0, 0, 20}}, {0.8f, {0, 0, 40}}}).event(0.0f, "talk_loop");
    // Leaving hangs on stop and not on talk, so talk may turn false again while the state goes on
    // playing.
    g.add_state({.name = "talk",
                 .clip = talk,
                 .enter_on = "talk",
                 .leave = Leave::parameter_true,
                 .leave_on = "stop",
                 .next = "stopping"});
    // With no enter_on, no parameter of its own starts this state; it is reached as the next state
    // of talk. Its clip turns no bone and just lasts 0.4 s.
    g.add_state({.name = "stopping", .clip = AnimationClip("stopping", 0.4f)});
    // No state listens to this parameter, so a test can set it without starting or ending
    // anything.
    g.add_parameter("spare");
    return make_graph(std::move(g));
}

class AnimationControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        figure = &scene().create("Figure");
        arm = &scene().create("arm", figure);
        arm->transform.set_local_position({0.3f, 1.4f, 0});
        // The rest pose is turned by 10 degrees, so a clip that overwrote the bone's rotation
        // instead of adding to its rest pose would show up in arm_turn().
        arm->transform.set_local_euler_angles({0, 0, 10});
        controller = &figure->add<AnimationController>();
        controller->graph = test_graph();
        events = &figure->add<EventLog>();
        // The rest pose is read before the first frame, while the controller has not yet posed the
        // bone.
        rest = arm->transform.local_rotation();
        frames(1);
    }
    // The arm's turn away from its rest pose, in degrees.
    float arm_turn() const {
        // Taking the rest rotation off the present one leaves just the turn made since. The angle
        // has no sign: the look's last key of -100 degrees reads as 100, and an arm at rest reads
        // as 0.
        const Quat q = glm::inverse(rest) * arm->transform.local_rotation();
        return glm::degrees(glm::angle(q));
    }
    SceneObject* figure = nullptr;
    SceneObject* arm = nullptr;
    AnimationController* controller = nullptr;
    EventLog* events = nullptr;
    Quat rest{1, 0, 0, 0};
    static std::vector<std::string> log_take() { return engine_context().debug_log.take_new(); }
};

TEST_F(AnimationControllerTest, ParametersStartFalseAndReadBackWhatWasSet) {
    EXPECT_EQ(controller->parameter_names(),
              (std::vector<std::string>{"hello", "phone", "talk", "stop", "spare"}));
    for (const std::string& p : controller->parameter_names()) EXPECT_EQ(controller->get_bool(p), false) << p;
    EXPECT_TRUE(controller->set_bool("spare", true));
    EXPECT_EQ(controller->get_bool("spare"), true);
    EXPECT_TRUE(controller->set_bool("spare", false));
    EXPECT_EQ(controller->get_bool("spare"), false);
}

TEST_F(AnimationControllerTest, AnUnknownParameterIsRefusedLoggedOnceAndChangesNothing) {
    log_take();
    EXPECT_FALSE(controller->set_bool("helo", true));
    EXPECT_FALSE(controller->set_bool("helo", true));
    EXPECT_FALSE(controller->set_bool("", true));
    // An unknown name answers with an empty optional, which a caller can tell apart from a known
    // parameter that is false.
    EXPECT_EQ(controller->get_bool("helo"), std::nullopt);
    EXPECT_FALSE(controller->has_parameter("helo"));
    EXPECT_EQ(controller->current_state(), "locomotion");
    const auto lines = log_take();
    // Three refused calls make two lines: one for "helo", whose second call adds none, and one for
    // the empty name.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Animator on Figure: no parameter \"helo\"");
    for (const std::string& p : controller->parameter_names()) EXPECT_EQ(controller->get_bool(p), false);
}

TEST_F(AnimationControllerTest, AOneShotPlaysOnceWhenItsParameterTurnsTrueThenWalksOn) {
    controller->set_bool("hello", true);
    EXPECT_EQ(controller->current_state(), "hello");
    seconds(0.1f);
    controller->set_bool("hello", false);  // as the game does, 0.1 s later
    EXPECT_EQ(controller->current_state(), "hello");
    // Now 0.5 s into the clip, past the 0.3 s key, so the arm should stand near 150 degrees even
    // though hello is false again.
    seconds(0.4f);
    EXPECT_GT(arm_turn(), 120.0f);  // the arm is up
    // This makes 1.1 s in all, just past the clip's 1 s, which is what ends a one-shot state.
    seconds(0.6f);
    EXPECT_EQ(controller->current_state(), "locomotion");
    seconds(0.5f);
    EXPECT_LT(arm_turn(), 5.0f);  // back to rest, standing
    // Setting true again while already true does not restart it.
    controller->set_bool("hello", true);
    seconds(0.5f);
    controller->set_bool("hello", true);
    // The clock still reads 0.5 s; had the second call entered the state anew, it would be back at
    // 0.
    EXPECT_NEAR(controller->state_time(), 0.5f, 0.02f);
}

TEST_F(AnimationControllerTest, AHeldStateLastsWhileItsParameterStaysTrue) {
    controller->set_bool("phone", true);
    // Six times the length of the 0.5 s clip, so it is the parameter and not the end of the clip
    // that keeps the state.
    seconds(3.0f);
    EXPECT_EQ(controller->current_state(), "phone");
    EXPECT_NEAR(arm_turn(), 100.0f, 2.0f);  // holds the clip's last pose
    controller->set_bool("phone", false);
    EXPECT_EQ(controller->current_state(), "locomotion");
    // The state's name changes at once, but the bones are still blending from the held pose to
    // locomotion; the half second below lets the blend finish.
    EXPECT_TRUE(controller->in_transition());
    seconds(0.5f);
    EXPECT_LT(arm_turn(), 5.0f);
}

TEST_F(AnimationControllerTest, ALoopLastsUntilItsStopParameterAndGoesOnToTheNextState) {
    controller->set_bool("talk", true);
    // The state was entered when talk turned true, so taking the parameter back at once must not
    // end it.
    controller->set_bool("talk", false);
    seconds(5.0f);
    EXPECT_EQ(controller->current_state(), "talk");
    // In 5 s the 0.8 s loop starts at 0, 0.8, 1.6, 2.4, 3.2, 4.0 and 4.8 s, seven times; asking
    // for six leaves room for frame timing.
    EXPECT_GE(std::count(events->names.begin(), events->names.end(), "talk_loop"), 6);
    controller->set_bool("stop", true);
    EXPECT_EQ(controller->current_state(), "stopping");
    // The stopping clip lasts 0.4 s and then falls back to locomotion by itself.
    seconds(0.5f);
    EXPECT_EQ(controller->current_state(), "locomotion");
}

TEST_F(AnimationControllerTest, ANewParameterInterruptsTheStatePlaying) {
    controller->set_bool("phone", true);
    seconds(0.2f);
    controller->set_bool("hello", true);
    EXPECT_EQ(controller->current_state(), "hello");
    // The phone parameter turning false no longer ends anything.
    controller->set_bool("phone", false);
    EXPECT_EQ(controller->current_state(), "hello");
}

TEST_F(AnimationControllerTest, EventsFireOnceEachAtTheirClipTime) {
    controller->set_bool("hello", true);
    // The event lies at 0.3 s: the clock passes 0.25 s without it, 0.35 s with it, and 1.35 s,
    // after the clip has ended, without a second one.
    seconds(0.25f);
    EXPECT_TRUE(events->names.empty());
    seconds(0.1f);
    EXPECT_EQ(events->names, std::vector<std::string>{"wave_top"});
    seconds(1.0f);
    EXPECT_EQ(events->names, std::vector<std::string>{"wave_top"});
    EXPECT_EQ(controller->events_fired(), 1);
    EXPECT_EQ(controller->last_event(), "wave_top");
}

TEST_F(AnimationControllerTest, AReceiverMayDestroyTheFigureInsideAnEvent) {
    events->destroy_on_event = true;
    // This reference tells whether the object still exists. The fixture's plain pointers to the
    // figure and its components no longer point at anything once the event has fired, so the rest
    // of the test leaves them alone.
    const Ref<SceneObject> kept(figure);
    controller->set_bool("talk", true);
    frames(3);
    EXPECT_FALSE(kept);
    // More frames run without the figure, so a controller still listed for updates after its
    // destruction would be touched here.
    frames(3);
}

TEST_F(AnimationControllerTest, TheBodysSpeedBlendsIdleWalkAndRun) {
    struct Case {
        float speed;
        Vec3 weights;
    };
    // The three weights are idle, walk and run, and each row adds up to 1. Walking has full weight
    // at 1.4, so 0.7 gives half idle and half walk; at 3.0 walk and run share the weight.
    const Case cases[] = {{0.0f, {1, 0, 0}}, {0.7f, {0.5f, 0.5f, 0}}, {1.4f, {0, 1, 0}}, {3.0f, {0, 0.48f, 0.52f}},
                          {6.0f, {0, 0, 1}}};
    for (const Case& c : cases) {
        // The controller is told no speed: it works it out from the change of position, here speed
        // / 60 per frame. Two seconds at the same pace let the speed and the weights settle before
        // they are read.
        for (int i = 0; i < 120; ++i) {
            figure->transform.set_position(figure->transform.position() + Vec3(c.speed / 60.0f, 0, 0));
            frames(1);
        }
        EXPECT_NEAR(controller->body_speed(), c.speed, 0.05f) << c.speed;
        const Vec3 w = controller->locomotion_weights();
        EXPECT_NEAR(w.x, c.weights.x, 0.03f) << c.speed;
        EXPECT_NEAR(w.y, c.weights.y, 0.03f) << c.speed;
        EXPECT_NEAR(w.z, c.weights.z, 0.03f) << c.speed;
    }
}

TEST_F(AnimationControllerTest, WalkingSwingsTheArmAndFiresItsStepEvents) {
    float widest = 0.0f;
    for (int i = 0; i < 180; ++i) {
        figure->transform.set_position(figure->transform.position() + Vec3(0, 0, 1.4f / 60.0f));
        frames(1);
        // The first second is left out, while the blend from idle to walk may still be going on.
        // After it the swing should come near the clip's 30 degrees.
        if (i > 60) widest = std::max(widest, arm_turn());
    }
    EXPECT_GT(widest, 25.0f);
    // Three seconds of a 1 s clip with its step at 0.5 s give about three steps; two are enough
    // here, since the walk has to blend in first.
    EXPECT_GE(std::count(events->names.begin(), events->names.end(), "step"), 2);
}

TEST_F(AnimationControllerTest, ATeleportIsNotTakenForARun) {
    // A jump of 500 in one frame of 1/60 s would read as a speed of 30000 if it were measured like
    // walking.
    figure->transform.set_position({500, 0, 0});
    frames(2);
    EXPECT_LT(controller->body_speed(), 0.1f);
}

TEST_F(AnimationControllerTest, ADisabledControllerLeavesTheBonesAlone) {
    controller->set_bool("phone", true);
    seconds(1.0f);
    controller->enabled = false;
    // The bone is put back by hand; a controller that still posed it would turn it to the look's
    // 100 degrees again.
    arm->transform.set_local_rotation(rest);
    seconds(1.0f);
    EXPECT_LT(arm_turn(), 0.1f);
}

TEST_F(AnimationControllerTest, AMissingBoneOrGraphEndsNothingButItsOwnWork) {
    // The fixture's arm pointer is dead from here on, so arm_turn() must not be called in this
    // test.
    scene().destroy(*arm);
    controller->set_bool("hello", true);
    frames(10);
    EXPECT_EQ(controller->bone("arm"), nullptr);
    // A controller without a graph knows no parameters and no states to play, so calls are
    // refused, yet it still updates and names its state "locomotion".
    auto& bare = scene().create("Bare").add<AnimationController>();
    EXPECT_FALSE(bare.set_bool("hello", true));
    EXPECT_EQ(bare.get_bool("hello"), std::nullopt);
    EXPECT_FALSE(bare.play("hello"));
    frames(2);
    EXPECT_EQ(bare.current_state(), "locomotion");
}

TEST_F(AnimationControllerTest, PlayEntersAStateByName) {
    EXPECT_TRUE(controller->play("talk"));
    EXPECT_EQ(controller->current_state(), "talk");
    // An unknown state is refused and the one playing goes on. "locomotion" is accepted as a name
    // although the graph adds no state called that.
    EXPECT_FALSE(controller->play("dance"));
    EXPECT_EQ(controller->current_state(), "talk");
    EXPECT_TRUE(controller->play("locomotion"));
    EXPECT_EQ(controller->current_state(), "locomotion");
}

}  // namespace

// A figure posed every third frame keeps the same clock, states and events
// as one posed every frame; its bones move on the third frames only, and
// then to the pose of that moment.
TEST_F(AnimationControllerTest, PosedLessOftenItKeepsTheSameClockEventsAndPose) {
    SceneObject& twin = scene().create("Twin");
    // The bone must also be called "arm", because the clips find the bones they turn by name; its
    // place and rest rotation copy the first figure's.
    SceneObject& twin_arm = scene().create("arm", &twin);
    twin_arm.transform.set_local_position(arm->transform.local_position());
    twin_arm.transform.set_local_rotation(rest);
    auto& paced = twin.add<AnimationController>();
    paced.graph = controller->graph;
    paced.pose_every = 3;
    frames(1);
    // Both parameters turn true between the same two frames, so the two clocks start together and
    // can be compared frame by frame.
    for (auto* c : {controller, &paced}) c->set_bool("hello", true);
    int moved_frames = 0;
    for (int i = 0; i < 60; ++i) {
        const Quat before = twin_arm.transform.local_rotation();
        frames(1);
        // The dot product is the cosine of half the angle between the rotations, and its sign is
        // dropped because q and -q are the same turn. The margin ignores changes below about 0.16
        // degrees.
        if (std::abs(glm::dot(before, twin_arm.transform.local_rotation())) < 1.0f - 1e-6f) ++moved_frames;
        ASSERT_EQ(paced.current_state(), controller->current_state()) << i;
        ASSERT_FLOAT_EQ(paced.state_time(), controller->state_time()) << i;
        ASSERT_EQ(paced.events_fired(), controller->events_fired()) << i;
    }
    // Posing on one frame in three allows at most 20 moves in 60 frames. The lower bound is much
    // smaller because the arm moves for just the first 0.3 s, 18 frames, and then holds its pose.
    EXPECT_GE(moved_frames, 5);
    EXPECT_LE(moved_frames, 20);
    EXPECT_EQ(paced.events_fired(), 1);
    // On a posing frame both arms stand alike.
    bool posed = false;
    // The loop looks for a frame on which the twin's arm moves. Both figures walk the same
    // distance per frame, so their clips stay in step and keep the arms turning.
    for (int i = 0; i < 10 && !posed; ++i) {
        const Quat before = twin_arm.transform.local_rotation();
        figure->transform.set_position(figure->transform.position() + Vec3(0, 0, 1.4f / 60.0f));
        twin.transform.set_position(twin.transform.position() + Vec3(0, 0, 1.4f / 60.0f));
        frames(1);
        posed = std::abs(glm::dot(before, twin_arm.transform.local_rotation())) < 1.0f - 1e-6f;
    }
    ASSERT_TRUE(posed);
    EXPECT_GT(std::abs(glm::dot(arm->transform.local_rotation(), twin_arm.transform.local_rotation())), 1.0f - 1e-5f);
}
