/*
 * Collects SDL's mouse, touch, keyboard and pad events during a frame and publishes the result as
 * one InputState at its end. begin_frame() clears what belongs to a single frame, handle() sends
 * each event to the pointer router, the key mapper, the text being edited or the pad's focus, and
 * end_frame() reads the held keys and sticks and writes the state. Fingers live in a map across
 * frames, with the mouse's left button as one of them. A pad press goes to the on-screen keyboard
 * if that is up, then to the key mapper, and then to the focus.
 */
#include "platform/window/input/player_input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/media/interface_language.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {

constexpr int mouse_finger = 0;
constexpr float stick_dead_zone = 0.18f;
constexpr float stick_look_degrees_per_second = 140.0f;

// Rescales what lies outside the dead zone so that the value grows from 0 at its edge instead of
// jumping. A raw 0.59 gives (0.59 - 0.18) / 0.82 = 0.5. The clamp also covers SDL's lowest value,
// -32768, which divides to just under -1.
float stick(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    if (std::abs(v) < stick_dead_zone) return 0.0f;
    return std::clamp((v - std::copysign(stick_dead_zone, v)) / (1.0f - stick_dead_zone), -1.0f, 1.0f);
}

// Starts at 1 because 0 is the mouse's entry in the same map.
int touch_finger_id(SDL_FingerID id) { return 1 + static_cast<int>(id & 0xffff); }

std::optional<FocusDirection> dpad_way(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return FocusDirection::up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return FocusDirection::down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return FocusDirection::left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return FocusDirection::right;
        default: return std::nullopt;
    }
}

}  // namespace

// Takes SDL's key state array, indexed by scancode. Two keys for the same way count once, and
// opposite ways cancel: W with Up gives 1, W with S gives 0.
KeyboardAxes axes_from_keys(const Uint8* k) {
    KeyboardAxes a;
    const auto held = [&](SDL_Scancode s) { return k[s] != 0; };
    a.vertical = static_cast<float>((held(SDL_SCANCODE_W) || held(SDL_SCANCODE_UP)) -
                                    (held(SDL_SCANCODE_S) || held(SDL_SCANCODE_DOWN)));
    a.horizontal = static_cast<float>((held(SDL_SCANCODE_D) || held(SDL_SCANCODE_RIGHT)) -
                                      (held(SDL_SCANCODE_A) || held(SDL_SCANCODE_LEFT)));
    a.handbrake = held(SDL_SCANCODE_SPACE);
    a.jump = held(SDL_SCANCODE_SPACE);
    a.shift = held(SDL_SCANCODE_LSHIFT) || held(SDL_SCANCODE_RSHIFT);
    return a;
}

// Adds to what the keyboard, or a pad before this one, has already put in. W held with the left
// trigger at a half gives 1 - 0.5 = 0.5.
void add_pad_axes(KeyboardAxes& a, Vec2& look, SDL_GameController* pad, float dt) {
    const float throttle = stick(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - stick(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    // SDL reports a stick pushed up as negative, hence the sign.
    const float lift = -stick(pad, SDL_CONTROLLER_AXIS_LEFTY);
    a.vertical = std::clamp(a.vertical + throttle + lift, -1.0f, 1.0f);
    a.horizontal = std::clamp(a.horizontal + stick(pad, SDL_CONTROLLER_AXIS_LEFTX), -1.0f, 1.0f);
    a.handbrake = a.handbrake || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A);
    a.jump = a.jump || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A);
    a.shift = a.shift || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_LEFTSTICK);
    // Scaled by dt, so the turn doesn't depend on the frame rate: a full push for half a second
    // adds 70 degrees. Unlike the axes, it is not clamped.
    look.x += stick(pad, SDL_CONTROLLER_AXIS_RIGHTX) * stick_look_degrees_per_second * dt;
    look.y += stick(pad, SDL_CONTROLLER_AXIS_RIGHTY) * stick_look_degrees_per_second * dt;
}

PlayerInput::~PlayerInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

// Has to run before the frame's events, because pad presses use the focus list built here and the
// alphabet remembered in russian_. With no scene or no language component, russian_ is false.
void PlayerInput::focus_on(Scene* scene, const std::vector<Widget*>& ordered, int width, int height,
                           const TextEditing& editing) {
    focus_.set_frame(scene, keys_.stack(scene), ordered, static_cast<float>(width), static_cast<float>(height));
    const InterfaceLanguage* language = scene ? scene->find_component<InterfaceLanguage>() : nullptr;
    russian_ = language && language->russian;
    // Typing ended otherwise (a click elsewhere, Enter, the field gone).
    if (!editing.active()) keyboard_.close();
}

std::vector<Ref<Button>> PlayerInput::worked() const {
    std::vector<Ref<Button>> out = keys_.worked();
    // Null when the focus was on a slider, on a field or on nothing.
    if (focus_pressed_.get()) out.push_back(focus_pressed_);
    return out;
}

