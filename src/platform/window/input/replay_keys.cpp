/*
 * Turns played frames into what the window shows of the recorded input: labelled lines of keys,
 * and the on-screen buttons to light. see() is the one step that ages and adds entries, so it has
 * to run once per played frame: lingering is counted in its calls, not in time. It counts down
 * what was let go, applies the frame's events through press() and let_go(), then copies the
 * frame's input and pad pointing. strip() and lit() only read that state, so asking them again
 * between frames changes nothing.
 */
#include "platform/window/input/replay_keys.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"
#include "platform/window/input/intake_events.h"
#include "platform/window/input/screen_stack.h"

namespace engine {

namespace {

struct Words {
    const char* en;
    const char* ru;
};

const char* say(const Words& w, bool russian) { return russian ? w.ru : w.en; }

// Keys whose names are words; the rest (letters, digits, F1 ...) read the same in both.
struct KeyWords {
    SDL_Scancode key;
    Words words;
};
constexpr KeyWords key_words[] = {
    {SDL_SCANCODE_SPACE, {"Space", "Пробел"}},
    {SDL_SCANCODE_RETURN, {"Enter", "Ввод"}},
    {SDL_SCANCODE_KP_ENTER, {"Enter", "Ввод"}},
    {SDL_SCANCODE_ESCAPE, {"Esc", "Esc"}},
    {SDL_SCANCODE_BACKSPACE, {"Backspace", "Забой"}},
    {SDL_SCANCODE_LSHIFT, {"Left Shift", "Левый Shift"}},
    {SDL_SCANCODE_RSHIFT, {"Right Shift", "Правый Shift"}},
    {SDL_SCANCODE_LCTRL, {"Left Ctrl", "Левый Ctrl"}},
    {SDL_SCANCODE_RCTRL, {"Right Ctrl", "Правый Ctrl"}},
    {SDL_SCANCODE_LALT, {"Left Alt", "Левый Alt"}},
    {SDL_SCANCODE_RALT, {"Right Alt", "Правый Alt"}},
    {SDL_SCANCODE_UP, {"Up", "Вверх"}},
    {SDL_SCANCODE_DOWN, {"Down", "Вниз"}},
    {SDL_SCANCODE_LEFT, {"Left", "Влево"}},
    {SDL_SCANCODE_RIGHT, {"Right", "Вправо"}},
};

// Indexed by SDL's button number less one, so the order of the rows matters.
constexpr Words mouse_words[] = {
    {"left", "левая"}, {"middle", "средняя"}, {"right", "правая"}, {"back", "назад"}, {"forward", "вперёд"},
};

struct PadWords {
    SDL_GameControllerButton button;
    Words words;
};
constexpr PadWords pad_words[] = {
    {SDL_CONTROLLER_BUTTON_A, {"A", "A"}},
    {SDL_CONTROLLER_BUTTON_B, {"B", "B"}},
    {SDL_CONTROLLER_BUTTON_X, {"X", "X"}},
    {SDL_CONTROLLER_BUTTON_Y, {"Y", "Y"}},
    {SDL_CONTROLLER_BUTTON_BACK, {"Back", "Back"}},
    {SDL_CONTROLLER_BUTTON_GUIDE, {"Guide", "Guide"}},
    {SDL_CONTROLLER_BUTTON_START, {"START", "START"}},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, {"left stick click", "нажатие левого стика"}},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {"right stick click", "нажатие правого стика"}},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"LB", "LB"}},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"RB", "RB"}},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {"D-pad up", "крестовина вверх"}},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {"D-pad down", "крестовина вниз"}},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"D-pad left", "крестовина влево"}},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {"D-pad right", "крестовина вправо"}},
};

// The left stick's pointing, by PadPointing::way.
constexpr Words stick_words[] = {
    {"stick up", "стик вверх"}, {"stick down", "стик вниз"}, {"stick left", "стик влево"}, {"stick right", "стик вправо"},
};

// Indexed by ReplayKeys::Kind: the order has to stay key, mouse, pad.
constexpr Words titles[] = {{"Keys", "Клавиши"}, {"Mouse", "Мышь"}, {"Pad", "Геймпад"}};
constexpr Words touches_title = {"Touches", "Касания"};

// The table goes first, since SDL's own names are English only. SDL gives an empty name for a
// scancode it can't name, and the label is then "#" and the number.
std::string key_label(int code, bool russian) {
    for (const KeyWords& k : key_words)
        if (k.key == code) return say(k.words, russian);
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    return name && name[0] ? name : "#" + std::to_string(code);
}

// SDL counts mouse buttons from 1: button 3 takes mouse_words[2], "right", while 6 is past the
// table and reads "#6".
std::string mouse_label(int button, bool russian) {
    if (button >= 1 && button <= 5) return say(mouse_words[button - 1], russian);
    return "#" + std::to_string(button);
}

std::string pad_label(int button, bool russian) {
    for (const PadWords& p : pad_words)
        if (p.button == button) return say(p.words, russian);
    return "#" + std::to_string(button);
}

