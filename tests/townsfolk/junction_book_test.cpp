#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine_fixture.h"
#include "platform/core/scene.h"
#include "townsfolk/junction_book.h"
#include "townsfolk/junction_way.h"

using namespace engine;

namespace {

// A crossing at the origin, driven on the right, lanes 3.2 m off the centre
// lines, crossings 12.5 m out. An arm is where a car comes in from: "S" is
// the car driving north from the south.
struct Arm {
    Vec3 in;         // on its way in, at the crossing
    Vec3 direction;  // driving in
};
const std::map<char, Arm>& arms() {
    static const std::map<char, Arm> a{
        {'S', {{3.2f, 0, -12.5f}, {0, 0, 1}}},
        {'N', {{-3.2f, 0, 12.5f}, {0, 0, -1}}},
        {'W', {{-12.5f, 0, -3.2f}, {1, 0, 0}}},
        {'E', {{12.5f, 0, 3.2f}, {-1, 0, 0}}},
    };
    return a;
}

// "SE": in from the south, out to the east (a right turn).
JunctionWay way(const std::string& from_to) {
    const Arm& in = arms().at(from_to[0]);
    const Arm& back = arms().at(from_to[1]);
    // Out over the lane that leaves by that arm: the one coming in there,
    // mirrored across the road's centre line.
    const Vec3 out = 2.0f * glm::dot(back.in, back.direction) * back.direction - back.in;
    const Vec3 out_dir = -back.direction;
    JunctionWay w{in.in, {0, 0, 0}, out};
    // The corner: where the two lane lines meet, or the middle going straight on.
    const float cross = in.direction.x * out_dir.z - in.direction.z * out_dir.x;
    if (std::abs(cross) < 0.1f) {
        w.corner = (in.in + out) * 0.5f;
    } else {
        const Vec3 gap = out - in.in;
        const float t = (gap.x * out_dir.z - gap.z * out_dir.x) / cross;
        w.corner = in.in + in.direction * t;
    }
    return w;
}

class JunctionBookTest : public EngineTest {};

}  // namespace

TEST_F(JunctionBookTest, LetsACarInOnlyWhileNoWayInsideCrossesItsOwn) {
    struct Case {
        const char* inside;
        const char* asking;
        bool let_in;
    };
    const Case cases[] = {
        {"SN", "NS", true},   // straight on, both ways
        {"SE", "NW", true},   // right turns from opposite sides
        {"SE", "WS", true},   // right turns side by side
        {"SE", "ES", true},   // a right turn and the left turn that keeps clear of it
        {"SN", "WE", false},  // straight across each other
        {"SE", "WE", false},  // out into the same lane
        {"SW", "NS", false},  // a left turn across the oncoming lane
        {"SW", "EN", false},  // a left turn and a right turn that meet at the corner
        {"WN", "EW", false},  // a left turn across the oncoming straight
        {"SN", "SE", false},  // from the same lane: the second waits for the first to be out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inside) + " inside, " + c.asking + " asking");
        start_fresh();
        JunctionBook& book = scene().system<JunctionBook>();
        SceneObject &first = scene().create("first"), &second = scene().create("second");
        ASSERT_TRUE(book.may_enter(0, first, way(c.inside)));
        EXPECT_EQ(book.may_enter(0, second, way(c.asking)), c.let_in);
        EXPECT_EQ(ways_cross(way(c.inside), way(c.asking)), !c.let_in);
        EXPECT_EQ(ways_cross(way(c.asking), way(c.inside)), !c.let_in) << "the other way round";
        EXPECT_EQ(book.holders(0).size(), c.let_in ? 2u : 1u);
    }
}

// The queue of a junction: first come, first in, and nobody gets in across
// the way of one who waits longer; a car that stops asking or holding is
// forgotten, so nobody behind it waits for ever.
TEST_F(JunctionBookTest, GoesInTheOrderAskedAndForgetsWhoStopsAsking) {
    JunctionBook& book = scene().system<JunctionBook>();
    SceneObject &a = scene().create("a"), &b = scene().create("b"), &c = scene().create("c");
    EXPECT_TRUE(book.may_enter(3, a, way("SN")));
    EXPECT_FALSE(book.may_enter(3, b, way("WE")));
    // Clear of a, but across b, who asked first.
    EXPECT_FALSE(book.may_enter(3, c, way("NS")));
    EXPECT_TRUE(book.may_enter(3, a, way("SN")));  // still its own
    EXPECT_TRUE(book.may_enter(4, c, way("NS")));  // another junction, another queue
    book.leave(4, c);
    book.leave(3, a);
    EXPECT_FALSE(book.may_enter(3, c, way("NS")));  // b asked first
    EXPECT_TRUE(book.may_enter(3, b, way("WE")));
    EXPECT_EQ(book.waiting(3), 1u);

    // Waiting for room, a car keeps its turn: nobody gets in across its way.
    SceneObject& d = scene().create("d");
    book.wait_in_line(5, d, way("WE"));
    EXPECT_TRUE(book.may_enter(5, c, way("EW")));  // clear of d's way
    EXPECT_FALSE(book.may_enter(5, a, way("NS")));
    book.leave(5, c);
    EXPECT_TRUE(book.may_enter(5, d, way("WE")));
    book.leave(5, d);
    book.leave(5, a);

    // b holds and goes quiet; c keeps asking and gets in.
    int waited = 0;
    while (!book.may_enter(3, c, way("NS")) && waited < 200) {
        frames(1, 0.02f);
        ++waited;
    }
    EXPECT_EQ(book.holder(3), &c);
    EXPECT_GT(waited * 0.02f, JunctionBook::forget_seconds - 0.05f);
    EXPECT_LT(waited * 0.02f, JunctionBook::forget_seconds + 0.2f);

    // A removed holder frees the junction at once.
    scene().destroy(c);
    frames(1, 0.02f);
    EXPECT_TRUE(book.may_enter(3, a, way("EW")));
}

// Out of the junction, a car is out of its queue too: one let in leaves no
// place behind, nor one that gives up waiting, and a car whose way crosses
// theirs gets in at once.
TEST_F(JunctionBookTest, ACarGoneInOrAwayKeepsNoPlaceInTheQueue) {
    JunctionBook& book = scene().system<JunctionBook>();
    SceneObject &first = scene().create("first"), &second = scene().create("second"),
                &third = scene().create("third");
    ASSERT_TRUE(book.may_enter(0, first, way("SN")));
    ASSERT_FALSE(book.may_enter(0, second, way("WE")));
    book.leave(0, first);
    ASSERT_TRUE(book.may_enter(0, second, way("WE")));
    EXPECT_EQ(book.waiting(0), 0u);
    book.leave(0, second);
    EXPECT_TRUE(book.may_enter(0, third, way("NS"))) << "kept out by one who has gone";
    ASSERT_FALSE(book.may_enter(0, first, way("EW")));
    book.leave(0, first);  // gives up waiting
    EXPECT_EQ(book.waiting(0), 0u);
    book.leave(0, third);
    EXPECT_TRUE(book.may_enter(0, second, way("SN")));
}
