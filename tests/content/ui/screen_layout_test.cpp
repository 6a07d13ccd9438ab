// Every screen of the city on every window shape players have: nothing shown
// leaves the window, and no two shown panels, labels or buttons overlap
// unless one is meant to sit on the other (layout_check.h says which).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ads/ad_content.h"
#include "frontend/menu_fixture.h"
#include "layout_check.h"
#include "platform/console/ad_commands.h"
#include "world/full_map.h"

namespace {

struct Window {
    const char* name;
    float width, height;
};
void PrintTo(const Window& w, std::ostream* out) { *out << w.name; }

// Pairs meant to sit on each other, by object name.
const layout_check::Pairs meant_pairs = {
    // The ad's close button appears where its count-down stood.
    {"ad_close_timer", "ad_close"},
    // The speed needles turn over their dials.
    {"speed_needle", "speed_dial"},
    {"power_needle", "power_dial"},
    {"speed_needle_hub", "speed_dial"},
    {"power_needle_hub", "power_dial"},
    {"speed_needle_hub", "speed_needle"},
    {"power_needle_hub", "power_needle"},
    {"speed_text", "speed_dial"},
    {"power_dial_unit", "power_dial"},
};

// The map's marks, on a map that is open: each dot is seen (nothing drawn
// over it) and stands by its place, and each name stands by its dot.
constexpr float dot_reach = 26;   // units from the place to its dot's centre
constexpr float name_reach = 46;  // units from the dot's centre to its name's box

float distance_to(const engine::ScreenRect& r, const engine::Vec2& p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.height)});
    return std::hypot(dx, dy);
}

std::vector<std::string> map_mark_faults(const engine::Scene& scene, float w, float h) {
    std::vector<std::string> out;
    const engine::SceneObject* root = scene.find("full_map");
    const auto* map = root ? root->get<engine::FullMap>() : nullptr;
    if (!map || !map->is_open()) return out;
    const float units = engine::interface_scale(w, h);
    const std::vector<layout_check::Box> boxes = layout_check::shown_boxes(scene, w, h);
    for (const engine::FullMap::Mark& m : map->marks) {
        if (!m.at || !m.label || !m.label->active_in_hierarchy() || !m.name) continue;
        const std::string& name = m.label->name;
        const auto* dot = m.label->get<engine::Image>();
        const auto* words = m.name->get<engine::Image>();
        if (!dot || !words) continue;
        const engine::ScreenRect dot_rect = engine::place(*dot, w, h).rect;
        const engine::Vec2 at = map->on_screen(m.at->transform.position(), w, h);
        const engine::Vec2 place{w / 2 + at.x * units, h / 2 + at.y * units};
        if (const float d = glm::distance(dot_rect.centre(), place); d > dot_reach * units)
            out.push_back(name + "'s dot stands " + std::to_string(static_cast<int>(d)) + " px from its place");
        const auto mine = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.widget == dot; });
        if (mine == boxes.end()) out.push_back(name + "'s dot is not seen");
        else
            for (auto over = mine + 1; over != boxes.end(); ++over)
                if (layout_check::overlap(over->rect, dot_rect, 0.5f))
                    out.push_back(name + "'s dot is covered by " + over->name);
        const engine::ScreenRect name_rect = engine::place(*words, w, h).rect;
        if (const float d = distance_to(name_rect, dot_rect.centre()); d > name_reach * units)
            out.push_back(name + "'s name stands " + std::to_string(static_cast<int>(d)) + " px from its dot");
    }
    return out;
}

// A screen: the script lines that bring it up from the one before; a
// `shown` line checks that what the screen is about is up.
struct Step {
    const char* screen;
    std::vector<std::string> lines;
};

class ScreenLayout : public FrontTest, public ::testing::WithParamInterface<Window> {
protected:
    std::vector<std::string> found;

    void SetUp() override {
        FrontTest::SetUp();
        for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
        engine::system().screen_width = static_cast<int>(GetParam().width);
        engine::system().screen_height = static_cast<int>(GetParam().height);
    }

