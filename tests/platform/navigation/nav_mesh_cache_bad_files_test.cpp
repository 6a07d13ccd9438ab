// The mesh cache over what another program (or a hostile user) may leave in
// its folder: anything that is not a plain file of ours is refused with a
// reason, nothing blocks, and nothing outside the folder is ever written.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/navigation/nav_mesh_cache.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so a comparison with the expected text fails rather
// than throws.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs body in a child process; true when it ended by itself within the time.
bool ends_within(std::chrono::seconds limit, const std::function<int()>& body, int& status) {
    std::fflush(nullptr);  // so that the child repeats none of the parent's output
    const pid_t child = fork();
    // _exit keeps the child from returning into the test runner and from running the parent's exit
    // handlers. What body changes in memory is lost with the child, so its exit code is the only
    // answer.
    if (child == 0) _exit(body());
    const auto until = std::chrono::steady_clock::now() + limit;
    // Polled with WNOHANG, since a plain waitpid would hang along with a blocked child.
    while (std::chrono::steady_clock::now() < until) {
        int raw = 0;
        if (waitpid(child, &raw, WNOHANG) == child) {
            // 100 marks a child ended by a signal, apart from the codes 0 to 2 that the bodies
            // here return.
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 100;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The second waitpid collects the killed child so that no zombie stays; status keeps the
    // caller's value.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

// Public: the tables below make their cases through it.
class NavMeshCacheBadFiles : public ::testing::Test {
public:
    void SetUp() override {
        tiles_ = std::make_shared<engine::NavTileSet>();
        tiles_->tile_width = 32;
        tiles_->tiles_x = 1;
        tiles_->tiles_y = 1;
        // 5000 bytes, well over the 1024 byte limit of the full disk test, so that the write there
        // must fail.
        tiles_->tiles.push_back({0, 0, std::vector<unsigned char>(5000, 7)});
        std::ofstream(victim_) << "not the cache's";
    }
    // Meshes kept in memory outlive the cache object that stored them, so without this one test's
    // mesh could answer the next test's find under the same key.
    void TearDown() override { engine::forget_nav_meshes_in_memory(); }

    engine::NavMeshCache cache() const { return engine::NavMeshCache(folder_.string()); }
    std::string file() const { return cache().file_for(key_); }
    // A copy of a good cache file, written elsewhere.
    fs::path good_file_elsewhere() {
        engine::NavMeshCache other(outside_.file("cache"));
        other.store(key_, tiles_);
        // Storing also keeps the mesh in memory; forgotten here, or find would answer from there
        // and not look at the file.
        engine::forget_nav_meshes_in_memory();
        return other.file_for(key_);
    }

    // The two temporary folders stand before folder_ and victim_, whose initial values are built
    // from them. folder_ itself is not created here: each test sets up what it needs.
    TempFolder outside_{"vorlanta_nav_outside"};
    TempFolder root_{"vorlanta_nav_bad"};
    fs::path folder_ = root_.path() / "navmesh";
    fs::path victim_ = outside_.path() / "victim";
    std::uint64_t key_ = 0x5eed;
    std::shared_ptr<engine::NavTileSet> tiles_;
};

// What may stand where the cache file should be.
struct Bad_entry {
    const char* what;
    // Called with the path the cache will use, after the test has emptied or removed folder_.
    std::function<void(NavMeshCacheBadFiles&, const fs::path& file)> make;
};

TEST_F(NavMeshCacheBadFiles, AnythingButAPlainFileIsRefusedWithAReasonAndWithoutWaiting) {
    const Bad_entry entries[] = {
        {"a folder", [](auto&, const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"a pipe", [](auto&, const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
        {"a link to a pipe",
         [](NavMeshCacheBadFiles& t, const fs::path& f) {
             const fs::path pipe = t.outside_.path() / "pipe";
             ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
             fs::create_symlink(pipe, f);
         }},
        {"a link to a good cache file", [](NavMeshCacheBadFiles& t, const fs::path& f) { fs::create_symlink(t.good_file_elsewhere(), f); }},
        {"a link to a device", [](auto&, const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a file far too large", [](auto&, const fs::path& f) {
             // The file starts with these eight bytes and reads as zeros from there up to 1 GiB.
             std::ofstream(f) << "VNAVMSH3";
             fs::resize_file(f, 1ull << 30);  // sparse: costs no disk
         }},
    };
    for (const Bad_entry& e : entries) {
        SCOPED_TRACE(e.what);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        e.make(*this, file());
        // An ASSERT inside make returns only from that lambda, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;
        int status = -1;
        // Run in a child because opening a pipe that has no writer can block for good, and
        // /dev/zero has no end to read to.
        const bool ended = ends_within(std::chrono::seconds(10), [&] {
            std::string problem;
            if (cache().find(key_, &problem)) return 1;
            // The reason has to name the refused file, not just be there.
            return problem.find(file()) == std::string::npos ? 2 : 0;
        }, status);
        ASSERT_TRUE(ended) << "find blocked";
        EXPECT_EQ(status, 0) << "1: a mesh was read; 2: no reason given";
        engine::forget_nav_meshes_in_memory();
    }
}

TEST_F(NavMeshCacheBadFiles, NeverWritesThroughALinkAndPutsAPlainFileInPlace) {
    const Bad_entry links[] = {
        {"the file itself", [](NavMeshCacheBadFiles& t, const fs::path& f) { fs::create_symlink(t.victim_, f); }},
        {"the temporary file of this process",
         [](NavMeshCacheBadFiles& t, const fs::path& f) {
             // The name carries this process's id, which is why store runs here and not in a
             // child: there getpid would differ and the link would lie unused.
             fs::create_symlink(t.victim_, f.string() + ".tmp" + std::to_string(getpid()));
         }},
    };
    for (const Bad_entry& l : links) {
        SCOPED_TRACE(l.what);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        l.make(*this, file());
        std::string problem;
        cache().store(key_, tiles_, &problem);
        EXPECT_EQ(problem, "");
        EXPECT_EQ(read_file(victim_), "not the cache's");
        // symlink_status does not follow links, so a link left in place fails here even if it
        // points to a plain file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
        // Forgotten so that the find below has to read the file just written.
        engine::forget_nav_meshes_in_memory();
        auto read = cache().find(key_);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->tiles.at(0).data, tiles_->tiles[0].data);
        engine::forget_nav_meshes_in_memory();
    }
}

TEST_F(NavMeshCacheBadFiles, AFolderThatCannotHoldTheFileSaysWhyAndKeepsTheMeshInMemory) {
    const Bad_entry folders[] = {
        {"the folder is a file", [](NavMeshCacheBadFiles& t, const fs::path&) { std::ofstream(t.folder_) << "x"; }},
        {"the file's name is a folder", [](auto&, const fs::path& f) { fs::create_directories(f / "inside"); }},
    };
    for (const Bad_entry& f : folders) {
        SCOPED_TRACE(f.what);
        fs::remove_all(folder_);
        // The first case puts a file where the folder would be, so no folder may stand there. It
        // is picked by its text, which must match the table's.
        if (std::string(f.what) != "the folder is a file") fs::create_directories(folder_);
        f.make(*this, file());
        std::string problem;
        cache().store(key_, tiles_, &problem);
        EXPECT_NE(problem.find(folder_.string()), std::string::npos) << problem;
        // Nothing was forgotten since store, so the mesh comes from memory although no file could
        // be written.
        EXPECT_TRUE(cache().find(key_)) << "kept for this run";
        engine::forget_nav_meshes_in_memory();
        // Skipped when folder_ is a file, as directory_iterator would throw on it.
        if (fs::is_directory(folder_)) {
            for (const auto& entry : fs::directory_iterator(folder_))
                EXPECT_EQ(entry.path().string(), file()) << "a temporary file was left";
        }
    }
}

// A full disk, as a file size limit makes one: the child reports by exit code.
TEST_F(NavMeshCacheBadFiles, AFullDiskLeavesNoHalfFileAndSaysSo) {
    int status = -1;
    ASSERT_TRUE(ends_within(std::chrono::seconds(20), [&] {
        // By default a write past the size limit kills the process with SIGXFSZ; ignored, the
        // write fails with an error that store can report.
        signal(SIGXFSZ, SIG_IGN);
        // 1024 bytes is less than the one tile's 5000. The limit holds for the child alone, so the
        // test run can still write its own files.
        const rlimit full{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &full);
        std::string problem;
        cache().store(key_, tiles_, &problem);
        if (problem.empty()) return 1;
        return fs::is_empty(folder_) ? 0 : 2;
    }, status));
    EXPECT_EQ(status, 0) << "1: no reason given; 2: a file was left";
}

}  // namespace
