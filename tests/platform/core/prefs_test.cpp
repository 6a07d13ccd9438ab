/*
 * Tests the key-value store Prefs against real SQLite files in a temporary folder, from plain
 * typed values to damaged files and killed processes. Most tests take one path: open, set,
 * end_frame, reopen, then compare all() with an expected map, so a value is checked both right
 * after the write and after a trip through the disk. The list of lines open() returns is the log
 * of what went wrong, and an empty one means a clean open. The last part forks a child that
 * commits frames until it is killed, then rebuilds the expected content from the stored frame
 * number.
 */
#include "platform/core/prefs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Prefs::Value>;
using Lines = std::vector<std::string>;

// A file that can't be opened gives an empty string rather than an error, so callers that need the
// file must check for that.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are in the file before any caller opens it.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Runs SQL on a plain SQLite file, as another program would.
void run_sql(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Each test gets its own folder for store files.
class PrefsTest : public ::testing::Test {
protected:
    // Closes and opens the store again, expecting a clean open.
    void reopen(Prefs& p) {
        // close() commits writes still waiting from an unfinished frame, so tests may reopen
        // without calling end_frame first.
        p.close();
        EXPECT_EQ(p.open(path_), Lines{});
        EXPECT_TRUE(p.saves_to_file());
    }

    // The files moved aside, oldest name first.
    std::vector<fs::path> moved_aside() const {
        // Folder iteration has no set order, hence the sort. The rfind with position 0 is a
        // starts-with check, so the live prefs.sqlite is left out.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0)
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    // Members are built in the order declared, and the next two ask folder_ for their paths, so it
    // must stay first.
    TempFolder folder_{"vorlanta_prefs"};
    fs::path dir_ = folder_.path();
    std::string path_ = folder_.file("prefs.sqlite");
};

// Picks the setter from the type the variant holds at the moment. Decay strips the const and the
// reference from x, without which neither is_same test would match. Anything that is not int or
// float goes to set_string.
void set(Prefs& p, const std::string& key, const Prefs::Value& v) {
    std::visit([&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, int>) p.set_int(key, x);
        else if constexpr (std::is_same_v<T, float>) p.set_float(key, x);
        else p.set_string(key, x);
    }, v);
}

TEST_F(PrefsTest, each_type_round_trips_at_once_and_after_reopen) {
    // The edges of each type, plus text that breaks careless storage: an empty key, an empty
    // value, non-ASCII text, a quote that would end an SQL literal, and a NUL. The NUL string is
    // given its length of 3, since otherwise it would be cut to "a". Comparison is exact, so
    // floats must return with the same value.
    const Values cases = {
        {"moneys_save", 1234},
        {"negative", -50},
        {"int_min", INT_MIN},
        {"int_max", INT_MAX},
        {"GameSoundVolume", 0.7f},
        {"player_rotY", -90.0f},
        {"tiny", 1e-30f},
        {"huge", 3.4e38f},
        {"playername_save", std::string("Alex")},
        {"", std::string("empty key")},
        {"empty_value", std::string()},
        {"Имя", std::string("Алексей")},
        {"quote'key", std::string("'); DROP TABLE prefs; --")},
        {"nul_inside", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
    };
    Prefs p;
    ASSERT_EQ(p.open(path_), Lines{});
    for (const auto& [key, value] : cases) set(p, key, value);
    // Read before end_frame, so writes must be visible within their own frame.
    EXPECT_EQ(p.all(), cases);
    EXPECT_EQ(p.get_int("moneys_save"), 1234);
    EXPECT_EQ(p.get_float("GameSoundVolume"), 0.7f);
    EXPECT_EQ(p.get_string("nul_inside"), std::string("a\0b", 3));
    ASSERT_TRUE(p.end_frame());
    reopen(p);
    EXPECT_EQ(p.all(), cases);
}

TEST_F(PrefsTest, another_type_reads_as_its_default_and_has_sees_every_type) {
    Prefs p;
    ASSERT_EQ(p.open(path_), Lines{});
    p.set_int("as_int", 7);
    p.set_float("as_float", 2.5f);
    p.set_string("as_string", "seven");
    p.set_int("retyped", 5);
    ASSERT_TRUE(p.end_frame());
    // Set after end_frame, so the first pass reads it before any commit and the reopen must then
    // save both the new value and the new type.
    p.set_string("retyped", "five");  // the last write decides the type

    struct Expect { const char* key; int i; float f; const char* s; };
    const Expect table[] = {
        {"as_int", 7, 0.0f, ""},
        {"as_float", 0, 2.5f, ""},
        {"as_string", 0, 0.0f, "seven"},
        {"retyped", 0, 0.0f, "five"},
        {"missing", 0, 0.0f, ""},
    };
    // The first pass reads the store as written, the second reads what came back from the file.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Expect& e : table) {
            SCOPED_TRACE(std::string(e.key) + (pass ? " after reopen" : " before"));
            EXPECT_EQ(p.has(e.key), std::string(e.key) != "missing");
            EXPECT_EQ(p.get_int(e.key), e.i);
            EXPECT_EQ(p.get_float(e.key), e.f);
            EXPECT_EQ(p.get_string(e.key), e.s);
        }
        reopen(p);
    }
}