    void walk(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            for (const std::string& line : s.lines) {
                const std::string answer = run(line);
                ASSERT_EQ(answer.rfind("error:", 0), std::string::npos) << s.screen << ": " << line << " -> " << answer;
                if (line.rfind("shown ", 0) == 0) {
                    ASSERT_EQ(answer, "true") << s.screen << ": " << line;
                }
            }
            // A fade covers the window and would hide every fault beneath
            // (under an ad, the ad covers it anyway).
            for (const char* fade : {"blackout_garage", "blackout_game"})
                if (const engine::SceneObject* o = scene().find(fade); o && o->active_in_hierarchy() && !shown("ad_interstitial"))
                    found.push_back(std::string(s.screen) + ": still fading (" + fade + "), nothing seen");
            for (const std::string& f : layout_check::faults(scene(), GetParam().width, GetParam().height, meant_pairs))
                found.push_back(std::string(s.screen) + ": " + f);
            for (const std::string& f : map_mark_faults(scene(), GetParam().width, GetParam().height))
                found.push_back(std::string(s.screen) + ": " + f);
        }
    }

    bool shown(const char* name) {
        const engine::SceneObject* o = scene().find(name);
        return o && o->active_in_hierarchy();
    }

    void expect_none() {
        std::string all;
        for (const std::string& f : found) all += "\n  " + f;
        EXPECT_TRUE(found.empty()) << found.size() << " faults on " << GetParam().name << ":" << all;
    }
};

TEST_P(ScreenLayout, OnFootAtTheCarDrivingTheMapAndThePause) {
    walk({
        {"on foot", {"load 2", "step 1"}},
        {"the first prompt", {"touch prompt_trigger_startgame_1", "step 1.5", "shown prompt_window"}},
        {"near the car with its prompt",
         {"put Player_man 763 20.2 1029", "touch prompt_trigger_nearcar", "step 1.5", "shown prompt_window",
          "shown get_in_hint_text"}},
        {"at the driver's door", {"touch Police_car_handle", "frames 2", "shown getInVehicle"}},
        {"driving", {"click getInVehicle", "step 1", "shown button_outcar"}},
        {"the map while driving", {"click button_map_open", "frames 2", "shown full_map_title"}},
        {"back from the map", {"click button_map_close", "frames 2"}},
        {"pause", {"click button_pause_open", "frames 1", "shown ui_pause_menu"}},
        {"resumed", {"click button_pause_resume", "frames 1"}},
        {"out of the car", {"click button_outcar", "step 1"}},
        {"the map on foot", {"click button_map_open", "frames 2"}},
    });
    expect_none();
}

TEST_P(ScreenLayout, TheGarageAndItsPanels) {
    walk({
        {"city", {"load 2", "step 1"}},
        {"garage", {"click button_garage_enter", "step 2"}},
        {"upgrades", {"click garage_button_upgrade", "step 1"}},
        {"tuning", {"click garage_button_tuning", "step 1"}},
        {"tuning colours", {"click button_select_menu_changecolors", "step 0.5"}},
        {"tuning tint", {"click button_select_menu_changetinted", "step 0.5"}},
        {"tuning suspension", {"click button_select_menu_changesuspens", "step 0.5"}},
        {"tuning spoiler", {"click button_select_menu_changespoiler", "step 0.5"}},
        {"back to upgrades", {"click garage_button_back_2", "step 0.9"}},
        {"back to the garage", {"click garage_button_back_1", "step 0.9"}},
        {"settings", {"click button_setting_enter", "step 0.5"}},
    });
    expect_none();
}

// A pack found in the city: its prompt is still up when the player walks
// into the garage, and the garage shows the pack counter at the top left.
// Each garage screen is seen with the prompt's time still running (a screen
// change fades in for under a second, and a fade hides what is beneath).
TEST_P(ScreenLayout, AFoundPacksPromptAndCounterInTheGarage) {
    walk({
        {"city", {"load 2", "step 1"}},
        {"the first pack's prompt", {"touch secretpack_3", "step 1.5", "shown prompt_window"}},
        {"garage with the prompt", {"click button_garage_enter", "step 0.9", "shown prompt_window", "shown secretpack_panel"}},
        {"upgrades", {"click garage_button_upgrade", "step 0.9", "shown garage_panel_upgrade_1"}},
        {"a refused upgrade", {"click button_upgrade_powerengine", "frames 2", "shown ui_refusal_upgrade"}},
        {"tuning with the counter", {"click garage_button_tuning", "step 0.9", "shown secretpack_panel"}},
        {"tuning colours", {"click button_select_menu_changecolors", "step 0.9"}},
        {"tuning tint", {"click button_select_menu_changetinted", "step 0.9"}},
        {"tuning suspension", {"click button_select_menu_changesuspens", "step 0.9"}},
        {"tuning spoiler", {"click button_select_menu_changespoiler", "step 0.9"}},
    });
    expect_none();
}

