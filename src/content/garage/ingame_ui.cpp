#include "content/garage/garage_content.h"
#include "content/ui/widget_kit.h"
#include "content/garage/garage_look.h"
#include "content/ui/hud_places.h"
#include "content/ui/localized_text.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "platform/core/scene.h"

namespace content::garage {

using engine::UiRect;

void build_ingame_ui(engine::Scene& scene, Garage_controller& g) {
    // The driving and walking interface, begun by the world builder.
    engine::SceneObject* ui_game = scene.find("UI_game");
    if (!ui_game) ui_game = &scene.create("UI_game");
    g.ui_game = ui_game;

    // Wallet, top right.
    engine::SceneObject& wallet = content::ui::group(scene, "ingame_wallet", ui_game);
    content::ui::image(scene, "ingame_wallet_backdrop", &wallet, {{1, 0}, {-120, 44}, {220, 76}},
                     {0.05f, 0.07f, 0.1f, 0.55f});
    content::ui::image(scene, "icon_money_ingame", &wallet, {{1, 0}, {-205, 26}, {26, 26}}, {1, 0.85f, 0.2f, 1},
                     "coin", 1);
    content::ui::image(scene, "icon_gold_parts_ingame", &wallet, {{1, 0}, {-205, 62}, {26, 26}},
                     {1, 0.7f, 0.1f, 1}, "gold_part", 1);
    auto& money = content::ui::text(scene, "text_money_ingame", &wallet, {{1, 0}, {-105, 26}, {160, 30}}, "0");
    money.align = engine::TextAlign::right;
    g.text_money_ingame = money;
    auto& gold = content::ui::text(scene, "text_gold_parts_ingame", &wallet, {{1, 0}, {-105, 62}, {160, 30}}, "0");
    gold.align = engine::TextAlign::right;
    g.text_gold_parts_ingame = gold;

    // The garage button under the wallet.
    g.text_garage_button = content::ui::labelled_button(
        scene, "button_garage_enter", "text_garage_button", ui_game, {{1, 0}, {-120, 118}, {200, 52}},
        content::ui::calls(g, &Garage_controller::button_garage_enter), "Garage").text;

    // The drop panel stands over both interfaces, at the left between the
    // Map button and the stick: the found part, and the word beside it.
    engine::SceneObject& drop = content::ui::group(scene, "ui_panel_find_drop", nullptr);
    g.ui_panel_find_drop = drop;
    const UiRect at = content::hud::drop_panel;
    const auto in_panel = [&](float x, float w, float h) {
        return UiRect{at.anchor, {at.offset.x - at.size.x / 2 + x, at.offset.y}, {w, h}};
    };
    content::ui::image(scene, "drop_panel_backdrop", &drop, at, {0.06f, 0.08f, 0.12f, 0.85f}, "", 20);
    g.image_drop_panel =
        content::ui::image(scene, "image_drop_panel", &drop, in_panel(75, 120, 120), {1, 1, 1, 1}, g.wheel03sprite, 21);
    g.text_drop_unlock = content::ui::text(scene, "text_drop_unlock", &drop, in_panel(230, 160, 40), "Unlocked !", 26.0f, 22);
}

void build_nitro_ui(engine::Scene& scene, Nitro& nitro) {
    // Part of the driving controls: hidden on foot with them, above the gas
    // pedal, clear of the other pedals and of the get-out button.
    engine::SceneObject* panel_root = scene.find("driving_controls");
    if (!panel_root) panel_root = scene.find("UI_game");
    const UiRect nitro_place{{1, 1}, {-90, -245}, {100, 80}};
    auto button = content::ui::labelled_button(scene, "nitro_button", "nitro_button_text", panel_root, nitro_place,
                                             content::ui::calls(nitro, &Nitro::Nitro_begin), "NITRO", 5);
    button.button.color = {0.15f, 0.45f, 0.95f, 0.9f};
    content::localize(button.text, {"NITRO", "НИТРО"});
    nitro.nitro_button = button.button.object();

    // The bar stands where the button was while the boost and its reload run.
    const UiRect bar_place{{1, 1}, {-90, -245}, {100, 18}};
    engine::SceneObject& panel =
        content::ui::image(scene, "nitro_panel", panel_root, bar_place, content::garage::look::bar_back, "", 5).object();
    nitro.nitro_panel = panel;
    // Four units smaller each way than the bar's 100 by 18, which leaves a rim of 2 all round.
    // Anchor and offset are taken from bar_place so both move together.
    nitro.nitro_panel_line =
        content::ui::image(scene, "nitro_panel_line", &panel, {bar_place.anchor, bar_place.offset, {96, 14}},
                         content::garage::look::bar_speed, "", 6).object();
    // Button and bar share one centre, so both start hidden and Nitro decides which to show
    // through the stored objects.
    button.button.object().set_active(false);
    panel.set_active(false);
}

}  // namespace content::garage
