// The vorlanta binary driven by a script, as a user or CI would run it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vorlanta_run.h"

namespace {

// SQLite can leave -wal and -shm companions beside the main file, so all three go; otherwise an
// earlier run's data could leak into this one. Where a file does not exist, std::remove merely
// fails, and that result is ignored.
std::string fresh_store(const char* name) {
    const std::string path = temp_path(name);
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    return path;
}

}  // namespace

TEST(HeadlessRunTest, FirstEntryThenSavesThenRestartKeepsThePlayer) {
    const std::string store = fresh_store("first_entry.sqlite");
    // The reads of moneys_save and player_posX each come after a step, because the saves happen
    // while frames run: 2.05 seconds for the money, another 0.5 for the position.
    const VorlantaRun first = run_vorlanta("--prefs " + store,
                                   "load 2\n"
                                   "pos Police_car\n"
                                   "rot Police_car\n"
                                   "setstatic Garage_controller.moneys 321\n"
                                   "step 2.05\n"
                                   "pref moneys_save\n"
                                   "put Player_man 850 20.7 1000 45\n"
                                   "step 0.5\n"
                                   "pref player_posX\n"
                                   "quit\n");
    ASSERT_EQ(first.status, 0);
    const std::vector<std::string> expected = {"ok", "767.400 20.650 1031.900", "0.000 180.000 0.000", "ok", "ok",
                                               "int 321", "ok", "ok", "float 850", "ok"};
    EXPECT_EQ(first.lines, expected);

    // A second process on the same store can learn these values only from disk. Its script has no
    // quit, so the end of input must also end the run with status 0.
    const VorlantaRun second = run_vorlanta("--prefs " + store, "load 2\npos Player_man\nrot Player_man\npref moneys_save\n");
    ASSERT_EQ(second.status, 0);
    // Stops the test here if an answer is missing, since the checks below index up to lines[3].
    ASSERT_EQ(second.lines.size(), 4u);
    // Saved at 20.7, lifted by 0.5 on reading and 0.5 on placing.
    EXPECT_EQ(second.lines[1].substr(0, 8), "850.000 ");
    EXPECT_EQ(second.lines[3], "int 321");
}

TEST(HeadlessRunTest, AFailedCommandSetsTheExitStatusAndTheRunGoesOn) {
    const VorlantaRun run = run_vorlanta("--prefs :memory:", "load 2\nnonsense here\npos Police_car\n");
    // The last command succeeds, yet the status is still 1: one failed command marks the whole
    // run.
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[1], "error: unknown command nonsense");
    EXPECT_EQ(run.lines[2], "767.400 20.650 1031.900");
}

TEST(HeadlessRunTest, ADamagedStoreIsMovedAsideAndTheLogSaysSo) {
    const std::string store = fresh_store("damaged_run.sqlite");
    std::ofstream(store) << "this is not a database, it is a note";
    const VorlantaRun run = run_vorlanta("--prefs " + store, "log\npref moneys_save\n");
    ASSERT_EQ(run.status, 0);
    // The log command can print several lines, so the output is joined and searched as a whole.
    std::string all;
    for (const auto& l : run.lines) all += l + "\n";
    EXPECT_NE(all.find("log: "), std::string::npos) << all;
    EXPECT_NE(all.find("damaged"), std::string::npos) << all;
    // The last line answers the pref command; "none" shows the run carried on with an empty store.
    EXPECT_EQ(run.lines.back(), "none");
}

TEST(HeadlessRunTest, BadCommandLineIsRefusedWithUsage) {
    std::string cmd = VORLANTA_BINARY;
    // Input comes from /dev/null so that the binary meets end of input rather than waiting on a
    // terminal.
    cmd.append(" --seed minus-one --headless </dev/null >/dev/null 2>&1");
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code; on Linux exit code 2 arrives as 512.
    EXPECT_EQ(WEXITSTATUS(raw), 2);
}
