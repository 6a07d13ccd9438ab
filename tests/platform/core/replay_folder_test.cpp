// Where plays are recorded, and which are kept.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/core/replay/replay_folder.h"
#include "temp_folder.h"

// Checks that the replay folder comes from the first absolute path among xdg, home and user, so a
// relative "state" gives way to /home/a, and that pruning deletes the oldest plays and leaves
// other files alone. The first test is a plain table of inputs; the second works on real files in
// a temporary folder.
TEST(ReplayFolder, FollowsXdgAndIgnoresRelativeFolders) {
    const struct Case {
        const char *xdg, *home, *user, *folder;
    } cases[] = {
        {"/state", "/home/a", "/home/u", "/state/vorlanta/replays"},
        {"state", "/home/a", "/home/u", "/home/a/.local/state/vorlanta/replays"},
        {nullptr, "/home/a", "/home/u", "/home/a/.local/state/vorlanta/replays"},
        {"", "home", "/home/u", "/home/u/.local/state/vorlanta/replays"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::replay::replay_folder_for(c.xdg, c.home, c.user), c.folder)
            << (c.xdg ? c.xdg : "null") << " " << (c.home ? c.home : "null");
}

TEST(ReplayFolder, KeepsTheNewestPlaysWithinTheirCountAndSize) {
    namespace fs = std::filesystem;
    TempFolder folder("replay_prune");
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 6; ++i) {
        const std::string path = folder.file("play-" + std::to_string(i) + ".vorlreplay");
        std::ofstream(path) << std::string(100, 'x');
        // Write times are set by hand because files written in one loop can share a timestamp:
        // play-0 becomes ten minutes old, play-5 five.
        fs::last_write_time(path, now - std::chrono::minutes(10 - i));
    }
    std::ofstream(folder.file("notes.txt")) << "not a play";
    // Dropping to four plays leaves 400 bytes, over the 250 allowed, so play-2 and play-3 go too.
    const auto removed = engine::replay::prune_plays(folder.path().string(), 4, 250);
    // Four by count, then two by size: the newest two remain.
    ASSERT_EQ(removed.size(), 4u);
    EXPECT_EQ(fs::path(removed.front()).filename(), "play-0.vorlreplay");
    EXPECT_TRUE(fs::exists(folder.file("play-5.vorlreplay")));
    EXPECT_TRUE(fs::exists(folder.file("play-4.vorlreplay")));
    EXPECT_FALSE(fs::exists(folder.file("play-3.vorlreplay")));
    EXPECT_TRUE(fs::exists(folder.file("notes.txt")));
}