TEST_F(PrefsTest, delete_all_drops_earlier_writes_and_keeps_later_ones_of_the_frame) {
    Prefs p;
    ASSERT_EQ(p.open(path_), Lines{});
    p.set_int("old", 1);
    ASSERT_TRUE(p.end_frame());

    // A new game: note the kept markers, delete everything, write them back.
    p.set_int("no_rating_save", 1);
    // Three kinds of key meet delete_all: "old" from a committed frame, this one from the same
    // frame and not written again, and no_rating_save, which is written on both sides and must
    // survive through its second write.
    p.set_int("written_before_delete", 2);
    p.delete_all();
    EXPECT_FALSE(p.has("old"));
    p.set_int("no_rating_save", 1);
    p.set_float("PremiumAccount", 1.0f);
    const Values after_new_game = {{"no_rating_save", 1}, {"PremiumAccount", 1.0f}};
    EXPECT_EQ(p.all(), after_new_game);
    ASSERT_TRUE(p.end_frame());
    reopen(p);
    EXPECT_EQ(p.all(), after_new_game);

    // A frame that holds a delete and no write after it must reach the file too, or the two
    // markers would come back on reopening.
    p.delete_all();
    ASSERT_TRUE(p.end_frame());
    reopen(p);
    EXPECT_EQ(p.all(), Values{});
}

TEST_F(PrefsTest, close_and_destruction_commit_writes_of_an_unfinished_frame) {
    {
        // The inner scope makes the destructor run before the second store opens the same file.
        // end_frame is never called here, so only close() and the destructor can have committed
        // the keys.
        Prefs p;
        ASSERT_EQ(p.open(path_), Lines{});
        p.set_int("closed", 1);
        p.close();
        EXPECT_FALSE(p.is_open());
        EXPECT_FALSE(p.has("closed"));
        ASSERT_EQ(p.open(path_), Lines{});
        p.set_int("destroyed", 2);
    }
    Prefs p;
    ASSERT_EQ(p.open(path_), Lines{});
    EXPECT_EQ(p.all(), (Values{{"closed", 1}, {"destroyed", 2}}));
}

TEST_F(PrefsTest, creates_a_missing_folder) {
    // Changes path_ itself because reopen() uses it. Neither "data" nor the folder below it exists
    // yet.
    path_ = (dir_ / "data" / "vorlanta" / "prefs.sqlite").string();
    Prefs p;
    ASSERT_EQ(p.open(path_), Lines{});
    p.set_int("k", 1);
    reopen(p);
    EXPECT_EQ(p.get_int("k"), 1);
    EXPECT_TRUE(fs::is_regular_file(path_));
}

TEST_F(PrefsTest, runs_in_memory_when_no_file_can_be_made) {
    // A plain file stands where a folder is needed, so the store can't be created whatever
    // permissions the test runs with.
    write_file(dir_ / "not_a_folder", "x");
    Prefs p;
    const Lines log = p.open((dir_ / "not_a_folder" / "prefs.sqlite").string());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("in-memory"), std::string::npos) << log.back();
    EXPECT_TRUE(p.is_open());
    EXPECT_FALSE(p.saves_to_file());
    p.set_int("k", 3);
    // A commit still reports success without a file, so callers need no special case for the
    // in-memory store.
    EXPECT_TRUE(p.end_frame());
    EXPECT_EQ(p.get_int("k"), 3);
    EXPECT_EQ(read_file(dir_ / "not_a_folder"), "x");
}

// Makes a damaged store file at path.
struct Damage {
    const char* name;
    // Returns void so that a maker can use ASSERT macros, which leave only the maker.
    std::function<void(const fs::path&)> make;
};

