// A play in the window is recorded and replays headless to the same end
// state; only with VORLANTA_WINDOW_TESTS=1 (under Xvfb).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vorlanta_run.h"

namespace {

// A file that can't be opened gives an empty list, so callers check the number of lines before
// they index into it.
std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The menu, a name, the first ad, keys through the key map, a purchase and a
// push of the car; then the end state.
const char* const play =
    "step 2.5\n"
    "click ButtonNewGame\n"
    "frames 1\n"
    "click ButtonChoose_2\n"
    "step 3\n"
    "click ButtonRandomName\n"
    "click ButtonStartGame\n"
    "frames 2\n"
    "shown ad_interstitial\n"
    "step 5.1\n"
    "click ad_close\n"
    "frames 1\n"
    "key C\n"
    "key Escape\n"
    "frames 2\n"
    "key Escape\n"
    "frames 2\n"
    "touch house_dealer\n"
    "click UI_game_buttonBuyHouse_house_dealer\n"
    "leave house_dealer\n"
    "setstatic Garage_controller.moneys 100000\n"
    "touch house_sale_01\n"
    "click UI_game_buttonBuyHouse_house_sale_01\n"
    "leave house_sale_01\n"
    "push Police_car 0 0 8\n"
    "step 3\n";
// The same four queries end the window play and are put to both replays, one answer line each.
// Their order matters: the test reads the wallet at index 2 of the answers.
const char* const end_queries =
    "pos Police_car\n"
    "pos Player_woman\n"
    "static Garage_controller.moneys\n"
    "prefs\n";

}  // namespace

// One play is run in the window, its recording is found in the state folder, and that recording is
// replayed twice, headless and in a window. Each replay must give the same four answers to
// end_queries as the play did.
TEST(WindowReplay, APlayInTheWindowReplaysHeadlessToTheSameEndState) {
    if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
    namespace fs = std::filesystem;
    const std::string state = temp_path("replay_window_state");
    const std::string script = temp_path("replay_window_play.txt");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // script before the game is started to read it.
    std::ofstream(script) << play << end_queries << "quit\n";
    const std::string answers = temp_path("replay_window_answers.txt");
    // XDG_STATE_HOME moves the game's state, replays included, into a folder of this test, where
    // the recording is looked for below. Error output is dropped so that the answers file holds
    // standard output alone.
    const std::string cmd = "XDG_STATE_HOME=" + state + " timeout 300 " + std::string(VORLANTA_BINARY) +
                            " --prefs " + temp_path("replay_window.sqlite") + " --ads instant --seed 9 --script " +
                            script + " > " + answers + " 2>/dev/null";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, so the exit code may be read only once WIFEXITED holds.
    // The timeout command exits with 124 when it had to stop the game.
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_NE(WEXITSTATUS(raw), 124) << "timed out";
    const std::vector<std::string> in_window = lines_of(answers);
    ASSERT_GE(in_window.size(), 5u);
    // The last line answers quit and the four before it answer end_queries. With 30 lines, indices
    // 25 to 28 are kept and 29 is left out; the check for five lines keeps these iterators in
    // range.
    const std::vector<std::string> window_end(in_window.end() - 5, in_window.end() - 1);
    // The script sets the wallet to 100000 just before the purchase, so a smaller amount shows
    // that money was spent. Without this, a play whose purchase failed could still match its
    // replay.
    EXPECT_LT(std::stoi(window_end[2]), 100000) << "the house was bought";

    std::vector<fs::path> plays;
    for (const auto& entry : fs::directory_iterator(state + "/vorlanta/replays"))
        if (entry.path().extension() == ".vorlreplay") plays.push_back(entry.path());
    // The replay below takes plays[0], so there must be exactly one recording; files with another
    // extension are passed over.
    ASSERT_EQ(plays.size(), 1u);

    const VorlantaRun replayed = run_vorlanta("--replay " + plays[0].string(), end_queries);
    // A replay prints its verdict first and then one line per query, hence five lines: index 0 is
    // the verdict and the rest is compared with the window's answers as a whole.
    ASSERT_EQ(replayed.lines.size(), 5u) << replayed.out;
    EXPECT_EQ(replayed.lines[0].rfind("replay: ", 0), 0u) << replayed.lines[0];
    EXPECT_NE(replayed.lines[0].find("same end state"), std::string::npos) << replayed.lines[0];
    EXPECT_EQ(std::vector<std::string>(replayed.lines.begin() + 1, replayed.lines.end()), window_end);
    EXPECT_EQ(replayed.status, 0);

    // Played again in a window, with the strip of keys and the lit buttons
    // drawn over it: still the same end state.
    const std::string queries = temp_path("replay_window_queries.txt");
    // No quit is written here, unlike in the play's script, so the output is again the verdict and
    // four answers, with no extra line to cut off the end.
    std::ofstream(queries) << end_queries;
    const std::string in_replay = temp_path("replay_window_replayed.txt");
    const int replay_raw = std::system(("timeout 300 " + std::string(VORLANTA_BINARY) + " --replay " +
                                        plays[0].string() + " --script " + queries + " > " + in_replay +
                                        " 2>/dev/null")
                                           .c_str());
    ASSERT_TRUE(WIFEXITED(replay_raw));
    EXPECT_EQ(WEXITSTATUS(replay_raw), 0);
    const std::vector<std::string> window_replayed = lines_of(in_replay);
    ASSERT_EQ(window_replayed.size(), 5u);
    EXPECT_NE(window_replayed[0].find("same end state"), std::string::npos) << window_replayed[0];
    EXPECT_EQ(std::vector<std::string>(window_replayed.begin() + 1, window_replayed.end()), window_end);
}

