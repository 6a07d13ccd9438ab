#pragma once
// Interface widgets as components. Each has a rectangle in interface units on a
// 1280x720 design screen: an anchor on the screen (0..1 from the top left) and a
// centre offset and size in units. The window layer scales them to the window.
// Headless, widgets keep their state so that tests and the script driver can
// read and drive them.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct UiRect {
    Vec2 anchor{0.5f, 0.5f};  // 0,0 top left; 1,1 bottom right of the screen
    Vec2 offset{0, 0};        // centre, in units from the anchor (y down)
    Vec2 size{100, 40};
};

constexpr float design_width = 1280.0f;
constexpr float design_height = 720.0f;
// A window taller than wide lays the design out on a narrower width, so
// that the interface is not shrunk to a strip.
constexpr float tall_design_width = 820.0f;

// Pixels per interface unit: the whole design fits the window.
inline float interface_scale(float window_width, float window_height) {
    const float across = window_height > window_width ? tall_design_width : design_width;
    const float s = window_width / across < window_height / design_height ? window_width / across
                                                                           : window_height / design_height;
    return s;
}

class Widget : public Component {
public:
    UiRect rect;
    // Draw order among widgets: higher on top; ties by creation order.
    int order = 0;
    // Spans the window from edge to edge, whatever its shape (a bar).
    bool full_width = false;
};

enum class TextAlign { left, center, right };

class Text : public Widget {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float font_size = 24.0f;
    TextAlign align = TextAlign::center;
};

class Image : public Widget {
public:
    // A sprite by name (content's sprite table); empty is a plain rectangle.
    std::string sprite;
    Color color{1, 1, 1, 1};
    // 0..1 of the width shown, for bars.
    float fill = 1.0f;
};

class Button : public Widget {
public:
    std::function<void()> on_click;
    // Held buttons (pedals, horn).
    std::function<void()> on_press;
    std::function<void()> on_release;
    bool interactable = true;
    Color color{0.2f, 0.25f, 0.35f, 0.85f};

    // As the player would: only when shown and interactable. False otherwise.
    bool click();
    bool press();
    bool release();
    bool held() const { return held_; }

    // Works only while shown and interactable.
    bool can_use() const { return interactable && is_live(); }

private:
    bool held_ = false;
};

class Slider : public Widget {
public:
    float value = 0.0f;
    float min_value = 0.0f;
    float max_value = 1.0f;
    std::function<void(float)> on_value_changed;
    // The player let go of the handle.
    std::function<void(float)> on_release;

    // Clamps to the range and raises the events as a drag would.
    void slide_to(float v, bool released = true);
    // Sets without raising any event.
    void set_value_without_notify(float v);
};

class InputField : public Widget {
public:
    std::string text;
    std::string placeholder;
    int character_limit = 0;  // 0: no limit; counted in characters, not bytes
    std::function<void(const std::string&)> on_value_changed;
    std::function<void(const std::string&)> on_end_edit;

    // Replaces the text as typing would (limit applied), then ends the edit.
    void type(const std::string& typed);
};

// Counts UTF-8 characters.
std::size_t utf8_length(const std::string& s);
// The first n characters of s.
std::string utf8_prefix(const std::string& s, std::size_t n);

}  // namespace engine
