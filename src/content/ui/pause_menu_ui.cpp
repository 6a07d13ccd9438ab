// The pause button at the top of the city's screen and the menu it opens.

#include "content/ui/hud_places.h"
#include "content/ui/pause_menu.h"
#include "content/ui/widget_kit.h"
#include "garage/Garage_controller.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace content {

namespace {

using engine::UiRect;
using ui::calls;

// Above the game's widgets, under the ads.
constexpr int menu_order = 900;

// Offsets count from the middle of the window and y grows downwards: the title is at -270 and the
// quit button at 260. On the 620 high panel, which ends at 310, that button ends at 260 + 26 =
// 286.
UiRect centred(float y, float w, float h, float x = 0) { return {{0.5f, 0.5f}, {x, y}, {w, h}}; }

struct Row {
    const char* button;
    common::Words words;
    void (Pause_menu::*action)();
    float y;
};

// Like Row, but the action takes a number. The same value is given to the action on a click and to
// chosen when refresh decides whether the button is lit.
struct Setting {
    const char* button;
    common::Words words;
    void (Pause_menu::*action)(int);
    int value;
    bool (*chosen)(const Garage_controller&, int);
    float x, y;
};

// The quality is a static, so the controller goes unused; it is there to give both tests the
// signature that Setting::chosen needs.
bool quality_is(const Garage_controller&, int q) { return Garage_controller::game_quality == q; }
// Both numbers go through language_of, so languages are compared and not raw numbers: a stored
// number that has no button of its own still lights the button of its language.
bool language_is(const Garage_controller& gc, int l) {
    return common::language_of(gc.language_nomber) == common::language_of(static_cast<float>(l));
}

}  // namespace