// The pedals and buttons the driving axes push, on the game screen.
struct AxisButton {
    const char* object;
    bool (*pushed)(const KeyboardAxes&);
};
// The tests are strict, so an axis at 0 lights neither of its two buttons.
const AxisButton axis_buttons[] = {
    {"button_VehicleAccelForward", [](const KeyboardAxes& a) { return a.vertical > 0; }},
    {"button_VehicleAccelBack", [](const KeyboardAxes& a) { return a.vertical < 0; }},
    {"button_VehicleSteer_-1", [](const KeyboardAxes& a) { return a.horizontal < 0; }},
    {"button_VehicleSteer_1", [](const KeyboardAxes& a) { return a.horizontal > 0; }},
    {"button_VehicleHandBrake", [](const KeyboardAxes& a) { return a.handbrake; }},
    {"button_VehicleShift", [](const KeyboardAxes& a) { return a.shift; }},
};

// Drops nulls and repeats, keeping the first place: a button can have several entries in worked_
// and be pushed by a driving axis as well.
void add_once(std::vector<const Widget*>& out, const Widget* w) {
    if (w && std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
}

}  // namespace

// A code has at most one entry in its list. A press while it is held or lingering resets that
// entry in place, so the strip keeps its order and shows no key twice.
void ReplayKeys::press(Kind kind, int code) {
    auto& list = held_[kind];
    const auto it = std::find_if(list.begin(), list.end(), [code](const Held& h) { return h.code == code; });
    if (it != list.end()) *it = {code, -1, true};
    else list.push_back({code, -1, true});
}

// Starts the countdown only for a code still down (left is -1): a second release doesn't lengthen
// the linger, and one without a press does nothing.
void ReplayKeys::let_go(Kind kind, int code) {
    for (Held& h : held_[kind])
        if (h.code == code && h.left < 0) h.left = linger_frames;
}

// Ageing comes before the events, so a key let go in this frame keeps its full count of 12: it is
// on the strip after this frame and the next 11, and the twelfth see() from here removes it.
void ReplayKeys::see(const replay::Frame& frame, const std::vector<Ref<Button>>& worked) {
    // Those let go earlier linger a frame less.
    for (auto& list : held_) {
        for (Held& h : list) {
            // Held keys stay at -1, so the erase below finds 0 only on those that have run out.
            if (h.left > 0) --h.left;
            h.fresh = false;
        }
        std::erase_if(list, [](const Held& h) { return h.left == 0; });
    }
    for (Worked& w : worked_) --w.left;
    std::erase_if(worked_, [](const Worked& w) { return w.left <= 0 || !w.button.get(); });
    // Added even if the button has an older entry; the newest lasts longest, and lit() folds them
    // into one.
    for (const Ref<Button>& b : worked) worked_.push_back({b, linger_frames});
    for (const replay::IntakeEvent& e : frame.events) {
        switch (static_cast<IntakeKind>(e.kind)) {
            case IntakeKind::key_down: press(key, e.a); break;
            case IntakeKind::key_up: let_go(key, e.a); break;
            case IntakeKind::mouse_down: press(mouse, e.a); break;
            case IntakeKind::mouse_up: let_go(mouse, e.a); break;
            case IntakeKind::pad_down: press(pad, e.a); break;
            case IntakeKind::pad_up: let_go(pad, e.a); break;
            case IntakeKind::focus_lost:
                // let_go() changes only the countdown, never the list's length, so it can be
                // called while walking that same list.
                for (int k = 0; k < kinds; ++k)
                    for (Held& h : held_[k]) let_go(static_cast<Kind>(k), h.code);
                break;
            default: break;
        }
    }
    input_ = frame.input;
    pointing_ = frame.pad;
}

std::vector<StripLine> ReplayKeys::strip(bool russian) const {
    std::vector<StripLine> lines;
    for (int k = 0; k < kinds; ++k) {
        StripLine line{say(titles[k], russian), {}};
        for (const Held& h : held_[k]) {
            const std::string label = k == key     ? key_label(h.code, russian)
                                      : k == mouse ? mouse_label(h.code, russian)
                                                   : pad_label(h.code, russian);
            // A key pressed and let go within one frame has left at 12 but is still fresh, so it
            // shows as down once and dimmed from the next frame.
            line.keys.push_back({label, h.left < 0 || h.fresh});
        }
        // The stick pointing a way the D-pad does not.
        if (k == pad && pointing_.way >= 1 && pointing_.way <= 4 && !pointing_.dpad_held)
            line.keys.push_back({say(stick_words[pointing_.way - 1], russian), true});
        if (!line.keys.empty()) lines.push_back(std::move(line));
    }
    int fingers = 0;
    // Each comparison adds 0 or 1: with ids 0, 1 and 2 down and 2 just ended, the line reads "1".
    for (const Touch& t : input_.touches) fingers += t.id != 0 && t.phase != TouchPhase::ended;
    if (fingers > 0) lines.push_back({say(touches_title, russian), {{std::to_string(fingers), true}}});
    return lines;
}

std::vector<const Widget*> ReplayKeys::lit(const Scene& scene, const ScreenStack& screens) const {
    std::vector<const Widget*> out;
    // A worked button need only be live, while the driving buttons below must also be usable.
    for (const Worked& w : worked_)
        if (const Button* b = w.button.get(); b && b->is_live()) add_once(out, b);
    if (screens.top_is("game"))
        for (const AxisButton& a : axis_buttons) {
            if (!a.pushed(input_.keys)) continue;
            const SceneObject* o = scene.find(a.object);
            const Button* button = o ? o->get<Button>() : nullptr;
            if (button && button->can_use()) add_once(out, button);
        }
    return out;
}

}  // namespace engine
