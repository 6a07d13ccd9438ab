// The quit save keeps the place where the player stands, whether or not an
// ad holds the game paused, and however short the time since the last move.

#include <gtest/gtest.h>

#include <string>

#include "vorlanta_run.h"

namespace {

// One way of quitting: the ad mode and the wait are put into the first run's command line and
// script, and the last field is what that run must report.
struct QuitCase {
    const char* name;
    const char* ads;        // --ads
    const char* wait;       // after moving the player, before quitting
    const char* ad_screen;  // what `ads` shows at the quit
};

// Both ad modes are crossed with a single frame and a longer step, so a save that depends on
// elapsed time or on the game being unpaused fails in at least one row.
const QuitCase quit_cases[] = {
    {"under_an_ad", "instant", "frames 1", "interstitial"},
    {"under_an_ad_after_a_while", "instant", "step 3", "interstitial"},
    {"ads_off_at_once", "off", "frames 1", "none"},
    {"ads_off_after_a_while", "off", "step 3", "none"},
};

// Each case runs the program twice on one preferences store, named after the case so that rows
// cannot read each other's saves. The first run moves the player and quits; the second has only
// the store to learn the place from.
TEST(QuitPlace, TheNextRunStartsWhereThePlayerStoodAtQuit) {
    for (const QuitCase& c : quit_cases) {
        SCOPED_TRACE(c.name);
        const std::string store = temp_path(std::string("quit_place_") + c.name + ".db");
        const std::string args = "--prefs " + store + " --date 2026-03-01 --ads " + c.ads;
        // The move comes after the load and its three-second step, so 900, 1000 and heading 45 can
        // reach the store only if something saves them later. The ads command comes just before
        // quit to show which screen was up at that moment.
        const VorlantaRun first = run_vorlanta(args,
                                               "setpref continue_save int 1\n"
                                               "setpref sexual_character int 1\n"
                                               "load 2\n"
                                               "step 3\n"
                                               "put Player_man 900 20 1000 45\n" +
                                                   std::string(c.wait) +
                                                   "\n"
                                                   "ads\n"
                                                   "quit\n");
        ASSERT_EQ(first.status, 0) << first.out;
        // The space after the screen's name makes the whole word match, not just its beginning.
        EXPECT_NE(first.out.find(std::string("screen ") + c.ad_screen + " "), std::string::npos) << first.out;

        // The three preferences are read before the scene loads, so they show what the first run
        // left, untouched by anything the second run's scene may write.
        const VorlantaRun next = run_vorlanta("--prefs " + store + " --date 2026-03-01",
                                              "pref player_posX\npref player_posZ\npref player_rotY\n"
                                              "load 2\nframes 1\npos Player_man\n");
        // Six lines are needed because lines[5], the player's position, is read below; stopping
        // here keeps the indexing in range.
        ASSERT_GE(next.lines.size(), 6u) << next.out;
        EXPECT_EQ(next.lines[0], "float 900");
        EXPECT_EQ(next.lines[1], "float 1000");
        EXPECT_EQ(next.lines[2], "float 45");
        // Seven characters cover 900.000, so this compares x alone, to three decimals.
        EXPECT_EQ(next.lines[5].substr(0, 7), "900.000") << next.out;
    }
}

}  // namespace
