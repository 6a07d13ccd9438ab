/*
 * Stores a small made-up tile set under a key, drops the copy in memory and looks the key up again
 * through a new cache object, so that the answer has to come from the file. One test compares what
 * comes back with what went in; the other changes or shortens the file between the two steps and
 * expects no result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/navigation/nav_mesh_cache.h"

namespace {

namespace fs = std::filesystem;

// A cache folder of its own, and tiles whose sizes leave a few bytes over
// the eight the checksum takes at a time.
class NavMeshCacheFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vorlanta_nav_cache_test_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        tiles_ = std::make_shared<engine::NavTileSet>();
        tiles_->tile_width = 32;
        tiles_->tiles_x = 2;
        tiles_->tiles_y = 1;
        for (int x = 0; x < 2; ++x) {
            engine::NavTile tile{x, 0, {}};
            // Tile 0 gets 1000 bytes, exactly 125 eights, and tile 1 gets 1003, which leaves 3
            // over; adding x makes their contents differ too.
            for (int i = 0; i < 1000 + 3 * x; ++i) tile.data.push_back(static_cast<unsigned char>(i * 7 + x));
            tiles_->tiles.push_back(tile);
        }
    }
    void TearDown() override {
        engine::forget_nav_meshes_in_memory();
        fs::remove_all(folder_);
    }

    std::string stored(std::uint64_t key) {
        engine::NavMeshCache cache(folder_.string());
        cache.store(key, tiles_);
        // Without this, find() could answer from memory and a damaged file would go unnoticed.
        engine::forget_nav_meshes_in_memory();
        return cache.file_for(key);
    }

    fs::path folder_;
    std::shared_ptr<engine::NavTileSet> tiles_;
};

TEST_F(NavMeshCacheFile, ReadsBackWhatItWrote) {
    const std::string path = stored(41);
    auto read = engine::NavMeshCache(folder_.string()).find(41);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->tiles.size(), 2u);
    EXPECT_EQ(read->tiles_x, 2);
    EXPECT_EQ(read->tiles[1].x, 1);
    EXPECT_EQ(read->tiles[1].data, tiles_->tiles[1].data);
    EXPECT_FALSE(engine::NavMeshCache(folder_.string()).find(42)) << "another key has no file";
}

// A damaged file is ignored (and rebuilt by the caller), wherever the damage is.
TEST_F(NavMeshCacheFile, IgnoresADamagedFile) {
    struct Damage {
        const char* what;
        enum { flip, flip_from_end, cut_off } how;
        std::size_t at;
    };
    const Damage damages[] = {
        {"a byte in the magic", Damage::flip, 2},
        {"a byte in a tile", Damage::flip, 600},
        {"the last byte before the checksum", Damage::flip_from_end, 9},
        {"a byte of the checksum", Damage::flip_from_end, 3},
        {"the end cut off", Damage::cut_off, 5},
        {"all but the magic cut off", Damage::cut_off, 2000},
    };
    for (const Damage& d : damages) {
        const std::string path = stored(7);
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The offsets in the table rely on this size: byte 600 must exist, and the size minus 2000
        // must not wrap below zero.
        ASSERT_GT(bytes.size(), 2000u + 44u);
        // Offset 9 from the end is the byte just before the last eight, which hold the checksum;
        // offset 3 is inside them.
        const std::size_t at = d.how == Damage::flip ? d.at : bytes.size() - d.at;
        if (d.how == Damage::cut_off)
            bytes.resize(at);
        else
            bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before find() opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(engine::NavMeshCache(folder_.string()).find(7)) << d.what;
    }
}

}  // namespace