// The same prompt over the settings, and on the way back to the city.
TEST_P(ScreenLayout, AFoundPacksPromptOverTheGarageSettingsAndBack) {
    walk({
        {"city", {"load 2", "step 1"}},
        {"the first pack's prompt", {"touch secretpack_3", "step 1.5", "shown prompt_window"}},
        {"garage with the prompt", {"click button_garage_enter", "step 0.9"}},
        {"settings", {"click button_setting_enter", "step 0.9", "shown garage_panel_settings"}},
        {"settings closed", {"click button_setting_exit", "step 0.9"}},
        {"upgrades", {"click garage_button_upgrade", "step 0.9"}},
        {"back to the garage", {"click garage_button_back_1", "step 0.9"}},
        {"back in the city", {"click garage_button_to_game", "step 0.9", "shown prompt_window"}},
    });
    expect_none();
}

// A part drop's panel is up when the player walks into the garage.
TEST_P(ScreenLayout, ADropsPanelInTheGarage) {
    walk({
        {"city", {"load 2", "step 1"}},
        {"a part drop", {"touch Drop_wheel03", "step 0.5", "shown ui_panel_find_drop"}},
        {"garage", {"click button_garage_enter", "step 0.9"}},
        {"upgrades", {"click garage_button_upgrade", "step 0.9"}},
        {"tuning", {"click garage_button_tuning", "step 0.9"}},
    });
    expect_none();
}

TEST_P(ScreenLayout, TheDealerADropFarFromTheCarAndAHouseBought) {
    walk({
        {"city", {"load 2", "step 1", "setstatic Garage_controller.moneys 900000"}},
        {"far from the car", {"put Player_man 1000 20.2 1000", "step 9", "shown button_find_teleport_car"}},
        {"a secret pack found far from the car", {"touch secretpack_1", "step 1.2", "shown secretpack_toast_panel"}},
        {"the dealer", {"touch house_dealer", "step 1", "shown UI_game_buttonBuyHouse_house_dealer"}},
        {"a part drop at the dealer", {"touch Drop_wheel03", "step 0.5", "shown ui_panel_find_drop"}},
        {"the dealer's offer taken", {"click UI_game_buttonBuyHouse_house_dealer", "step 1.5", "shown prompt_window"}},
        {"the map at the dealer with a prompt", {"click button_map_open", "frames 2", "shown full_map_title"}},
        {"back from the map to the prompt", {"click button_map_close", "frames 2", "shown prompt_window"}},
        {"a house bought",
         {"touch house_sale_01", "step 1", "click UI_game_buttonBuyHouse_house_sale_01", "step 1.5",
          "put \"Main Camera\" 645 22 1130", "frames 1", "shown table_purchased_house_1"}},
        {"the map with a house owned", {"click button_map_open", "frames 2", "shown map_label_owned_1"}},
    });
    expect_none();
}

TEST_P(ScreenLayout, AnAdOverThePlayersScreen) {
    content::set_up_ads(engine::ads::FillMode::instant);
    engine::system().fixed = {2026, 3, 1, 12, 0, 0};
    walk({
        {"the first ad", {"load 2", "frames 2", "shown ad_interstitial"}},
        {"its close button", {"step 5.2", "shown ad_close"}},
    });
    expect_none();
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Values(Window{"design_1280x720", 1280, 720}, Window{"full_hd_1920x1080", 1920, 1080},
                                           Window{"long_phone_2340x1080", 2340, 1080},
                                           Window{"pad_2048x1536", 2048, 1536}, Window{"small_800x600", 800, 600},
                                           Window{"tall_720x1280", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
