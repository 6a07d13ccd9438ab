// The script driver under bad lines: every command answers exactly one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "city_fixture.h"
#include "platform/console/script_driver.h"
#include "content/shared_state.h"

using engine::ScriptDriver;

namespace {

// Every answer ends in a line break, so counting breaks counts answers, including empty ones.
std::size_t count_lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

class ScriptDriverBadLinesTest : public ScriptedCityTest {
protected:
    int frames_run = 0;
    void SetUp() override {
        ScriptedCityTest::SetUp();
        // Replaces the driver's way of running frames with one that counts each frame before
        // ticking the scenes, so a test can tell how many frames a command really ran.
        driver.set_frame_runner([this](float dt) {
            ++frames_run;
            engine::scenes().tick(dt);
        });
    }
    // Runs a script and returns what it printed.
    std::string run_script(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        driver.run(in, out);
        return out.str();
    }
};

TEST_F(ScriptDriverBadLinesTest, each_command_answers_one_line_and_only_blank_lines_and_comments_are_silent) {
    struct Case {
        const char* line;
        const char* answer;  // the start of the answer; nullptr for none
    };
    const Case cases[] = {
        {"load 2", "ok"},
        {"text text_player_name", ""},  // empty on a new game: an empty line, not nothing
        {"\"#not a comment\" x", "error: unknown command #not a comment"},
        {"\"\"", "error: unknown command "},
        {"# a comment", nullptr},
        {"   # an indented comment", nullptr},
        {"", nullptr},
        {" \t \r", nullptr},
    };
    std::string script;
    std::string expected;
    for (const Case& c : cases) {
        script += std::string(c.line) + "\n";
        // A null answer adds nothing to the expected text, while an empty one adds an empty line;
        // that keeps silent lines apart from blank answers.
        if (c.answer) expected += std::string(c.answer) + "\n";
    }
    const std::string out = run_script(script);
    std::istringstream got(out), want(expected);
    std::string g, w;
    // The two outputs are read in step. An empty expected line is a prefix of anything, so there
    // the check is only that a line was printed.
    while (std::getline(want, w)) {
        ASSERT_TRUE(std::getline(got, g)) << out;
        EXPECT_EQ(g.rfind(w, 0), 0u) << g << " does not start with " << w;
    }
    // With every expected line used up, anything still readable would be an answer to a line that
    // should have been silent.
    EXPECT_FALSE(std::getline(got, g)) << "extra answer: " << g;
}

TEST_F(ScriptDriverBadLinesTest, line_breaks_and_control_characters_in_answers_are_escaped) {
    engine::prefs().set_string("name", "Anna\nMaria\t\x1b[31m\\");
    engine::prefs().set_string("key\nwith break", "x");
    // The backslash is doubled as well, so a real one cannot be mistaken for the start of an
    // escape.
    EXPECT_EQ(driver.execute("pref name"), "string Anna\\nMaria\\t\\x1b[31m\\\\");
    EXPECT_EQ(driver.execute("prefs"), "key\\nwith break=string:x;name=string:Anna\\nMaria\\t\\x1b[31m\\\\");
    EXPECT_EQ(driver.execute("frobnicate\x1b]0;title\x07"), "error: unknown command frobnicate\\x1b]0;title\\x07");
    engine::engine_context().debug_log.write("two\nlines");
    const std::string log = driver.execute("log");
    // The break inside the message is escaped while the one ending the entry is real, so one
    // message stays on one line.
    EXPECT_NE(log.find("log: two\\nlines\n"), std::string::npos) << log;
}

TEST_F(ScriptDriverBadLinesTest, runs_of_frames_are_counted_in_64_bits_and_bounded) {
    ASSERT_EQ(driver.execute("load 2"), "ok");
    struct Case {
        const char* line;
        const char* answer;
        int frames;  // frames the line runs
    };
    // Order matters, since an accepted dt stays in force: step 1 runs 60 frames at the starting
    // rate, and after dt 0.5 step 2 runs 2 / 0.5 = 4. At 60 frames a second, 71582788.3 seconds is
    // 4294967298 frames, which a 32-bit count would wrap to 2 and let through.
    const Case cases[] = {
        {"step 1e30", "error: a run is at most 1000000 frames", 0},
        {"step 71582788.3", "error: a run is at most 1000000 frames", 0},
        {"frames 2147483647", "error: a run is at most 1000000 frames", 0},
        {"frames 1000001", "error: a run is at most 1000000 frames", 0},
        {"dt 1e-45", "error: frame time must be from", 0},
        {"dt 0.00001", "error: frame time must be from", 0},
        {"step 1", "ok", 60},  // the frame time refused above is not kept
        {"dt 0.5", "ok", 0},
        {"step 2", "ok", 4},
        {"frames 3", "ok", 3},
    };
    for (const Case& c : cases) {
        // Reset for each line, so the count below belongs to this case alone; refused lines must
        // run no frame at all.
        frames_run = 0;
        const std::string answer = driver.execute(c.line);
        EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << c.line << " -> " << answer;
        EXPECT_EQ(frames_run, c.frames) << c.line;
    }
}

TEST_F(ScriptDriverBadLinesTest, a_line_over_the_limit_is_answered_and_skipped) {
    const std::string long_line(ScriptDriver::max_line_bytes + 10, 'x');
    const std::string out = run_script("load 2\n" + long_line + "\npref nothing\n");
    // The long line gets one answer, its remainder is not taken for another command, and the line
    // after it is still executed.
    EXPECT_EQ(out, "ok\nerror: line longer than 65536 bytes; skipped\nnone\n");
    EXPECT_TRUE(driver.failed());
}

TEST_F(ScriptDriverBadLinesTest, random_bytes_get_one_answer_per_line_that_is_not_blank_or_a_comment) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(15);
    // Bytes heavy in what matters to the parser: quotes, hashes, spaces, breaks.
    const std::string alphabet = std::string("\"# \t\r\n\\\x1b\x7f\x01\xff") + "abcxyz019.-+e";
    // The distribution includes both ends, hence size() - 1.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string script = "load 2\n";
    for (int i = 0; i < 4000; ++i) script += alphabet[pick(rng)];
    script += "\n";
    // Commands that touch nothing are safe to run from random bytes; others
    // are kept out so that no random line quits or loads.
    std::istringstream lines(script);
    std::string line, filtered;
    std::size_t expected = 0;
    while (std::getline(lines, line)) {
        // Words are compared after splitting, so a quoted or indented command name is caught as
        // well.
        const std::vector<std::string> words = ScriptDriver::split(line);
        if (!words.empty() && (words[0] == "quit" || words[0] == "load" || words[0] == "delprefs")) continue;
        filtered += line + "\n";
        // Asks the driver's own rule whether a line is due an answer, so quoting and odd
        // whitespace are not judged a second time here.
        if (ScriptDriver::answers(line)) ++expected;
    }
    // The filter also dropped the script's opening "load 2", so it is put back here; its answer is
    // the extra 1 in the count below.
    const std::string out = run_script("load 2\n" + filtered);
    EXPECT_EQ(count_lines(out), expected + 1) << out;
}
