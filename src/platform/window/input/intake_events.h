#pragma once
// The window events the input layer takes, as the recorder keeps them, and
// back: keys after the window's own (F1, F11), mouse, touches, typed text,
// pad buttons and a lost focus.

#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "platform/core/replay/replay_frame.h"

namespace engine {

enum class IntakeKind : std::uint8_t {
    mouse_down = 1,
    mouse_move,
    mouse_up,
    finger_down,
    finger_move,
    finger_up,
    text,
    key_down,
    key_up,
    pad_down,
    pad_up,
    focus_lost,
};

// Null for an event the input layer does not take.
std::optional<replay::IntakeEvent> intake_event(const SDL_Event& e);
SDL_Event sdl_event(const replay::IntakeEvent& e);
// The window lost the focus: everything held is let go.
std::optional<replay::IntakeEvent> intake_focus_lost();

// Ctrl+V while a field is being typed in: the clipboard's text as the text
// it types (line breaks and other control characters as spaces), kept as a
// typed text of any length. Null for any other event, or an empty clipboard.
bool is_paste_key(const SDL_Event& e);
std::optional<replay::IntakeEvent> intake_paste(const SDL_Event& e, bool editing, const char* clipboard);
std::string pasted_text(const char* clipboard);

}  // namespace engine
