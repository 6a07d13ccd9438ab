// The game over a mesh cache that is not what it left: it says why, builds
// the mesh afresh and plays on, headless and in the window, and never hangs.
// The window cases run only with VORLANTA_WINDOW_TESTS=1 (under Xvfb).

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Game_run {
    int status = -1;  // 124 when the time ran out
    std::string out;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class NavCacheRun : public ::testing::Test {
protected:
    // The game on the city for a few seconds, then quit, with the cache under cache_home_.
    Game_run play(bool windowed) {
        const std::string script = folder_.file("play.txt");
        std::ofstream(script) << "load 2\nstep 3\nexists Police_car\nlog\nquit\n";
        // Without the mesh shipped beside the binary: the user's cache is the one read.
        const std::string cmd = "timeout -s KILL 120 env VORLANTA_DATA_DIR= XDG_CACHE_HOME=" + cache_home_.string() +
                                " ALSOFT_LOGLEVEL=0 " VORLANTA_BINARY + (windowed ? "" : " --headless") +
                                " --seed 1 --prefs " + folder_.file("prefs.sqlite") + " --script " + script +
                                " 2>&1";
        Game_run run;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return run;
        char buf[4096];
        while (fgets(buf, sizeof buf, p)) run.out += buf;
        const int raw = pclose(p);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 124;
        if (WIFSIGNALED(raw) && WTERMSIG(raw) != SIGKILL) run.status = 128 + WTERMSIG(raw);
        return run;
    }
    // The file a first run leaves.
    fs::path cache_file() {
        const Game_run first = play(false);
        EXPECT_EQ(first.status, 0) << first.out;
        for (const auto& entry : fs::directory_iterator(cache_folder()))
            if (entry.path().extension() == ".navmesh") return entry.path();
        ADD_FAILURE() << "no cache file";
        return {};
    }
    fs::path cache_folder() const { return cache_home_ / "vorlanta" / "navmesh"; }

    // What may be found where the first run left its file.
    struct Bad_cache {
        const char* what;
        std::function<void(NavCacheRun&, const fs::path& file)> make;
    };
    static const std::vector<Bad_cache>& bad_caches() {
        static const std::vector<Bad_cache> cases = {
            {"the file is a folder",
             [](NavCacheRun&, const fs::path& f) {
                 fs::remove(f);
                 fs::create_directories(f / "inside");
             }},
            {"the file is a link to a pipe",
             [](NavCacheRun& t, const fs::path& f) {
                 fs::remove(f);
                 const std::string pipe = t.folder_.file("pipe");
                 ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
                 fs::create_symlink(pipe, f);
             }},
            {"the folder is a file",
             [](NavCacheRun& t, const fs::path&) {
                 fs::remove_all(t.cache_folder());
                 std::ofstream(t.cache_folder()) << "x";
             }},
        };
        return cases;
    }

    void plays_on_over_each_bad_cache(bool windowed) {
        for (const Bad_cache& c : bad_caches()) {
            SCOPED_TRACE(c.what);
            fs::remove_all(folder_.path() / "cache");
            fs::remove(folder_.file("pipe"));
            const fs::path file = cache_file();
            ASSERT_FALSE(file.empty());
            c.make(*this, file);
            const Game_run run = play(windowed);
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_TRUE(contains(run.out, "\ntrue\n")) << run.out;
            EXPECT_TRUE(contains(run.out, "log: navigation: ")) << run.out;
            EXPECT_FALSE(contains(run.out, "error:")) << run.out;
        }
    }

    TempFolder folder_{"vorlanta_nav_cache_run"};
    fs::path cache_home_ = folder_.path() / "cache";
};

TEST_F(NavCacheRun, HeadlessPlaysOnOverABadCache) { plays_on_over_each_bad_cache(false); }

// Named for the window tests' filter.
using WindowNavCacheRun = NavCacheRun;

TEST_F(WindowNavCacheRun, TheWindowPlaysOnOverABadCache) {
    if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
    plays_on_over_each_bad_cache(true);
}

}  // namespace