// The first two entries break the bytes. The others are valid SQLite files whose schema differs
// from the store's own, sometimes by a single added item, so being readable is not enough for a
// file to be accepted.
const Damage damages[] = {
    {"garbage bytes",
     [](const fs::path& p) {
         // The fixed seed gives the same garbage on every run.
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         write_file(p, bytes);
     }},
    {"truncated store",
     [](const fs::path& p) {
         {
             // The store must be closed before the file is measured, which the inner scope
             // ensures. 300 values of 300 bytes make 90,000 bytes, more than one database page, so
             // halving the file removes pages it needs.
             Prefs full;
             ASSERT_EQ(full.open(p.string()), Lines{});
             for (int i = 0; i < 300; ++i) full.set_string("key_" + std::to_string(i), std::string(300, 'v'));
         }
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"another program's database",
     [](const fs::path& p) { run_sql(p, "CREATE TABLE scores(id INTEGER, points INTEGER); INSERT INTO scores VALUES(1, 2);"); }},
    {"prefs table of another shape",
     [](const fs::path& p) { run_sql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('a', 1);"); }},
    {"prefs table with the right columns but no key",
     [](const fs::path& p) { run_sql(p, "CREATE TABLE prefs(key TEXT, type INTEGER, value); INSERT INTO prefs VALUES('a', 0, 1);"); }},
    {"a view named prefs",
     [](const fs::path& p) {
         run_sql(p, "CREATE TABLE t(key, type, value); CREATE VIEW prefs AS SELECT key, type, value FROM t;");
     }},
    {"our table beside another program's",
     [](const fs::path& p) {
         {
             // Scoped so that our store has committed and let go of the file before the other
             // program's SQL runs on it.
             Prefs ours;
             ASSERT_EQ(ours.open(p.string()), Lines{});
             ours.set_int("a", 1);
         }
         run_sql(p, "CREATE TABLE scores(id INTEGER);");
     }},
    {"our table with a trigger added",
     [](const fs::path& p) {
         {
             Prefs ours;
             ASSERT_EQ(ours.open(p.string()), Lines{});
             ours.set_int("a", 1);
         }
         // The table itself is still right, but with this trigger every insert would empty it.
         run_sql(p, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
     }},
};

TEST_F(PrefsTest, a_damaged_file_is_moved_aside_intact_and_a_fresh_store_works) {
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // All cases share one folder, so it is emptied first; the count of one moved file below
        // then belongs to this case alone.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        d.make(path_);
        // Taken before open(), which moves the file. The check for emptiness also catches a maker
        // that failed, since its ASSERT doesn't stop this test.
        const std::string bytes = read_file(path_);
        ASSERT_FALSE(bytes.empty());

        Prefs p;
        const Lines log = p.open(path_);
        const std::vector<fs::path> aside = moved_aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(read_file(aside[0]), bytes);
        ASSERT_FALSE(log.empty());
        std::string text;
        // Joined because the word "damaged" and the new file name may stand on different log
        // lines.
        for (const std::string& line : log) text += line + "\n";
        EXPECT_NE(text.find("damaged"), std::string::npos) << text;
        EXPECT_NE(text.find(aside[0].string()), std::string::npos) << text;

        EXPECT_TRUE(p.saves_to_file());
        EXPECT_EQ(p.all(), Values{});
        p.set_int("fresh", 1);
        ASSERT_TRUE(p.end_frame());
        reopen(p);
        EXPECT_EQ(p.all(), (Values{{"fresh", 1}}));
    }
}

TEST_F(PrefsTest, a_second_damaged_file_never_replaces_the_first_one_moved_aside) {
    for (const char* bytes : {"first garbage, not a database......................................................................",
                              "second garbage, not a database either.............................................................."}) {
        // In the second round this overwrites the fresh store left by the first, so the same path
        // is damaged twice within moments and the two names must still differ.
        write_file(path_, bytes);
        Prefs p;
        EXPECT_FALSE(p.open(path_).empty());
    }
    const std::vector<fs::path> aside = moved_aside();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {read_file(aside[0]), read_file(aside[1])};
    // Sorted by content, so the test does not depend on which name sorts first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0].rfind("first", 0), 0u);
    EXPECT_EQ(contents[1].rfind("second", 0), 0u);
}

TEST(PrefsPath, default_path_follows_xdg_data_home) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Prefs::default_path(), "/data/home/vorlanta/prefs.sqlite");
    // An unset variable and an empty one are different states, so the pointer decides how to
    // restore, not the saved text.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// The kill test. A child process plays frames, each writing keys that follow
// from the frame number, and reports every frame whose end_frame() returned.
// Every 16th frame begins with delete_all, as a new game does.
void write_frame(Prefs& p, int frame) {
    // Deleting first means a frame's own keys survive it. After frame 19 the store holds frame 19,
    // half 9.5, name "frame 19" and slot_0 to slot_3 from frames 16 to 19; all older slots are
    // gone.
    if (frame % 16 == 0) p.delete_all();
    p.set_int("frame", frame);
    p.set_float("half", static_cast<float>(frame) * 0.5f);
    p.set_string("name", "frame " + std::to_string(frame));
    p.set_int("slot_" + std::to_string(frame % 8), frame);
}

// What the store holds once frames 1..last have been committed.
Values replay(int last) {
    Prefs p;
    p.open(":memory:");
    for (int frame = 1; frame <= last; ++frame) write_frame(p, frame);
    return p.all();
}

// Runs in the forked child and leaves only through _exit, which skips exit handlers and the
// flushing of buffers copied from the parent. Each exit code names one reason, which the parent
// prints. The time limit ends a child that nobody kills.
[[noreturn]] void play_frames_until_killed(const std::string& path, int report_fd) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Prefs p;
    if (!p.open(path).empty()) _exit(2);
    int failed_in_a_row = 0;
    // Continues after the last stored frame. In an empty store get_int gives 0, so the first frame
    // is 1.
    for (int frame = p.get_int("frame") + 1; std::chrono::steady_clock::now() < give_up; ++frame) {
        write_frame(p, frame);
        // A failed commit keeps its writes queued for the next frame's.
        if (!p.end_frame()) {
            if (++failed_in_a_row == 100) _exit(3);
            continue;
        }
        failed_in_a_row = 0;
        // Reported only after the commit returned, so a number in the pipe is a promise that the
        // frame is stored.
        if (write(report_fd, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
    _exit(5);
}

// Reads the child's reports; remembers the last frame number.
struct Reports {
    int fd;
    std::string bytes;

    // Waits up to five seconds for each piece of data. Gives false on a timeout, an error or a
    // pipe closed before one whole number arrived.
    bool wait_for_first() {
        while (bytes.size() < sizeof(int)) {
            pollfd pfd{fd, POLLIN, 0};
            if (poll(&pfd, 1, 5000) <= 0 || !read_some()) return false;
        }
        return true;
    }
    bool read_some() {
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) bytes.append(buf, static_cast<size_t>(n));
        return n > 0;
    }
    // Reads until the pipe ends, so the child must be dead and the parent's own write end closed,
    // or this blocks. Only whole numbers count: with 10 bytes, whole is 2 and the copy starts at
    // byte 4. Gives 0 if nothing was reported.
    int last_frame() {
        while (read_some()) {
        }
        const size_t whole = bytes.size() / sizeof(int);
        int frame = 0;
        if (whole > 0) std::memcpy(&frame, bytes.data() + (whole - 1) * sizeof(int), sizeof frame);
        return frame;
    }
};

// A hundred kills stay within a few seconds.
constexpr int kill_rounds = 100;

TEST_F(PrefsTest, every_finished_frame_survives_a_kill_at_any_moment) {
    std::mt19937 rng(20241223);
    std::uniform_int_distribution<int> delay_us(0, 50000);
    int frames_seen = 0;
    for (int round = 0; round < kill_rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With no read end left in the child, its writes fail once the parent is gone.
            close(fds[0]);
            play_frames_until_killed(path_, fds[1]);
        }
        // While the parent holds this end open, last_frame() would never see the end of the pipe.
        close(fds[1]);
        Reports reports{fds[0], {}};
        // Most rounds let the child get going; some kill it while it opens.
        int delay = delay_us(rng);
        // Every fourth round skips the wait and shortens the delay to under 2 ms, so 12345 becomes
        // 345 microseconds.
        if (round % 4 == 0) {
            delay %= 2000;
        } else {
            EXPECT_TRUE(reports.wait_for_first());
        }
        usleep(static_cast<useconds_t>(delay));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself with code " << WEXITSTATUS(status);
        const int reported = reports.last_frame();
        close(fds[0]);

        Prefs p;
        // A kill must not look like damage: the store has to open without a single log line.
        ASSERT_EQ(p.open(path_), Lines{});
        const int stored = p.get_int("frame");
        // Not an equality, because the kill may fall between a commit and its report.
        ASSERT_GE(stored, reported);
        // The whole content must match the stored frame number, which shows that no frame was
        // saved in part.
        ASSERT_EQ(p.all(), replay(stored));
        frames_seen = stored;
    }
    // Frame numbers run on from round to round, so this proves the children committed real work
    // between kills.
    EXPECT_GT(frames_seen, kill_rounds);
}

}  // namespace
}  // namespace engine
