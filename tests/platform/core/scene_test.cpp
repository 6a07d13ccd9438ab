/*
 * Runs small probe components through a scene and checks when their hooks fire, when destroyed
 * objects fall silent and are freed, how routines wait, and what lookups by name, tag and class
 * return. Several probes append to one shared log, which the fixture empties before a test and
 * some tests empty again after setup, so that a comparison covers just the frames of interest.
 * Tests build objects, advance time by frames or seconds, then compare the log or a counter.
 * Destroying silences at once while freeing waits for a frame, so some checks are made on both
 * sides of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/scene.h"

using namespace engine;

namespace {

// Shared by the probes and the test bodies, so entries from different objects land in one sequence
// and their relative order can be compared.
std::vector<std::string> calls;

// Logs its name and the hook for six hooks, which lets a test compare a whole frame as one list of
// strings.
class Recorder : public Component {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    void awake() override { calls.push_back(name + ".awake"); }
    void start() override { calls.push_back(name + ".start"); }
    void update() override { calls.push_back(name + ".update"); }
    void fixed_update() override { calls.push_back(name + ".fixed"); }
    void late_update() override { calls.push_back(name + ".late"); }
    void on_destroy() override { calls.push_back(name + ".destroy"); }
};

class Waiter : public Component {
public:
    std::vector<double> woke;
    Routine every(float s) {
        // Never returns by itself: the routine ends when its owner is destroyed or its routines
        // are stopped.
        while (true) {
            co_await wait_seconds(s);
            woke.push_back(time().now());
        }
    }
    // Begun in start(), so the first wait counts from the first frame the component runs, not from
    // when it was added.
    void start() override { start_routine(every(0.5f)); }
};

class Tagged : public Component {
public:
    // The log is kept by reference, so it must outlive the last resume of once().
    explicit Tagged(std::vector<std::string>& log, std::string n) : log_(log), name_(std::move(n)) {}
    Routine once(float s) {
        co_await wait_seconds(s);
        log_.push_back(name_);
    }
    std::vector<std::string>& log_;
    std::string name_;
};

class SelfDestroyer : public Component {
public:
    int updates = 0;
    void update() override {
        ++updates;
        scene().destroy(object());
        // Still runs on a live component, because destroy() leaves the memory in place until later
        // in the frame.
        calls.push_back("after-destroy");  // the function may finish
    }
};

class Counter : public Component {
public:
    int updates = 0;
    void update() override { ++updates; }
};

}  // namespace

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(SceneTest, LoadAwakensInCreationOrderAndFrameRunsHooksInOrder) {
    scene().build([](Scene& s) {
        s.create("a").add<Recorder>("a");
        s.create("b").add<Recorder>("b");
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "b.awake"}));
    calls.clear();
    // A frame of 0.02 s owes exactly one fixed step, so each hook shows once. A phase passes over
    // both objects before the next phase begins.
    frames(1, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "b.start", "a.fixed", "b.fixed", "a.update",
                                               "b.update", "a.late", "b.late"}));
}

TEST_F(SceneTest, InactiveObjectGetsNoCallsUntilShown) {
    SceneObject* o = nullptr;
    scene().build([&](Scene& s) {
        o = &s.create("a");
        o->add<Recorder>("a");
        o->set_active(false);
    });
    // Drops whatever the build logged, so the check below covers just the hidden frames.
    calls.clear();
    frames(3);
    EXPECT_TRUE(calls.empty());
    o->set_active(true);
    frames(1, 0.02f);
    // The start was held back, not lost: it comes first in the frame after the object is shown.
    EXPECT_EQ(calls.front(), "a.start");
}

// A class without frame hooks leaves the hook lists; one with them, disabled
// beside it, still runs them from the frame it is enabled, in creation order,
// also when enabled by a component called before it in that frame.
class Inert : public Component {};
class Enabler : public Component {
public:
    Component* target = nullptr;
    void update() override {
        // Enables the target before logging, in the middle of the update pass; with no target it
        // just logs.
        if (target) target->enabled = true;
        calls.push_back("enabler.update");
    }
};

TEST_F(SceneTest, ADisabledComponentRunsItsHooksOnceEnabledBesideClassesWithout) {
    Recorder* early = nullptr;
    Recorder* late = nullptr;
    Inert* inert = nullptr;
    Enabler* enabler = nullptr;
    scene().build([&](Scene& s) {
        for (int i = 0; i < 3; ++i) s.create("inert").add<Inert>();
        inert = &s.create("inert_off").add<Inert>();
        inert->enabled = false;
        early = &s.create("early").add<Recorder>("early");
        early->enabled = false;
        enabler = &s.create("enabler").add<Enabler>();
        late = &s.create("late").add<Recorder>("late");
        late->enabled = false;
    });
    // Two frames with the recorders disabled give the scene time to settle its hook lists before
    // anything is enabled.
    frames(2, 0.02f);
    calls.clear();
    inert->enabled = true;
    early->enabled = true;
    frames(1, 0.02f);
    // Enabled between frames, early gets its start and its fixed step in the same frame, and
    // updates ahead of the enabler because it was created first.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.start", "early.fixed", "early.update", "enabler.update",
                                               "early.late"}));
    calls.clear();
    // late was created after the enabler, so the running update pass has yet to reach it. The
    // fixed step has already passed, so late.fixed is absent.
    enabler->target = late;
    frames(1, 0.02f);
    // Enabled during the updates: its update comes in the same run, its
    // start with the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.fixed", "early.update", "enabler.update", "late.update",
                                               "early.late", "late.late"}));
    calls.clear();
    frames(1, 0.02f);
    EXPECT_EQ(calls.front(), "late.start");
}

// A class whose start() is inherited has one: its components wait for it
// while those of classes without start() are let go.
TEST_F(SceneTest, AnInheritedStartWaitsForItsComponentBesideClassesWithout) {
    // Declares no start() of its own; the one it has comes from Recorder.
    class Heir : public Recorder {
    public:
        using Recorder::Recorder;
    };
    Heir* heir = nullptr;
    scene().build([&](Scene& s) {
        s.create("counter").add<Counter>();
        s.create("counter_off").add<Counter>().enabled = false;
        heir = &s.create("heir").add<Heir>("heir");
        heir->enabled = false;
        s.create("first").add<Heir>("first");
    });
    // The enabled Heir and Counter get past their start here, while the disabled Heir must stay
    // waiting for its own.
    frames(3, 0.02f);
    calls.clear();
    heir->enabled = true;
    frames(1, 0.02f);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "heir.start");
}

TEST_F(SceneTest, HiddenParentSilencesChildren) {
    SceneObject& parent = scene().create("parent");
    SceneObject& child = scene().create("child", &parent);
    auto& counter = child.add<Counter>();
    parent.set_active(false);
    frames(2);
    EXPECT_EQ(counter.updates, 0);
    EXPECT_FALSE(child.active_in_hierarchy());
    // Hiding the parent leaves the child's own flag set; only the combined state changes.
    EXPECT_TRUE(child.active_self());
}

TEST_F(SceneTest, DestroySilencesAtOnceAndFreesAtFrameEnd) {
    SceneObject& a = scene().create("a");
    auto& self = a.add<SelfDestroyer>();
    SceneObject& child = scene().create("child", &a);
    // The refs are taken before the frame, to show that they turn false once their targets are
    // gone.
    Ref<SceneObject> child_ref(child);
    Ref<SelfDestroyer> comp_ref(self);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after-destroy"}));
    EXPECT_FALSE(child_ref);
    EXPECT_FALSE(comp_ref);
    EXPECT_EQ(scene().find("a"), nullptr);
    // The child went with its parent, although only the parent was destroyed.
    EXPECT_EQ(scene().objects().size(), 0u);
}

// An object destroyed from another's on_destroy hears its own on_destroy
// before it is freed.
TEST_F(SceneTest, AnObjectDestroyedByAnOnDestroyHearsItsOwn) {
    class Taker : public Component {
    public:
        SceneObject* other = nullptr;
        void on_destroy() override { scene().destroy(*other); }
    };
    SceneObject& a = scene().create("a");
    SceneObject& b = scene().create("b");
    b.add<Recorder>("b");
    scene().create("b_child", &b).add<Recorder>("b_child");
    // Destroying a makes its Taker destroy b during cleanup, so b joins the destroyed objects
    // while they are being handled.
    a.add<Taker>().other = &b;
    frames(1);
    calls.clear();
    scene().destroy(a);
    frames(2);
    // b may still run ordinary hooks before it goes, so only the destroy entries are compared,
    // parent before child.
    std::erase_if(calls, [](const std::string& c) { return !c.ends_with(".destroy"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"b.destroy", "b_child.destroy"}));
    EXPECT_EQ(scene().objects().size(), 0u);
}

TEST_F(SceneTest, DestroyedObjectStopsOtherCallsInSameFrame) {
    // b destroys a in its update, before a's update and late update would run.
    struct Killer : Component {
        SceneObject* target = nullptr;
        void update() override {
            if (target) scene().destroy(*target);
            target = nullptr;
        }
    };
    SceneObject& b = scene().create("b");
    SceneObject& a = scene().create("a");
    b.add<Killer>().target = &a;  // created first: updates first
    a.add<Recorder>("a");
    calls.clear();
    frames(1, 0.02f);
    // Start and the fixed step come before the update pass, so a still gets both; its update and
    // late update are dropped.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.fixed", "a.destroy"}));
    frames(2, 0.02f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SceneTest, EveryNewSceneHasItsOwnSerial) {
    // Copied out first, because the assignment below frees the scene it came from.
    const auto first = scene().serial();
    scene_ = std::make_unique<Scene>();  // may reuse the address
    EXPECT_NE(scene().serial(), first);
}

TEST_F(SceneTest, DelayedDestroyHappensAfterDelay) {
    SceneObject& a = scene().create("a");
    scene().destroy(a, 1.0f);
    seconds(0.9f);
    EXPECT_NE(scene().find("a"), nullptr);
    // Brings the total to 1.1 s, past the 1.0 s delay.
    seconds(0.2f);
    EXPECT_EQ(scene().find("a"), nullptr);
}

TEST_F(SceneTest, RoutineWaitsAndEndsWithOwner) {
    SceneObject& o = scene().create("o");
    auto& w = o.add<Waiter>();
    seconds(1.6f);
    // Waits of 0.5 s end near 0.5, 1.0 and 1.5 s; a fourth would end near 2.0. The 0.02 tolerance
    // covers waking up to one 60 fps frame late.
    ASSERT_EQ(w.woke.size(), 3u);
    EXPECT_NEAR(w.woke[0], 0.5, 0.02);
    EXPECT_NEAR(w.woke[2], 1.5, 0.02);
    scene().destroy(o);
    frames(1);
    EXPECT_EQ(scene().routines().count(), 0u);
    seconds(1.0f);  // nothing left to resume
}

TEST_F(SceneTest, RoutinesWaitWhileOwnerIsHidden) {
    SceneObject& o = scene().create("o");
    auto& w = o.add<Waiter>();
    // Lets start() launch the routine before the owner is hidden.
    frames(1);
    o.set_active(false);
    seconds(2.0f);
    EXPECT_TRUE(w.woke.empty());
    o.set_active(true);
    frames(1);
    // One wake, not four, though 2 s went by: the loop begins its next wait only after it resumes.
    EXPECT_EQ(w.woke.size(), 1u);
}

TEST_F(SceneTest, RoutinesResumeInTheOrderTheyBeganWaiting) {
    std::vector<std::string> order;
    SceneObject& o = scene().create("o");
    auto& second = o.add<Tagged>(order, "second-created");
    auto& first = o.add<Tagged>(order, "first-created");
    // Both waits fall due together, so the order of starting decides, which is the reverse of the
    // order of adding.
    first.start_routine(first.once(0.1f));
    second.start_routine(second.once(0.1f));
    seconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"first-created", "second-created"}));
}

TEST_F(SceneTest, StopAllRoutines) {
    SceneObject& o = scene().create("o");
    auto& w = o.add<Waiter>();
    // The routine must exist before it can be stopped, and start() runs in this frame.
    frames(1);
    w.stop_all_routines();
    seconds(1.0f);
    EXPECT_TRUE(w.woke.empty());
}

TEST_F(SceneTest, FixedStepsFollowTimeOwedAndCapAStall) {
    struct Fixed : Component {
        int steps = 0;
        void fixed_update() override { ++steps; }
    };
    auto& f = scene().create("o").add<Fixed>();
    frames(60);  // one second at 60 fps
    // Fixed steps come every 0.02 s, about 50 a second; one either way allows for rounding.
    EXPECT_NEAR(f.steps, 50, 1);
    f.steps = 0;
    frames(1, 5.0f);
    // Five seconds would owe 250 steps, so the cap decides the count.
    EXPECT_EQ(f.steps, Scene::max_fixed_steps_per_frame);
    f.steps = 0;
    frames(1, 0.0f);
    // A frame of no length runs no step, which also shows that the steps cut by the cap are not
    // made up later.
    EXPECT_EQ(f.steps, 0);
}

TEST_F(SceneTest, CloneBuildsTemplateAtPlaceAndAwakens) {
    Template tmpl = [](Scene& s) -> SceneObject& {
        SceneObject& root = s.create("coin");
        root.add<Recorder>("coin");
        s.create("coin_mesh", &root).transform.set_local_position({0, 1, 0});
        return root;
    };
    SceneObject& parent = scene().create("place");
    parent.transform.set_position({10, 0, 0});
    // The place is given in world space: the parent stands at x 10, so the clone's local x is 0.
    SceneObject& c = scene().clone(tmpl, {10, 5, 0}, quat_from_euler({0, 90, 0}), &parent);
    EXPECT_EQ(calls, (std::vector<std::string>{"coin.awake"}));
    EXPECT_NEAR(c.transform.position().y, 5.0f, 1e-4);
    EXPECT_NEAR(c.transform.local_position().x, 0.0f, 1e-4);
    // The turn about y leaves the mesh's offset of 1 upright, so 5 + 1 gives 6.
    EXPECT_NEAR(c.find_child("coin_mesh")->transform.position().y, 6.0f, 1e-4);
}

TEST_F(SceneTest, FindByNameAndTagSkipsDestroyed) {
    SceneObject& a = scene().create("x");
    a.tag = "Player";
    scene().create("y").tag = "Player";
    EXPECT_EQ(scene().find_all_with_tag("Player").size(), 2u);
    scene().destroy(a);
    EXPECT_EQ(scene().find("x"), nullptr);
    EXPECT_EQ(scene().find_all_with_tag("Player").size(), 1u);
}

// The objects kept by tag follow tags set late, changed, taken back and
// freed, and come in the order the objects were made, as a scan finds them.
TEST_F(SceneTest, ObjectsByTagFollowTagChangesAndKeepCreationOrder) {
    // Joins one-letter names, so a single string shows both which objects were found and in what
    // order.
    auto names = [&](const std::string& tag) {
        std::string out;
        for (SceneObject* o : scene().find_all_with_tag(tag)) out += o->name;
        return out;
    };
    SceneObject& a = scene().create("a");
    SceneObject& b = scene().create("b");
    SceneObject& c = scene().create("c");
    c.tag = "Vehicle";
    a.tag = "Vehicle";  // tagged after c, made before it
    EXPECT_EQ(names("Vehicle"), "ac");
    EXPECT_EQ(names("Untagged"), "b");
    // Copies the text between two objects' tags; changing a afterwards must leave b under
    // "Vehicle".
    b.tag = a.tag;
    a.tag = "Human";
    EXPECT_EQ(names("Vehicle"), "bc");
    EXPECT_EQ(names("Human"), "a");
    EXPECT_EQ(scene().find_with_tag("Vehicle"), &b);
    c.tag = "Untagged";
    EXPECT_EQ(names("Vehicle"), "b");
    EXPECT_EQ(names("Untagged"), "c");
    scene().destroy(b);
    EXPECT_EQ(names("Vehicle"), "");  // silenced at once
    frames(1);
    EXPECT_EQ(scene().find_with_tag("Vehicle"), nullptr);  // and freed
    SceneObject& d = scene().create("d");
    d.tag = "Vehicle";
    // The freed b must leave no entry behind for the new object to be listed beside.
    EXPECT_EQ(names("Vehicle"), "d");
}

// Finding by name follows renames and frees, and answers the first live
// object of that name in creation order, as a scan of every object would.
TEST_F(SceneTest, FindByNameFollowsRenamesAndKeepsCreationOrder) {
    SceneObject& a = scene().create("a");
    SceneObject& b = scene().create("b");
    SceneObject& c = scene().create("c");
    c.name = "a";  // made after a
    EXPECT_EQ(scene().find("a"), &a);
    a.name = "z";
    EXPECT_EQ(scene().find("a"), &c);
    EXPECT_EQ(scene().find("z"), &a);
    // Takes the name from c, and then wins over it because b is older.
    b.name = c.name;  // made before c
    EXPECT_EQ(scene().find("a"), &b);
    EXPECT_EQ(scene().find("b"), nullptr);
    scene().destroy(b);
    EXPECT_EQ(scene().find("a"), &c);  // silenced at once
    frames(1);
    EXPECT_EQ(scene().find("a"), &c);  // and freed
    scene().destroy(c);
    frames(1);
    EXPECT_EQ(scene().find("a"), nullptr);
    SceneObject& d = scene().create("a");
    // A name whose last holder was freed can be used again and finds the new object.
    EXPECT_EQ(scene().find("a"), &d);
    EXPECT_EQ(scene().find("z"), &a);
}

// The per-class lists behind find_components follow new components, destroys
// and frees, keep creation order and take subclasses in.
TEST_F(SceneTest, FindComponentsFollowsAddsDestroysAndFrees) {
    // Adds nothing to Counter, so it tests whether a lookup by base class also returns derived
    // components.
    class Special : public Counter {};
    const auto names = [&] {
        std::vector<std::string> out;
        for (Counter* c : scene().find_components<Counter>()) out.push_back(c->object().name);
        return out;
    };
    scene().create("a").add<Counter>();
    SceneObject& b = scene().create("b");
    b.add<Special>();
    scene().create("c").add<Recorder>("r");
    // The Recorder on c is no Counter, so c is left out.
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(scene().find_component<Special>(), b.get<Special>());

    scene().destroy(b);
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));  // at once, before the free
    EXPECT_EQ(scene().find_component<Special>(), nullptr);
    // Frees b, so the list must take in d without keeping the freed component.
    scene().run_frame(0.016f);
    scene().create("d").add<Special>();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "d"}));

    // Hidden ones are found; the live walk skips them.
    scene().find("a")->set_active(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "d"}));
    std::vector<std::string> live;
    // Walks live components only, so a, now inactive, is passed over although find_components
    // still returns it.
    scene().for_each_live_of<Counter>([&](Counter& c) { live.push_back(c.object().name); });
    EXPECT_EQ(live, (std::vector<std::string>{"d"}));
}
