/*
 * Drives the console commands that inspect and change scene objects: tagged, field, setfield,
 * spawn, templates and push. The fixture exposes the fields of a test component, registers a
 * template and a small scene, and loads that scene through the driver itself. Each test then sends
 * text lines to the same driver and compares the answers, so a change made by one line is visible
 * to the next. The scene holds one object for each refusal the error table needs, such as a
 * kinematic body.
 */
#include <gtest/gtest.h>

#include "platform/console/component_fields.h"
#include "platform/console/named_templates.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

using namespace engine;

namespace {

// One field for each kind of value the commands must parse and print: a float, a bool, an int and
// a reference to an object.
struct Gadget : Component {
    float speed = 1.5f;
    bool armed = false;
    int count = 3;
    Ref<SceneObject> target;
};

constexpr int test_scene = 77;

class SceneCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_engine_for_tests();
        component_fields().expose("Gadget", "speed", &Gadget::speed);
        component_fields().expose("Gadget", "armed", &Gadget::armed);
        component_fields().expose("Gadget", "count", &Gadget::count);
        component_fields().expose("Gadget", "target", &Gadget::target);
        named_templates().add("crate", [](Scene& s) -> SceneObject& {
            SceneObject& o = s.create("crate");
            o.tag = "Box";
            o.add<BoxCollider>();
            // Without gravity a pushed box keeps its height, so the push test can expect y to stay
            // at exactly 2.000.
            o.add<Rigidbody>().use_gravity = false;
            return o;
        });
        scenes().register_scene(test_scene, [](Scene& s) {
            SceneObject& a = s.create("gadget one");
            a.tag = "Box";
            a.add<Gadget>();
            // Carries the same tag as the gadget but is inactive, so the tagged command must leave
            // it out.
            SceneObject& hidden = s.create("hidden");
            hidden.tag = "Box";
            hidden.set_active(false);
            // Has neither a Gadget nor a rigid body, which gives the field and push commands
            // something to refuse.
            s.create("plain");
            SceneObject& wall = s.create("wall");
            wall.add<Rigidbody>().is_kinematic = true;
        });
        // Loading comes last: the builder registered above must be in place before scene 77 can be
        // asked for.
        ASSERT_EQ(run("load 77"), "ok");
    }
    void TearDown() override { scenes().unload(); }
    std::string run(const std::string& line) { return driver.execute(line); }
    ScriptDriver driver;
};

}  // namespace

TEST_F(SceneCommandsTest, TaggedListsActiveObjectsInTheEnginesOrderQuotingSpaces) {
    EXPECT_EQ(run("tagged Box"), "\"gadget one\"");
    EXPECT_EQ(run("spawn crate crate_1 0 0 0"), "ok");
    // The clone takes its tag from the template and its name from the command. It is listed after
    // the older object, and unquoted because its name has no space.
    EXPECT_EQ(run("tagged Box"), "\"gadget one\" crate_1");
    EXPECT_EQ(run("tagged Nothing"), "none");
}

TEST_F(SceneCommandsTest, FieldsReadAndSetNumbersBoolsAndReferences) {
    struct Case {
        const char* set;
        const char* read;
        const char* answer;
    } cases[] = {
        {"setfield \"gadget one\" Gadget.speed 4.25", "field \"gadget one\" Gadget.speed", "4.25"},
        {"setfield \"gadget one\" Gadget.armed true", "field \"gadget one\" Gadget.armed", "true"},
        {"setfield \"gadget one\" Gadget.count -2", "field \"gadget one\" Gadget.count", "-2"},
        {"setfield \"gadget one\" Gadget.target plain", "field \"gadget one\" Gadget.target", "plain"},
        {"setfield \"gadget one\" Gadget.target none", "field \"gadget one\" Gadget.target", "none"},
    };
    // Cases share one gadget and run in order, so the final "none" has to clear the reference to
    // plain set just before it.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.set), "ok") << c.set;
        EXPECT_EQ(run(c.read), c.answer) << c.read;
    }
    EXPECT_FALSE(driver.failed());
}

TEST_F(SceneCommandsTest, BadFieldsTemplatesAndPushesAnswerErrors) {
    struct Case {
        const char* line;
        const char* answer_starts;
    } cases[] = {
        {"field plain Gadget.speed", "error: plain has no Gadget"},
        {"field \"gadget one\" Gadget.colour", "error: Gadget has no field colour"},
        {"field \"gadget one\" Widget.speed", "error: no component type Widget"},
        {"field \"gadget one\" speed", "error: write the field as COMPONENT.FIELD"},
        {"field ghost Gadget.speed", "error: no object ghost"},
        {"setfield \"gadget one\" Gadget.count 1.5", "error: bad value"},
        {"setfield \"gadget one\" Gadget.armed maybe", "error: bad value"},
        {"setfield \"gadget one\" Gadget.target ghost", "error: bad value"},
        {"setfield \"gadget one\" Gadget.speed", "error: missing value"},
        {"spawn dragon d 0 0 0", "error: no template dragon"},
        {"spawn crate plain 0 0 0", "error: an object named plain is already there"},
        {"spawn crate c 0 0", "error: missing z"},
        {"push plain 1 0 0", "error: plain has no rigid body"},
        {"push wall 1 0 0", "error: wall's rigid body is kinematic"},
        {"push \"gadget one\" 1 x 0", "error: not a number"},
    };
    for (const Case& c : cases) {
        const std::string answer = run(c.line);
        // rfind with position 0 can match only at the very start, so this is a prefix test; an
        // answer may go on with further detail.
        EXPECT_EQ(answer.rfind(c.answer_starts, 0), 0u) << c.line << " -> " << answer;
    }
    // The refused 1.5 must not have been cut down to 1 and stored.
    EXPECT_EQ(run("field \"gadget one\" Gadget.count"), "3");  // nothing changed by the bad ones
}

TEST_F(SceneCommandsTest, SpawnClonesATemplateWhereAskedAndPushSetsItsVelocity) {
    EXPECT_NE(run("templates").find("crate"), std::string::npos);
    EXPECT_EQ(run("spawn crate box_a 1 2 3 90"), "ok");
    EXPECT_EQ(run("pos box_a"), "1.000 2.000 3.000");
    EXPECT_EQ(run("rot box_a"), "0.000 90.000 0.000");
    EXPECT_EQ(run("push box_a 0 0 4"), "ok");
    EXPECT_EQ(run("step 0.5"), "ok");
    const std::string at = run("pos box_a");
    EXPECT_EQ(at.substr(0, 12), "1.000 2.000 ");
    // The first 12 characters are x and y, so the rest is z. It starts at 3 and moves at 4 units a
    // second for half a second: 3 + 4 * 0.5 = 5.
    EXPECT_NEAR(std::stof(at.substr(12)), 5.0f, 0.2f);
}