// The file has the right extension but not the contents of a recording, so the refusal must come
// from reading it. This case runs without VORLANTA_WINDOW_TESTS; a refusal is one line on standard
// output and exit status 2.
TEST(WindowReplay, AFileThatIsNoReplayIsRefusedWithAWord) {
    const std::string path = temp_path("not_a_replay.vorlreplay");
    std::ofstream(path) << "hello";
    const VorlantaRun run = run_vorlanta("--replay " + path, "");
    ASSERT_EQ(run.lines.size(), 1u) << run.out;
    EXPECT_EQ(run.lines[0], "replay refused: " + path + ": not a Vorlanta replay");
    EXPECT_EQ(run.status, 2);
}

TEST(WindowReplay, F9AndThePauseMenuSaveACopyThatReplays) {
    if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
    namespace fs = std::filesystem;
    const std::string state = temp_path("replay_f9_state");
    const std::string script = temp_path("replay_f9_play.txt");
    // The two copies are taken at different moments of one play: F9 after the first second, the
    // menu's button after another second and Escape. Two frames pass between Escape and the click
    // on the button.
    std::ofstream(script) << "load 2\nstep 1\nkey F9\nstep 1\nkey Escape\nframes 2\nclick button_pause_replay\n"
                             "frames 2\nquit\n";
    // Here the answers are thrown away and error output is kept, because the notices about saved
    // replays are read from there.
    const std::string cmd = "XDG_STATE_HOME=" + state + " timeout 300 " + std::string(VORLANTA_BINARY) +
                            " --prefs " + temp_path("replay_f9.sqlite") + " --ads off --script " + script +
                            " > /dev/null 2>" + temp_path("replay_f9_err.txt");
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::vector<std::string> saved;
    for (const auto& entry : fs::directory_iterator(state + "/vorlanta/replays/saved"))
        saved.push_back(entry.path().string());
    ASSERT_EQ(saved.size(), 2u) << "one by F9, one by the menu";
    const std::vector<std::string> said = lines_of(temp_path("replay_f9_err.txt"));
    int told = 0;
    // Each line that begins with the notice adds one, since a bool counts as 0 or 1; rfind with
    // position 0 matches only at the start of the line.
    for (const std::string& line : said) told += line.rfind("vorlanta: replay saved: ", 0) == 0;
    EXPECT_EQ(told, 2);
    for (const std::string& path : saved) {
        // With no queries the replay prints its verdict alone, so one line is expected. Each copy
        // is replayed on its own, so the order in which the folder lists them doesn't matter.
        const VorlantaRun replayed = run_vorlanta("--replay " + path, "");
        ASSERT_EQ(replayed.lines.size(), 1u) << replayed.out;
        EXPECT_NE(replayed.lines[0].find("same end state"), std::string::npos) << replayed.lines[0];
    }
}

TEST(WindowReplay, AFatalSignalSaysWhereThePlaysReplayIs) {
    if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
    const std::string state = temp_path("replay_crash_state");
    const std::string script = temp_path("replay_crash_play.txt");
    // The script asks for far more game time than the test allows, so that the game is still
    // playing when the signal arrives.
    std::ofstream(script) << "step 600\n";
    const std::string err = temp_path("replay_crash_err.txt");
    // After 8 seconds timeout sends SIGSEGV to the game, which sets off its handling of a fatal
    // signal without a real memory fault.
    const std::string cmd = "XDG_STATE_HOME=" + state + " timeout -s SEGV 8 " + std::string(VORLANTA_BINARY) +
                            " --prefs " + temp_path("replay_crash.sqlite") + " --ads off --script " + script +
                            " > /dev/null 2>" + err;
    // The result is ignored because this run is meant to end by a signal; what counts is the text
    // left in the error file.
    std::system(cmd.c_str());
    bool told = false;
    // The path is matched up to "play-" and the rest of the file name is left open. Other lines in
    // the error output are allowed.
    for (const std::string& line : lines_of(err))
        told = told || line.rfind("vorlanta: the replay of this play is " + state + "/vorlanta/replays/play-", 0) == 0;
    EXPECT_TRUE(told);
}
