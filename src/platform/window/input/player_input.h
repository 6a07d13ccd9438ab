#pragma once
// Fills engine::input() from the keyboard, the mouse (one finger), touches and
// game controllers, and hands finger presses to the interface.

#include <map>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/core/replay/replay_frame.h"
#include "platform/media/input.h"
#include "platform/window/input/key_map.h"
#include "platform/window/input/pad_focus.h"
#include "platform/window/ui/onscreen_keyboard.h"
#include "platform/window/ui/pointer_router.h"

namespace engine {

class Scene;

// Driving and walking axes from held keys (arrows/WASD, Space, Shift) and a
// controller's sticks and triggers.
KeyboardAxes axes_from_keys(const Uint8* key_state);
void add_pad_axes(KeyboardAxes& axes, Vec2& look, SDL_GameController* pad, float dt);

class PlayerInput {
public:
    ~PlayerInput();

    // Before the frame's events: clears this frame's deltas and ended touches.
    void begin_frame();
    // Before the events too: the widgets shown now (draw order), for the
    // pad's focus on the top screen.
    void focus_on(Scene* scene, const std::vector<Widget*>& ordered, int width, int height,
                  const TextEditing& editing);
    // One SDL event; `scene` may be null. Window size in pixels for touches.
    void handle(const SDL_Event& e, Scene* scene, PointerRouter& router, int width, int height);
    // Typed text of any length (an SDL text event, a paste) into the field
    // being edited.
    void type_text(const std::string& text, PointerRouter& router);
    // The way the pads point now, read once a frame (a replay hands back
    // the recorded one instead).
    replay::PadPointing read_pads() const;
    // After the events: axes, look, touch phases into engine::input(), and
    // the pads' pointing into the focus. The held keys and sticks drive only
    // while keys_drive (the game is the top screen and nobody types).
    void end_frame(float dt, bool keys_drive, const replay::PadPointing& pads = {});
    // Lets go of everything (focus lost, scene changed).
    void release_all(PointerRouter& router);

    // Mouse drag turns the camera, degrees per pixel.
    static constexpr float look_degrees_per_pixel = 0.25f;

    // The controls' help, shown and hidden by F1 and back like a screen.
    bool help_shown() const { return keys_.help_shown(); }
    void set_help(bool shown) { keys_.set_help(shown); }
    ScreenStack screens(const Scene* scene) const { return keys_.stack(scene); }
    // The pad's focus, and whether to draw it.
    const PadFocus& focus() const { return focus_; }
    // Up while the pad types into a field (A on it).
    const OnscreenKeyboard& keyboard() const { return keyboard_; }
    // The on-screen buttons keys and pad buttons worked this frame.
    std::vector<Ref<Button>> worked() const;

private:
    void finger_down(int id, const Vec2& p, PointerRouter& router);
    void finger_move(int id, const Vec2& p, PointerRouter& router);
    void finger_up(int id, const Vec2& p, PointerRouter& router);
    void pad_down(Scene* scene, SDL_GameControllerButton button, PointerRouter& router);
    void type_with_pad(SDL_GameControllerButton button, TextEditing& editing);
    std::optional<FocusDirection> pad_pointing() const;
    bool dpad_held() const;

    struct Finger {
        Touch touch;
        bool moved = false;
        bool ended = false;
        bool reported = false;  // its began phase was seen
    };
    std::map<int, Finger> fingers_;
    Vec2 look_{0, 0};
    KeyMapper keys_;
    PadFocus focus_;
    OnscreenKeyboard keyboard_;
    bool russian_ = false;  // the game's language, for the keyboard
    std::optional<FocusDirection> keyboard_pointed_;
    Ref<Button> focus_pressed_;  // by the pad's A this frame
    // A real touch screen was touched last (not the mouse, not a key).
    bool touching_ = false;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace engine
