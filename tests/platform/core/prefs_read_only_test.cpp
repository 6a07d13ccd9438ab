// A saved game that can be read but not written when the game starts (a
// read-only folder, a full disk): the game plays on its values, says that
// progress is not saved and why, and writes it once it can. Each case runs in
// a child process (as another user when the tests run as root, so that the
// folder's mode counts) and reports by exit code.

#include "platform/core/prefs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

bool contains(const Lines& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

constexpr uid_t nobody = 65534;

// What keeps the store from being written, and what lets it be written again.
struct Blocked_store {
    const char* what;
    const char* said;  // part of the line that says why
    std::function<void(const std::string& folder)> block;
    std::function<void(const std::string& folder)> unblock;
};

void full_disk(const std::string&) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit full{4096, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);
}
void room_again(const std::string&) {
    const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
}

const Blocked_store blocked_stores[] = {
    {"a read-only folder", "readonly", [](const std::string& f) { chmod(f.c_str(), 0555); },
     [](const std::string& f) { chmod(f.c_str(), 0755); }},
    {"a full disk", "I/O error", full_disk, room_again},
};

class PrefsReadOnlyTest : public ::testing::Test {
protected:
    void SetUp() override { make_store(); }
    // The store as the last run left it.
    void make_store() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path_ + suffix).c_str());
        {
            Prefs p;
            ASSERT_EQ(p.open(path_), Lines{});
            p.set_int("moneys_save", 500);
            p.set_string("playername_save", "Anna");
        }
        // The child may run as another user: it owns the folder and the file.
        if (geteuid() == 0) {
            for (const std::string& f : {folder_.path().string(), path_})
                ASSERT_EQ(chown(f.c_str(), nobody, nobody), 0);
        }
    }
    // Runs body in a child as the folder's owner; its exit code, 100 when it crashed.
    int in_child(const std::function<int()>& body) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(99);
            _exit(body());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    }

    TempFolder folder_{"vorlanta_read_only_store"};
    std::string path_ = folder_.file("prefs.sqlite");
};

TEST_F(PrefsReadOnlyTest, PlaysOnTheStoredValuesSaysWhyAndSavesOnceItCan) {
    for (const Blocked_store& b : blocked_stores) {
        SCOPED_TRACE(b.what);
        make_store();
        const std::string folder = folder_.path().string();
        const int code = in_child([&] {
            Lines notes;
            Prefs p;
            p.set_note_sink([&](const std::string& line) { notes.push_back(line); });
            b.block(folder);
            const Lines log = p.open(path_);
            if (!contains(log, "cannot write to") || !contains(log, b.said) || !contains(log, "not saved")) return 1;
            if (p.get_int("moneys_save") != 500 || p.get_string("playername_save") != "Anna") return 2;
            if (!p.saves_to_file() || !p.waiting_to_write()) return 3;
            p.set_int("moneys_save", 600);
            if (p.end_frame()) return 4;
            if (p.get_int("moneys_save") != 600) return 5;
            b.unblock(folder);
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            p.set_string("playername_save", "Boris");
            if (!p.end_frame()) return 6;
            if (p.waiting_to_write() || !contains(notes, "works again")) return 7;
            if (contains(notes, "cannot save")) return 8;  // said once, at open
            p.close();
            return p.unsaved_at_close().empty() ? 0 : 9;
        });
        EXPECT_EQ(code, 0);
        Prefs after;
        ASSERT_EQ(after.open(path_), Lines{});
        EXPECT_EQ(after.get_int("moneys_save"), 600);
        EXPECT_EQ(after.get_string("playername_save"), "Boris");
    }
}

TEST_F(PrefsReadOnlyTest, ProgressThatCouldNotBeSavedIsReportedAtClose) {
    const std::string folder = folder_.path().string();
    const int code = in_child([&] {
        Prefs p;
        chmod(folder.c_str(), 0555);
        p.open(path_);
        p.set_int("moneys_save", 700);
        p.close();
        chmod(folder.c_str(), 0755);
        return p.unsaved_at_close().find("readonly") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    Prefs after;
    ASSERT_EQ(after.open(path_), Lines{});
    EXPECT_EQ(after.get_int("moneys_save"), 500) << "the file is left as it was";
}

}  // namespace
}  // namespace engine
