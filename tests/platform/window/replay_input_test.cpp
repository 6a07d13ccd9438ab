// What the input layer reads outside the recorded events comes back in a
// replay: a paste into the field being typed in (as the text it typed, of
// any length) and the pad held a way, whose focus moves repeat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "platform/window/input/intake_events.h"
#include "platform/window/input/replay_playback.h"

namespace {

using engine::replay::Frame;
using engine::replay::IntakeEvent;

SDL_Event key_down(SDL_Scancode code, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

IntakeEvent intake(engine::IntakeKind kind, int a = 0, float x = 0, float y = 0, std::string text = "") {
    return {static_cast<std::uint8_t>(kind), a, 0, x, y, std::move(text)};
}

// A scene of its own for the scene manager, built by `build`, and a replay
// of hand-made frames on it (the scene draws no random numbers, keeps no
// digest: nothing to drift).
class ReplayInputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::reset_engine_for_tests(); }
    void TearDown() override {
        engine::replay::session().stop();
        engine::scenes().unload();
    }
    void load(std::function<void(engine::Scene&)> build) {
        engine::scenes().register_scene(0, std::move(build));
        engine::scenes().load_now(0);
    }
    // Plays the frames; returns the playback to look into.
    void play(std::vector<Frame> frames) {
        engine::replay::Recording r;
        for (Frame& f : frames) {
            f.dt = 1.0f / 60.0f;
            f.screen_width = 1280;
            f.screen_height = 720;
        }
        r.frames = std::move(frames);
        engine::replay::session().play(std::move(r));
        while (playback.play_frame()) {
        }
        EXPECT_EQ(engine::replay::session().drift(), "");
    }
    engine::ReplayPlayback playback{[](const std::string&) {}};
};

}  // namespace

TEST(Paste, CtrlVInAFieldTypesTheClipboardsTextOnOneLine) {
    const struct Case {
        const char* what;
        SDL_Event event;
        bool editing;
        const char* clipboard;
        const char* typed;  // null: not a paste
    } cases[] = {
        {"Ctrl+V while typing", key_down(SDL_SCANCODE_V, KMOD_LCTRL), true, "Anna", "Anna"},
        {"line breaks and tabs as spaces, the ends trimmed", key_down(SDL_SCANCODE_V, KMOD_RCTRL), true,
         "\n Anna\r\nMaria\t", "Anna  Maria"},
        {"not while no field is typed in", key_down(SDL_SCANCODE_V, KMOD_LCTRL), false, "Anna", nullptr},
        {"V alone types as a key does", key_down(SDL_SCANCODE_V, 0), true, "Anna", nullptr},
        {"another Ctrl key", key_down(SDL_SCANCODE_C, KMOD_LCTRL), true, "Anna", nullptr},
        {"an empty clipboard", key_down(SDL_SCANCODE_V, KMOD_LCTRL), true, "", nullptr},
        {"no clipboard", key_down(SDL_SCANCODE_V, KMOD_LCTRL), true, nullptr, nullptr},
        {"only line breaks", key_down(SDL_SCANCODE_V, KMOD_LCTRL), true, "\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto typed = engine::intake_paste(c.event, c.editing, c.clipboard);
        ASSERT_EQ(typed.has_value(), c.typed != nullptr);
        if (!typed) continue;
        EXPECT_EQ(typed->kind, static_cast<std::uint8_t>(engine::IntakeKind::text));
        EXPECT_EQ(typed->text, c.typed);
    }
}

// A pasted name is longer than an SDL text event holds (32 bytes): the
// replay types it whole.
TEST_F(ReplayInputTest, APastedTextIsTypedWholeInTheReplay) {
    engine::InputField* field = nullptr;
    load([&field](engine::Scene& s) {
        field = &s.create("name_field").add<engine::InputField>();
        field->rect = {{0, 0}, {300, 100}, {300, 40}};
    });
    const std::string pasted = "Александра-Мария Константиновна";
    ASSERT_GT(pasted.size(), 32u);
    std::vector<Frame> frames(4);
    frames[0].events = {intake(engine::IntakeKind::mouse_down, SDL_BUTTON_LEFT, 300, 100)};
    frames[1].events = {intake(engine::IntakeKind::mouse_up, SDL_BUTTON_LEFT, 300, 100)};
    frames[2].events = {intake(engine::IntakeKind::text, 0, 0, 0, pasted)};
    frames[3].events = {intake(engine::IntakeKind::key_down, SDL_SCANCODE_RETURN)};
    play(std::move(frames));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text, pasted);
}

// The pad held down on the pause menu for a second: the focus moves at once,
// then again after the repeat's delay and at each repeat, as in the window,
// though no pad is plugged in while it replays.
TEST_F(ReplayInputTest, APadHeldAWayRepeatsItsFocusMovesFromTheRecordedPointing) {
    std::vector<engine::Button*> buttons;
    load([&buttons](engine::Scene& s) {
        engine::SceneObject& panel = s.create("ui_pause_menu");
        const char* names[] = {"button_pause_resume", "b1", "b2", "b3", "b4", "b5", "b6", "b7"};
        float y = 60;
        for (const char* name : names) {
            auto& b = s.create(name, &panel).add<engine::Button>();
            b.rect = {{0, 0}, {640, y}, {200, 40}};
            y += 80;
            buttons.push_back(&b);
        }
    });
    std::vector<Frame> frames(70);
    for (int i = 0; i < 60; ++i) frames[static_cast<std::size_t>(i)].pad.way = 2;  // down, by the stick
    play(std::move(frames));
    const engine::Widget* focused = playback.input().focus().focused();
    ASSERT_NE(focused, nullptr);
    // At 0, then 0.45 s, 0.6, 0.75 and 0.9: five moves down from the first.
    EXPECT_EQ(focused->object().name, "b5");
}

// What a recorded key clicked, for the strip to light: C on the game screen
// works the camera button.
TEST_F(ReplayInputTest, TheButtonARecordedKeyWorksIsKnownAfterItsFrame) {
    int clicks = 0;
    load([&clicks](engine::Scene& s) {
        engine::SceneObject& game = s.create("UI_game");
        auto& camera = s.create("button_CameraSwitch", &game).add<engine::Button>();
        camera.rect = {{0, 0}, {100, 100}, {80, 80}};
        camera.on_click = [&clicks] { ++clicks; };
    });
    std::vector<Frame> frames(1);
    frames[0].events = {intake(engine::IntakeKind::key_down, SDL_SCANCODE_C)};
    play(std::move(frames));
    EXPECT_EQ(clicks, 1);
    const auto worked = playback.input().worked();
    ASSERT_EQ(worked.size(), 1u);
    EXPECT_EQ(worked[0].get()->object().name, "button_CameraSwitch");
}
