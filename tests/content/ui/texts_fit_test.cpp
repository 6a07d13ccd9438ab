// Every text shown on the city's screens fits its rectangle in both
// languages, measured with the game's own font as the window draws it:
// no line is wider than the rectangle, and the lines it wraps to are no
// taller than it.

#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "frontend/menu_fixture.h"
#include "platform/window/ui/fonts.h"
#include "platform/window/ui/ui_layout.h"
#include "platform/window/ui/widget_painter.h"

namespace {

struct Window {
    float width, height;
};

class TextsFit : public FrontTest {
protected:
    // Loaded in SetUp, once there is an ImGui context to load into.
    engine::ui::Fonts fonts;
    std::vector<std::string> found;

    void SetUp() override {
        FrontTest::SetUp();
        // The order matters: the fonts go into the atlas of the current context, and the atlas
        // must be built before a text can be measured. No window is opened for this.
        ImGui::CreateContext();
        fonts.load();
        ImGui::GetIO().Fonts->Build();
    }
    void TearDown() override {
        // Pairs with the context made in SetUp, so each test has its own.
        ImGui::DestroyContext();
        FrontTest::TearDown();
    }

    // Places each live text as the window would, measures it wrapped to its rectangle's width, and
    // notes those that need more room. Nothing fails here; the test reports the whole list at its
    // end.
    void check(const std::string& screen, const Window& w) {
        scene().for_each_live_of<engine::Text>([&](engine::Text& t) {
            if (t.text.empty()) return;
            const engine::Placement p = engine::place(t, w.width, w.height);
            // The font size in pixels grows with the window and with the text's own placement, so
            // the measure must use the same window size as the placement.
            const float px = t.font_size * engine::ui_scale(w.width, w.height) * p.scale;
            const engine::ui::TextBlock block = engine::ui::measure_text(fonts, t.text, px, p.rect.width);
            // The width may run over by 1 px, the height by 15% of the font size and 1 px more.
            // With a 20 px font, a rectangle 40 px high takes a block of up to 44 px.
            if (block.width > p.rect.width + 1 || block.height > p.rect.height + px * 0.15f + 1)
                found.push_back(screen + ": " + t.object().name + " \"" + t.text + "\" needs " +
                                std::to_string(static_cast<int>(block.width)) + "x" +
                                std::to_string(static_cast<int>(block.height)) + " in " +
                                std::to_string(static_cast<int>(p.rect.width)) + "x" +
                                std::to_string(static_cast<int>(p.rect.height)));
        });
    }

    // Steps carry on from each other in one city. A line that fails ends this walk, but the caller
    // goes on with the next language or window.
    void walk(const Window& w, const std::vector<std::pair<std::string, std::vector<std::string>>>& steps) {
        for (const auto& [screen, lines] : steps) {
            for (const std::string& line : lines)
                ASSERT_EQ(run(line).rfind("error:", 0), std::string::npos) << screen << ": " << line;
            // Measured once per step, after its last line, so the states passed through on the way
            // are not checked.
            check(screen, w);
        }
    }
};

TEST_F(TextsFit, TheCitysScreensInBothLanguagesOnAWideAndATallWindow) {
    // Three windows in two languages make six walks of eleven screens each.
    for (const Window& w : {Window{1280, 720}, Window{720, 1280}, Window{800, 600}})
        for (const char* language : {"0", "1"}) {
            start_fresh();
            // Set before the walk loads the city, and to the same size that check() measures with.
            engine::system().screen_width = static_cast<int>(w.width);
            engine::system().screen_height = static_cast<int>(w.height);
            // The language is picked with the pause menu's own button in the first step, and the
            // rest of the walk is read in it.
            const std::string set = std::string("click button_pause_language_") + language;
            // Begins each screen's name in the report, as in "1 720x1280 pause".
            const std::string at = std::string(language) + " " + std::to_string(static_cast<int>(w.width)) + "x" +
                                   std::to_string(static_cast<int>(w.height)) + " ";
            // The order is part of the script: the map is opened from the driving seat, and the
            // step after it has to close the map before the player can get out.
            walk(w, {
                        {at + "pause", {"load 2", "step 1", "click button_pause_open", set, "frames 1"}},
                        {at + "the first prompt",
                         {"click button_pause_resume", "touch prompt_trigger_startgame_1", "step 1.5"}},
                        {at + "the dealer", {"touch house_dealer", "step 1"}},
                        {at + "near the car",
                         {"put Player_man 763 20.2 1029", "touch prompt_trigger_nearcar", "step 1.5"}},
                        {at + "driving", {"touch Police_car_handle", "frames 2", "click getInVehicle", "step 1"}},
                        {at + "the map", {"click button_map_open", "frames 2"}},
                        {at + "on foot", {"click button_map_close", "click button_outcar", "step 1"}},
                        {at + "garage", {"click button_garage_enter", "step 2"}},
                        {at + "upgrades", {"click garage_button_upgrade", "step 1"}},
                        {at + "tuning", {"click garage_button_tuning", "step 1"}},
                        {at + "settings", {"click garage_button_back_2", "step 0.5", "click garage_button_back_1",
                                           "step 0.5", "click button_setting_enter", "step 0.5"}},
                    });
        }
    // The faults of all six walks come out in one message.
    std::string all;
    for (const std::string& f : found) all += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " texts do not fit:" << all;
}

}  // namespace
