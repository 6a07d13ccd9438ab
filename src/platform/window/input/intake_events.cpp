/*
 * Translates between SDL's events and the flat records the recorder keeps, in both directions. A
 * record has a kind, two integers, two floats and a text, and each kind gives those its own
 * meaning, so intake_event and sdl_event must change together. Lost focus and pasted text do not
 * come through intake_event: they have their own makers, and a paste becomes an ordinary text
 * record. The kind is stored as its number, so renumbering IntakeKind changes what existing
 * records mean.
 */
#include "platform/window/input/intake_events.h"

#include <cstring>

namespace engine {

namespace {

replay::IntakeEvent event_of(IntakeKind kind, std::int32_t a = 0, std::int32_t b = 0, float x = 0, float y = 0) {
    replay::IntakeEvent e;
    e.kind = static_cast<std::uint8_t>(kind);
    e.a = a;
    e.b = b;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

std::optional<replay::IntakeEvent> intake_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also sends touches as mouse events under this id. The finger events are taken
            // below, so taking these too would count one touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return event_of(e.type == SDL_MOUSEBUTTONDOWN ? IntakeKind::mouse_down : IntakeKind::mouse_up,
                            e.button.button, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return event_of(IntakeKind::mouse_move, 0, 0, static_cast<float>(e.motion.x),
                            static_cast<float>(e.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const IntakeKind kind = e.type == SDL_FINGERDOWN     ? IntakeKind::finger_down
                                    : e.type == SDL_FINGERMOTION ? IntakeKind::finger_move
                                                                 : IntakeKind::finger_up;
            // SDL's finger id has 64 bits; the low 31 are kept so that it fits the record and is
            // never negative. Finger positions are fractions of the window, unlike the mouse's
            // window coordinates.
            return event_of(kind, static_cast<std::int32_t>(e.tfinger.fingerId & 0x7fffffff), 0, e.tfinger.x,
                            e.tfinger.y);
        }
        case SDL_TEXTINPUT: {
            replay::IntakeEvent t = event_of(IntakeKind::text);
            t.text = e.text.text;
            return t;
        }
        case SDL_KEYDOWN:
            // Modifiers fill the low 16 bits and bit 16 tells a repeat: left Ctrl (0x40) on a
            // repeated key is stored as 0x10040.
            return event_of(IntakeKind::key_down, e.key.keysym.scancode, e.key.keysym.mod | (e.key.repeat ? 1 << 16 : 0));
        case SDL_KEYUP:
            return event_of(IntakeKind::key_up, e.key.keysym.scancode, e.key.keysym.mod);
        case SDL_CONTROLLERBUTTONDOWN:
            return event_of(IntakeKind::pad_down, e.cbutton.button);
        case SDL_CONTROLLERBUTTONUP:
            return event_of(IntakeKind::pad_up, e.cbutton.button);
        default:
            return std::nullopt;
    }
}

std::optional<replay::IntakeEvent> intake_focus_lost() { return event_of(IntakeKind::focus_lost); }

// Control characters turn to spaces before the trim, so line breaks at the ends go too: "\n
// a\tb\n" gives "a b". The cast matters where char is signed: UTF-8 bytes from 0x80 up would be
// negative and be taken for control characters. Null counts as empty.
std::string pasted_text(const char* clipboard) {
    std::string text = clipboard ? clipboard : "";
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Goes by the scancode, so it is the key in V's place whatever the layout, with either Ctrl.
// Repeats of a held key match as well.
bool is_paste_key(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_V && (e.key.keysym.mod & KMOD_CTRL);
}

std::optional<replay::IntakeEvent> intake_paste(const SDL_Event& e, bool editing, const char* clipboard) {
    if (!editing || !is_paste_key(e)) return std::nullopt;
    replay::IntakeEvent typed = event_of(IntakeKind::text);
    typed.text = pasted_text(clipboard);
    // A clipboard of nothing but blanks and control characters ends up here too.
    if (typed.text.empty()) return std::nullopt;
    return typed;
}

// Rebuilds only the fields a record holds; the rest stay zero. The mouse's which is thus 0, not
// the touch id, and a rebuilt mouse event passes intake_event again. The key's sym is 0 as well,
// so readers must go by the scancode. An unknown kind leaves the type at 0.
SDL_Event sdl_event(const replay::IntakeEvent& r) {
    SDL_Event e{};
    switch (static_cast<IntakeKind>(r.kind)) {
        case IntakeKind::mouse_down:
        case IntakeKind::mouse_up:
            e.type = r.kind == static_cast<std::uint8_t>(IntakeKind::mouse_down) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = static_cast<Uint8>(r.a);
            e.button.x = static_cast<Sint32>(r.x);
            e.button.y = static_cast<Sint32>(r.y);
            break;
        case IntakeKind::mouse_move:
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<Sint32>(r.x);
            e.motion.y = static_cast<Sint32>(r.y);
            break;
        case IntakeKind::finger_down:
        case IntakeKind::finger_move:
        case IntakeKind::finger_up:
            e.type = r.kind == static_cast<std::uint8_t>(IntakeKind::finger_down)   ? SDL_FINGERDOWN
                     : r.kind == static_cast<std::uint8_t>(IntakeKind::finger_move) ? SDL_FINGERMOTION
                                                                                    : SDL_FINGERUP;
            e.tfinger.fingerId = r.a;
            e.tfinger.x = r.x;
            e.tfinger.y = r.y;
            break;
        case IntakeKind::text:
            e.type = SDL_TEXTINPUT;
            // Copies at most one byte less than the array holds; the zeroed event supplies the
            // terminator. Longer text is cut here and stays whole only in the record.
            std::strncpy(e.text.text, r.text.c_str(), sizeof e.text.text - 1);
            break;
        case IntakeKind::key_down:
        case IntakeKind::key_up:
            e.type = r.kind == static_cast<std::uint8_t>(IntakeKind::key_down) ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = static_cast<SDL_Scancode>(r.a);
            // Undoes the packing of key_down: 0x10040 gives modifiers 0x40 and repeat 1. A key_up
            // record has bit 16 clear, so its repeat is 0.
            e.key.keysym.mod = static_cast<Uint16>(r.b & 0xffff);
            e.key.repeat = (r.b >> 16) & 1;
            break;
        case IntakeKind::pad_down:
        case IntakeKind::pad_up:
            e.type = r.kind == static_cast<std::uint8_t>(IntakeKind::pad_down) ? SDL_CONTROLLERBUTTONDOWN
                                                                               : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = static_cast<Uint8>(r.a);
            break;
        case IntakeKind::focus_lost:
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
    }
    return e;
}

}  // namespace engine
