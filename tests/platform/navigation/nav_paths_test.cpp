// Paths in a small town of blocks: answered within a few frames when every
// agent asks at once, found a slice at a time as a one-go search finds them,
// never through a building, and round a car an agent already touches.

#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include <vector>

#include "nav_fixture.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_path_planner.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"

using namespace engine;

namespace {

constexpr float half_town = 60.0f;
constexpr float block = 10.0f, lane = 6.0f;  // buildings, and the ways between

class TownNavTest : public NavTest {
protected:
    // A square of ground with rows of buildings standing on it.
    void town() {
        walkable("ground", {0, 0, 0}, {2 * half_town, 0.3f, 2 * half_town});
        int n = 0;
        for (float x = -half_town + lane; x + block < half_town; x += block + lane)
            for (float z = -half_town + lane; z + block < half_town; z += block + lane) {
                obstacle("building_" + std::to_string(++n), {x + block / 2, 0.15f + 4, z + block / 2}, {block, 8, block});
                centres_.push_back({x + block / 2, 0.15f, z + block / 2});
            }
    }
    bool inside_a_building(const Vec3& p, float margin = 0.0f) const {
        for (const Vec3& c : centres_)
            if (std::abs(p.x - c.x) < block / 2 - margin && std::abs(p.z - c.z) < block / 2 - margin) return true;
        return false;
    }
    // A point on one of the ways between the buildings.
    Vec3 random_way_point() {
        Random& r = engine::random();
        const int lanes = static_cast<int>((2 * half_town - lane) / (block + lane)) + 1;
        const float along = r.range_float(-half_town + 1, half_town - 1);
        const float across = -half_town + lane / 2 + static_cast<float>(r.range_int(0, lanes - 1)) * (block + lane);
        return r.range_int(0, 1) ? Vec3(along, 0.15f, across) : Vec3(across, 0.15f, along);
    }
    std::vector<Vec3> centres_;
};

}  // namespace

// Every agent asks for a far destination in the same frame, at two crowd
// sizes: each has a way to walk within a few frames, and walks it.
TEST_F(TownNavTest, EveryAgentAskingAtOnceHasAWayWithinAFewFrames) {
    for (const int count : {40, 160}) {
        SCOPED_TRACE(count);
        start_fresh();
        town();
        engine::random().seed(3);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < count; ++i) agents.push_back(&walker("walker_" + std::to_string(i), random_way_point()));
        nav().build_now();
        frames(2);  // all on the mesh
        for (NavMeshAgent* a : agents) {
            const Vec3 at = a->object().transform.position();
            Vec3 to = random_way_point();
            while (glm::length(to - at) < 60) to = random_way_point();
            ASSERT_TRUE(a->set_destination(to));
        }
        frames(6);  // three crowd steps
        std::vector<Vec3> start;
        for (NavMeshAgent* a : agents) {
            EXPECT_FALSE(a->path_pending()) << a->object().name;
            EXPECT_GT(a->remaining_distance(), 1.0f) << a->object().name << " has a way to go";
            start.push_back(a->object().transform.position());
        }
        seconds(3);
        for (std::size_t i = 0; i < agents.size(); ++i)
            EXPECT_GT(glm::length(agents[i]->object().transform.position() - start[i]), 2.0f)
                << agents[i]->object().name << " walks";
    }
}

// Searched in slices over several steps, a long path is the one a search in
// one go finds; a cancelled search is never answered.
TEST_F(TownNavTest, APathSearchedInSlicesIsTheOneFoundInOneGo) {
    town();
    nav().build_now();
    const NavMesh& mesh = *nav().mesh();
    dtQueryFilter filter;
    NavPathPlanner planner(mesh.detour_mesh(), filter);
    auto poly_at = [&](Vec3 p, Vec3& on) {
        const float c[3] = {p.x, p.y, p.z}, ext[3] = {2, 4, 2};
        float nearest[3];
        dtPolyRef ref = 0;
        mesh.query().findNearestPoly(c, ext, &filter, &ref, nearest);
        on = {nearest[0], nearest[1], nearest[2]};
        return ref;
    };
    PathSearch s;
    s.start = poly_at({-half_town + 3, 0.15f, -half_town + 3}, s.start_pos);
    s.end = poly_at({half_town - 3, 0.15f, half_town - 3}, s.end_pos);
    ASSERT_TRUE(s.start && s.end);

    std::vector<dtPolyRef> whole(NavPathPlanner::most_polys);
    int n = 0;
    const float from[3] = {s.start_pos.x, s.start_pos.y, s.start_pos.z}, to[3] = {s.end_pos.x, s.end_pos.y, s.end_pos.z};
    dtNavMeshQuery& q = mesh.query();
    q.initSlicedFindPath(s.start, s.end, from, to, &filter);
    ASSERT_TRUE(dtStatusSucceed(q.updateSlicedFindPath(1 << 20, nullptr)));
    ASSERT_TRUE(dtStatusSucceed(q.finalizeSlicedFindPath(whole.data(), &n, NavPathPlanner::most_polys)));
    whole.resize(static_cast<std::size_t>(n));

    const PathTicket dropped = planner.submit(s);
    const PathTicket kept = planner.submit(s);
    planner.cancel(dropped);
    std::vector<FoundPath> done;
    int steps = 0;
    while (done.empty() && steps < 1000) {
        planner.update(5, done);
        ++steps;
    }
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].ticket, kept);
    EXPECT_GT(steps, 3) << "the search took several slices";
    EXPECT_FALSE(done[0].partial);
    EXPECT_EQ(done[0].polys, whole);
    EXPECT_EQ(planner.waiting(), 0);
}

