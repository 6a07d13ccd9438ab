// The kept active-in-hierarchy flag and world transforms never serve a stale
// answer: a change of an object or of any parent shows at once, also in the
// middle of a frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/scene.h"

using namespace engine;

namespace {

void expect_near(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Runs a function in its update: the first component of the scene.
struct Act : Component {
    std::function<void()> act;
    void update() override {
        if (act) act();
        act = nullptr;
    }
};

struct Updates : Component {
    int count = 0;
    void update() override { ++count; }
};

}  // namespace

class HierarchyCacheTest : public EngineTest {};

TEST_F(HierarchyCacheTest, DeactivatingAParentMidFrameSilencesTheChildAtOnce) {
    auto& act = scene().create("actor").add<Act>();
    SceneObject& root = scene().create("root");
    SceneObject& parent = scene().create("parent", &root);
    SceneObject& child = scene().create("child", &parent);
    auto& updates = child.add<Updates>();
    frames(1);
    ASSERT_EQ(updates.count, 1);

    bool seen_inside = true;
    act.act = [&] {
        root.set_active(false);
        seen_inside = child.active_in_hierarchy();
    };
    frames(1);
    EXPECT_FALSE(seen_inside);
    EXPECT_EQ(updates.count, 1);  // no update in the frame it was hidden
    EXPECT_TRUE(parent.active_self());

    root.set_active(true);
    EXPECT_TRUE(child.active_in_hierarchy());
    parent.set_active(false);
    root.set_active(false);
    root.set_active(true);
    EXPECT_FALSE(child.active_in_hierarchy());  // its own parent is still off
    parent.set_active(true);
    frames(1);
    EXPECT_EQ(updates.count, 2);
}

TEST_F(HierarchyCacheTest, ReparentingMidFrameIsSeenAtOnce) {
    auto& act = scene().create("actor").add<Act>();
    SceneObject& shown = scene().create("shown");
    shown.transform.set_position({10, 0, 0});
    SceneObject& hidden = scene().create("hidden");
    hidden.transform.set_position({-5, 2, 0});
    hidden.set_active(false);
    SceneObject& child = scene().create("child", &shown);
    child.transform.set_local_position({1, 0, 0});
    auto& updates = child.add<Updates>();
    frames(1);
    expect_near(child.transform.position(), {11, 0, 0});

    Vec3 seen{0, 0, 0};
    act.act = [&] {
        child.transform.set_parent(&hidden.transform, false);
        seen = child.transform.position();
    };
    frames(1);
    expect_near(seen, {-4, 2, 0});
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_EQ(updates.count, 1);

    child.transform.set_parent(&shown.transform, true);  // keeps its place in the world
    EXPECT_TRUE(child.active_in_hierarchy());
    expect_near(child.transform.position(), {-4, 2, 0});
    expect_near(child.transform.local_position(), {-14, 2, 0});
}

TEST_F(HierarchyCacheTest, AnyChangeUpTheChainMovesTheDescendants) {
    SceneObject& a = scene().create("a");
    SceneObject& b = scene().create("b", &a);
    SceneObject& c = scene().create("c", &b);
    b.transform.set_local_position({0, 0, 2});
    c.transform.set_local_position({1, 0, 0});
    struct Case {
        std::string change;
        std::function<void()> apply;
        Vec3 expected;
    };
    const std::vector<Case> cases = {
        {"grandparent moves", [&] { a.transform.set_position({5, 0, 0}); }, {6, 0, 2}},
        {"grandparent turns", [&] { a.transform.set_local_euler_angles({0, 90, 0}); }, {7, 0, -1}},
        {"grandparent scales", [&] { a.transform.set_local_scale({2, 2, 2}); }, {9, 0, -2}},
        {"parent moves", [&] { b.transform.set_local_position({0, 1, 0}); }, {5, 2, -2}},
        {"own world position", [&] { c.transform.set_position({0, 0, 0}); }, {0, 0, 0}},
        {"parent detached", [&] { b.transform.set_parent(nullptr, false); }, {0, 0, -2.5f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        (void)c.transform.position();  // the kept value is read before the change
        (void)c.transform.world_matrix();
        k.apply();
        expect_near(c.transform.position(), k.expected);
        expect_near(Vec3(c.transform.world_matrix()[3]), k.expected);
    }
}

TEST_F(HierarchyCacheTest, ShownMidFrameUpdatesInCreationOrder) {
    // Hidden long enough to leave the update list, then shown by a component
    // between them: the earlier one waits for the next frame, the later one
    // updates in this frame, each once.
    SceneObject& earlier = scene().create("earlier");
    auto& earlier_updates = earlier.add<Updates>();
    auto& act = scene().create("actor").add<Act>();
    SceneObject& later = scene().create("later");
    auto& later_updates = later.add<Updates>();
    earlier.set_active(false);
    later.set_active(false);
    frames(3);
    act.act = [&] {
        earlier.set_active(true);
        later.set_active(true);
    };
    frames(1);
    EXPECT_EQ(earlier_updates.count, 0);
    EXPECT_EQ(later_updates.count, 1);
    frames(1);
    EXPECT_EQ(earlier_updates.count, 1);
    EXPECT_EQ(later_updates.count, 2);
}
