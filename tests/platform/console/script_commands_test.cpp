// The driver's reading of a line: how many arguments a command takes, plain
// decimal numbers, quoted texts with escapes, and the window's commands as
// they answer without a window.

#include <gtest/gtest.h>

#include <unistd.h>

#include <istream>
#include <string>

#include "driver_fixture.h"
#include "platform/console/parse.h"
#include "platform/console/waiting_input.h"

// Checks the parsers on their own first, then the same rules through whole command lines, and last
// the input stream that lines are read from. A refused number is an empty optional, while a
// refused text throws CommandError; the driver turns either into an answer that starts with
// "error: ". The tests of refused lines also look at preferences, scene and objects afterwards,
// since a refused line must leave them as they were.
TEST(ScriptNumbers, OnlyPlainDecimalIsANumber) {
    // An empty optional means refused. The two readings differ on purpose: 5. is a number but not
    // a whole one, and 3000000000 fits a float but not an int. 2147483647 has no exact float, so
    // it reads as 2147483648, the nearest one, while the whole reading keeps every digit. 1e39 is
    // refused because it is beyond the largest float, about 3.4e38.
    struct Case {
        const char* text;
        std::optional<float> number;
        std::optional<int> whole;
    } cases[] = {
        {"12", 12.0f, 12},
        {"-7", -7.0f, -7},
        {"+3", 3.0f, 3},
        {"0.5", 0.5f, std::nullopt},
        {".5", 0.5f, std::nullopt},
        {"5.", 5.0f, std::nullopt},
        {"1e3", 1000.0f, std::nullopt},
        {"2.5E-1", 0.25f, std::nullopt},
        {"2147483647", 2147483648.0f, 2147483647},
        {"3000000000", 3e9f, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"0X1p4", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::parse_number(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(engine::parse_whole_number(c.text), c.whole) << '"' << c.text << '"';
    }
}

// Quotes matter only when the text begins with one. Then a closing quote is required, only spaces
// may follow it, and each backslash must start a known escape, with exactly two hex digits after
// an x.
TEST(ScriptTexts, AQuotedTextIsWhatIsBetweenTheQuotesWithTheAnswersEscapes) {
    struct Case {
        const char* text;
        const char* read;  // null: refused
    } cases[] = {
        {"Anna Maria", "Anna Maria"},
        {"a \"b\" c", "a \"b\" c"},  // unquoted: as it stands
        {"\"   \"", "   "},
        {"\"  Anna  \"", "  Anna  "},
        {"\"\"", ""},
        {"\"say \\\"hi\\\"\"", "say \"hi\""},
        {"\"back\\\\slash\"", "back\\slash"},
        {"\"two\\nlines\\tand\\ra tab\"", "two\nlines\tand\ra tab"},
        {"\"\\x41\\x1b\\xff\"", "A\x1b\xff"},
        {"\"Ярослава\"", "Ярослава"},
        {"\"trailing spaces are fine\"   ", "trailing spaces are fine"},
        {"\"unclosed", nullptr},
        {"\"ends in a backslash\\", nullptr},
        {"\"\\q\"", nullptr},
        {"\"\\x4\"", nullptr},
        {"\"\\xzz\"", nullptr},
        {"\"a\" b", nullptr},
    };
    for (const Case& c : cases) {
        // Null marks a refusal, which keeps it apart from the empty text that a pair of quotes
        // gives.
        if (c.read) {
            EXPECT_EQ(engine::parse_text(c.text), c.read) << c.text;
        } else {
            EXPECT_THROW(engine::parse_text(c.text), engine::CommandError) << c.text;
        }
    }
}

TEST_F(DriverTest, TypeAndSetprefTakeAQuotedTextExactly) {
    // Three quoted spaces are stored as they are, whereas the unquoted line below loses the extra
    // spaces before Anna.
    EXPECT_EQ(run("type name_field \"   \""), "ok");
    EXPECT_EQ(object("name_field").get<engine::InputField>()->text, "   ");
    EXPECT_EQ(run("type name_field   Anna Maria"), "ok");
    EXPECT_EQ(run("text name_field"), "Anna Maria");
    EXPECT_EQ(run("type name_field \"O'Neil \\\"Ace\\\"\""), "ok");
    EXPECT_EQ(run("text name_field"), "O'Neil \"Ace\"");

    // The backslash and t reach the driver as two characters and are stored as one real tab, which
    // get_string shows.
    EXPECT_EQ(run("setpref playername_save string \" Vera \\t\""), "ok");
    EXPECT_EQ(engine::prefs().get_string("playername_save"), " Vera \t");
    EXPECT_EQ(run("pref playername_save"), "string  Vera \\t");  // the answer escapes it back
    EXPECT_EQ(run("setpref playername_save string two words"), "ok");
    EXPECT_EQ(engine::prefs().get_string("playername_save"), "two words");

    EXPECT_EQ(run("type name_field \"no end"), "error: the text has no closing quote");
    // Answers escape backslashes, so each one in the message comes out doubled: the refused \q is
    // answered as \\q.
    EXPECT_EQ(run("setpref playername_save string \"a\\qb\""),
              "error: unknown escape \\\\q (\\\\\\\\ \\\\\" \\\\n \\\\r \\\\t \\\\xHH)");
    EXPECT_EQ(engine::prefs().get_string("playername_save"), "two words") << "a refused text stores nothing";
    EXPECT_EQ(run("text name_field"), "O'Neil \"Ace\"");
}

// Each refused line would leave a trace if it ran partly: another scene, a moved ball, a changed
// or deleted preference, or a request to quit. The checks after the loop look for these traces.
TEST_F(DriverTest, ExtraArgumentsAndNumbersThatAreNotPlainDecimalAreRefusedBeforeAnythingRuns) {
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"load 2 3", "error: too many arguments for load (usage: load N)"},
        {"step 0x10", "error: not a number for seconds: 0x10"},
        {"frames 0x10", "error: not a whole number for frame count: 0x10"},
        {"step 1 2", "error: too many arguments for step (usage: step S)"},
        {"dt 0.5 0.5", "error: too many arguments for dt (usage: dt S)"},
        {"quit now", "error: too many arguments for quit (usage: quit)"},
        {"pos ball extra", "error: too many arguments for pos (usage: pos OBJ)"},
        {"put ball 1 2 3 90 5", "error: too many arguments for put (usage: put OBJ X Y Z [YAW])"},
        {"put ball 0x1 2 3", "error: not a number for x: 0x1"},
        {"push ball 1 2 3 4", "error: too many arguments for push (usage: push OBJ VX VY VZ)"},
        {"setpref level int 3 4", "error: too many arguments for setpref (an int is one word)"},
        {"setpref level float 0x1p3", "error: not a number for value: 0x1p3"},
        {"delprefs all", "error: too many arguments for delprefs (usage: delprefs)"},
        {"static A.b c", "error: too many arguments for static (usage: static NAME)"},
        {"touch ball car extra", "error: too many arguments for touch (usage: touch OBJ [player|car])"},
        {"controls please", "error: too many arguments for controls (usage: controls)"},
    };
    // Gives the refused setpref and delprefs lines a value that they could overwrite or erase.
    engine::prefs().set_int("level", 1);
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.answer) << c.line;
    EXPECT_EQ(engine::scenes().current_number(), test_scene);
    // Still at the origin, so neither the put with one number too many nor the one with a
    // hexadecimal x moved it.
    EXPECT_EQ(run("pos ball"), "0.000 0.000 0.000");
    EXPECT_EQ(run("pref level"), "int 1");
    EXPECT_FALSE(driver.quit_requested());
    // The optional ones still go.
    EXPECT_EQ(run("put ball 1 2 3 90"), "ok");
    // The optional fourth number is a turn about the y axis, in degrees.
    EXPECT_EQ(run("rot ball"), "0.000 90.000 0.000");
}

