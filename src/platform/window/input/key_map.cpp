/*
 * Turns a key or pad button going down into a click or press on an on-screen button, and its going
 * up into a release. Both kinds of input meet in down(), which takes the screen on top, tries the
 * table's rows for it in order, and falls back to closing that screen. Held presses are stored
 * with a number for the key or pad button that made them, so the matching up event can find them
 * again even after the screen has changed. Buttons that get used are also noted in worked_ until
 * the caller forgets them.
 */
#include "platform/window/input/key_map.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {
// Marks rows that have no pad button. down() has to rule this value out before comparing, since
// many rows share it.
constexpr SDL_GameControllerButton no_pad = SDL_CONTROLLER_BUTTON_INVALID;
}

// Row order is priority: down() stops at the first row whose button accepts the press. With the
// pad's Y in the game, the getInVehicle row is tried first, and the row of seller and door buttons
// gets its turn if that one yields nothing. The E key stops at the first of them, because the
// second has no key. The table is built on the first call and lives until the program ends, so the
// reference may be kept.
const std::vector<KeyBinding>& key_bindings() {
    static const std::vector<KeyBinding> bindings = {
        {SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_Y, KeyAction::click, "game", {"getInVehicle", "button_outcar"},
         {"get in / get out", "сесть / выйти"}, "E"},
        // The pad's Y also takes what is offered at the bottom of the screen
        // (a seller's or the dealer's button, the garage door, the rating).
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_Y, KeyAction::click, "game",
         {"UI_game_buttonBuyHouse_house_dealer", "UI_game_buttonBuyHouse_house_sale_01",
          "UI_game_buttonBuyHouse_house_sale_02", "UI_game_buttonBuyHouse_house_sale_03", "button_door",
          "button_rate_game"},
         {}, ""},
        {SDL_SCANCODE_C, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyAction::click, "game", {"button_CameraSwitch"},
         {"camera view", "вид камеры"}, "C"},
        {SDL_SCANCODE_H, SDL_CONTROLLER_BUTTON_X, KeyAction::hold, "game", {"button_HornOn"},
         {"horn (hold)", "гудок (удерживать)"}, "H"},
        {SDL_SCANCODE_F, SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyAction::click, "game", {"button_find_teleport_car"},
         {"find the car", "найти машину"}, "F"},
        {SDL_SCANCODE_N, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyAction::click, "game", {"nitro_button"},
         {"nitro", "нитро"}, "N"},
        {SDL_SCANCODE_R, SDL_CONTROLLER_BUTTON_DPAD_UP, KeyAction::click, "game", {"button_open_carElements"},
         {"open / close a car part", "открыть / закрыть часть машины"}, "R"},
        {SDL_SCANCODE_G, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyAction::click, "game", {"button_garage_enter"},
         {"enter the garage", "в гараж"}, "G"},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyAction::click, "garage", {"garage_button_to_game"},
         {}, ""},
        {SDL_SCANCODE_M, SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyAction::click, "game", {"button_map_open"},
         {"map of the town", "карта города"}, "M"},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_BACK, KeyAction::click, "game", {"button_map_open"}, {}, ""},
        {SDL_SCANCODE_M, SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyAction::click, "map", {"button_map_close"}, {}, "M"},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_BACK, KeyAction::click, "map", {"button_map_close"}, {}, ""},
        // The pad's start opens the pause menu over the city or the map,
        // and closes it; in the garage it opens and closes the settings.
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "game", {"button_pause_open"}, {}, ""},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "map", {"button_pause_open"}, {}, ""},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "pause", {"button_pause_resume"}, {}, ""},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "garage", {"button_setting_enter"}, {}, ""},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "garage_upgrades",
         {"button_setting_enter"}, {}, ""},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "garage_tuning",
         {"button_setting_enter"}, {}, ""},
        {SDL_SCANCODE_UNKNOWN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "garage_settings",
         {"button_setting_exit"}, {}, ""},
        // The on-screen pedals, for when the car listens to them rather than
        // to the keyboard's axes (listed in the help as driving keys).
        {SDL_SCANCODE_W, no_pad, KeyAction::hold, "game", {"button_VehicleAccelForward"}, {}, "W"},
        {SDL_SCANCODE_UP, no_pad, KeyAction::hold, "game", {"button_VehicleAccelForward"}, {}, "Up"},
        {SDL_SCANCODE_S, no_pad, KeyAction::hold, "game", {"button_VehicleAccelBack"}, {}, "S"},
        {SDL_SCANCODE_DOWN, no_pad, KeyAction::hold, "game", {"button_VehicleAccelBack"}, {}, "Down"},
        {SDL_SCANCODE_A, no_pad, KeyAction::hold, "game", {"button_VehicleSteer_-1"}, {}, "A"},
        {SDL_SCANCODE_LEFT, no_pad, KeyAction::hold, "game", {"button_VehicleSteer_-1"}, {}, "Left"},
        {SDL_SCANCODE_D, no_pad, KeyAction::hold, "game", {"button_VehicleSteer_1"}, {}, "D"},
        {SDL_SCANCODE_RIGHT, no_pad, KeyAction::hold, "game", {"button_VehicleSteer_1"}, {}, "Right"},
        {SDL_SCANCODE_LSHIFT, no_pad, KeyAction::hold, "game", {"button_VehicleShift"}, {}, "Shift"},
        // Space: the handbrake in the car, else a jump on foot.
        {SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A, KeyAction::hold, "game", {"button_VehicleHandBrake"}, {}, "Space"},
        {SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A, KeyAction::click, "game", {"button_Jumping"}, {}, "Space"},
        // Space or Enter skips the logo; Enter on the name screen starts the game.
        {SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A, KeyAction::click, "logo", {"button_skip_logo"}, {}, "Space"},
        {SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "logo", {"button_skip_logo"}, {}, "Enter"},
        {SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, "menu_name", {"ButtonStartGame"}, {},
         "Enter"},
    };
    return bindings;
}

