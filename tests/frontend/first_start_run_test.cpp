// A fresh start of the vorlanta binary, as a new player goes through it:
// the splash, the menu in the system's language, the woman with a drawn
// name, the first prompt in the city; then Continue on the next start.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::vector<std::string> run_vorlanta(const std::string& args, const std::string& script, const char* name) {
    const std::string script_path = ::testing::TempDir() + "vorlanta_front_" + name + ".txt";
    std::ofstream(script_path) << script;
    const std::string cmd =
        std::string(VORLANTA_BINARY) + " --headless " + args + " --script " + script_path + " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return lines;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) {
        std::string line = buf;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    pclose(p);
    return lines;
}

TEST(FirstStartRun, SplashMenuWomanCityAndContinueLater) {
    const std::string store = ::testing::TempDir() + "vorlanta_front_first_start.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((store + suffix).c_str());
    const std::string args = "--prefs " + store + " --lang ru --seed 5";

    const auto first = run_vorlanta(args,
                                    "exists Logotip\n"
                                    "step 2.5\n"
                                    "text text_button_newgame\n"
                                    "click ButtonNewGame\n"
                                    "frames 1\n"
                                    "click ButtonChoose_2\n"
                                    "step 3\n"
                                    "click ButtonRandomName\n"
                                    "click ButtonStartGame\n"
                                    "frames 2\n"
                                    "shown Player_woman\n"
                                    "touch prompt_trigger_startgame_1\n"
                                    "step 1.1\n"
                                    "shown prompt_window\n"
                                    "setstatic Garage_controller.moneys 1234\n"
                                    "quit\n",
                                    "first");
    const std::vector<std::string> expected{"true", "ok", "Новая игра", "ok", "ok", "ok", "ok", "ok", "ok",
                                            "ok",   "true", "ok", "ok",   "true", "ok", "ok"};
    EXPECT_EQ(first, expected);

    const auto again = run_vorlanta(args,
                                    "step 2.5\n"
                                    "click ButtonContinueGame\n"
                                    "frames 2\n"
                                    "shown Player_woman\n"
                                    "static Garage_controller.moneys\n"
                                    "exists prompt_trigger_startgame_1\n",
                                    "again");
    EXPECT_EQ(again, (std::vector<std::string>{"ok", "ok", "ok", "true", "1234", "false"}));
}

}  // namespace
