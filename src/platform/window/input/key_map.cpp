#include "platform/window/input/key_map.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace engine {

const std::vector<KeyBinding>& key_bindings() {
    static const std::vector<KeyBinding> bindings = {
        {SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_Y, KeyAction::click, {"getInVehicle", "button_outcar"},
         "get in / get out", "E"},
        {SDL_SCANCODE_C, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyAction::click, {"button_CameraSwitch", "CameraSwitch"},
         "camera view", "C"},
        {SDL_SCANCODE_H, SDL_CONTROLLER_BUTTON_X, KeyAction::hold, {"button_horn", "HornOn"}, "horn (hold)", "H"},
        {SDL_SCANCODE_F, SDL_CONTROLLER_BUTTON_BACK, KeyAction::click, {"button_find_teleport_car"}, "find the car", "F"},
        {SDL_SCANCODE_N, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyAction::click, {"nitro_button"}, "nitro", "N"},
        {SDL_SCANCODE_R, SDL_CONTROLLER_BUTTON_DPAD_UP, KeyAction::click, {"button_open_carElements"},
         "open / close a car part", "R"},
        {SDL_SCANCODE_G, SDL_CONTROLLER_BUTTON_START, KeyAction::click, {"button_garage_enter"}, "enter the garage", "G"},
        // Innermost screen first: each screen's back button.
        {SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B, KeyAction::click,
         {"button_shop_exit", "garage_button_back_2", "button_setting_exit", "garage_button_back_1",
          "garage_button_to_game"},
         "back", "Esc"},
    };
    return bindings;
}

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
int pad_source(SDL_GameControllerButton b) { return 10000 + static_cast<int>(b); }
}  // namespace

bool KeyMapper::trigger(Scene& scene, const KeyBinding& binding, int source) {
    Button* button = usable_button(scene, binding);
    if (!button) return false;
    if (binding.action == KeyAction::click) return button->click();
    if (!button->press()) return false;
    held_.push_back({source, Ref<Button>(button)});
    return true;
}

void KeyMapper::untrigger(int source) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->source == source) {
            if (Button* b = it->button.get()) b->release();
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

bool KeyMapper::key_down(Scene& scene, SDL_Scancode key) {
    for (const KeyBinding& b : key_bindings())
        if (b.key == key) return trigger(scene, b, key_source(key));
    return false;
}

void KeyMapper::key_up(SDL_Scancode key) { untrigger(key_source(key)); }

bool KeyMapper::pad_down(Scene& scene, SDL_GameControllerButton button) {
    for (const KeyBinding& b : key_bindings())
        if (b.pad == button) return trigger(scene, b, pad_source(button));
    return false;
}

void KeyMapper::pad_up(SDL_GameControllerButton button) { untrigger(pad_source(button)); }

void KeyMapper::release_all() {
    for (Held& h : held_)
        if (Button* b = h.button.get()) b->release();
    held_.clear();
}

}  // namespace engine