// The limit comes from the usage text itself, so rewording a usage can change what its command
// accepts. The command word is not counted, an optional word counts like any other, and choices
// joined by | are one word: the ads usage has two, the choice and VALUE. With TEXT in the usage
// there is no limit, which is an empty optional and not 0.
TEST(ScriptUsages, AUsageCountsItsWordsAndATextTakesTheRest) {
    EXPECT_EQ(engine::most_arguments("quit"), 0u);
    EXPECT_EQ(engine::most_arguments("load N"), 1u);
    EXPECT_EQ(engine::most_arguments("put OBJ X Y Z [YAW]"), 5u);
    EXPECT_EQ(engine::most_arguments("ads [mode|delay|impression VALUE]"), 2u);
    EXPECT_EQ(engine::most_arguments("type OBJ TEXT"), std::nullopt);
    EXPECT_EQ(engine::most_arguments("note [TEXT]"), std::nullopt);
}

TEST_F(DriverTest, WithoutAWindowItsCommandsAnswerAndAWindowReplacesThem) {
    EXPECT_EQ(run("controls"), "shown");
    EXPECT_EQ(run("screenshot /tmp/x.png"), "error: no window to take a screenshot of (headless)");
    EXPECT_EQ(run("key Escape"), "error: no window to press keys in (headless)");
    // Adding a command under a name already taken replaces the old one. The driver belongs to this
    // test's fixture object, so the next test has the headless answer again.
    driver.add_command({"controls", "controls", [](engine::CommandContext&) { return std::string("faded"); }});
    EXPECT_EQ(run("controls"), "faded");
}

TEST(WaitingInput, WhileNoLineHasComeTheWaitRunsAndALaterLineIsRead) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    int waits = 0;
    // The callback runs each time the input has nothing to read, and its result says whether to go
    // on waiting. The third call writes the line and closes the writing end, so the input first
    // has a line and then its end.
    engine::WaitingInput input(ends[0], [&] {
        if (++waits == 3) {
            // Seven bytes: the six of the command and the line break that lets getline finish.
            EXPECT_EQ(write(ends[1], "load 1\n", 7), 7);
            close(ends[1]);
        }
        return true;
    });
    std::istream in(&input);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "load 1");
    // Once the line is there, no further wait is made for it.
    EXPECT_EQ(waits, 3);
    EXPECT_FALSE(std::getline(in, line)) << "the writer closed its end";
    // Only the reading end is left to close, as the callback has closed the other.
    close(ends[0]);
}

TEST(WaitingInput, AWaitThatSaysStopEndsTheInput) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    int waits = 0;
    // Goes on after the first wait (1 < 2) and stops at the second (2 < 2 is false), hence the two
    // waits expected below.
    engine::WaitingInput input(ends[0], [&] { return ++waits < 2; });
    std::istream in(&input);
    std::string line;
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_EQ(waits, 2);
    // The writing end is open until here, so the input ended because of the callback and not
    // because the pipe was closed.
    close(ends[0]);
    close(ends[1]);
}
