#include "content/garage/garage_content.h"
#include "content/garage/ui_kit.h"
#include "content/garage/garage_look.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "platform/core/scene.h"

namespace garage_content {

using garage_ui::Place;

void build_ingame_ui(engine::Scene& scene, Garage_controller& g) {
    // The driving and walking interface, begun by the world builder.
    engine::SceneObject* ui_game = scene.find("UI_game");
    if (!ui_game) ui_game = &scene.create("UI_game");
    g.ui_game = ui_game;

    // Wallet, top right.
    engine::SceneObject& wallet = garage_ui::group(scene, "ingame_wallet", ui_game);
    garage_ui::image(scene, "ingame_wallet_backdrop", &wallet, {{1, 0}, {-120, 44}, {220, 76}},
                     {0.05f, 0.07f, 0.1f, 0.55f});
    garage_ui::image(scene, "icon_money_ingame", &wallet, {{1, 0}, {-205, 26}, {26, 26}}, {1, 0.85f, 0.2f, 1},
                     "coin", 1);
    garage_ui::image(scene, "icon_gold_parts_ingame", &wallet, {{1, 0}, {-205, 62}, {26, 26}},
                     {1, 0.7f, 0.1f, 1}, "gold_part", 1);
    auto& money = garage_ui::text(scene, "text_money_ingame", &wallet, {{1, 0}, {-105, 26}, {160, 30}}, "0");
    money.align = engine::TextAlign::right;
    g.text_money_ingame = money;
    auto& gold = garage_ui::text(scene, "text_gold_parts_ingame", &wallet, {{1, 0}, {-105, 62}, {160, 30}}, "0");
    gold.align = engine::TextAlign::right;
    g.text_gold_parts_ingame = gold;

    // The garage button under the wallet.
    g.text_garage_button = garage_ui::labelled_button(
        scene, "button_garage_enter", "text_garage_button", ui_game, {{1, 0}, {-120, 118}, {200, 52}},
        garage_ui::calls(g, &Garage_controller::button_garage_enter), "Garage").text;

    // The drop panel stands over both interfaces.
    engine::SceneObject& drop = garage_ui::group(scene, "ui_panel_find_drop", nullptr);
    g.ui_panel_find_drop = drop;
    garage_ui::image(scene, "drop_panel_backdrop", &drop, {{0.5f, 0.3f}, {0, 0}, {360, 260}},
                     {0.06f, 0.08f, 0.12f, 0.85f}, "", 20);
    g.image_drop_panel = garage_ui::image(scene, "image_drop_panel", &drop, {{0.5f, 0.3f}, {0, -25}, {150, 150}},
                                          {1, 1, 1, 1}, g.wheel03sprite, 21);
    g.text_drop_unlock = garage_ui::text(scene, "text_drop_unlock", &drop, {{0.5f, 0.3f}, {0, 90}, {330, 40}},
                                         "Unlocked !", 30.0f, 22);
}

void build_nitro_ui(engine::Scene& scene, Nitro& nitro) {
    // Part of the driving controls: hidden on foot with them, above the gas
    // pedal, clear of the other pedals and of the get-out button.
    engine::SceneObject* panel_root = scene.find("driving_controls");
    if (!panel_root) panel_root = scene.find("UI_game");
    const Place nitro_place{{1, 1}, {-90, -245}, {100, 80}};
    auto button = garage_ui::labelled_button(scene, "nitro_button", "nitro_button_text", panel_root, nitro_place,
                                             garage_ui::calls(nitro, &Nitro::Nitro_begin), "NITRO", 5);
    button.button.color = {0.15f, 0.45f, 0.95f, 0.9f};
    nitro.nitro_button = button.button.object();

    // The bar stands where the button was while the boost and its reload run.
    const Place bar_place{{1, 1}, {-90, -245}, {100, 18}};
    engine::SceneObject& panel =
        garage_ui::image(scene, "nitro_panel", panel_root, bar_place, garage_look::bar_back, "", 5).object();
    nitro.nitro_panel = panel;
    nitro.nitro_panel_line =
        garage_ui::image(scene, "nitro_panel_line", &panel, {bar_place.anchor, bar_place.offset, {96, 14}},
                         garage_look::bar_speed, "", 6).object();
    button.button.object().set_active(false);
    panel.set_active(false);
}

}  // namespace garage_content
