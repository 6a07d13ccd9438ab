#pragma once
// Keys and gamepad buttons that work the game's on-screen buttons: each press
// works the first of its buttons (by object name) that is shown and usable,
// so one key serves the button of whichever screen is up. Add a row to
// key_bindings() in key_map.cpp to map another button.

#include <string>
#include <vector>

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

#include "platform/media/interface_language.h"
#include "platform/core/ref.h"

namespace engine {

class Scene;
class Button;

enum class KeyAction {
    click,  // a tap on key down
    hold,   // pressed while the key is down (horn)
};

struct KeyBinding {
    SDL_Scancode key;
    SDL_GameControllerButton pad;  // SDL_CONTROLLER_BUTTON_INVALID: none
    KeyAction action;
    std::vector<std::string> objects;  // tried in order
    Words help;                        // for the help overlay; empty: not listed
    const char* key_name;
};

const std::vector<KeyBinding>& key_bindings();

// The first shown, usable button among the binding's objects, or null.
Button* usable_button(Scene& scene, const KeyBinding& binding);

// Works the bindings: key or pad button down and up.
class KeyMapper {
public:
    // True when a binding took the key.
    bool key_down(Scene& scene, SDL_Scancode key);
    void key_up(SDL_Scancode key);
    bool pad_down(Scene& scene, SDL_GameControllerButton button);
    void pad_up(SDL_GameControllerButton button);
    void release_all();

private:
    bool trigger(Scene& scene, const KeyBinding& binding, int source);
    void untrigger(int source);
    struct Held {
        int source;
        Ref<Button> button;
    };
    std::vector<Held> held_;
};

}  // namespace engine
