// The game in a window driven through standard input, as a pipe drives it;
// only with VORLANTA_WINDOW_TESTS=1 (under Xvfb).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "vorlanta_run.h"

TEST(WindowStdin, APipedScriptDrivesTheWindowAndItsQuitEndsTheGame) {
    if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
    const std::string answers = temp_path("window_stdin_answers.txt");
    // A game that never read its input would play on: the timeout ends it.
    const std::string cmd = "timeout 120 " + std::string(VORLANTA_BINARY) + " --prefs " +
                            temp_path("window_stdin.sqlite") + " --ads off > " + answers + " 2>/dev/null";
    FILE* game = popen(cmd.c_str(), "w");
    ASSERT_NE(game, nullptr);
    std::fputs("load 1\nframes 2\nshown ButtonNewGame\ncontrols\nload 1 2\nquit\n", game);
    const int raw = pclose(game);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << "one command failed; 124 would be the timeout";
    std::ifstream in(answers);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::vector<std::string> expected = {
        "ok", "ok", "true", "shown", "error: too many arguments for load (usage: load N)", "ok"};
    EXPECT_EQ(lines, expected);
}
