// The city's interface on the window shapes players have: the fitted panels
// are drawn where the screen-shape fitting puts them, and what is up on foot
// (the mini-map, the first prompt, the dealer's words, the controls) does not
// overlap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/menu_fixture.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/window/ui/ui_layout.h"

namespace {

// The size is kept as floats for the layout arithmetic and cast to whole pixels only for the
// system's screen size.
struct Shape {
    const char* name;
    float width, height;
};
void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

// The comparisons are strict, so boxes that only share an edge do not overlap: with x from 0 to
// 100 and from 100 to 200, the test 100 < 100 fails.
bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ScreenShapes : public FrontTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The size is set before a test loads its scene, so the fitting works from this shape from the
    // first frame.
    void SetUp() override {
        FrontTest::SetUp();
        engine::system().screen_width = static_cast<int>(GetParam().width);
        engine::system().screen_height = static_cast<int>(GetParam().height);
    }
    // Returns the object's first component that is a widget of any kind. It throws when there is
    // none, so a wrong name fails the test with a message instead of giving an empty box.
    const engine::Widget& widget(const std::string& name) {
        for (const auto& c : object(name).components())
            if (const auto* w = dynamic_cast<const engine::Widget*>(c.get())) return *w;
        throw std::runtime_error("no widget on " + name);
    }
    engine::ScreenRect placed(const std::string& name) {
        return engine::place(widget(name), GetParam().width, GetParam().height).rect;
    }
    // The viewport holds fractions of the screen measured from the bottom, while widget boxes
    // count from the top. With y 0.7 and height 0.25 the top edge is at 1 - 0.7 - 0.25 = 0.05 of
    // the screen height.
    engine::ScreenRect minimap() {
        const engine::Vec4 v = object("minimap_camera").get<engine::Camera>()->viewport;
        const float w = GetParam().width, h = GetParam().height;
        return {v.x * w, (1.0f - v.y - v.w) * h, v.z * w, v.w * h};
    }
};

TEST_P(ScreenShapes, OnFootWithThePromptAndTheDealerNothingOverlaps) {
    ok("load 2");
    ok("step 1");
    ok("touch prompt_trigger_startgame_1");
    ok("touch house_dealer");
    // Longer than the prompt's one-second wait, so the window is up together with the dealer's
    // words.
    ok("step 1.5");
    // These stop the test at once, because comparing the boxes of hidden panels would prove
    // nothing.
    ASSERT_EQ(run("shown prompt_window"), "true");
    ASSERT_EQ(run("shown UI_dealer_dialog_house_dealer"), "true");
    ASSERT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "true");

    struct Box {
        std::string name;
        engine::ScreenRect rect;
    };
    std::vector<Box> boxes{{"mini-map", minimap()}};
    for (const char* name : {"button_map_open", "prompt_window", "ingame_wallet_backdrop", "button_garage_enter",
                             "UI_dealer_dialog_house_dealer", "UI_game_buttonBuyHouse_house_dealer", "button_Jumping",
                             "joystick"})
        boxes.push_back({name, placed(name)});
    for (const Box& b : boxes) {
        EXPECT_GE(b.rect.x, 0.0f) << b.name;
        EXPECT_GE(b.rect.y, 0.0f) << b.name;
        EXPECT_LE(b.rect.x + b.rect.width, GetParam().width) << b.name;
        EXPECT_LE(b.rect.y + b.rect.height, GetParam().height) << b.name;
    }
    // Starting at i + 1 compares each pair once and no box with itself: nine boxes make 36 pairs.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i].rect, boxes[j].rect)) << boxes[i].name << " and " << boxes[j].name;
}

TEST_P(ScreenShapes, TheGaragePanelsAreDrawnAtTheFittedSize) {
    ok("load 2");
    ok("frames 1");
    // The fitting shows up as the object's scale. to_screen gives the box as built and place the
    // box as drawn, so the width must differ by exactly that factor while the centre's x stays:
    // 200 pixels at a scale of 0.8 become 160 around the same middle.
    const float s = object("garage_button_to_game").transform.local_scale().x;
    const engine::Widget& button = widget("garage_button_to_game");
    const engine::ScreenRect built = engine::to_screen(button.rect, GetParam().width, GetParam().height);
    const engine::ScreenRect drawn = placed("garage_button_to_game");
    EXPECT_FLOAT_EQ(drawn.width, built.width * s);
    EXPECT_FLOAT_EQ(drawn.centre().x, built.centre().x);
    // The prompt holder's move and the window's own (a tall window puts it
    // under the top row), in design units, y up.
    const engine::Vec3 moved =
        object("UI_game_prompt").transform.local_position() + object("prompt_window").transform.local_position();
    // Pixels for one design unit in this window, needed because the moves are stored in design
    // units.
    const float units = engine::ui_scale(GetParam().width, GetParam().height);
    const engine::ScreenRect prompt = placed("prompt_window");
    const engine::ScreenRect prompt_built =
        engine::to_screen(widget("prompt_window").rect, GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(prompt.x, prompt_built.x + moved.x * units);
    // Minus, because design y points up and screen y down: a move of -50 at 2 pixels a unit draws
    // the window 100 pixels lower.
    EXPECT_FLOAT_EQ(prompt.y, prompt_built.y - moved.y * units);
}

TEST_P(ScreenShapes, TheMenusCarStaysInThePicture) {
    open_menu();
    ok("frames 2");
    EXPECT_TRUE(engine::seen_by_any_camera(scene(), point("menu_police_car"), 0.5f));
}

// The shapes run from a window taller than it is wide, through 4:3, to one more than twice as wide
// as it is high.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         ::testing::Values(Shape{"design_1280x720", 1280, 720}, Shape{"pad_800x600", 800, 600},
                                           Shape{"full_hd_1920x1080", 1920, 1080}, Shape{"tall_phone_720x1280", 720, 1280},
                                           Shape{"long_phone_2340x1080", 2340, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
