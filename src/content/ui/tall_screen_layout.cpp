#include "content/ui/tall_screen_layout.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace content {

void Tall_screen_layout::update() {
    const engine::SystemInfo& s = engine::system();
    const int tall = s.screen_height > s.screen_width ? 1 : 0;
    if (tall == tall_) return;
    tall_ = tall;
    for (const Move& m : moves)
        if (m.panel) {
            m.panel->transform.set_local_position(tall ? engine::Vec3(m.offset.x, m.offset.y, 0) : engine::Vec3(0));
            m.panel->transform.set_local_scale(engine::Vec3(tall ? m.scale : 1.0f));
        }
}

namespace {

struct TallMove {
    std::string name;
    engine::Vec2 offset;
    float scale = 1.0f;
};

// The top row holds the mini-map, the pause button and the wallet across the
// whole width: the prompt and the hint go under it. The bottom row holds the
// stick and the pedals: the dealer's words and the dials go above them.
std::vector<TallMove> tall_moves() {
    std::vector<TallMove> out = {
        {"prompt_window", {0, -300}},
        {"get_in_hint_text", {0, -300}},
        {"secretpack_toast_panel", {0, -300}},
        {"table_purchased_house_1", {0, -300}},
        {"table_purchased_house_2", {0, -300}},
        {"table_purchased_house_3", {0, -300}},
        {"ui_settingpanel", {0, -100}},
        // Under the house owner's line, still above the stick.
        {"ui_panel_find_drop", {0, -120}},
        // The garage: the car's bars go to the bottom left, clear of the car,
        // and the upgrade rows in the middle, between the car and the bars.
        {"ui_leftfeaturepanel", {-20, -609}, 0.8f},
        {"garage_panel_upgrade_1", {-300, -290}},
        {"garage_panel_upgrade_2", {-300, -290}},
        {"ui_refusal_upgrade", {-300, -290}},
    };
    // The tuning cards' rows are made for the wide screen's width.
    for (const char* row : {"Panel_wheelpanels", "Panel_colorpanels", "Panel_tintedpanels", "Panel_suspenspanels",
                            "Panel_spoilerpanels"})
        out.push_back({row, {0, 0}, 0.8f});
    for (const char* dial : {"speed_dial", "power_dial", "speed_text", "power_dial_unit", "speed_needle",
                             "power_needle", "speed_needle_hub", "power_needle_hub"})
        out.push_back({dial, {0, 260}});
    for (const std::string owner : {"house_dealer", "house_sale_01", "house_sale_02", "house_sale_03"}) {
        out.push_back({"UI_dealer_dialog_" + owner, {0, 218}});
        out.push_back({"UI_game_buttonBuyHouse_" + owner, {0, 218}});
    }
    return out;
}

}  // namespace

void build_tall_screen_layout(engine::Scene& scene) {
    auto& layout = scene.create("tall_screen_layout").add<Tall_screen_layout>();
    for (const TallMove& m : tall_moves())
        if (engine::SceneObject* o = scene.find(m.name)) layout.moves.push_back({*o, m.offset, m.scale});
}

}  // namespace content