void PlayerInput::begin_frame() {
    keys_.forget_worked();
    focus_pressed_.reset(nullptr);
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        // An ended finger stays through one end_frame(), so the game gets to see it end, and is
        // dropped here.
        if (it->second.ended) {
            it = fingers_.erase(it);
            continue;
        }
        it->second.touch.delta = {0, 0};
        it->second.moved = false;
        ++it;
    }
    look_ = {0, 0};
}

void PlayerInput::finger_down(int id, const Vec2& p, PointerRouter& router) {
    Finger f;
    f.touch.id = id;
    f.touch.position = p;
    f.touch.phase = TouchPhase::began;
    router.down(id, p);
    // The router has to take the press first; its answer about this id is what tells a touch on a
    // widget from one that turns the camera.
    f.touch.on_widget = !router.turns_camera(id);
    fingers_[id] = f;
}

void PlayerInput::finger_move(int id, const Vec2& p, PointerRouter& router) {
    auto it = fingers_.find(id);
    // Mouse motion without the left button down has no entry, so plain hovering stops here.
    if (it == fingers_.end() || it->second.ended) return;
    Finger& f = it->second;
    const Vec2 delta = p - f.touch.position;
    // Several moves can arrive in one frame and are summed: (3, 0) and then (4, 1) report as (7,
    // 1).
    f.touch.delta += delta;
    f.touch.position = p;
    f.moved = true;
    if (router.turns_camera(id)) look_ += delta * look_degrees_per_pixel;
    router.move(id, p);
}

void PlayerInput::finger_up(int id, const Vec2& p, PointerRouter& router) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    it->second.touch.position = p;
    // Marked, not erased, so that end_frame() can still report the end of the touch.
    it->second.ended = true;
    router.up(id, p);
}

void PlayerInput::handle(const SDL_Event& e, Scene* scene, PointerRouter& router, int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches. Those carry SDL_TOUCH_MOUSEID and are
            // skipped, or one touch would press twice.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) focus_.set_shown(false);
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                finger_down(mouse_finger, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, router);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                finger_move(mouse_finger, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, router);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                finger_up(mouse_finger, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, router);
            break;
        case SDL_FINGERDOWN:
            touching_ = true;
            focus_.set_shown(false);
            // SDL gives finger positions as shares of the window, so 0.5 across a width of 1280
            // becomes pixel 640.
            finger_down(touch_finger_id(e.tfinger.fingerId), Vec2(e.tfinger.x, e.tfinger.y) * size, router);
            break;
        case SDL_FINGERMOTION:
            finger_move(touch_finger_id(e.tfinger.fingerId), Vec2(e.tfinger.x, e.tfinger.y) * size, router);
            break;
        case SDL_FINGERUP:
            finger_up(touch_finger_id(e.tfinger.fingerId), Vec2(e.tfinger.x, e.tfinger.y) * size, router);
            break;
        case SDL_TEXTINPUT:
            type_text(e.text.text, router);
            break;
        case SDL_KEYDOWN: {
            TextEditing& editing = router.editing();
            const SDL_Scancode key = e.key.keysym.scancode;
            // While text is edited, keys stop here: typing an E must not work the E row of the key
            // mapper.
            if (editing.active()) {
                edit_with_key(editing, key, (e.key.keysym.mod & KMOD_CTRL) != 0);
                break;
            }
            touching_ = false;
            // The system's auto-repeat is ignored for bindings, but it does reach the text editing
            // above.
            if (!e.key.repeat) keys_.key_down(scene, key);
            break;
        }
        case SDL_KEYUP:
            // Passed on during editing too, so a button held since before the typing began is
            // still released.
            keys_.key_up(e.key.keysym.scancode);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here the event's number is a device index, and on removal it is an instance id,
            // which is why the removal below asks each open pad for its own. A pad that fails to
            // open is not stored.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pads_.erase(std::remove_if(pads_.begin(), pads_.end(),
                                       [&](SDL_GameController* pad) {
                                           if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) !=
                                               e.cdevice.which)
                                               return false;
                                           // Closing inside the test works because remove_if calls
                                           // it exactly once for each pad.
                                           SDL_GameControllerClose(pad);
                                           return true;
                                       }),
                        pads_.end());
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            pad_down(scene, static_cast<SDL_GameControllerButton>(e.cbutton.button), router);
            break;
        case SDL_CONTROLLERBUTTONUP:
            keys_.pad_up(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            break;
        default:
            break;
    }
}

// The screen's own buttons first (back, start, the map); what they leave
// moves or presses the focus.
// While the keyboard is up it takes the pad.
void PlayerInput::type_with_pad(SDL_GameControllerButton button, TextEditing& editing) {
    if (const auto way = dpad_way(button)) {
        keyboard_.move(*way);
        return;
    }
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: keyboard_.press(editing); break;
        case SDL_CONTROLLER_BUTTON_X: keyboard_.backspace(editing); break;
        case SDL_CONTROLLER_BUTTON_Y: keyboard_.switch_alphabet(); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: keyboard_.done(editing); break;
        default: break;
    }
}

