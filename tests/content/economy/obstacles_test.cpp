// The solid volumes a pickup must keep out of, found through their ground
// cells: a turned wall reaching over many cells, the wide ground, a sphere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/economy/obstacles.h"
#include "engine_fixture.h"
#include "platform/physics/collider.h"

using namespace engine;

class ObstaclesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A wall 40 long, turned 45 degrees about y, centred at (100, 0, 100).
        SceneObject& wall = scene().create("wall");
        wall.transform.set_position({100, 0, 100});
        wall.transform.set_local_euler_angles({0, 45, 0});
        wall.add<BoxCollider>().size = {40, 4, 1};
        // The ground: wider than any cell.
        SceneObject& ground = scene().create("ground");
        ground.transform.set_position({0, -5.5f, 0});
        ground.add<BoxCollider>().size = {1000, 1, 1000};
        SceneObject& ball = scene().create("ball");
        ball.transform.set_position({-30, 0, 7.9f});
        ball.transform.set_local_scale({2, 2, 2});
        ball.add<SphereCollider>().radius = 1.0f;
        SceneObject& zone = scene().create("zone");
        zone.add<BoxCollider>().is_trigger = true;
    }
};

TEST_F(ObstaclesTest, FindsEveryVolumeWhereverItReaches) {
    const content::economy::Obstacles obstacles(scene());
    struct Case {
        std::string where;
        Vec3 point;
        bool blocked;
    };
    // The wall's far end lies about 14 units from its centre along both x and z.
    const std::vector<Case> cases = {
        {"wall centre", {100, 0, 100}, true},
        {"wall far end", {113.5f, 0, 86.5f}, true},
        {"wall other end", {86.5f, 0, 113.5f}, true},
        {"beside the wall", {113.5f, 0, 113.5f}, false},
        {"beyond the wall's end", {116, 0, 84}, false},
        {"in the ground", {400, -5.5f, -400}, true},
        {"above the ground", {400, 0, -400}, false},
        {"ball edge, across a cell border", {-30, 0, 9.5f}, true},
        {"outside the ball", {-30, 0, 10.2f}, false},
        {"trigger volumes do not count", {0, 0, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        EXPECT_EQ(obstacles.blocked(k.point, 0.0f), k.blocked);
    }
}
