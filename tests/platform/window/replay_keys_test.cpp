// The strip of keys a window replay shows, from recorded frames: the keys,
// mouse buttons and pad buttons down on each frame in both languages, a tap
// seen on its frame and lingering dimmed, and the on-screen buttons lit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/media/widgets.h"
#include "platform/window/input/intake_events.h"
#include "platform/window/input/replay_keys.h"
#include "platform/window/input/screen_stack.h"

namespace {

using engine::IntakeKind;
using engine::replay::Frame;

engine::replay::IntakeEvent event(IntakeKind kind, int a) { return {static_cast<std::uint8_t>(kind), a, 0, 0, 0, ""}; }

Frame frame_of(std::vector<engine::replay::IntakeEvent> events) {
    Frame f;
    f.events = std::move(events);
    return f;
}

// "Keys: W Left_Shift~" : a line's title and keys, a dimmed key ending in ~.
std::vector<std::string> shown(const engine::ReplayKeys& keys, bool russian = false) {
    std::vector<std::string> out;
    for (const engine::StripLine& line : keys.strip(russian)) {
        std::string s = line.title + ":";
        for (const engine::StripKey& k : line.keys) s += " " + k.label + (k.down ? "" : "~");
        out.push_back(s);
    }
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(ReplayKeys, TheStripShowsWhatIsDownOnEachFrame) {
    engine::ReplayKeys keys;
    keys.see(frame_of({event(IntakeKind::key_down, SDL_SCANCODE_W), event(IntakeKind::key_down, SDL_SCANCODE_LSHIFT)}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: W Left Shift"}));
    keys.see(frame_of({}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: W Left Shift"})) << "held on";
    keys.see(frame_of({event(IntakeKind::key_up, SDL_SCANCODE_W), event(IntakeKind::mouse_down, SDL_BUTTON_LEFT),
                       event(IntakeKind::pad_down, SDL_CONTROLLER_BUTTON_A),
                       event(IntakeKind::pad_down, SDL_CONTROLLER_BUTTON_LEFTSHOULDER)}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: W~ Left Shift", "Mouse: left", "Pad: A LB"}));
    EXPECT_EQ(shown(keys, true), (Lines{"Клавиши: W~ Левый Shift", "Мышь: левая", "Геймпад: A LB"}));
    // The focus lost lets go of everything.
    keys.see(frame_of({event(IntakeKind::focus_lost, 0)}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: W~ Left Shift~", "Mouse: left~", "Pad: A~ LB~"}));
    for (int i = 0; i < engine::ReplayKeys::linger_frames; ++i) keys.see(frame_of({}));
    EXPECT_EQ(shown(keys), Lines{}) << "gone once it lingered";
}

TEST(ReplayKeys, ATapWithinAFrameIsDownOnThatFrameAndLingersAfter) {
    engine::ReplayKeys keys;
    keys.see(frame_of({event(IntakeKind::key_down, SDL_SCANCODE_SPACE), event(IntakeKind::key_up, SDL_SCANCODE_SPACE)}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: Space"}));
    EXPECT_EQ(shown(keys, true), (Lines{"Клавиши: Пробел"}));
    keys.see(frame_of({}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: Space~"}));
    // Pressed again while it lingers: down again, listed once.
    keys.see(frame_of({event(IntakeKind::key_down, SDL_SCANCODE_SPACE)}));
    EXPECT_EQ(shown(keys), (Lines{"Keys: Space"}));
}

TEST(ReplayKeys, TheStickAndTouchesShowFromTheRecordedState) {
    engine::ReplayKeys keys;
    Frame f;
    f.pad.way = 2;
    f.input.touches = {{0, {1, 1}, {0, 0}, engine::TouchPhase::stationary, false},  // the mouse
                       {3, {5, 5}, {0, 0}, engine::TouchPhase::moved, false},
                       {4, {9, 9}, {0, 0}, engine::TouchPhase::began, true}};
    keys.see(f);
    EXPECT_EQ(shown(keys), (Lines{"Pad: stick down", "Touches: 2"}));
    EXPECT_EQ(shown(keys, true), (Lines{"Геймпад: стик вниз", "Касания: 2"}));
    f.pad.dpad_held = true;  // the D-pad's own button says it
    f.input.touches.clear();
    keys.see(f);
    EXPECT_EQ(shown(keys), Lines{});
}

class ReplayKeysLitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game = &scene().create("UI_game");
    }
    engine::Button& button(const std::string& name) {
        auto& b = scene().create(name, game).add<engine::Button>();
        b.rect = {{0, 0}, {100, 100}, {80, 80}};
        return b;
    }
    std::vector<std::string> lit(const engine::ReplayKeys& keys) {
        std::vector<std::string> out;
        for (const engine::Widget* w : keys.lit(scene(), engine::ScreenStack::of(&scene(), false)))
            out.push_back(w->object().name);
        return out;
    }
    engine::SceneObject* game = nullptr;
};

TEST_F(ReplayKeysLitTest, TheButtonsTheRecordedInputWorksAreLit) {
    button("button_VehicleAccelForward");
    button("button_VehicleSteer_-1");
    auto& camera = button("button_CameraSwitch");
    auto& hidden = button("button_VehicleHandBrake");
    hidden.object().set_active(false);
    engine::ReplayKeys keys;
    Frame f;
    f.input.keys.vertical = 1;
    f.input.keys.horizontal = -0.5f;
    f.input.keys.handbrake = true;
    keys.see(f, {engine::Ref<engine::Button>(camera)});
    EXPECT_EQ(lit(keys), (Lines{"button_CameraSwitch", "button_VehicleAccelForward", "button_VehicleSteer_-1"}));
    // The camera's click shows for a moment; the pedal as long as it is pushed.
    f.input.keys.horizontal = 0;
    for (int i = 1; i < engine::ReplayKeys::linger_frames; ++i) keys.see(f);
    EXPECT_EQ(lit(keys), (Lines{"button_CameraSwitch", "button_VehicleAccelForward"}));
    keys.see(f);
    EXPECT_EQ(lit(keys), (Lines{"button_VehicleAccelForward"}));
    // Off the game screen the axes light nothing.
    game->set_active(false);
    EXPECT_EQ(lit(keys), Lines{});
}
