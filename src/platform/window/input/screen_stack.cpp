/*
 * Works out which screens are up by walking a fixed table from bottom to top and keeping the rows
 * whose object is active in the scene. The stack holds names and row pointers side by side, and
 * the last entry is the top screen that back and the pad's focus go by. The help has a name but no
 * row, so its pointer is null. A stack is a snapshot: it has to be built again once the scene
 * changes.
 */
#include "platform/window/input/screen_stack.h"

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

namespace engine {

// Built once and kept for the whole run, as stacks hold pointers to its rows.
const std::vector<ScreenRow>& screen_rows() {
    // The garage panels share a focus root and are told apart by the back button that shows them.
    static const std::vector<ScreenRow> rows = {
        {"logo", "button_skip_logo", {"button_skip_logo"}},
        {"menu", "UI_main_start", {}, "UI_main_start", {"ButtonContinueGame", "ButtonNewGame"}},
        {"menu_figure", "ButtonBack01", {"ButtonBack01"}, "UI_choose_character", {"ButtonChoose_2"}},
        {"menu_name", "ButtonBack02", {"ButtonBack02"}, "UI_choose_character_name", {"ButtonStartGame"}},
        // The city: back opens the pause menu.
        {"game", "UI_game", {"button_pause_open"}},
        {"garage", "garage_button_to_game", {"garage_button_to_game"}, "ui_garage", {"garage_button_upgrade"}},
        {"garage_upgrades", "garage_button_back_1", {"garage_button_back_1"}, "ui_garage",
         {"button_upgrade_powerengine"}},
        {"garage_tuning", "garage_button_back_2", {"garage_button_back_2"}, "ui_garage",
         {"button_select_menu_changewheels"}},
        {"garage_settings", "button_setting_exit", {"button_setting_exit"}, "ui_settingpanel"},
        {"map", "full_map_panel", {"button_map_close"}, "full_map_panel"},
        {"pause", "ui_pause_menu", {"button_pause_resume"}, "ui_pause_menu", {"button_pause_resume"}},
        // An ad's call to action is left to a touch: the pad reaches only
        // its close button, so a stray A opens no page.
        {"ad", "ad_interstitial", {"ad_close"}, "ad_close"},
        {"video_ad", "ad_video", {"ad_video_skip"}, "ad_video_skip"},
    };
    return rows;
}

namespace {

bool shown(const Scene& scene, const char* name) {
    const SceneObject* o = scene.find(name);
    return o && o->active_in_hierarchy();
}

bool is_ad(const ScreenRow& s) { return std::string(s.name) == "ad" || std::string(s.name) == "video_ad"; }

}  // namespace

// With the game, the map and an ad up and the help shown, the result is game > map > help > ad.
// Without an ad, or without a scene, the help goes on last.
ScreenStack ScreenStack::of(const Scene* scene, bool help_shown) {
    ScreenStack stack;
    // Starts out true when there is no help to place, which turns off both places below.
    bool help_placed = !help_shown;
    const auto place_help = [&] {
        stack.names_.push_back(help_screen);
        stack.rows_.push_back(nullptr);
        help_placed = true;
    };
    if (scene)
        for (const ScreenRow& s : screen_rows()) {
            if (!shown(*scene, s.shown_by)) continue;
            // The help is over every screen of the game, under an ad.
            if (!help_placed && is_ad(s)) place_help();
            stack.names_.push_back(s.name);
            stack.rows_.push_back(&s);
        }
    if (!help_placed) place_help();
    return stack;
}

// Returns a reference, so the empty answer needs a static string to refer to.
const std::string& ScreenStack::top() const {
    static const std::string none;
    return names_.empty() ? none : names_.back();
}

std::string ScreenStack::describe() const {
    std::string out;
    for (const std::string& n : names_) out += (out.empty() ? "" : " > ") + n;
    return out.empty() ? "(none)" : out;
}

Button* ScreenStack::back_button(Scene& scene) const {
    // A null last row is the help, which has no button of its own.
    if (rows_.empty() || !rows_.back()) return nullptr;
    for (const char* name : rows_.back()->back) {
        SceneObject* o = scene.find(name);
        Button* b = o ? o->get<Button>() : nullptr;
        if (b && b->can_use()) return b;
    }
    return nullptr;
}

}  // namespace engine
