#pragma once
// Keys and gamepad buttons that work the game's on-screen buttons. Only the
// top screen of the screen stack takes keys: a binding works on its own
// screen, pressing the first of its buttons (by object name) that is shown
// and usable; back (Esc, the pad's B or Back where no row takes it) closes
// the top screen alone, and F1 shows or hides the controls' help over any
// screen but an ad. Add a row to key_bindings() in key_map.cpp to map
// another button.

#include <string>
#include <vector>

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

#include "platform/core/ref.h"
#include "platform/media/interface_language.h"
#include "platform/window/input/screen_stack.h"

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
    const char* screen;                // the screen it works on
    std::vector<std::string> objects;  // tried in order
    Words help;                        // for the help overlay; empty: not listed
    const char* key_name;
};

const std::vector<KeyBinding>& key_bindings();

// The keys that close the top screen, and the one for the help, as the help
// overlay lists them.
struct GlobalKey {
    SDL_Scancode key;
    std::vector<SDL_GameControllerButton> pads;
    Words help;
    const char* key_name;
};
const GlobalKey& back_key();
const GlobalKey& help_key();

// The first shown, usable button among the binding's objects, or null.
Button* usable_button(Scene& scene, const KeyBinding& binding);

// Works the bindings: key or pad button down and up.
class KeyMapper {
public:
    // True when the key did something. `scene` may be null.
    bool key_down(Scene* scene, SDL_Scancode key);
    void key_up(SDL_Scancode key);
    bool pad_down(Scene* scene, SDL_GameControllerButton button);
    void pad_up(SDL_GameControllerButton button);
    void release_all();

    // The buttons keys and pad buttons clicked or pressed since forget_worked().
    const std::vector<Ref<Button>>& worked() const { return worked_; }
    void forget_worked() { worked_.clear(); }

    bool help_shown() const { return help_; }
    void set_help(bool shown) { help_ = shown; }
    // The screens up now, the help among them.
    ScreenStack stack(const Scene* scene) const { return ScreenStack::of(scene, help_); }

private:
    bool down(Scene* scene, bool back, bool help, int source, SDL_Scancode key, SDL_GameControllerButton pad);
    bool trigger(Scene& scene, const KeyBinding& binding, int source);
    void untrigger(int source);
    struct Held {
        int source;
        Ref<Button> button;
    };
    std::vector<Held> held_;
    std::vector<Ref<Button>> worked_;
    bool help_ = false;
};

}  // namespace engine
