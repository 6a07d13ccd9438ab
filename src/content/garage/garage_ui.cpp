// The garage interface: the wallet bar, the main panel, the feature bars, the
// upgrade panel, the settings panel and the blackout. Tuning has its own file.

#include <string>

#include "content/garage/garage_content.h"
#include "content/garage/garage_look.h"
#include "content/garage/refusal_line_ui.h"
#include "content/ui/localized_text.h"
#include "content/ui/widget_kit.h"
#include "garage/Garage_controller.h"
#include "platform/core/scene.h"

namespace content::garage {

using engine::SceneObject;
using engine::Vec2;
using content::ui::calls;
using engine::UiRect;
using G = Garage_controller;

namespace {

// A place on the screen measured from its centre.
UiRect at(float x, float y, float w, float h) { return {{0.5f, 0.5f}, {x, y}, {w, h}}; }

// A rect holds an anchor as a share of the screen, a pixel offset from it and a size around that
// point. Children repeat the screen anchor and do not count from their parent's position, so
// moving a panel means moving its contents too. Here {1, 0} is the top right corner, and -150 with
// a width of 280 covers -290 to -10.
void build_wallet_bar(engine::Scene& scene, G& g, SceneObject& root) {
    content::ui::image(scene, "garage_wallet_backdrop", &root, {{1, 0}, {-150, 34}, {280, 56}}, content::garage::look::panel);
    content::ui::image(scene, "icon_money_garage", &root, {{1, 0}, {-270, 34}, {26, 26}}, content::garage::look::money, "coin", 1);
    g.text_money = content::ui::text(scene, "text_money", &root, {{1, 0}, {-200, 34}, {100, 30}}, "0");
    content::ui::image(scene, "icon_gold_parts_garage", &root, {{1, 0}, {-130, 34}, {26, 26}}, content::garage::look::gold_part,
                     "gold_part", 1);
    g.text_gold_parts = content::ui::text(scene, "text_gold_parts", &root, {{1, 0}, {-65, 34}, {100, 30}}, "0");

    auto& name = content::ui::text(scene, "text_player_name", &root, {{0, 0}, {210, 34}, {260, 30}}, "");
    name.align = engine::TextAlign::left;
    g.text_player_name = name;

    auto& settings = content::ui::button(scene, "button_setting_enter", &root, {{0, 0}, {44, 34}, {56, 48}},
                                       calls(g, &G::button_setting_enter));
    content::ui::image(scene, "icon_setting_enter", &settings.object(), {{0, 0}, {44, 34}, {34, 34}}, content::garage::look::white,
                     "gear", 2);

    // Secret packs: the counter, then the panel once all are found.
    SceneObject& packs = content::ui::image(scene, "secretpack_panel", &root, {{0, 0}, {110, 90}, {200, 44}},
                                          content::garage::look::panel).object();
    g.secretpack_panel = packs;
    content::ui::image(scene, "icon_secretpack", &packs, {{0, 0}, {40, 90}, {30, 30}}, content::garage::look::gold_part,
                     "secretpack", 1);
    g.text_count_secretpack = content::ui::text(scene, "text_count_secretpack", &packs, {{0, 0}, {125, 90}, {130, 30}},
                                              "0/20");
    // This panel covers 10 to 290 across and 68 to 132 down, over the counter's 10 to 210 and 68
    // to 112, so the two should not be visible at once. The controller gets a reference to each
    // for that.
    SceneObject& complete = content::ui::image(scene, "secretpack_panel_comlete", &root,
                                             {{0, 0}, {150, 100}, {280, 64}}, content::garage::look::panel).object();
    g.secretpack_panel_comlete = complete;
    g.text_nitro_complete = content::ui::text(scene, "text_nitro_complete", &complete, {{0, 0}, {150, 86}, {260, 28}},
                                            "Complete", 22.0f);
    auto& unlocked = content::ui::text(scene, "text_nitro_unlocked", &complete, {{0, 0}, {150, 114}, {260, 28}},
                                     "Nitro unlocked", 22.0f);
    unlocked.color = content::garage::look::bar_speed;
    g.text_nitro_unlocked = unlocked;
}

void build_main_panel(engine::Scene& scene, G& g, SceneObject& root) {
    SceneObject& panel = content::ui::group(scene, "ui_mainpanel", &root);
    g.ui_mainpanel = panel;
    // One row per button: its scene names, the controller's text field to fill and the method to
    // call. Pointers to members let a single loop build and wire rows that differ only in such
    // data.
    struct Entry {
        const char* button;
        const char* text;
        G::TextRef G::*field;
        void (G::*operation)();
        float y;
        engine::Color colour;
    };
    // Low in the corner, clear of where the next screens put their purchase
    // buttons: a second click that lands after the screen changed buys
    // nothing (y from the bottom edge).
    const Entry entries[] = {
        {"garage_button_upgrade", "text_button_menuupgrades", &G::text_button_menuupgrades, &G::button_upgrade_enter,
         -180, content::garage::look::button},
        {"garage_button_to_game", "text_button_back_to_game", &G::text_button_back_to_game, &G::button_garage_exit, -40,
         content::garage::look::button_back},
    };
    for (const Entry& e : entries) {
        auto b = content::ui::labelled_button(scene, e.button, e.text, &panel, {{1, 1}, {-170, e.y}, {260, 56}},
                                            calls(g, e.operation));
        b.button.color = e.colour;
        g.*e.field = b.text;
    }
    // Fits between the other two: they cover -208 to -152 and -68 to -12, and this one -134 to
    // -86, with 18 free on either side. Its text is not kept in a controller field, so its words
    // are set through localize.
    auto shop = content::ui::labelled_button(scene, "button_shop_enter", "text_button_shop", &panel,
                                             {{1, 1}, {-170, -110}, {260, 48}}, calls(g, &G::button_shop_enter));
    content::localize(shop.text, {"Shop", "Магазин"});
}

void build_feature_panel(engine::Scene& scene, G& g, SceneObject& root) {
    SceneObject& panel = content::ui::group(scene, "ui_leftfeaturepanel", &root);
    g.ui_leftfeaturepanel = panel;
    SceneObject& backdrop = content::ui::image(scene, "garage_right_feature", &panel, {{0, 0.5f}, {170, 0}, {300, 250}},
                                             content::garage::look::panel).object();
    struct Bar {
        const char* name;  // feature_<name>...
        G::TextRef G::*label;
        G::TextRef G::*number;
        G::ObjectRef G::*line;
        const char* caption;
        engine::Color colour;
        float y;
    };
    const Bar bars[] = {
        {"power", &G::text_feature_power, &G::text_feature_power_float, &G::feature_power_line, "Power",
         content::garage::look::bar_power, -75},
        {"speed", &G::text_feature_speed, &G::text_feature_speed_float, &G::feature_speed_line, "Speed",
         content::garage::look::bar_speed, 0},
        {"control", &G::text_feature_control, &G::text_feature_control_float, &G::feature_control_line, "Control",
         content::garage::look::bar_control, 75},
    };
    // The short name is built into the scene names, so power gives text_feature_power,
    // text_feature_power_float, feature_power_back and feature_power_line. Its y is a reference
    // height: the words sit 20 above it and the bar 10 below.
    for (const Bar& b : bars) {
        const std::string n = b.name;
        auto& label = content::ui::text(scene, "text_feature_" + n, &backdrop, {{0, 0.5f}, {105, b.y - 20}, {160, 26}},
                                      b.caption, 22.0f);
        label.align = engine::TextAlign::left;
        g.*b.label = label;
        g.*b.number = content::ui::text(scene, "text_feature_" + n + "_float", &backdrop,
                                      {{0, 0.5f}, {275, b.y - 20}, {70, 26}}, "0.0", 22.0f);
        // The dark back and the coloured line share one rect, 40 to 300 across, with the line one
        // order higher. Wherever the line does not cover it, the back shows.
        content::ui::image(scene, "feature_" + n + "_back", &backdrop, {{0, 0.5f}, {170, b.y + 10}, {260, 14}},
                         content::garage::look::bar_back, "", 1);
        g.*b.line = content::ui::image(scene, "feature_" + n + "_line", &backdrop, {{0, 0.5f}, {170, b.y + 10}, {260, 14}},
                                     b.colour, "", 2).object();
    }
}

// One upgrade: its name, six level marks and the buy button with its price.
struct UpgradeWidgets {
    // Rows of this struct are filled by position in build_upgrade_panel, so a new or moved field
    // has to be matched in both calls there.
    const char* panel;
    const char* kind;  // power / speed
    const char* name_text;
    // The pointers to members say which fields of the controller this upgrade fills, so one
    // function serves both upgrades.
    G::TextRef G::*name_field;
    std::array<G::ObjectRef, 6> G::*marks;
    // A prefix that already ends in an underscore: green_powerengine_lvl_ and mark 1 give
    // green_powerengine_lvl_1.
    const char* mark_name;
    const char* button;
    void (G::*operation)();
    G::ObjectRef G::*cost_panel;
    const char* cost_panel_name;
    G::TextRef G::*money_cost;
    G::TextRef G::*goldpart_cost;
    G::ObjectRef G::*maxlvl_object;
    G::TextRef G::*maxlvl_text;
    G::ObjectRef G::*plus_on;
    G::ObjectRef G::*plus_off;
    const char* image_prefix;
    float y;
};

// Builds one upgrade card and hands its parts to the controller through the row's member pointers.
// Heights are counted from u.y, so a card moves as a whole with that number. The order rises from
// the button at 1 to the pluses at 2 and the prices at 3, which keeps them in front of the button.
void build_upgrade(engine::Scene& scene, G& g, SceneObject& parent, const UpgradeWidgets& u) {
    const std::string kind = u.kind;
    SceneObject& panel = content::ui::image(scene, u.panel, &parent, at(300, u.y, 520, 150), content::garage::look::panel).object();
    auto& name = content::ui::text(scene, u.name_text, &panel, at(210, u.y - 50, 300, 30), "", 26.0f);
    name.align = engine::TextAlign::left;
    g.*u.name_field = name;
    for (int i = 0; i < 6; ++i) {
        // Marks are 34 wide at steps of 42, so 8 stays free between them. Their middles run from
        // 90 to 90 + 42 * 5 = 300, and the last ends at 317, before the button begins at 375.
        const float x = 90.0f + 42.0f * static_cast<float>(i);
        // A dim back lies beneath each green mark. Only the green ones are kept by the controller,
        // and hiding one uncovers its back.
        content::ui::image(scene, std::string(u.mark_name) + "_back_" + std::to_string(i + 1), &panel,
                         at(x, u.y, 34, 18), content::garage::look::mark_off, "", 1);
        (g.*u.marks)[static_cast<std::size_t>(i)] =
            content::ui::image(scene, std::string(u.mark_name) + std::to_string(i + 1), &panel, at(x, u.y, 34, 18),
                             content::garage::look::mark_on, "", 2).object();
    }
    auto& button = content::ui::button(scene, u.button, &panel, at(460, u.y + 10, 170, 110), calls(g, u.operation), 1);
    button.color = content::garage::look::button_buy;
    const std::string plus = u.image_prefix;
    // The white and the grey plus share one rect and one order, so one has to be hidden for the
    // other to show properly. Neither is hidden here; the controller gets both references.
    g.*u.plus_on = content::ui::image(scene, plus + "_on", &button.object(), at(460, u.y - 20, 40, 40),
                                    content::garage::look::white, "plus", 2).object();
    g.*u.plus_off = content::ui::image(scene, plus + "_off", &button.object(), at(460, u.y - 20, 40, 40),
                                     content::garage::look::mark_off, "plus", 2).object();

    // Both prices and their icons share this group, so they can be hidden in one step.
    SceneObject& cost = content::ui::group(scene, u.cost_panel_name, &button.object());
    g.*u.cost_panel = cost;
    content::ui::image(scene, "icon_money_" + kind + "_cost", &cost, at(410, u.y + 20, 22, 22), content::garage::look::money, "coin",
                     3);
    g.*u.money_cost = content::ui::text(scene, "text_button_upgrade_" + kind + "_money_cost", &cost,
                                      at(475, u.y + 20, 100, 26), "0", 22.0f, 3);
    content::ui::image(scene, "icon_goldpart_" + kind + "_cost", &cost, at(410, u.y + 48, 22, 22), content::garage::look::gold_part,
                     "gold_part", 3);
    g.*u.goldpart_cost = content::ui::text(scene, "text_button_upgrade_" + kind + "_goldpart_cost", &cost,
                                         at(475, u.y + 48, 100, 26), "0", 22.0f, 3);

    // This text covers 15 to 45 below u.y and the money price 7 to 33, so this group and the cost
    // group overlap and have to take turns.
    SceneObject& max = content::ui::group(scene, "textobj_button_upgrade_" + kind + "_maxlvl", &button.object());
    g.*u.maxlvl_object = max;
    g.*u.maxlvl_text = content::ui::text(scene, "text_button_upgrade_" + kind + "_maxlvl", &max, at(460, u.y + 30, 160, 30),
                                       "Max lvl", 22.0f, 3);
}

// In the top right corner the wallet bar ends at 62, the tuning button covers 74 to 130 and the
// back button 136 to 192, so a change to one height affects the others.
void build_upgrade_panel(engine::Scene& scene, G& g, SceneObject& root) {
    SceneObject& panel = content::ui::group(scene, "ui_upgradepanel", &root);
    g.ui_upgradepanel = panel;
    // Cards are 150 high: at -90 this one covers -165 to -15, and the next, at 80, covers 5 to
    // 155. The refusal line under them starts at 185 - 22 = 163.
    build_upgrade(scene, g, panel,
                  {"garage_panel_upgrade_1", "power", "text_upgrade_powerengine_name", &G::text_upgrade_powerengine_name,
                   &G::green_powerengine_lvl, "green_powerengine_lvl_", "button_upgrade_powerengine",
                   &G::button_upgrade_powerengine, &G::buttonpanel_cost_powerupgrade, "buttonpanel_cost_powerupgrade",
                   &G::text_button_upgrade_power_money_cost, &G::text_button_upgrade_power_goldpart_cost,
                   &G::textobj_button_upgrade_power_maxlvl, &G::text_button_upgrade_power_maxlvl,
                   &G::upgrade_engine_button_image_plus_on, &G::upgrade_engine_button_image_plus_off,
                   "upgrade_engine_button_image_plus", -90});
    build_upgrade(scene, g, panel,
                  {"garage_panel_upgrade_2", "speed", "text_upgrade_maxspeed_name", &G::text_upgrade_maxspeed_name,
                   &G::green_maxspeed_lvl, "green_maxspeed_lvl_", "button_upgrade_maxspeed",
                   &G::button_upgrade_maxspeed, &G::buttonpanel_cost_speedupgrade, "buttonpanel_cost_speedupgrade",
                   &G::text_button_upgrade_speed_money_cost, &G::text_button_upgrade_speed_goldpart_cost,
                   &G::textobj_button_upgrade_speed_maxlvl, &G::text_button_upgrade_speed_maxlvl,
                   &G::upgrade_speed_button_image_plus_on, &G::upgrade_speed_button_image_plus_off,
                   "upgrade_speed_button_image_plus", 80});
    // Under the two upgrades, where the eye is after pressing +.
    build_refusal_line(scene, panel, "upgrade", at(300, 185, 520, 44), g.ui_refusal_upgrade, g.text_refusal_upgrade);
    // Top right, under the wallet: where the main screen's buttons were
    // there is no purchase, and where these are the tuning screen has none.
    auto back = content::ui::labelled_button(scene, "garage_button_back_1", "text_button_back_to_maingarage", &panel,
                                           {{1, 0}, {-120, 164}, {200, 56}},
                                           calls(g, &G::button_upgrade_exit_to_maingarage));
    back.button.color = content::garage::look::button_back;
    g.text_button_back_to_maingarage = back.text;
    // Tuning is reached from the upgrades.
    auto tuning = content::ui::labelled_button(scene, "garage_button_tuning", "text_button_menutuning", &panel,
                                             {{1, 0}, {-120, 102}, {200, 56}}, calls(g, &G::button_tuning_enter));
    tuning.button.color = content::garage::look::button;
    g.text_button_menutuning = tuning.text;
}

void build_settings_panel(engine::Scene& scene, G& g, SceneObject& root) {
    SceneObject& holder = content::ui::group(scene, "ui_settingpanel", &root);
    g.ui_settingpanel = holder;
    // Hung from the top of the screen and no taller than the room above the
    // tuning panel, with space for the privacy-policy failure's two lines.
    const auto at = [](float x, float y, float w, float h) { return UiRect{{0.5f, 0}, {x, y + 236}, {w, h}}; };
    // With the shift of 236 this panel covers 20 to 452 from the top edge, and the y values below
    // count from its middle. Order 30 puts it over the upgrade cards, whose contents go up to 3,
    // and under the blackout at 100.
    SceneObject& panel = content::ui::image(scene, "garage_panel_settings", &holder, at(0, 0, 620, 432),
                                          content::garage::look::panel_opaque, "", 30).object();
    const int o = 31;  // above the panel
    g.text_menugarage_name_setting =
        content::ui::text(scene, "text_menugarage_name_setting", &panel, at(0, -176, 400, 40), "Settings", 32.0f, o);
    content::ui::labelled_button(scene, "button_setting_exit", "text_button_setting_exit", &panel, at(270, -176, 50, 50),
                               calls(g, &G::button_setting_exit), "×", o);

    g.text_sound_volume = content::ui::text(scene, "text_sound_volume", &panel, at(0, -130, 500, 30), "Volume of sounds",
                                          24.0f, o);
    // Made directly from an object and a Slider component, so its rect and order have to be set
    // here. Without order o it could end up behind the panel.
    engine::SceneObject& slider_object = scene.create("ui_settings_sound_slider", &panel);
    auto& slider = slider_object.add<engine::Slider>();
    slider.rect = at(0, -96, 440, 30);
    slider.order = o;
    // Captures a Ref and tests it, because the callback is stored in the slider and could run
    // after the controller has gone; the drag then does nothing.
    slider.on_value_changed = [ref = engine::Ref<G>(g)](float) {
        if (ref) ref->ChangeVol();
    };
    // Saving waits for the release, so a drag that passes many values calls ChangeVol many times
    // but SaveVol once.
    slider.on_release = [ref = engine::Ref<G>(g)](float) {
        if (ref) ref->SaveVol();
    };
    // The callbacks drop the value they are given, so the controller needs this reference to read
    // the slider.
    g.ui_settings_sound_slider = slider;

    struct Choice {
        const char* button;
        const char* text;
        G::TextRef G::*field;
        void (G::*operation)(int);
        // The value handed to the method. Quality is 2 for low and 1 for high, while language is 0
        // for English and 1 for Russian.
        int argument;
        float x, y;
    };
    g.text_quality_graphic = content::ui::text(scene, "text_quality_graphic", &panel, at(0, -54, 500, 26),
                                             "Graphics quality", 24.0f, o);
    g.text_language_game = content::ui::text(scene, "text_language_game", &panel, at(0, 34, 500, 26), "Language", 24.0f, o);
    const Choice choices[] = {
        {"button_quality_2", "text_button_quality_low", &G::text_button_quality_low, &G::button_quality, 2, -120, -14},
        {"button_quality_1", "text_button_quality_high", &G::text_button_quality_high, &G::button_quality, 1, 120, -14},
        {"button_language_0", "text_button_language_en", &G::text_button_language_en, &G::button_language, 0, -120, 74},
        {"button_language_1", "text_button_language_ru", &G::text_button_language_ru, &G::button_language, 1, 120, 74},
    };
    for (const Choice& c : choices) {
        // The argument is bound together with the method, which lets two buttons share
        // button_quality or button_language. The caption starts empty, and the field stored below
        // gives the controller access to it.
        auto b = content::ui::labelled_button(scene, c.button, c.text, &panel, at(c.x, c.y, 220, 50),
                                            calls(g, c.operation, c.argument), "", o);
        b.button.color = content::garage::look::button_setting;
        // Each pass stores the same two colours, so the result does not depend on the row. They
        // give the controller the plain and the chosen colour for these buttons.
        g.other_setting_colour = content::garage::look::button_setting;
        g.chosen_setting_colour = content::garage::look::button_chosen;
        g.*c.field = b.text;
    }
    g.text_privacypolicy = content::ui::labelled_button(scene, "button_privacy_policy", "text_privacypolicy", &panel,
                                                      at(0, 136, 440, 46), calls(g, &G::button_privacy_policy),
                                                      "Privacy policy", o)
                               .text;
    // Covers 162 to 206 below the panel's middle, inside the panel's edge at 216 and clear of the
    // policy button, which ends at 136 + 23 = 159.
    auto& failed = content::ui::text(scene, "text_privacy_failed", &panel, at(0, 184, 560, 44), "", 17.0f, o + 1);
    failed.color = {1.0f, 0.6f, 0.45f, 1};
    g.text_privacy_failed = failed;
    // Hidden but already known to the controller, so a failure has only to fill and show it.
    failed.object().set_active(false);
}

}  // namespace

// Hangs the screens under one root, so hiding ui_garage hides them together. The upgrade and
// settings panels are also switched off on their own at the end, so that showing the root again
// leaves them closed while the wallet bar, main panel and feature bars appear.
void build_garage_ui(engine::Scene& scene, G& g) {
    SceneObject& root = content::ui::group(scene, "ui_garage", nullptr);
    g.ui_garage = root;
    build_wallet_bar(scene, g, root);
    build_main_panel(scene, g, root);
    build_feature_panel(scene, g, root);
    build_upgrade_panel(scene, g, root);
    build_settings_panel(scene, g, root);

    // Larger than any window: while it fades, a click lands on it and goes
    // nowhere.
    g.blackout_garage = content::ui::image(scene, "blackout_garage", &root, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}},
                                         content::garage::look::black, "", 100).object();
    // This blackout hangs on the driving interface, because one under ui_garage would vanish with
    // it in the city view. g.ui_game has to be set before this function runs; otherwise no such
    // blackout is made.
    if (g.ui_game)
        g.blackout_game = content::ui::image(scene, "blackout_game", g.ui_game.get(), {{0.5f, 0.5f}, {0, 0}, {4000, 4000}},
                                           content::garage::look::black, "", 100).object();

    // The garage opens from the city view.
    for (G::ObjectRef G::*p : {&G::ui_garage, &G::ui_upgradepanel, &G::ui_settingpanel})
        if (G::ObjectRef& o = g.*p) o->set_active(false);
}

}  // namespace content::garage
