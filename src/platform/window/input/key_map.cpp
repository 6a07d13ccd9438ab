/*
 * Maps keys and pad buttons to on-screen buttons through one table. A press walks the rows in
 * order, and in each matching row looks for the first object whose button can be used; a click is
 * over at once, while a hold is kept in held_ under a number for the key or pad button that began
 * it. Letting go looks up that number, not the table, so the button released is the one that was
 * pressed, even if another screen has come up since.
 */
#include "platform/window/input/key_map.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {
constexpr SDL_GameControllerButton no_pad = SDL_CONTROLLER_BUTTON_INVALID;
}

const std::vector<KeyBinding>& key_bindings() {
    // Row order decides between rows that share an input. Start tries the garage row before the
    // one for the logo and name screens, and Space tries the handbrake before the jump.
    static const std::vector<KeyBinding> bindings = {
        {SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_Y, KeyAction::click, {"getInVehicle", "button_outcar"},
         {"get in / get out", "сесть / выйти"}, "E"},
        {SDL_SCANCODE_C, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyAction::click, {"button_CameraSwitch"}, {"camera view", "вид камеры"},
         "C"},
        {SDL_SCANCODE_H, SDL_CONTROLLER_BUTTON_X, KeyAction::hold, {"button_HornOn"}, {"horn (hold)", "гудок (удерживать)"}, "H"},
        {SDL_SCANCODE_F, SDL_CONTROLLER_BUTTON_BACK, KeyAction::click, {"button_find_teleport_car"}, {"find the car", "найти машину"}, "F"},
        {SDL_SCANCODE_N, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyAction::click, {"nitro_button"}, {"nitro", "нитро"}, "N"},
        {SDL_SCANCODE_R, SDL_CONTROLLER_BUTTON_DPAD_UP, KeyAction::click, {"button_open_carElements"},
         {"open / close a car part", "открыть / закрыть часть машины"}, "R"},
        {SDL_SCANCODE_G, SDL_CONTROLLER_BUTTON_START, KeyAction::click, {"button_garage_enter"},
         {"enter the garage", "в гараж"}, "G"},
        {SDL_SCANCODE_M, SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyAction::click, {"button_map_open", "button_map_close"},
         {"map of the town", "карта города"}, "M"},
        // Innermost screen first: each screen's back button.
        {SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B, KeyAction::click,
         {"button_map_close", "button_shop_exit", "garage_button_back_2", "button_setting_exit", "garage_button_back_1",
          "garage_button_to_game", "ButtonBack02", "ButtonBack01", "button_skip_logo"},
         {"back", "назад"}, "Esc"},
        // The on-screen pedals, for when the car listens to them rather than
        // to the keyboard's axes (listed in the help as driving keys).
        {SDL_SCANCODE_W, no_pad, KeyAction::hold, {"button_VehicleAccelForward"}, {}, "W"},
        {SDL_SCANCODE_UP, no_pad, KeyAction::hold, {"button_VehicleAccelForward"}, {}, "Up"},
        {SDL_SCANCODE_S, no_pad, KeyAction::hold, {"button_VehicleAccelBack"}, {}, "S"},
        {SDL_SCANCODE_DOWN, no_pad, KeyAction::hold, {"button_VehicleAccelBack"}, {}, "Down"},
        {SDL_SCANCODE_A, no_pad, KeyAction::hold, {"button_VehicleSteer_-1"}, {}, "A"},
        {SDL_SCANCODE_LEFT, no_pad, KeyAction::hold, {"button_VehicleSteer_-1"}, {}, "Left"},
        {SDL_SCANCODE_D, no_pad, KeyAction::hold, {"button_VehicleSteer_1"}, {}, "D"},
        {SDL_SCANCODE_RIGHT, no_pad, KeyAction::hold, {"button_VehicleSteer_1"}, {}, "Right"},
        {SDL_SCANCODE_LSHIFT, no_pad, KeyAction::hold, {"button_VehicleShift"}, {}, "Shift"},
        // Space: the handbrake in the car, else a jump on foot.
        {SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A, KeyAction::hold, {"button_VehicleHandBrake"}, {}, "Space"},
        {SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A, KeyAction::click, {"button_Jumping", "button_skip_logo"},
         {}, "Space"},
        // Enter skips the logo and, on the name screen, starts the game.
        {SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_START, KeyAction::click, {"button_skip_logo", "ButtonStartGame"},
         {}, "Enter"},
    };
    return bindings;
}

Button* usable_button(Scene& scene, const KeyBinding& binding) {
    for (const std::string& name : binding.objects) {
        SceneObject* object = scene.find(name);
        if (!object) continue;
        Button* button = object->get<Button>();
        // A name that is absent, has no Button or cannot be used now is passed over. That lets one
        // row toggle: M falls through to the map's close button when the open one is not usable.
        if (button && button->can_use()) return button;
    }
    return nullptr;
}

namespace {
int key_source(SDL_Scancode key) { return static_cast<int>(key); }
// The offset keeps pad numbers clear of scancodes, which stay below 512: scancode 8 is source 8,
// pad button 8 is source 10008.
int pad_source(SDL_GameControllerButton b) { return 10000 + static_cast<int>(b); }
}  // namespace

bool KeyMapper::trigger(Scene& scene, const KeyBinding& binding, int source) {
    Button* button = usable_button(scene, binding);
    // False sends key_down or pad_down on to the next row for the same input.
    if (!button) return false;
    if (binding.action == KeyAction::click) return button->click();
    // A refused press is not recorded, so there is no later release without a press.
    if (!button->press()) return false;
    held_.push_back({source, Ref<Button>(button)});
    return true;
}

void KeyMapper::untrigger(int source) {
    for (auto it = held_.begin(); it != held_.end();) {
        // Clicks leave no entry, so letting go of their key finds nothing here. The walk goes on
        // after a match, since one source may have several entries.
        if (it->source == source) {
            // The button may be gone by the time the key comes up; its entry is dropped all the
            // same.
            if (Button* b = it->button.get()) b->release();
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

// The first row of the key whose button is up takes it.
bool KeyMapper::key_down(Scene& scene, SDL_Scancode key) {
    for (const KeyBinding& b : key_bindings())
        if (b.key == key && trigger(scene, b, key_source(key))) return true;
    return false;
}

void KeyMapper::key_up(SDL_Scancode key) { untrigger(key_source(key)); }

bool KeyMapper::pad_down(Scene& scene, SDL_GameControllerButton button) {
    // Without this, an invalid button would match each row marked no_pad and work the pedals.
    if (button == no_pad) return false;
    for (const KeyBinding& b : key_bindings())
        if (b.pad == button && trigger(scene, b, pad_source(button))) return true;
    return false;
}

void KeyMapper::pad_up(SDL_GameControllerButton button) { untrigger(pad_source(button)); }

void KeyMapper::release_all() {
    // Does for all sources what the separate up events would have done; a later up event then
    // finds no entry and does nothing.
    for (Held& h : held_)
        if (Button* b = h.button.get()) b->release();
    held_.clear();
}

}  // namespace engine
