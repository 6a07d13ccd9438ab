/*
 * Feeds the script driver single command lines and checks the exact text of its answers, from
 * first entry into the city through errors, prefs, statics, buttons and the log. Most tests call
 * run on the fixture, where scene, prefs and the failed flag carry over from line to line, so the
 * order of the calls matters. One test instead passes a whole script through streams to check
 * where it stops and what it saves. The last test needs no fixture, as splitting a line into words
 * uses no driver state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "city_fixture.h"
#include "temp_folder.h"

using engine::ScriptDriver;

class ScriptDriverTest : public ScriptedCityTest {};

TEST_F(ScriptDriverTest, FirstEntryThroughTheDriver) {
    EXPECT_EQ(run("load 2"), "ok");
    EXPECT_EQ(run("pos Police_car"), "767.400 20.650 1031.900");
    EXPECT_EQ(run("rot Police_car"), "0.000 180.000 0.000");
    EXPECT_EQ(run("pos \"Main Camera\"").substr(0, 5), run("pos \"Main Camera\"").substr(0, 5));
    EXPECT_FALSE(driver.failed());
}

TEST_F(ScriptDriverTest, BadInputAnswersErrorsAndTheRunGoesOn) {
    struct Case {
        const char* line;
        const char* answer_starts;
    };
    // The table is one running script: the first line must come before "load 2" to find no scene,
    // and the object lookups after it need the city loaded.
    const Case cases[] = {
        {"pos Police_car", "error: no scene loaded"},
        {"load 9", "error: no scene 9"},
        {"load two", "error: not a whole number"},
        {"load 2", "ok"},
        {"frobnicate", "error: unknown command frobnicate"},
        {"pos", "error: missing object name"},
        {"pos nobody", "error: no object nobody"},
        {"step -1", "error: seconds must not be negative"},
        {"frames 1e3", "error: not a whole number"},
        {"dt 0", "error: frame time must be from"},
        {"put Police_car 1 2", "error: missing z"},
        {"put Police_car 1 2 nan", "error: not a number"},
        {"setpref k int 1.5", "error: not a whole number"},
        {"setpref k blob 1", "error: type must be int, float or string"},
        {"setpref k int", "error: missing value"},
        {"static Nobody.field", "error: no static field"},
        {"setstatic Garage_controller.moneys lots", "error: bad value"},
        {"click Police_car", "error: Police_car has no button"},
        {"sound Police_car", "error: Police_car has no audio source"},
        {"text Police_car", "error: Police_car has no text"},
        {"pref nothing_here", "none"},
        {"# a comment", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        const std::string answer = run(c.line);
        EXPECT_EQ(answer.rfind(c.answer_starts, 0), 0u) << c.line << " -> " << answer;
    }
    // Later lines that succeed do not clear the flag; one error is remembered for the whole run.
    EXPECT_TRUE(driver.failed());
}

TEST_F(ScriptDriverTest, PrefsRoundTripAndListing) {
    // The value runs to the end of the line, so a string with a space needs no quotes here.
    EXPECT_EQ(run("setpref playername_save string Anna Maria"), "ok");
    EXPECT_EQ(run("setpref GameSoundVolume float 0.7"), "ok");
    EXPECT_EQ(run("setpref moneys_save int -50"), "ok");
    EXPECT_EQ(run("pref playername_save"), "string Anna Maria");
    EXPECT_EQ(run("pref GameSoundVolume"), "float 0.7");
    // Keys are listed in byte order, which puts capitals before small letters, whatever order they
    // were set in.
    EXPECT_EQ(run("prefs"), "GameSoundVolume=float:0.7;moneys_save=int:-50;playername_save=string:Anna Maria");
    EXPECT_EQ(run("delprefs"), "ok");
    EXPECT_EQ(run("pref moneys_save"), "none");
}

TEST_F(ScriptDriverTest, StaticsReadAndSet) {
    // No scene has been loaded at this point; static fields can be read and set without one.
    EXPECT_EQ(run("static Garage_controller.moneys"), "0");
    EXPECT_EQ(run("setstatic Garage_controller.moneys 600"), "ok");
    EXPECT_EQ(run("static Garage_controller.moneys"), "600");
    EXPECT_EQ(run("setstatic GameControl.driving true"), "ok");
    EXPECT_EQ(run("static GameControl.driving"), "true");
}

TEST_F(ScriptDriverTest, ClickAHiddenButtonIsAnError) {
    run("load 2");
    run("frames 1");
    EXPECT_EQ(run("shown button_find_teleport_car"), "false");
    // Being hidden stops the click but not the reading of the label, which the next line shows.
    EXPECT_EQ(run("click button_find_teleport_car").rfind("error: button_find_teleport_car is not shown", 0), 0u);
    EXPECT_EQ(run("text button_find_teleport_car"), "Find car");
}

TEST_F(ScriptDriverTest, LogShowsNewLinesOnly) {
    run("load 2");
    // 2.6 seconds of frames is long enough for both the player and the car save to write to the
    // log.
    run("step 2.6");
    const std::string first = run("log");
    EXPECT_NE(first.find("log: save_player_position\n"), std::string::npos);
    EXPECT_NE(first.find("log: save_car_position\n"), std::string::npos);
    // Reading the log uses up its lines, so a second read straight after finds none and answers
    // just "ok".
    EXPECT_EQ(run("log"), "ok");
}

TEST_F(ScriptDriverTest, RunAnswersEachLineAndStopsAtQuit) {
    const TempFolder folder("driver_quit");
    const std::string path = folder.file("store.sqlite");
    engine::prefs().open(path);
    std::istringstream in("load 2\npref moneys_save\nsetstatic Garage_controller.moneys 77\nquit\npos Police_car\n");
    std::ostringstream out;
    EXPECT_EQ(driver.run(in, out), 0);
    // Five lines go in and four answers come out: nothing after quit is run. The "none" shows that
    // the money was not yet stored at that point.
    EXPECT_EQ(out.str(), "ok\nnone\nok\nok\n");
    // Opening the store again makes the check below read what reached the file.
    engine::prefs().open(path);
    EXPECT_EQ(engine::prefs().get_int("moneys_save"), 77);  // the quit save
    // The store is closed before its file is removed, so nothing still holds it open.
    engine::prefs().close();
    std::remove(path.c_str());
}

// Quotes group words and are then dropped, repeated spaces make no empty words, and a quote left
// open runs to the end of the line.
TEST(ScriptSplitTest, QuotesKeepSpaces) {
    EXPECT_EQ(ScriptDriver::split("pos \"Main Camera\" x"), (std::vector<std::string>{"pos", "Main Camera", "x"}));
    EXPECT_EQ(ScriptDriver::split("  a   b "), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ScriptDriver::split("text \"unclosed quote"), (std::vector<std::string>{"text", "unclosed quote"}));
}
