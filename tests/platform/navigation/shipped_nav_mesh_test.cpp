// The mesh made when the game was built: read by the scene's content key
// before the user's cache, never written, and passed over when the content
// differs or the file is damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "nav_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ShippedNavMesh : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        shipped_ = cache_dir_.string() + "_shipped";
        fs::remove_all(shipped_);
        // The street's mesh, made as the build makes it: into a cache folder
        // of its own, which is then shipped.
        set_nav_mesh_cache_folder(shipped_.string());
        street();
        nav().build_now();
        ASSERT_TRUE(nav().ready());
        tiles_ = nav().report().tiles;
        set_nav_mesh_cache_folder(cache_dir_.string());
        set_shipped_nav_mesh_folder(shipped_.string());
    }
    void TearDown() override {
        set_shipped_nav_mesh_folder("");
        NavTest::TearDown();
        fs::remove_all(shipped_);
    }
    // A first start: a new scene, nothing in memory.
    void first_start(bool changed_content = false) {
        forget_nav_meshes_in_memory();
        scene_ = std::make_unique<Scene>();
        street();
        if (changed_content) walkable("new_square", {0, 0, 30}, {10, 0.3f, 10});
        nav().build_now();
        ASSERT_TRUE(nav().ready());
    }
    bool user_cache_written() const { return fs::exists(cache_dir_) && !fs::is_empty(cache_dir_); }
    fs::path shipped_file() const { return fs::directory_iterator(shipped_)->path(); }

    fs::path shipped_;
    int tiles_ = 0;
};

TEST_F(ShippedNavMesh, FirstStartReadsTheShippedMeshAndWritesNothing) {
    first_start();
    EXPECT_TRUE(nav().report().from_cache);
    EXPECT_EQ(nav().report().tiles, tiles_);
    EXPECT_FALSE(user_cache_written());
}

TEST_F(ShippedNavMesh, ChangedContentOrADamagedFileBuildsAfreshIntoTheUserCache) {
    first_start(true);
    EXPECT_FALSE(nav().report().from_cache);
    EXPECT_TRUE(user_cache_written());

    fs::remove_all(cache_dir_);
    {
        std::fstream file(shipped_file(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(40);
        file.put('\x5a');
    }
    first_start();
    EXPECT_FALSE(nav().report().from_cache);
    EXPECT_EQ(nav().report().tiles, tiles_);
    EXPECT_TRUE(user_cache_written());
}

TEST_F(ShippedNavMesh, ADamagedShippedFileIsSaidOnlyWhenTheUserCacheHasNoneEither) {
    const std::uint64_t key = std::stoull(shipped_file().stem().string(), nullptr, 16);
    {
        std::fstream file(shipped_file(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(40);
        file.put('\x5a');
    }
    first_start();  // builds afresh into the user cache
    ASSERT_TRUE(user_cache_written());

    forget_nav_meshes_in_memory();
    std::string problem;
    EXPECT_NE(nav_mesh_cache().find(key, &problem), nullptr);
    EXPECT_EQ(problem, "");

    fs::remove_all(cache_dir_);
    forget_nav_meshes_in_memory();
    EXPECT_EQ(nav_mesh_cache().find(key, &problem), nullptr);
    EXPECT_NE(problem.find(shipped_file().string()), std::string::npos) << problem;
}

TEST_F(ShippedNavMesh, AMeshUnderTheKeyOfOtherContentIsNotTaken) {
    // The street's file renamed to the key another city would have: its own
    // key inside tells it apart.
    first_start(true);
    const fs::path other_key = fs::directory_iterator(cache_dir_)->path();
    fs::rename(shipped_file(), fs::path(shipped_) / other_key.filename());
    fs::remove_all(cache_dir_);
    first_start(true);
    EXPECT_FALSE(nav().report().from_cache);
}

}  // namespace
