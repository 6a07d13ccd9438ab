/*
 * Checks that TrafficSight lists the tagged road users and finds those near a point through its
 * cells. The lookup is compared with a plain pass over road_users(), and the list itself is
 * checked by its size. A frame has to run after objects are made, so that the system picks them
 * up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine_fixture.h"
#include "platform/core/random.h"
#include "platform/vehicle_kit/traffic_sight.h"

using namespace engine;

namespace {

class TrafficSightTest : public EngineTest {
protected:
    SceneObject& user(const std::string& tag, Vec3 at) {
        SceneObject& o = scene().create(tag);
        o.tag = tag;
        o.transform.set_position(at);
        return o;
    }
};

}  // namespace

// Whatever the cells, a question about a place finds everyone within its
// reach, on either side of a cell's edge and of the origin.
TEST_F(TrafficSightTest, FindsEveryRoadUserWithinReachAcrossCells) {
    const char* tags[] = {"Vehicle", "Human", "Player"};
    for (int i = 0; i < 300; ++i)
        user(tags[i % 3], {engine::random().range_float(-120, 120), 0, engine::random().range_float(-120, 120)});
    // Neither this one nor the hidden one may be listed, though both lie within reach of the first
    // question.
    user("Untagged", {0, 0, 0});
    SceneObject& hidden = user("Human", {1, 0, 1});
    hidden.set_active(false);
    frames(1);
    TrafficSight& sight = scene().system<TrafficSight>();
    const float cell = TrafficSight::cell_size;
    struct Case {
        Vec3 centre;
        float reach;
    };
    // Just inside a cell edge, exactly on a corner, just across the origin, a wide reach over
    // several cells, and a place far from everyone.
    const Case cases[] = {{{0, 0, 0}, 30},       {{cell - 0.01f, 0, 0}, 5}, {{cell, 0, -cell}, 0.5f},
                          {{-0.01f, 0, 0.01f}, 12}, {{-90, 0, 75}, 40},       {{500, 0, 500}, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.z << " r " << c.reach);
        std::set<const SceneObject*> found;
        sight.for_each_near(c.centre, c.reach, [&](const RoadUser& u) { found.insert(u.object); });
        // Everyone within flat distance must be found. Extra finds from further away are allowed,
        // so callers have to check the distance themselves.
        for (const RoadUser& u : sight.road_users()) {
            const Vec3 d = u.position - c.centre;
            if (glm::length(Vec3(d.x, 0, d.z)) <= c.reach) {
                EXPECT_TRUE(found.count(u.object));
            }
        }
        for (const SceneObject* o : found) {
            EXPECT_NE(o->tag, "Untagged");
            EXPECT_NE(o, &hidden);
        }
    }
    // Exactly the 300 scattered users; counting the untagged and hidden ones would give 302.
    EXPECT_EQ(sight.road_users().size(), 300u);
}

// The tagged objects are looked for again: one removed is gone the next
// frame, one tagged later is seen within half a second.
TEST_F(TrafficSightTest, KeepsUpWithRemovedAndNewlyTaggedObjects) {
    SceneObject& car = user("Vehicle", {0, 0, 0});
    SceneObject& later = user("Untagged", {5, 0, 0});
    frames(1);
    TrafficSight& sight = scene().system<TrafficSight>();
    ASSERT_EQ(sight.road_users().size(), 1u);
    scene().destroy(car);
    frames(1);
    EXPECT_TRUE(sight.road_users().empty());
    // Only the tag changes and nothing announces it, so a later rescan has to notice.
    later.tag = "Human";
    int frames_until_seen = 0;
    // The limit of 60 ends the loop even if the object is never seen.
    while (sight.road_users().empty() && frames_until_seen < 60) {
        frames(1);
        ++frames_until_seen;
    }
    EXPECT_LE(frames_until_seen, TrafficSight::rescan_frames);
}
