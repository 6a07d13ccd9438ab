#pragma once
// The screens on view, bottom first: the scene's base screen (the game, the
// menu, the logo), the screens opened over it (a garage panel, the map, the
// pause menu), the controls' help and an ad on top. Only the top screen
// takes keys: back (Esc, a pad's B or Back) closes it alone, and keys of
// the screens beneath do nothing. A screen is up while the object that holds
// it is shown; its back button is the first of its back buttons that can be
// used now (an ad's shows only after a while).

#include <string>
#include <vector>

namespace engine {

class Button;
class Scene;

struct ScreenRow {
    const char* name;
    const char* shown_by;            // object shown while the screen is up
    std::vector<const char*> back;   // buttons that close it, tried in order
    // The pad's focus moves among the shown buttons under this object
    // (null: the screen has no focus; the pad plays the game).
    const char* focus_root = nullptr;
    // Where the focus starts, the first usable one; else the first button
    // in reading order.
    std::vector<const char*> focus_first = {};
};

// Bottom to top: a screen later in the table is opened over one before it.
const std::vector<ScreenRow>& screen_rows();

inline constexpr const char* help_screen = "help";

class ScreenStack {
public:
    // The screens up in the scene (null: none), with the help overlay when
    // it is shown.
    static ScreenStack of(const Scene* scene, bool help_shown);

    const std::vector<std::string>& names() const { return names_; }
    bool empty() const { return names_.empty(); }
    // The top screen's name, or "" when none is up.
    const std::string& top() const;
    bool top_is(const char* name) const { return top() == name; }
    // "game > map > pause", for messages.
    std::string describe() const;

    // What back does on the top screen: the button to click (null: none can
    // be used now), unless the top is the help, which the window closes.
    Button* back_button(Scene& scene) const;
    // The top screen's row of the table (null for the help or none).
    const ScreenRow* top_row() const { return rows_.empty() ? nullptr : rows_.back(); }

private:
    std::vector<std::string> names_;
    std::vector<const ScreenRow*> rows_;  // null for the help
};

}  // namespace engine
