// The on-screen controls on a desktop: keys and pads fade them, a click on
// one of them or any touch brings them back.

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "mouse_event.h"
#include "platform/media/widgets.h"
#include "platform/window/input/controls_fade.h"
#include "platform/window/ui/ui_layout.h"

using namespace engine;

// Sets up one button under the on-screen controls and one outside them, so the tests can tell a
// press on a control from a press elsewhere. The ordered list points at widgets owned by the
// scene.
class ControlsFadeTest : public EngineTest {
protected:
    ControlsFade fade;
    std::vector<Widget*> ordered;
    void SetUp() override {
        EngineTest::SetUp();
        // on_screen_controls() has to find this object again, so it must carry the shared name.
        auto& root = scene().create(on_screen_controls_name);
        auto& pedal = scene().create("pedal", &root).add<Button>();
        pedal.rect = {{0, 0}, {100, 100}, {100, 100}};  // 50..150 on a 1280x720 window
        auto& other = scene().create("other").add<Button>();
        // Spans x 350..450 and y 50..150, clear of the pedal.
        other.rect = {{0, 0}, {400, 100}, {100, 100}};
        ordered = {&pedal, &other};
    }
    void see(const SDL_Event& e) { fade.see(e, &scene(), ordered, 1280, 720); }
    static SDL_Event event(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    static SDL_Event click_at(int x, int y) { return left_mouse(SDL_MOUSEBUTTONDOWN, x, y); }
};

TEST_F(ControlsFadeTest, KeysAndPadsFadeThemAClickOnOneBringsThemBack) {
    const struct {
        const char* what;
        SDL_Event fades;
    } cases[] = {{"a key", event(SDL_KEYDOWN)}, {"a pad button", event(SDL_CONTROLLERBUTTONDOWN)}};
    // Both cases share one fade, so each must end with the controls fully shown for the next to
    // start right.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        see(c.fades);
        EXPECT_TRUE(fade.faded());
        // faded() flips at once, but alpha moves only with tick(); a second of ticks lets it
        // arrive.
        for (int i = 0; i < 60; ++i) fade.tick(1.0f / 60.0f);
        EXPECT_NEAR(fade.alpha(), ControlsFade::faint, 0.01f);
        see(click_at(400, 100));  // another button: they stay faint
        EXPECT_TRUE(fade.faded());
        see(click_at(100, 100));
        EXPECT_FALSE(fade.faded());
        for (int i = 0; i < 60; ++i) fade.tick(1.0f / 60.0f);
        EXPECT_NEAR(fade.alpha(), 1.0f, 0.01f);
    }
}

TEST_F(ControlsFadeTest, ATouchAnywhereOrAStillStickLeavesThemShown) {
    SDL_Event stick = event(SDL_CONTROLLERAXISMOTION);
    // SDL axes run to 32767, so this is about 3 percent of full travel.
    stick.caxis.value = 1000;  // resting in the dead zone
    see(stick);
    EXPECT_FALSE(fade.faded());
    // Faded first, so that the touch has something to undo.
    see(event(SDL_KEYDOWN));
    see(event(SDL_FINGERDOWN));
    EXPECT_FALSE(fade.faded());
    // The mouse a touch screen makes of a finger is not a click.
    see(event(SDL_KEYDOWN));
    // The same spot on the pedal brings the controls back for a real mouse, so only the touch id
    // makes the difference here.
    SDL_Event touch_mouse = click_at(100, 100);
    touch_mouse.button.which = SDL_TOUCH_MOUSEID;
    see(touch_mouse);
    EXPECT_TRUE(fade.faded());
}

TEST_F(ControlsFadeTest, OnlyWhatIsPressedFadesNotTheDialsBesideIt) {
    const Transform* root = on_screen_controls(&scene());
    ASSERT_NE(root, nullptr);
    // The label sits under a button and counts as part of it, while the dial hangs directly from
    // the root with no button above it.
    auto& label = scene().create("pedal_label", scene().find("pedal")).add<Text>();
    auto& dial = scene().create("dial", scene().find(on_screen_controls_name)).add<Image>();
    EXPECT_TRUE(is_on_screen_control(*ordered[0], root));
    EXPECT_TRUE(is_on_screen_control(label, root));
    EXPECT_FALSE(is_on_screen_control(dial, root));
    EXPECT_FALSE(is_on_screen_control(*ordered[1], root));  // not under the controls
}
