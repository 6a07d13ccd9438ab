// Fingers and keys on the interface, without a window.

#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.h"
#include "mouse_event.h"
#include "platform/media/widgets.h"
#include "platform/media/input.h"
#include "platform/window/input/key_map.h"
#include "platform/window/input/player_input.h"
#include "platform/window/ui/pointer_router.h"
#include "platform/window/ui/ui_layout.h"
#include "platform/window/view/scene_snapshot.h"

using engine::Vec2;

namespace {

TEST(UiLayout, DesignRectanglesScaleWithTheWindow) {
    struct Case {
        float w, h;
        engine::UiRect rect;
        engine::ScreenRect expected;
    };
    // A rectangle is an anchor as a share of the window, an offset from it to the centre, and a
    // size, in units of a 1280x720 design. At 2560x1440 the scale is 2: x is 2560 - 200 - 100 =
    // 2260. At 2560x720 it stays 1, and the right anchor gives 2560 - 60 - 50 = 2450.
    const Case cases[] = {
        {1280, 720, {{0.5f, 0.5f}, {0, 0}, {100, 40}}, {590, 340, 100, 40}},
        {1280, 720, {{0, 0}, {150, 40}, {260, 56}}, {20, 12, 260, 56}},
        {2560, 1440, {{1, 1}, {-100, -50}, {100, 40}}, {2260, 1300, 200, 80}},
        // Wider than the design: the shorter side sets the scale, anchors
        // follow the window.
        {2560, 720, {{1, 0}, {-60, 30}, {100, 40}}, {2450, 10, 100, 40}},
    };
    for (const Case& c : cases) {
        const engine::ScreenRect r = engine::to_screen(c.rect, c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

// Tests build widgets in the scene, call frame() to show them to the router, then send fingers or
// keys. The buttons write what happens to them into events, so one comparison checks both what was
// called and in which order.
class UiInputTest : public EngineTest {
protected:
    template <typename T>
    T& widget(const std::string& name, engine::UiRect rect, int order = 0, engine::SceneObject* parent = nullptr) {
        auto& w = scene().create(name, parent).add<T>();
        w.rect = rect;
        w.order = order;
        return w;
    }
    // Anchored to the top left corner, so at 1280x720 the centre is given in window pixels and the
    // button reaches 50 to each side and 25 up and down.
    engine::Button& button(const std::string& name, Vec2 centre, int order = 0) {
        auto& b = widget<engine::Button>(name, {{0, 0}, centre, {100, 50}}, order);
        b.on_click = [this, name] { events.push_back("click " + name); };
        b.on_press = [this, name] { events.push_back("press " + name); };
        b.on_release = [this, name] { events.push_back("release " + name); };
        return b;
    }
    // What the window does at the start of each frame.
    void frame() {
        engine::SceneSnapshot snap;
        // Widgets are read from the scene only here. What a test adds, hides or reorders reaches
        // the router with the next frame().
        engine::take_snapshot(scene(), snap);
        ordered = engine::widgets_in_draw_order(snap.widgets);
        router.set_frame(ordered, 1280, 720);
    }
    engine::Widget* at(Vec2 p) {
        // Refreshes the list first, so a widget just hidden or added already counts.
        frame();
        return engine::widget_at(ordered, p, 1280, 720);
    }
    // Plain pointers into the scene, lowest widget first. They are good only while those widgets
    // live, so the list is rebuilt after the scene changes.
    std::vector<engine::Widget*> ordered;
    engine::PointerRouter router;
    std::vector<std::string> events;
};

TEST_F(UiInputTest, TheTopmostControlTakesTheFinger) {
    auto& low = button("low", {200, 200});
    auto& high = button("high", {220, 200}, 1);
    auto& later = button("later", {600, 200});
    // Made last but lowered by its order afterwards: order decides before the order of making, so
    // `later` wins at the same place.
    button("earlier_on_top", {600, 200}).order = -1;  // below `later` by order
    // x 230 lies on both buttons, 150 to 250 and 170 to 270, while 165 lies on `low` only.
    EXPECT_EQ(at({230, 200}), &high);
    EXPECT_EQ(at({165, 200}), &low);
    EXPECT_EQ(at({600, 200}), &later);
    high.object().set_active(false);
    EXPECT_EQ(at({230, 200}), &low);
    EXPECT_EQ(at({900, 600}), nullptr);
}

TEST_F(UiInputTest, LabelsAndPicturesOnAButtonWorkIt_APanelBlocks) {
    auto& b = button("b", {200, 200});
    // A child of the button: a finger on it is passed up to the button, although the label is
    // drawn above.
    auto& label = widget<engine::Text>("label", {{0, 0}, {200, 200}, {100, 50}}, 1, &b.object());
    (void)label;
    EXPECT_EQ(at({200, 200}), &b);

    widget<engine::Text>("free_text", {{0, 0}, {200, 200}, {100, 50}}, 2);
    EXPECT_EQ(at({200, 200}), &b);  // a loose label lets the finger through

    auto& fade = widget<engine::Image>("fade", {{0, 0}, {640, 360}, {1280, 720}}, 3);
    fade.color = {0, 0, 0, 0};
    EXPECT_EQ(at({200, 200}), &b);  // fully clear: lets it through

    widget<engine::Image>("panel", {{0, 0}, {640, 360}, {1280, 720}}, 4);
    // Tells a finger stopped by a panel from one on the bare scene; both give no widget.
    bool over_ui = false;
    frame();
    EXPECT_EQ(engine::widget_at(ordered, {200, 200}, 1280, 720, &over_ui), nullptr);
    EXPECT_TRUE(over_ui);
}

TEST_F(UiInputTest, TapPressesReleasesAndClicks_LettingGoOutsideDoesNotClick) {
    button("b", {200, 200});
    frame();
    router.down(0, {200, 200});
    // The finger may slip a little: (210, 205) is still on the button, so this is a click. Let go
    // at (600, 600) it is only a release.
    router.up(0, {210, 205});
    router.down(0, {200, 200});
    router.move(0, {600, 600});
    router.up(0, {600, 600});
    EXPECT_EQ(events, (std::vector<std::string>{"press b", "release b", "click b", "press b", "release b"}));
}

TEST_F(UiInputTest, ButtonsThatCannotBeUsedDoNothing) {
    auto& b = button("b", {200, 200});
    b.interactable = false;
    frame();
    router.down(0, {200, 200});
    router.up(0, {200, 200});
    EXPECT_TRUE(events.empty());
    // An unusable button still takes the finger, so a press on it does not turn the view by
    // accident.
    EXPECT_FALSE(router.turns_camera(0));
}

// A held button hidden by its own press is still let go.
TEST_F(UiInputTest, HeldButtonIsReleasedEvenWhenItHides) {
    auto& b = button("horn", {200, 200});
    // Replaces the handler set by button(); its on_release stays and writes "release horn".
    b.on_press = [&] {
        events.push_back("press");
        b.object().set_active(false);
    };
    frame();
    router.down(3, {200, 200});
    // The list no longer holds the horn, so the router has to remember which button finger 3
    // holds. The release comes without a click.
    frame();
    router.up(3, {200, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release horn"}));
}

TEST_F(UiInputTest, TwoFingersHoldTwoButtonsAndAFreeFingerTurnsTheCamera) {
    button("gas", {200, 600});
    button("brake", {1000, 600});
    frame();
    router.down(1, {200, 600});
    router.down(2, {1000, 600});
    // On no widget, so this finger is free for the camera, while fingers 1 and 2 each keep their
    // own button.
    router.down(3, {640, 300});
    EXPECT_TRUE(router.turns_camera(3));
    EXPECT_FALSE(router.turns_camera(1));
    router.up(1, {200, 600});
    EXPECT_EQ(events, (std::vector<std::string>{"press gas", "press brake", "release gas", "click gas"}));
    // Cancelling lets go of what is still held but does not click it: the last event is the
    // release.
    router.cancel_all();
    EXPECT_EQ(events.back(), "release brake");
}

TEST_F(UiInputTest, SliderFollowsTheFingerAndReportsTheRelease) {
    // The slider spans x 200 to 400, so 250 gives (250 - 200) / 200 = 0.25 and 350 gives 0.75. The
    // press alone already sets a value.
    auto& s = widget<engine::Slider>("volume", {{0, 0}, {300, 100}, {200, 20}});
    std::vector<float> changed, released;
    s.on_value_changed = [&](float v) { changed.push_back(v); };
    s.on_release = [&](float v) { released.push_back(v); };
    frame();
    router.down(0, {250, 100});
    router.move(0, {350, 100});
    router.move(0, {900, 100});  // past the end: clamped
    router.up(0, {900, 100});
    EXPECT_EQ(changed, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    // Reported once, with the last value, however many moves came before.
    EXPECT_EQ(released, (std::vector<float>{1.0f}));
}

// A drag that starts on the slider belongs to it: the game hears that the
// touch began on a widget, and the view does not turn with it.
TEST_F(UiInputTest, ADragThatStartsOnAWidgetIsMarkedAsTheWidgets) {
    widget<engine::Slider>("volume", {{0, 0}, {300, 100}, {200, 20}});
    frame();
    engine::PlayerInput player;
    // The mouse goes through the same path as a finger: PlayerInput turns it into a touch and
    // passes it to the router.
    const auto mouse = [&](Uint32 type, int x, int y) {
        const SDL_Event e = left_mouse(type, x, y);
        player.handle(e, &scene(), router, 1280, 720);
    };
    // The first drag starts on the slider, the second to the right of its end at 400. Where a
    // touch begins decides whose it is for as long as it lasts.
    for (const auto& [x, on_widget] : {std::pair{250, true}, std::pair{700, false}}) {
        player.begin_frame();
        mouse(SDL_MOUSEBUTTONDOWN, x, 100);
        mouse(SDL_MOUSEMOTION, x + 60, 100);
        // Touches and look are read after end_frame(), once the events of the frame are in.
        player.end_frame(1.0f / 60, false);
        ASSERT_EQ(engine::input().touches.size(), 1u);
        EXPECT_EQ(engine::input().touches[0].on_widget, on_widget) << x;
        EXPECT_EQ(engine::input().look.x != 0.0f, !on_widget) << x;
        // Lets go in a frame of its own, so that the next round starts with no finger held.
        player.begin_frame();
        mouse(SDL_MOUSEBUTTONUP, x + 60, 100);
        player.end_frame(1.0f / 60, false);
    }
    // The input state is shared by the whole process, so it is cleared for the tests that follow.
    engine::input() = {};
}

TEST_F(UiInputTest, TypingIntoAFieldKeepsItsLimitAndEndsOnTapElsewhere) {
    auto& field = widget<engine::InputField>("name", {{0, 0}, {300, 100}, {200, 40}});
    field.character_limit = 5;
    std::vector<std::string> ended;
    field.on_end_edit = [&](const std::string& t) { ended.push_back(t); };
    frame();
    // A tap on the field starts the edit in the router's own editing state, which the text below
    // is typed into.
    router.down(0, {300, 100});
    router.up(0, {300, 100});
    auto& editing = router.editing();
    ASSERT_TRUE(editing.active());
    editing.insert("Аня");
    // Three letters and these two characters reach the limit of 5, so "yz" is dropped. In bytes
    // the three letters alone would already be 6.
    editing.insert("!x");
    editing.insert("yz");
    EXPECT_EQ(editing.text(), "Аня!x");
    editing.backspace();
    editing.backspace();
    EXPECT_EQ(editing.text(), "Аня");
    EXPECT_TRUE(field.text.empty());  // only at the end of the edit
    // Pressing elsewhere is enough, without letting go: the edit ends, the field gets its text and
    // on_end_edit is called once.
    router.down(0, {900, 600});
    EXPECT_FALSE(editing.active());
    EXPECT_EQ(field.text, "Аня");
    EXPECT_EQ(ended, (std::vector<std::string>{"Аня"}));
}

// Keys work the first shown, usable button of their row, on the game's
// screen (up while "UI_game" is).
TEST_F(UiInputTest, KeysWorkTheButtonOfTheScreenThatIsUp) {
    // The keys look for this object, by name, to know that the game's screen is up.
    scene().create("UI_game");
    auto& get_in = button("getInVehicle", {100, 100});
    auto& get_out = button("button_outcar", {200, 100});
    engine::KeyMapper keys;
    // With the first button of the row hidden, E works the second. Once both are shown the first
    // takes it, which gives the order of the two clicks below.
    get_in.object().set_active(false);
    EXPECT_TRUE(keys.key_down(&scene(), SDL_SCANCODE_E));
    get_in.object().set_active(true);
    EXPECT_TRUE(keys.key_down(&scene(), SDL_SCANCODE_E));
    get_in.interactable = false;
    get_out.object().set_active(false);
    // One is shown but not usable, the other is hidden: no button takes the key, so it is reported
    // as not handled.
    EXPECT_FALSE(keys.key_down(&scene(), SDL_SCANCODE_E));
    EXPECT_FALSE(keys.key_down(&scene(), SDL_SCANCODE_Q));  // not mapped
    // These buttons get a click alone, with no press or release around it.
    EXPECT_EQ(events, (std::vector<std::string>{"click button_outcar", "click getInVehicle"}));
}

TEST_F(UiInputTest, HeldKeysPressUntilLetGo) {
    scene().create("UI_game");
    button("button_HornOn", {100, 100});
    engine::KeyMapper keys;
    EXPECT_TRUE(keys.key_down(&scene(), SDL_SCANCODE_H));
    EXPECT_EQ(events, (std::vector<std::string>{"press button_HornOn"}));
    keys.key_up(SDL_SCANCODE_H);
    // A second key_up finds nothing held and adds no second release.
    keys.key_up(SDL_SCANCODE_H);
    EXPECT_EQ(events, (std::vector<std::string>{"press button_HornOn", "release button_HornOn"}));
    EXPECT_TRUE(keys.pad_down(&scene(), SDL_CONTROLLER_BUTTON_X));
    keys.release_all();
    EXPECT_EQ(events.back(), "release button_HornOn");
}

// Space holds the handbrake while driving, and jumps on foot.
TEST_F(UiInputTest, OneKeyServesTheControlThatIsUp) {
    scene().create("UI_game");
    auto& brake = button("button_VehicleHandBrake", {100, 100});
    button("button_Jumping", {200, 100});
    engine::KeyMapper keys;
    EXPECT_TRUE(keys.key_down(&scene(), SDL_SCANCODE_SPACE));
    keys.key_up(SDL_SCANCODE_SPACE);
    // The same key now finds the handbrake hidden and goes on to the jump button, which is clicked
    // rather than held.
    brake.object().set_active(false);
    EXPECT_TRUE(keys.key_down(&scene(), SDL_SCANCODE_SPACE));
    keys.key_up(SDL_SCANCODE_SPACE);
    EXPECT_EQ(events, (std::vector<std::string>{"press button_VehicleHandBrake", "release button_VehicleHandBrake",
                                                "click button_Jumping"}));
}

// The screen-shape fitting moves and scales panels by their objects'
// transforms; the window draws and hits them where that puts them.
TEST_F(UiInputTest, ParentsMoveAndScaleTheirWidgets) {
    struct Case {
        const char* what;
        engine::Vec3 holder_position, holder_scale, panel_scale;
        bool holder_has_widget;
        engine::ScreenRect expected;  // of the button, at 1280x720
        float contents_scale;
    };
    // The panel: 400x200 centred at (640, 360); the button 100x50 at
    // (740, 410) on it. A bare holder's pivot is the middle of its widgets.
    const Case cases[] = {
        {"nothing set", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, false, {690, 385, 100, 50}, 1},
        {"holder moved left and down", {-65, -36, 0}, {1, 1, 1}, {1, 1, 1}, false, {625, 421, 100, 50}, 1},
        {"panel at 0.8", {0, 0, 0}, {1, 1, 1}, {0.8f, 0.8f, 0.8f}, false, {680, 380, 80, 40}, 0.8f},
        {"bare holder at 0.5", {0, 0, 0}, {0.5f, 0.5f, 1}, {1, 1, 1}, false, {665, 372.5f, 50, 25}, 0.5f},
        {"holder moved and panel scaled", {40, 15, 0}, {1, 1, 1}, {0.5f, 0.5f, 1}, false, {705, 357.5f, 50, 25}, 0.5f},
        {"holder with its own widget at 0.5, about its own centre", {0, 0, 0}, {0.5f, 0.5f, 1}, {1, 1, 1}, true,
         {395, 242.5f, 50, 25}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& holder = scene().create(std::string("holder ") + c.what);
        // A widget on the holder itself moves the pivot to that widget's centre, which is why the
        // last case ends up far from the bare holder at the same scale.
        if (c.holder_has_widget) holder.add<engine::Image>().rect = {{0, 0}, {100, 100}, {200, 200}};
        auto& panel = widget<engine::Image>("panel", {{0.5f, 0.5f}, {0, 0}, {400, 200}}, 0, &holder);
        // Anchor and offset are measured from the window, not from the panel. The parent matters
        // only through its transform.
        auto& b = widget<engine::Button>("b", {{0.5f, 0.5f}, {100, 50}, {100, 50}}, 1, &panel.object());
        holder.transform.set_local_position(c.holder_position);
        holder.transform.set_local_scale(c.holder_scale);
        panel.transform().set_local_scale(c.panel_scale);
        const engine::Placement p = engine::place(b, 1280, 720);
        EXPECT_FLOAT_EQ(p.rect.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.rect.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.rect.width, c.expected.width);
        EXPECT_FLOAT_EQ(p.rect.height, c.expected.height);
        // The scale that whatever the button contains is drawn with, holder and panel multiplied
        // together.
        EXPECT_FLOAT_EQ(p.scale, c.contents_scale);
        // A finger lands where the button is drawn, not where it was built.
        EXPECT_EQ(at(p.rect.centre()), &b);
        // Each case adds another holder to the same scene, so this one is hidden lest its panel or
        // button take the next case's finger.
        holder.set_active(false);
    }
}

TEST_F(UiInputTest, AButtonMovedByItsHolderIsClickedWhereItIsDrawn) {
    engine::SceneObject& holder = scene().create("UI_game_prompt");
    auto& b = button("moved", {300, 300});
    b.transform().set_parent(&holder.transform, false);
    holder.transform.set_local_position({200, 0, 0});  // 200 units right
    frame();
    // The place the button was given before its holder moved: a finger there must find nothing.
    router.down(0, {300, 300});
    router.up(0, {300, 300});
    EXPECT_TRUE(events.empty());
    router.down(0, {500, 300});
    router.up(0, {500, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"press moved", "release moved", "click moved"}));
}

TEST_F(UiInputTest, AFullWidthBarSpansEveryWindowShape) {
    auto& bar = widget<engine::Image>("bar", {{0.5f, 1}, {0, -20}, {1280, 8}});
    // Takes the window's width in place of the 1280 of the rectangle, which at 1920x720 would
    // leave 320 free on each side.
    bar.full_width = true;
    for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, {1920.0f, 720.0f}, {2340.0f, 1080.0f}, {720.0f, 1280.0f}}) {
        SCOPED_TRACE(w);
        const engine::ScreenRect r = engine::place(bar, w, h).rect;
        EXPECT_FLOAT_EQ(r.x, 0.0f);
        EXPECT_FLOAT_EQ(r.width, w);
        // Only the width is stretched. The middle of the bar stays 20 scaled units above the
        // bottom edge.
        EXPECT_FLOAT_EQ(r.y + r.height * 0.5f, h - 20 * engine::ui_scale(w, h));
    }
}

TEST(KeyBindings, EveryRowNamesButtonsAndHelp) {
    for (const auto& b : engine::key_bindings()) {
        // A row without objects would have no button for its key to work.
        EXPECT_FALSE(b.objects.empty()) << b.key_name;
        // Listed in the help: in both languages.
        EXPECT_EQ(b.help.english.empty(), b.help.russian.empty()) << b.key_name;
    }
}

}  // namespace

// The F1 hint at the bottom centre steps aside for what is shown there, not
// for what cannot be seen or lies under everything.
TEST_F(UiInputTest, APlaceIsTakenOnlyByWhatCanBeSeenAndIsNotABackdrop) {
    // The place tested spans x 540 to 740 and y 660 to 700. The title, centred 40 above the bottom
    // edge, covers x 440 to 840 over the same height.
    const engine::ScreenRect bottom_centre{540, 660, 200, 40};
    struct Case {
        const char* what;
        // A function rather than a ready widget, because the widget must be made after
        // start_fresh() has cleared the scene.
        std::function<void()> make;
        bool taken;
    };
    // The empty text and the clear picture have the title's rectangle, so only what can be seen in
    // them makes the difference. The backdrop covers the place too, but it fills the whole window.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a title there", [&] { widget<engine::Text>("title", {{0.5f, 1}, {0, -40}, {400, 40}}).text = "Map"; }, true},
        {"an empty text there", [&] { widget<engine::Text>("empty", {{0.5f, 1}, {0, -40}, {400, 40}}); }, false},
        {"a clear picture there",
         [&] { widget<engine::Image>("clear", {{0.5f, 1}, {0, -40}, {400, 40}}).color.a = 0.0f; }, false},
        {"a card elsewhere", [&] { widget<engine::Image>("card", {{0.5f, 0}, {0, 60}, {400, 80}}); }, false},
        {"a backdrop", [&] { widget<engine::Image>("backdrop", {{0.5f, 0.5f}, {0, 0}, {1280, 720}}); }, false},
    };
    for (const Case& c : cases) {
        start_fresh();
        c.make();
        // Must follow make(): it fills `ordered` from the new scene, replacing the pointers of the
        // last case.
        frame();
        EXPECT_EQ(engine::anything_shown_over(bottom_centre, ordered, 1280, 720), c.taken) << c.what;
    }
}
