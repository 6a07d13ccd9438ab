// The window events the recorder keeps come back as the input layer took them.

#include <gtest/gtest.h>

#include "platform/window/input/intake_events.h"

namespace {

// SDL_Event is a union, so type has to match the member filled in beside it. The modifiers and the
// repeat flag are parameters so that the round trip can be tried with values other than 0.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint16 mod, Uint8 repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

}  // namespace

// Each sample goes through intake_event and back through sdl_event. Only the fields set for its
// kind are compared, not the whole event.
TEST(IntakeEvents, EachKindComesBackAsItWasTaken) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 640;
    down.button.y = 361;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 12;
    move.motion.y = 700;
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.fingerId = 3;
    // 0.25 and 0.75 are exact in binary, so the plain equality checks below need no tolerance.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Three Cyrillic letters make six bytes of UTF-8, so a text cut or counted by letters would
    // show.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Аня");
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_START;

    // One key event carries Ctrl and a repeat of 1, the other has 0 for both.
    for (const SDL_Event& e : {down, move, finger, text, pad, key(SDL_KEYDOWN, SDL_SCANCODE_E, KMOD_LCTRL, 1),
                               key(SDL_KEYUP, SDL_SCANCODE_W, 0, 0)}) {
        SCOPED_TRACE(e.type);
        const auto kept = engine::intake_event(e);
        // Stops the test here, because the result is dereferenced on the next line.
        ASSERT_TRUE(kept);
        const SDL_Event back = engine::sdl_event(*kept);
        EXPECT_EQ(back.type, e.type);
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                EXPECT_EQ(back.button.button, e.button.button);
                EXPECT_EQ(back.button.x, e.button.x);
                EXPECT_EQ(back.button.y, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                EXPECT_EQ(back.motion.x, e.motion.x);
                EXPECT_EQ(back.motion.y, e.motion.y);
                break;
            case SDL_FINGERMOTION:
                EXPECT_EQ(back.tfinger.fingerId, e.tfinger.fingerId);
                EXPECT_EQ(back.tfinger.x, e.tfinger.x);
                EXPECT_EQ(back.tfinger.y, e.tfinger.y);
                break;
            case SDL_TEXTINPUT:
                EXPECT_STREQ(back.text.text, e.text.text);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                EXPECT_EQ(back.cbutton.button, e.cbutton.button);
                break;
            // Both key events land here. A new kind in the list needs a case of its own, or its
            // bytes would be compared as a key's.
            default:
                EXPECT_EQ(back.key.keysym.scancode, e.key.keysym.scancode);
                EXPECT_EQ(back.key.keysym.mod, e.key.keysym.mod);
                EXPECT_EQ(back.key.repeat, e.key.repeat);
        }
    }
}

TEST(IntakeEvents, WhatTheInputLayerDoesNotTakeIsNotKept) {
    SDL_Event touch_mouse{};
    touch_mouse.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it makes out of touches with this id. Keeping them as well would
    // record one tap twice.
    touch_mouse.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    EXPECT_FALSE(engine::intake_event(touch_mouse)) << "the touch itself is kept";
    EXPECT_FALSE(engine::intake_event(wheel));
}