void PlayerInput::pad_down(Scene* scene, SDL_GameControllerButton button, PointerRouter& router) {
    focus_.set_shown(true);
    // Both are checked because editing can end in the middle of a frame, while the keyboard is not
    // closed for that until the next focus_on(). While both hold, B ends the typing and doesn't
    // close a screen.
    if (keyboard_.is_open() && router.editing().active()) {
        type_with_pad(button, router.editing());
        return;
    }
    if (keys_.pad_down(scene, button)) return;
    if (const auto way = dpad_way(button)) {
        // Tells the focus that this way has been moved already, so that end_frame() goes on to
        // repeat it and doesn't step again.
        if (focus_.move(*way)) focus_.pressed(*way);
        return;
    }
    if (button != SDL_CONTROLLER_BUTTON_A) return;
    // Taken before the press, since the click may change the screen and with it what is focused.
    focus_pressed_.reset(dynamic_cast<Button*>(focus_.focused()));
    InputField* field = nullptr;
    focus_.press(&field);
    // Set when the focus was on an input field; clicks and sliders are finished by now.
    if (!field) return;
    router.editing().begin(*field);
    keyboard_.open(russian_);
}

bool PlayerInput::dpad_held() const {
    for (SDL_GameController* pad : pads_)
        for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                       SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
            if (SDL_GameControllerGetButton(pad, b)) return true;
    return false;
}

// The way a pad points now: its D-pad held, else its left stick pushed.
std::optional<FocusDirection> PlayerInput::pad_pointing() const {
    // The first pad that points somewhere wins, and on each pad the D-pad goes before the stick.
    for (SDL_GameController* pad : pads_) {
        for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                       SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
            if (SDL_GameControllerGetButton(pad, b)) return dpad_way(b);
        const float x = stick(pad, SDL_CONTROLLER_AXIS_LEFTX), y = stick(pad, SDL_CONTROLLER_AXIS_LEFTY);
        // Compared after the dead zone is taken out, so 0.5 here is about 0.59 of the stick's real
        // travel.
        if (std::max(std::abs(x), std::abs(y)) < PadFocus::stick_points) continue;
        // The longer axis decides: x -0.7 with y 0.6 is left. A tie goes to up or down.
        if (std::abs(x) > std::abs(y)) return x > 0 ? FocusDirection::right : FocusDirection::left;
        return y > 0 ? FocusDirection::down : FocusDirection::up;
    }
    return std::nullopt;
}

replay::PadPointing PlayerInput::read_pads() const {
    replay::PadPointing pads;
    // Shifted by one to leave 0 free: a way with the value 2 is stored as 3, and end_frame() takes
    // the one off again. Values outside 1 to 4 count as no way there.
    if (const auto way = pad_pointing()) pads.way = static_cast<std::uint8_t>(static_cast<int>(*way) + 1);
    pads.dpad_held = dpad_held();
    return pads;
}

// The pads' pointing comes in as an argument and is not read here. While keys_drive is set it is
// ignored, so the stick steers without moving the focus.
void PlayerInput::end_frame(float dt, bool keys_drive, const replay::PadPointing& pads) {
    std::optional<FocusDirection> pointed;
    if (!keys_drive && pads.way >= 1 && pads.way <= 4) pointed = static_cast<FocusDirection>(pads.way - 1);
    if (pointed) focus_.set_shown(true);
    if (keyboard_.is_open()) {
        // The stick steps a key a push; the D-pad's presses came as events.
        if (pointed && pointed != keyboard_pointed_ && !pads.dpad_held) keyboard_.move(*pointed);
        keyboard_pointed_ = pointed;
        // Drops the held way, so the focus behind the keyboard neither moves nor repeats.
        focus_.hold(std::nullopt, dt);
    } else {
        focus_.hold(pointed, dt);
    }
    InputState& state = input();
    state.keys = keys_drive ? axes_from_keys(SDL_GetKeyboardState(nullptr)) : KeyboardAxes{};
    // Must come before look_ is copied to the state, as the right stick adds to it here.
    if (keys_drive)
        for (SDL_GameController* pad : pads_) add_pad_axes(state.keys, look_, pad, dt);
    state.look = look_;
    state.keyboard = !touching_;
    state.touches.clear();
    for (auto& [id, f] : fingers_) {
        Touch t = f.touch;
        // Ended goes before the rest, and a finger's first report is began even if it has already
        // moved in that frame.
        if (f.ended) t.phase = TouchPhase::ended;
        else if (!f.reported) t.phase = TouchPhase::began;
        else t.phase = f.moved ? TouchPhase::moved : TouchPhase::stationary;
        state.touches.push_back(t);
        f.reported = true;
    }
}

void PlayerInput::type_text(const std::string& text, PointerRouter& router) { router.editing().insert(text); }

void PlayerInput::release_all(PointerRouter& router) {
    keys_.release_all();
    router.cancel_all();
    // The fingers are ended, not erased: the next end_frame() reports them as ended, and
    // begin_frame() then removes them.
    for (auto& [id, f] : fingers_) f.ended = true;
}

}  // namespace engine
