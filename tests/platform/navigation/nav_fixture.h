/*
 * Gives each navigation test an empty mesh cache folder and helpers that fill the scene with
 * walkable boxes, obstacles and agents. No helper builds the mesh: a test lays out its scene and
 * then calls build_now() on nav(), or runs frames. The cache folder setting and the meshes kept in
 * memory outlive a scene, so SetUp and TearDown reset both.
 */
#pragma once
// A small street for the navigation tests: two sidewalks either side of a
// roadway (not walkable), joined by one crossing at x 15..18, on a mesh cache
// of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine_fixture.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/navigation_area.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/collider.h"

class NavTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cache_dir_ = std::filesystem::temp_directory_path() /
                     ("vorlanta_nav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed and the test name can repeat from one run to the next, so files left by an
        // earlier run are removed first.
        std::filesystem::remove_all(cache_dir_);
        engine::set_nav_mesh_cache_folder(cache_dir_.string());
        engine::forget_nav_meshes_in_memory();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::forget_nav_meshes_in_memory();
        // The setting goes back to the default before the folder is deleted, so that it never
        // names a removed one.
        engine::set_nav_mesh_cache_folder(engine::NavMeshCache::default_folder());
        std::filesystem::remove_all(cache_dir_);
    }

    engine::SceneObject& walkable(const std::string& name, engine::Vec3 centre, engine::Vec3 size, int area = 0) {
        engine::SceneObject& o = scene().create(name);
        o.transform.set_position(centre);
        auto& a = o.add<engine::NavigationArea>();
        a.size = size;
        a.area = area;
        return o;
    }
    engine::SceneObject& obstacle(const std::string& name, engine::Vec3 centre, engine::Vec3 size) {
        engine::SceneObject& o = scene().create(name);
        o.transform.set_position(centre);
        o.add<engine::BoxCollider>().size = size;
        return o;
    }
    // Sidewalks at z 0..4 and 10..14 (top at y 0.15), roadway between.
    void street() {
        // Boxes are given by centre and full size: z 2 with depth 4 spans 0 to 4, and height 0.3
        // about y 0 puts the top at 0.15.
        walkable("sidewalk_south", {0, 0, 2}, {40, 0.3f, 4});
        walkable("sidewalk_north", {0, 0, 12}, {40, 0.3f, 4});
        walkable("crossing", {16.5f, 0, 7}, {3, 0.3f, 6});
        obstacle("roadway", {0, -0.5f, 7}, {40, 1.0f, 6});
    }
    engine::NavigationSystem& nav() { return engine::navigation(scene()); }
    engine::NavMeshAgent& walker(const std::string& name, engine::Vec3 at) {
        engine::SceneObject& o = scene().create(name);
        o.transform.set_position(at);
        auto& agent = o.add<engine::NavMeshAgent>();
        agent.update_rotation = false;
        return agent;
    }

    std::filesystem::path cache_dir_;
};