void build_pause_menu(engine::Scene& scene) {
    engine::SceneObject& holder = scene.create("pause_menu");
    // The component sits on an object of its own, apart from the panel that open and resume switch
    // on and off.
    auto& menu = holder.add<Pause_menu>();
    // Looked up once, by name, so the garage controller has to be in the scene before the menu is
    // built. Without it refresh lights no button and the settings do nothing.
    menu.garage = scene.find("Garage_controller");
    // Texts are created empty and listed here with their words; refresh fills them in, now and
    // after a change of language.
    auto label = [&](engine::Text& text, common::Words words) { menu.labels.push_back({text, std::move(words)}); };

    engine::SceneObject* ui_game = scene.find("UI_game");
    // The pause sign: two bars on a button at the top right, left of the wallet.
    const engine::UiRect at = hud::pause_button;
    auto& open = ui::button(scene, "button_pause_open", ui_game, at, calls(menu, &Pause_menu::open), 0);
    // The bars are 8 wide and centred 8 to each side, so they cover -12 to -4 and 4 to 12 with a
    // gap of 8 between them. They reuse the button's anchor to stay on it when the window changes
    // size.
    for (float x : {-8.0f, 8.0f})
        ui::image(scene, "button_pause_open_bar", &open.object(), {at.anchor, {at.offset.x + x, at.offset.y}, {8, 24}},
                  {0.95f, 0.96f, 1.0f, 0.95f}, "", 1);
    menu.open_button = open.object();

    engine::SceneObject& panel = ui::group(scene, "ui_pause_menu", nullptr);
    menu.panel = panel;
    // Larger than any window: the game under it takes no click.
    ui::image(scene, "pause_menu_shade", &panel, centred(0, 4000, 4000), {0, 0, 0, 0.45f}, "", menu_order);
    ui::image(scene, "pause_menu_panel", &panel, centred(0, 560, 620), {0.08f, 0.1f, 0.14f, 0.94f}, "", menu_order + 1);
    // Order within the menu: shade 900, panel 901, everything on the panel 902.
    const int o = menu_order + 2;
    label(ui::text(scene, "text_pause_menu_title", &panel, centred(-270, 400, 44), "", 34.0f, o), {"Paused", "Пауза"});

    const Row rows[] = {
        {"button_pause_resume", {"Resume", "Продолжить"}, &Pause_menu::resume, -205},
        {"button_pause_controls", {"Controls", "Управление"}, &Pause_menu::controls, 150},
        {"button_pause_replay", {"Save the replay", "Сохранить запись игры"}, &Pause_menu::save_replay, 205},
        {"button_pause_quit", {"Quit the game", "Выйти из игры"}, &Pause_menu::quit, 260},
    };
    for (const Row& r : rows) {
        auto b = ui::labelled_button(scene, r.button, std::string("text_") + r.button, &panel, centred(r.y, 360, 52),
                                     calls(menu, r.action), "", o);
        label(b.text, r.words);
    }

    // The sounds' volume and the music's, side by side.
    label(ui::text(scene, "text_pause_sound", &panel, centred(-140, 240, 30, -125), "", 22.0f, o),
          {"Volume of sounds", "Громкость звуков"});
    engine::SceneObject& slider_object = scene.create("pause_sound_slider", &panel);
    auto& slider = slider_object.add<engine::Slider>();
    slider.rect = centred(-105, 210, 30, -125);
    slider.order = o;
    // The slider is a separate object, so its handlers hold a Ref and check it before use, in case
    // the menu is gone by then.
    slider.on_value_changed = [ref = engine::Ref<Pause_menu>(menu)](float v) {
        if (ref) ref->set_volume(v, false);
    };
    // Saving waits for the release, so a drag does not save at every step.
    slider.on_release = [ref = engine::Ref<Pause_menu>(menu)](float v) {
        if (ref) ref->set_volume(v, true);
    };
    menu.sound_slider = slider;
    label(ui::text(scene, "text_pause_music", &panel, centred(-140, 240, 30, 125), "", 22.0f, o),
          {"Volume of music", "Громкость музыки"});
    auto& music = scene.create("pause_music_slider", &panel).add<engine::Slider>();
    music.rect = centred(-105, 210, 30, 125);
    music.order = o;
    music.on_value_changed = [ref = engine::Ref<Pause_menu>(menu)](float v) {
        if (ref) ref->set_music_volume(v);
    };
    menu.music_slider = music;

    label(ui::text(scene, "text_pause_quality", &panel, centred(-60, 440, 30), "", 22.0f, o),
          {"Graphics quality", "Качество графики"});
    label(ui::text(scene, "text_pause_language", &panel, centred(40, 440, 30), "", 22.0f, o), {"Language", "Язык игры"});
    // The quality numbers run downwards: 1 is High and 2 is Low. Buttons 200 wide at -110 and 110
    // cover -210 to -10 and 10 to 210, which leaves 20 between the two of a pair.
    const Setting settings[] = {
        {"button_pause_quality_2", {"Low", "Низкое"}, &Pause_menu::set_quality, 2, quality_is, -110, -20},
        {"button_pause_quality_1", {"High", "Высокое"}, &Pause_menu::set_quality, 1, quality_is, 110, -20},
        {"button_pause_language_0", {"English", "Английский"}, &Pause_menu::set_language, 0, language_is, -110, 80},
        {"button_pause_language_1", {"Russian", "Русский"}, &Pause_menu::set_language, 1, language_is, 110, 80},
    };
    for (const Setting& s : settings) {
        auto b = ui::labelled_button(scene, s.button, std::string("text_") + s.button, &panel,
                                     centred(s.y, 200, 48, s.x), calls(menu, s.action, s.value), "", o);
        label(b.text, s.words);
        // The test and its number are copied, because the settings array ends with this function
        // while refresh calls the test for as long as the menu lives.
        menu.choices.push_back({b.button, [chosen = s.chosen, value = s.value](const Garage_controller& gc) {
                                    return chosen(gc, value);
                                }});
    }
    // Fills the empty texts and lights the chosen buttons. The panel is then hidden directly,
    // since resume would also drop the hold and could unpause the game.
    menu.refresh();
    panel.set_active(false);
}

}  // namespace content
