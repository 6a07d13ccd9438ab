/*
 * Builds navigation meshes for small scenes, then samples them or walks agents over them and
 * checks where the agents get to. Geometry is put in before the build, which is either run at once
 * by build_now() or started by the frames that follow. Agents are advanced by frames() and
 * seconds(), so positions are read after those calls. Tests that need a second build replace
 * scene_ and set the street up again; forgetting the meshes in memory makes the next build turn to
 * the cache folder or start afresh.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "nav_fixture.h"
#include "platform/core/scene.h"

using namespace engine;

TEST_F(NavTest, SampleFindsTheNearestWalkablePointWithinTheRadius) {
    street();
    nav().build_now();
    ASSERT_TRUE(nav().ready());
    struct Case {
        Vec3 point;
        float radius;
        // Area bits to search: 1 finds the sidewalk, 2 finds nothing at the same point, and -1
        // sets all bits, so the far case fails on distance alone.
        int mask;
        bool found;
    } cases[] = {
        {{0, 0.2f, 2}, 1.0f, 1, true},       // on the sidewalk
        {{0, 0.2f, 7}, 1.0f, 1, false},      // middle of the roadway
        {{0, 0.2f, 7}, 4.0f, 1, true},       // reaches a sidewalk
        {{16.5f, 0.2f, 7}, 1.0f, 1, true},   // on the crossing
        {{0, 0.2f, 2}, 1.0f, 2, false},      // area 1 only: none here
        {{0, 0.2f, 2}, 0.0f, 1, false},      // no radius
        {{100, 0, 100}, 5.0f, -1, false},    // far off
    };
    for (const Case& c : cases) {
        const auto hit = nav().sample_position(c.point, c.radius, c.mask);
        EXPECT_EQ(hit.has_value(), c.found) << c.point.x << " " << c.point.z << " r " << c.radius;
        if (hit) {
            EXPECT_LE(glm::length(*hit - c.point), c.radius);
        }
    }
}

TEST_F(NavTest, TriangulationIsSharedAndCoversTheWalkableGeometryOnly) {
    street();
    nav().build_now();
    auto first = nav().triangulation();
    auto second = nav().triangulation();
    ASSERT_TRUE(first);
    // The same pointer both times: the second call hands out the existing triangulation and makes
    // no copy.
    EXPECT_EQ(first.get(), second.get());
    ASSERT_FALSE(first->indices.empty());
    // One area for each triangle and three indices for each triangle, so 2 triangles have 2 areas
    // and 6 indices.
    EXPECT_EQ(first->indices.size(), first->areas.size() * 3);
    for (const Vec3& v : first->vertices) {
        EXPECT_GE(v.x, -20.5f);
        EXPECT_LE(v.x, 20.5f);
        // Between the sidewalks a vertex may lie on the crossing alone: (16, 7) passes, (0, 7)
        // fails.
        const bool on_road = v.z > 4.5f && v.z < 9.5f;
        if (on_road) {
            EXPECT_TRUE(v.x > 14.5f && v.x < 18.5f) << "vertex on the roadway " << v.x << " " << v.z;
        }
    }
}

// Also when it steers the cheap way, as a far pedestrian does.
TEST_F(NavTest, AgentCrossesTheStreetOnlyAtTheCrossing) {
    for (const bool cheap : {false, true}) {
        SCOPED_TRACE(cheap);
        start_fresh();
        street();
        NavMeshAgent& agent = walker("walker", {-10, 0.15f, 2});
        agent.speed = 4;
        agent.cheap_steering = cheap;
        nav().build_now();
        ASSERT_TRUE(agent.set_destination({-10, 0.15f, 12}));
        float max_x = -100;
        // 1800 frames. The way by the crossing is at least 24.5 along x and as much back, so over
        // 12 s at speed 4; at 60 frames a second this leaves 30 s.
        for (int i = 0; i < 60 * 30; ++i) {
            frames(1);
            const Vec3 p = agent.object().transform.position();
            max_x = std::max(max_x, p.x);
            // Looked at after every frame, as the end position alone would not show a short cut.
            // The band is 0.1 narrower on both sides than the one for mesh vertices, which gives
            // some slack at the edges.
            if (p.z > 4.6f && p.z < 9.4f) {
                EXPECT_GT(p.x, 14.5f) << "on the roadway at " << p.x;
            }
        }
        // An agent that never left its start would pass the roadway check too, so it must also
        // have been at the crossing.
        EXPECT_GT(max_x, 15.0f);
        const Vec3 end = agent.object().transform.position();
        EXPECT_NEAR(end.x, -10, 0.6f);
        EXPECT_NEAR(end.z, 12, 0.6f);
        EXPECT_LT(glm::length(agent.desired_velocity()), 0.1f);
        EXPECT_FALSE(agent.path_pending());
    }
}

TEST_F(NavTest, StoppedAgentKeepsItsDestinationAndStandsUntilResumed) {
    street();
    NavMeshAgent& agent = walker("walker", {-10, 0.15f, 2});
    nav().build_now();
    agent.set_destination({10, 0.15f, 2});
    frames(30);
    agent.stop();
    // Gives the stop two frames to take hold before the standing position is noted.
    frames(2);
    const Vec3 at = agent.object().transform.position();
    frames(60);
    EXPECT_LT(glm::length(agent.object().transform.position() - at), 0.05f);
    EXPECT_LT(glm::length(agent.desired_velocity()), 0.01f);
    // The destination is kept: the agent has covered little of the 20 to go, and resume() below
    // needs no new set_destination().
    EXPECT_GT(agent.remaining_distance(), 5.0f);
    agent.resume();
    frames(60);
    EXPECT_GT(agent.object().transform.position().x, at.x + 1.0f);
}

TEST_F(NavTest, DestinationOffTheMeshIsRefusedAndTheAgentStands) {
    street();
    NavMeshAgent& agent = walker("walker", {-10, 0.15f, 2});
    nav().build_now();
    // Refused outright because a mesh is there to judge by. Without a mesh the request would stay
    // pending, as in the background test below.
    EXPECT_FALSE(agent.set_destination({200, 0, 200}));
    EXPECT_FALSE(agent.has_destination());
    EXPECT_FALSE(agent.path_pending());
    frames(30);
    EXPECT_LT(glm::length(agent.object().transform.position() - Vec3(-10, 0.15f, 2)), 0.3f);
}

TEST_F(NavTest, AgentsStandWithTheirPathPendingUntilABackgroundBuildIsDone) {
    street();
    nav().mode = NavBuildMode::background;
    NavMeshAgent& agent = walker("walker", {-10, 0.15f, 2});
    // Asked for before any mesh exists, so the request has to wait and be taken up once the build
    // is done.
    agent.set_destination({10, 0.15f, 2});
    EXPECT_TRUE(agent.path_pending());
    frames(1);  // the build starts at the end of the first frame
    // A limit in real time: a build that never ends fails the ready() check below and does not
    // hang the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!nav().ready() && std::chrono::steady_clock::now() < until) {
        EXPECT_TRUE(agent.path_pending());
        EXPECT_EQ(glm::length(agent.desired_velocity()), 0.0f);
        // Leaves the worker some time between frames, so the loop does not spin through thousands
        // of them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames(1);
    }
    ASSERT_TRUE(nav().ready());
    frames(60);
    EXPECT_GT(agent.object().transform.position().x, -9.0f);
}

TEST_F(NavTest, SceneClosedDuringABackgroundBuildLeavesTheNextSceneAWholeMesh) {
    // The tiles of a build that nothing interrupted, on a cache of its own.
    street();
    nav().build_now();
    ASSERT_TRUE(nav().ready());
    const int whole = nav().report().tiles;
    // Both the memory and the folder are emptied. With either left, the next scene could take the
    // finished mesh and there would be no build to interrupt.
    forget_nav_meshes_in_memory();
    std::filesystem::remove_all(cache_dir_);

    scene_ = std::make_unique<Scene>();
    street();
    nav().mode = NavBuildMode::background;
    NavMeshAgent& first = walker("walker", {-10, 0.15f, 2});
    first.set_destination({-10, 0.15f, 12});
    frames(1);
    // Makes sure the scene is closed in the middle of a build; with the build already over, the
    // rest would prove nothing about interruption.
    ASSERT_TRUE(nav().building());
    EXPECT_FALSE(nav().ready());
    EXPECT_TRUE(first.path_pending());
    scene_.reset();  // cancels the build and waits for its worker

    // Whether the closed scene's build got to its end or not, what it left
    // behind is a whole mesh or nothing.
    scene_ = std::make_unique<Scene>();
    street();
    NavMeshAgent& next = walker("walker", {-10, 0.15f, 2});
    next.speed = 4;
    nav().build_now();
    ASSERT_TRUE(nav().ready());
    // A mesh cut short and stored would show here as a smaller number of tiles.
    EXPECT_EQ(nav().report().tiles, whole);
    EXPECT_TRUE(next.set_destination({-10, 0.15f, 12}));
    seconds(30);
    EXPECT_NEAR(next.object().transform.position().z, 12.0f, 0.6f);
}

TEST_F(NavTest, BuiltMeshIsReadBackFromTheCacheAndADamagedFileIsRebuilt) {
    street();
    nav().build_now();
    ASSERT_TRUE(nav().ready());
    EXPECT_FALSE(nav().report().from_cache);
    const int tiles = nav().report().tiles;

    // The same street in a new scene has the same content, so the build looks for the same mesh.
    // With the memory forgotten, it can come from the cache folder alone.
    auto rebuild = [&] {
        forget_nav_meshes_in_memory();
        scene_ = std::make_unique<Scene>();
        street();
        nav().build_now();
    };
    rebuild();
    EXPECT_TRUE(nav().report().from_cache);
    EXPECT_EQ(nav().report().tiles, tiles);

    for (const auto& f : std::filesystem::directory_iterator(cache_dir_)) {
        std::fstream file(f.path(), std::ios::in | std::ios::out | std::ios::binary);
        // Opened for reading and writing, the file keeps its length and one byte is overwritten.
        // The stream closes at the end of each turn, so the damage is on disk before the rebuild.
        file.seekp(40);
        file.put('\x5a');
    }
    rebuild();
    EXPECT_FALSE(nav().report().from_cache);
    EXPECT_TRUE(nav().ready());
}

TEST_F(NavTest, ChangedContentBuildsAnotherMesh) {
    street();
    nav().build_now();
    forget_nav_meshes_in_memory();
    scene_ = std::make_unique<Scene>();
    street();
    obstacle("kiosk", {0, 1, 2}, {2, 2, 2});
    nav().build_now();
    // The plain street's mesh still lies in the cache folder, but it must not be taken for a
    // street with a kiosk.
    EXPECT_FALSE(nav().report().from_cache);
    // The kiosk reaches 1 from its middle, farther than the search radius of 0.5.
    EXPECT_FALSE(nav().sample_position({0, 0.2f, 2}, 0.5f, -1).has_value());
}

TEST_F(NavTest, SceneWithoutWalkableGeometryHasNoMeshAndAgentsStand) {
    obstacle("floor", {0, -0.5f, 0}, {20, 1, 20});
    NavMeshAgent& agent = walker("walker", {0, 0, 0});
    frames(3);
    EXPECT_TRUE(nav().failed());
    EXPECT_FALSE(nav().sample_position({0, 0, 0}, 5, -1).has_value());
    EXPECT_FALSE(nav().triangulation());
    // With no mesh the agent counts as waiting for a path, even though this test gave it no
    // destination.
    EXPECT_TRUE(agent.path_pending());
    EXPECT_EQ(glm::length(agent.desired_velocity()), 0.0f);
}

TEST_F(NavTest, AgentsSteerAroundEachOther) {
    street();
    NavMeshAgent& a = walker("a", {-8, 0.15f, 2});
    NavMeshAgent& b = walker("b", {8, 0.15f, 2});
    nav().build_now();
    // The two swap places along the same line, so they would meet head-on if neither gave way.
    a.set_destination({8, 0.15f, 2});
    b.set_destination({-8, 0.15f, 2});
    float closest = 100;
    for (int i = 0; i < 60 * 12; ++i) {
        frames(1);
        closest = std::min(closest, glm::length(a.object().transform.position() - b.object().transform.position()));
    }
    EXPECT_GT(closest, 0.4f);
    // Keeping apart is not enough, since two agents that stopped short would do that as well; both
    // must get past each other.
    EXPECT_GT(a.object().transform.position().x, 6.5f);
    EXPECT_LT(b.object().transform.position().x, -6.5f);
}

// The crowd is steered at most 30 times a second, for the time gone by: an
// agent covers the same ground whatever the frame rate.
TEST_F(NavTest, AnAgentWalksAsFarAtAnyFrameRate) {
    for (const float fps : {20.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        start_fresh();
        walkable("square", {0, 0, 0}, {60, 0.3f, 60});
        NavMeshAgent& agent = walker("walker", {-20, 0.15f, 0});
        agent.speed = 2;
        agent.acceleration = 100;
        nav().build_now();
        ASSERT_TRUE(agent.set_destination({25, 0.15f, 0}));
        // Left out of the measured stretch, so the start from rest does not count. At acceleration
        // 100, speed 2 is reached in about 0.02 s.
        seconds(0.5f, 1.0f / fps);
        const float from = agent.object().transform.position().x;
        seconds(4.0f, 1.0f / fps);
        // 2 a second for 4 s is 8, in 80 frames at 20 fps or 576 at 144. The agent is then near x
        // = -11, still far from 25, so no slowing down at the goal gets into the measure.
        EXPECT_NEAR(agent.object().transform.position().x - from, 8.0f, 0.4f);
    }
}