// The key and the pads list are read separately, by key_down() and pad_down(). A row of
// key_bindings() for the same pad button comes first, so Back on the map clicks button_map_close
// through its row.
const GlobalKey& back_key() {
    static const GlobalKey key{SDL_SCANCODE_ESCAPE,
                               {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK},
                               {"back: closes the screen on top; in the game, the pause menu",
                                "назад: закрыть верхний экран; в игре - меню паузы"},
                               "Esc"};
    return key;
}

// The pads list is empty, and pad_down() passes false for help, so the help is toggled from the
// keyboard alone.
const GlobalKey& help_key() {
    static const GlobalKey key{SDL_SCANCODE_F1, {}, {"this help", "эта справка"}, "F1"};
    return key;
}

// A name that is not in the scene, an object without a Button and a button that can't be used now
// are each passed over, not treated as an error. For the E row this picks button_outcar when
// getInVehicle is absent or unusable.
Button* usable_button(Scene& scene, const KeyBinding& binding) {
    for (const std::string& name : binding.objects) {
        SceneObject* object = scene.find(name);
        if (!object) continue;
        Button* button = object->get<Button>();
        if (button && button->can_use()) return button;
    }
    return nullptr;
}

namespace {
int key_source(SDL_Scancode key) { return static_cast<int>(key); }
// Keys and pad buttons share one number space in held_, so pad numbers are moved above the
// scancodes, which stay below 512 in SDL. Space is 44 and the pad's A is 10000; letting go of one
// can't release what the other holds.
int pad_source(SDL_GameControllerButton b) { return 10000 + static_cast<int>(b); }
bool is_ad(const std::string& screen) { return screen == "ad" || screen == "video_ad"; }
}  // namespace

// False means this row did not take the key, and down() goes on to the next one. That is how Space
// reaches button_Jumping when the handbrake's button is not usable or refuses the press.
bool KeyMapper::trigger(Scene& scene, const KeyBinding& binding, int source) {
    Button* button = usable_button(scene, binding);
    if (!button) return false;
    // Noted before the click or press, so worked_ holds the button whatever the call returns.
    worked_.emplace_back(button);
    if (binding.action == KeyAction::click) return button->click();
    if (!button->press()) return false;
    // Entered after press() has succeeded, so each entry in held_ stands for a press that still
    // needs its release.
    held_.push_back({source, Ref<Button>(button)});
    return true;
}

// Works from held_ alone and doesn't look at the screen, so a button pressed on a screen that has
// since closed is still released. A source with no entry, such as a key that merely clicked,
// changes nothing.
void KeyMapper::untrigger(int source) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->source == source) {
            // The Ref may have become null since the press; the entry is then dropped without a
            // release.
            if (Button* b = it->button.get()) b->release();
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

// Only the top screen hears the key: F1 toggles the help (not over an ad),
// the first of the screen's own rows whose button is up takes the key, and
// otherwise back closes the screen (the pad's Back opens the map first).
bool KeyMapper::down(Scene* scene, bool back, bool help, int source, SDL_Scancode key,
                     SDL_GameControllerButton pad) {
    const ScreenStack screens = stack(scene);
    // Over an ad the help key falls through to the rows, none of which uses F1, and the call ends
    // in false.
    if (help && !is_ad(screens.top())) {
        help_ = !help_;
        return true;
    }
    if (scene)
        for (const KeyBinding& b : key_bindings()) {
            // An unknown key means the event came from a pad. Keyboard events compare keys alone,
            // and pad events compare pad buttons alone, so pad-only rows can't match a key, nor
            // keyboard-only rows a pad button.
            const bool same = key != SDL_SCANCODE_UNKNOWN ? b.key == key : (pad != no_pad && b.pad == pad);
            if (same && screens.top() == b.screen && trigger(*scene, b, source)) return true;
        }
    if (!back) return false;
    // Closing the help means clearing the flag; it needs no button in the scene and works with a
    // null scene too.
    if (screens.top_is(help_screen)) {
        help_ = false;
        return true;
    }
    Button* button = scene ? screens.back_button(*scene) : nullptr;
    if (button) worked_.emplace_back(button);
    return button && button->click();
}

bool KeyMapper::key_down(Scene* scene, SDL_Scancode key) {
    // down() reads an unknown scancode as a pad event, so one from the keyboard must be stopped
    // here.
    if (key == SDL_SCANCODE_UNKNOWN) return false;
    return down(scene, key == back_key().key, key == help_key().key, key_source(key), key, no_pad);
}

void KeyMapper::key_up(SDL_Scancode key) { untrigger(key_source(key)); }

bool KeyMapper::pad_down(Scene* scene, SDL_GameControllerButton button) {
    if (button == no_pad) return false;
    const auto& backs = back_key().pads;
    const bool back = std::find(backs.begin(), backs.end(), button) != backs.end();
    return down(scene, back, false, pad_source(button), SDL_SCANCODE_UNKNOWN, button);
}

void KeyMapper::pad_up(SDL_GameControllerButton button) { untrigger(pad_source(button)); }

// Releases all held buttons without waiting for up events. A late key_up() or pad_up() then finds
// no entry and does nothing. The help flag and worked_ are left alone.
void KeyMapper::release_all() {
    for (Held& h : held_)
        if (Button* b = h.button.get()) b->release();
    held_.clear();
}

}  // namespace engine
