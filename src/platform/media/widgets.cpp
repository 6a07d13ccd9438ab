/*
 * Applies a player's actions to widgets. State is stored before the matching callback runs, so a
 * callback that reads the widget finds the new state, and an unset callback is skipped.
 */
#include "platform/media/widgets.h"

#include <algorithm>

namespace engine {

bool Button::click() {
    if (!can_use()) return false;
    if (on_click) on_click();
    return true;
}

bool Button::press() {
    if (!can_use()) return false;
    held_ = true;
    if (on_press) on_press();
    return true;
}

// Asks for held_ rather than can_use, so a button hidden or disabled while held still gets its
// release.
bool Button::release() {
    if (!held_) return false;
    held_ = false;
    if (on_release) on_release();
    return true;
}

void Slider::slide_to(float v, bool released) {
    const float clamped = std::clamp(v, min_value, max_value);
    const bool changed = clamped != value;
    value = clamped;
    if (changed && on_value_changed) on_value_changed(value);
    if (released && on_release) on_release(value);
}

void Slider::set_value_without_notify(float v) { value = std::clamp(v, min_value, max_value); }

std::size_t utf8_length(const std::string& s) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx; skipping them counts one per character.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8_prefix(const std::string& s, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Byte i starts character n + 1, so the cut never splits a character.
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

void InputField::type(const std::string& typed) {
    std::string t = typed;
    if (character_limit > 0) t = utf8_prefix(t, static_cast<std::size_t>(character_limit));
    if (t != text) {
        text = t;
        if (on_value_changed) on_value_changed(text);
    }
    if (on_end_edit) on_end_edit(text);
}

}  // namespace engine
