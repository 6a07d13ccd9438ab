// The pad's focus without a window: where each way leads on a layout, and
// how the focus starts, is kept per screen, skips what cannot be used and
// works sliders and buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/media/widgets.h"
#include "platform/window/input/focus_step.h"
#include "platform/window/input/pad_focus.h"
#include "platform/window/input/screen_stack.h"
#include "platform/window/ui/ui_layout.h"
#include "platform/window/view/scene_snapshot.h"

using engine::FocusDirection;
using engine::ScreenRect;

namespace {

constexpr FocusDirection up = FocusDirection::up, down = FocusDirection::down, left = FocusDirection::left,
                         right = FocusDirection::right;

// 100x40 buttons by their top left corners.
ScreenRect at(float x, float y) { return {x, y, 100, 40}; }

// Both from and expected are indexes into layout, so reordering a layout changes the meaning of
// its cases.
struct StepCase {
    const char* what;
    std::vector<ScreenRect> layout;
    std::size_t from;
    FocusDirection way;
    int expected;  // -1: stays
};

TEST(FocusStep, EachWayLeadsToTheNearestThatWay) {
    const std::vector<ScreenRect> column = {at(0, 0), at(0, 60), at(0, 120)};
    const std::vector<ScreenRect> row = {at(0, 0), at(150, 0), at(300, 0)};
    // The pause menu: a wide button, two halves below it, a wide one again.
    const std::vector<ScreenRect> menu = {{100, 0, 360, 40}, at(100, 80), at(360, 80), {100, 160, 360, 40}};
    // A card beside, a little lower, against one nearer but well below.
    const std::vector<ScreenRect> offset = {at(0, 0), at(140, 20), at(40, 70)};
    // Two cases rest on more than plain distance. From the wide menu button, centred at x = 280,
    // the halves at 150 and 410 are equally far, and the left one must win. In offset, the card
    // centred at (90, 90) is nearer to (50, 20) than the one at (190, 40), yet right must choose
    // the latter because it is only 20 lower, not 70.
    const StepCase cases[] = {
        {"down a column", column, 0, down, 1},
        {"down from the middle", column, 1, down, 2},
        {"up a column", column, 2, up, 1},
        {"past the bottom it stays", column, 2, down, -1},
        {"nothing to the side of a column", column, 1, right, -1},
        {"right along a row", row, 0, right, 1},
        {"left along a row", row, 2, left, 1},
        {"past the left end it stays", row, 0, left, -1},
        {"from a wide button down to the half under its left", menu, 0, down, 1},
        {"across the halves", menu, 1, right, 2},
        {"from the right half down to the wide one", menu, 2, down, 3},
        {"from the right half up to the wide one", menu, 2, up, 0},
        {"right prefers the one in line over a nearer one below", offset, 0, right, 1},
        {"down prefers the one below", offset, 0, down, 2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto to = engine::focus_step(c.layout, c.from, c.way);
        // An empty result means no move and becomes -1, which no index can equal.
        EXPECT_EQ(to ? static_cast<int>(*to) : -1, c.expected);
    }
}

// In the first layout the button at y = 10 comes before the one at y = 100, but the expected index
// 2 also puts it before the one at (300, 0). A small difference in height therefore counts as the
// same row, where x decides. A sort by y alone would give 0.
TEST(FocusStep, ReadingOrderStartsTopLeft) {
    EXPECT_EQ(engine::first_in_reading_order({at(300, 0), at(0, 100), at(150, 10)}), 2u);
    EXPECT_EQ(engine::first_in_reading_order({at(0, 200), at(0, 100)}), 1u);
    EXPECT_FALSE(engine::first_in_reading_order({}).has_value());
}

// The pause menu, as the screen table names it, in a small scene.
class PadFocusTest : public EngineTest {
protected:
    // Rectangles are given by centre and size. The two quality buttons sit 100 to either side of
    // the middle column, so a move down from resume or up from quit is a tie that the left one
    // wins.
    void SetUp() override {
        EngineTest::SetUp();
        panel = &scene().create("ui_pause_menu");
        resume = &button("button_pause_resume", {640, 100});
        low = &button("button_pause_quality_2", {540, 200});
        high = &button("button_pause_quality_1", {740, 200});
        quit = &button("button_pause_quit", {640, 300});
        auto& s = scene().create("volume", panel).add<engine::Slider>();
        s.rect = {{0, 0}, {640, 400}, {300, 30}};
        s.value = 0.5f;
        slider = &s;
        // This button has no panel as its parent and lies at y = 160, between resume at 100 and
        // the quality row at 200. It would be the nearest below resume if the focus were not kept
        // to the menu's own widgets.
        scene().create("elsewhere").add<engine::Button>().rect = {{0, 0}, {640, 160}, {100, 40}};
    }
    // The name is captured by value because the callback runs after this call has returned. The
    // click list shows which button was worked, and in what order.
    engine::Button& button(const std::string& name, engine::Vec2 centre) {
        auto& b = scene().create(name, panel).add<engine::Button>();
        b.rect = {{0, 0}, centre, {160, 40}};
        b.on_click = [this, name] { clicks.push_back(name); };
        return b;
    }
    // Hands the focus the scene's present state: a new snapshot, the screen stack and the widgets
    // in draw order. A test calls it before the first move and again after hiding or adding
    // objects, so that the focus is settled on what is there now.
    void frame() {
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        focus.set_frame(&scene(), engine::ScreenStack::of(&scene(), false), engine::widgets_in_draw_order(snap.widgets),
                        1280, 720);
    }
    // Gives "none" when nothing has the focus, so a failed check prints a name instead of reading
    // through null.
    std::string focused() {
        const engine::Widget* w = focus.focused();
        return w ? w->object().name.str() : "none";
    }

    // The focus lives as long as the fixture, so what it remembers carries over from one frame()
    // to the next. The pointers below refer to objects created in the scene, and the fixture does
    // not free them.
    engine::PadFocus focus;
    engine::SceneObject* panel = nullptr;
    engine::Button *resume = nullptr, *low = nullptr, *high = nullptr, *quit = nullptr;
    engine::Slider* slider = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PadFocusTest, StartsOnTheScreensFirstAndMovesAmongItsOwnButtonsOnly) {
    frame();
    ASSERT_TRUE(focus.active());
    EXPECT_EQ(focused(), "button_pause_resume");
    // Down passes the button outside the menu by.
    focus.move(down);
    EXPECT_EQ(focused(), "button_pause_quality_2");
    focus.move(right);
    EXPECT_EQ(focused(), "button_pause_quality_1");
    focus.move(down);
    EXPECT_EQ(focused(), "button_pause_quit");
    // press reports that it worked something, and the click has already been delivered when it
    // returns.
    EXPECT_TRUE(focus.press());
    EXPECT_EQ(clicks, (std::vector<std::string>{"button_pause_quit"}));
}

// With the left quality button unusable, down from resume goes to the right one. Hiding that one
// while it is focused sends the focus to the screen's first widget, not to a neighbour.
TEST_F(PadFocusTest, SkipsWhatCannotBeUsedAndLeavesAHiddenButton) {
    low->interactable = false;
    frame();
    focus.move(down);
    EXPECT_EQ(focused(), "button_pause_quality_1");
    high->object().set_active(false);
    frame();
    EXPECT_EQ(focused(), "button_pause_resume") << "back to the first";
}

TEST_F(PadFocusTest, LeftAndRightMoveAFocusedSliderUpAndDownLeaveIt) {
    frame();
    // Resume to the left quality button, then quit, then the slider.
    for (FocusDirection way : {down, down, down}) focus.move(way);
    ASSERT_EQ(focused(), "volume");
    // Each push sideways changes the value by 0.1 and leaves the focus on the slider: 0.5 to 0.6,
    // then two steps back to 0.4.
    focus.move(right);
    EXPECT_FLOAT_EQ(slider->value, 0.6f);
    focus.move(left);
    focus.move(left);
    EXPECT_FLOAT_EQ(slider->value, 0.4f);
    focus.move(up);
    EXPECT_EQ(focused(), "button_pause_quit");
}

// Another screen over this one takes the focus; when it closes, the focus
// is back where it was.
TEST_F(PadFocusTest, EachScreenKeepsItsFocus) {
    frame();
    focus.move(down);
    ASSERT_EQ(focused(), "button_pause_quality_2");
    auto& ad = scene().create("ad_interstitial").add<engine::Image>();
    // The image covers the whole 1280x720 screen, and its close button is its child, so hiding the
    // image takes both away.
    ad.rect = {{0, 0}, {640, 360}, {1280, 720}};
    auto& close = scene().create("ad_close", &ad.object()).add<engine::Button>();
    close.rect = {{0, 0}, {1200, 50}, {70, 70}};
    frame();
    EXPECT_EQ(focused(), "ad_close");
    ad.object().set_active(false);
    frame();
    EXPECT_EQ(focused(), "button_pause_quality_2");
}

// The two later holds add up to 1.1 times the delay: 0.9 of it must not move the focus, and the
// further 0.2 must move it exactly once.
TEST_F(PadFocusTest, HoldingAWayRepeatsAfterADelay) {
    frame();
    focus.hold(down, 1.0f / 60);
    EXPECT_EQ(focused(), "button_pause_quality_2") << "at once";
    focus.hold(down, engine::PadFocus::repeat_delay * 0.9f);
    EXPECT_EQ(focused(), "button_pause_quality_2");
    focus.hold(down, engine::PadFocus::repeat_delay * 0.2f);
    EXPECT_EQ(focused(), "button_pause_quit");
    // Holding no way ends the push, so the next one does not have to wait out the delay.
    focus.hold(std::nullopt, 1.0f / 60);
    focus.hold(up, 1.0f / 60);
    EXPECT_EQ(focused(), "button_pause_quality_2") << "a new push moves at once";
}

// The game itself has no focus: the pad plays.
TEST_F(PadFocusTest, TheGameHasNoFocus) {
    // The button outside the menu is still active here, yet it must not take the focus.
    panel->set_active(false);
    scene().create("UI_game");
    frame();
    EXPECT_FALSE(focus.active());
    EXPECT_EQ(focus.focused(), nullptr);
    EXPECT_FALSE(focus.move(down));
}

}  // namespace
