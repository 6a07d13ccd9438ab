// A fresh start of the vorlanta binary, as a new player goes through it:
// the splash, the menu in the system's language, the woman with a drawn
// name, the first prompt in the city; then Continue on the next start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorlanta_run.h"

namespace {

TEST(FirstStartRun, SplashMenuWomanCityAndContinueLater) {
    const std::string store = temp_path("first_start.db");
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
                                    "quit\n")
                           .lines;
    const std::vector<std::string> expected{"true", "ok", "Новая игра", "ok", "ok", "ok", "ok", "ok", "ok",
                                            "ok",   "true", "ok", "ok",   "true", "ok", "ok"};
    EXPECT_EQ(first, expected);

    const auto again = run_vorlanta(args,
                                    "step 2.5\n"
                                    "click ButtonContinueGame\n"
                                    "frames 2\n"
                                    "shown Player_woman\n"
                                    "static Garage_controller.moneys\n"
                                    "exists prompt_trigger_startgame_1\n")
                           .lines;
    EXPECT_EQ(again, (std::vector<std::string>{"ok", "ok", "ok", "true", "1234", "false"}));
}

}  // namespace