// The ground under a building is no floor: nothing there to sample, and an
// agent walking past several buildings keeps out of them.
TEST_F(TownNavTest, TheGroundUnderABuildingIsNoFloor) {
    town();
    NavMeshAgent& agent = walker("walker", {-half_town + 3, 0.15f, -half_town + 3});
    nav().build_now();
    for (const Vec3& c : centres_) EXPECT_FALSE(nav().sample_position(c, block / 2 - 1, -1)) << c.x << " " << c.z;
    ASSERT_TRUE(agent.set_destination({half_town - 3, 0.15f, half_town - 3}));
    bool arrived = false;
    for (int i = 0; i < 60 * 90 && !arrived; ++i) {
        frames(1);
        const Vec3 p = agent.object().transform.position();
        ASSERT_FALSE(inside_a_building(p, 0.1f)) << "in a building at " << p.x << " " << p.z;
        arrived = glm::length(p - Vec3(half_town - 3, 0.15f, half_town - 3)) < 1.0f;
    }
    EXPECT_TRUE(arrived);
}

TEST_F(NavTest, AStoppedAgentsPathIsSearchedOnceItWalksOn) {
    street();
    NavMeshAgent& agent = walker("walker", {-10, 0.15f, 2});
    nav().build_now();
    frames(2);
    agent.stop();
    ASSERT_TRUE(agent.set_destination({10, 0.15f, 2}));
    frames(30);
    EXPECT_TRUE(agent.path_pending()) << "nothing searched while it stands";
    agent.resume();
    frames(4);
    EXPECT_FALSE(agent.path_pending());
    frames(60);
    EXPECT_GT(agent.object().transform.position().x, -8.0f);
}

TEST_F(NavTest, AnAgentOffTheMeshPlansNothingAndWaitsForNothing) {
    street();
    NavMeshAgent& agent = walker("walker", {0, 0.15f, 60});  // far beyond the sidewalks
    nav().build_now();
    frames(2);
    EXPECT_FALSE(agent.on_nav_mesh());
    EXPECT_FALSE(agent.set_destination({10, 0.15f, 2}));
    EXPECT_FALSE(agent.path_pending());
    agent.object().transform.set_position({-10, 0.15f, 2});  // put back on the sidewalk
    frames(2);
    EXPECT_TRUE(agent.set_destination({10, 0.15f, 2}));
    frames(60);
    EXPECT_GT(agent.object().transform.position().x, -8.0f);
}

namespace {
// Walks its body the way its agent wants, as a pedestrian does.
class FollowAgent : public Component {
public:
    void update() override {
        if (auto* a = object().get<NavMeshAgent>()) object().get<OnFootCharacter>()->move(a->desired_velocity(), false, false);
    }
};
}  // namespace

// A standing car right across the way, the agent already touching its side:
// it steps out of the car's clearance and walks round, never through.
TEST_F(NavTest, AnAgentTouchingACarInItsWayStepsOutAndWalksRound) {
    walkable("square", {0, 0, 0}, {40, 0.3f, 40});
    SceneObject& ground = scene().create("ground");
    ground.transform.set_position({0, -0.35f, 0});
    ground.add<BoxCollider>().size = {60, 1, 60};
    SceneObject& car = scene().create("car");
    car.transform.set_position({0, 0.85f, 0});
    car.add<BoxCollider>().size = {1.8f, 1.4f, 4.2f};
    car.add<Rigidbody>().is_kinematic = true;
    car.add<NavMeshObstacle>().size = {1.8f, 1.4f, 4.2f};
    SceneObject& body = scene().create("walker");
    body.transform.set_position({1.25f, 0.15f, 0});
    body.add<OnFootCharacter>();
    NavMeshAgent& agent = body.add<NavMeshAgent>();
    agent.update_rotation = false;
    body.add<FollowAgent>();
    nav().build_now();
    frames(2);
    ASSERT_TRUE(agent.set_destination({-12, 0.15f, 0}));
    bool across = false;
    for (int i = 0; i < 60 * 20 && !across; ++i) {
        frames(1);
        const Vec3 p = body.transform.position();
        ASSERT_FALSE(std::abs(p.x) < 0.9f && std::abs(p.z) < 2.1f) << "in the car at " << p.x << " " << p.z;
        across = p.x < -6;
    }
    EXPECT_TRUE(across);
}
