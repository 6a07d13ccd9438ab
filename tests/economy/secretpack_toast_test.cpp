// A found pack says "Secret pack N of 20" in the city for a few seconds, in
// the game's language, on a line that no prompt window covers.

#include <gtest/gtest.h>

#include <string>

#include "economy_city_fixture.h"
#include "platform/media/widgets.h"
#include "platform/window/ui/ui_layout.h"

namespace {

class SecretpackToastTest : public EconomyCityTest {
protected:
    engine::ScreenRect on_screen(const std::string& name, float w, float h) {
        return engine::place(*object(name).get<engine::Widget>(), w, h).rect;
    }
    static bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    static bool inside(const engine::ScreenRect& r, float w, float h) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h;
    }
};

TEST_F(SecretpackToastTest, AFindShowsTheCountForAFewSecondsInTheGamesLanguage) {
    struct Case {
        float language;
        int found_before;
        const char* said;
    };
    const Case cases[] = {{0.0f, 0, "Secret pack 1 of 20"}, {1.0f, 4, "Секретный пакет 5 из 20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        ok("delprefs");
        ok("setpref language float " + std::to_string(c.language));
        ok("setpref secretpack_save int " + std::to_string(c.found_before));
        enter_city();
        EXPECT_EQ(run("shown secretpack_toast_panel"), "false");
        ok("touch secretpack_2");
        ok("frames 1");
        EXPECT_EQ(run("shown secretpack_toast_panel"), "true");
        EXPECT_EQ(run("text text_secretpack_found"), c.said);
        ok("step 2.9");
        EXPECT_EQ(run("shown secretpack_toast_panel"), "true");
        ok("step 0.2");
        EXPECT_EQ(run("shown secretpack_toast_panel"), "false");
    }
}

// The first find also opens its prompt: both are readable, at every window shape.
TEST_F(SecretpackToastTest, TheLineStaysClearOfThePromptWindowAndInsideTheWindow) {
    enter_city();
    ok("touch secretpack_1");
    ok("step 1.2");
    ASSERT_EQ(run("shown prompt_window"), "true");
    ASSERT_EQ(run("shown secretpack_toast_panel"), "true");
    const std::pair<float, float> sizes[] = {{1280, 720}, {1920, 1080}, {2340, 1080},
                                             {2048, 1536}, {800, 600},   {720, 1280}};
    for (const auto& [w, h] : sizes) {
        // A tall window arranges the screen its own way from its next frame.
        engine::system().screen_width = static_cast<int>(w);
        engine::system().screen_height = static_cast<int>(h);
        ok("frames 1");
        const engine::ScreenRect toast = on_screen("secretpack_toast_panel", w, h);
        EXPECT_FALSE(overlap(toast, on_screen("prompt_window", w, h))) << w << "x" << h;
        EXPECT_TRUE(inside(toast, w, h)) << w << "x" << h;
    }
}

}  // namespace
