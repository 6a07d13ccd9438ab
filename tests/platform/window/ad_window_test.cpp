// An ad in the game window: the mouse reaches only the ad, only its call to
// action opens the address and not in its first second, the close button
// comes late, and closing it gives the game back. Only with
// VORLANTA_WINDOW_TESTS=1 (scripts/smoke_window, under Xvfb).

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "mouse_event.h"
#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/window/game_window.h"

namespace {

void click_at(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e = left_mouse(type, x, y);
        SDL_PushEvent(&e);
    }
}

}  // namespace

TEST(WindowTestAds, TheMouseReachesOnlyTheAdAndClosingItGivesTheGameBack) {
    if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
    engine::reset_engine_for_tests();
    int game_clicks = 0;
    engine::scenes().register_scene(43, [&](engine::Scene& s) {
        s.create("cam").add<engine::Camera>();
        auto& b = s.create("button_horn").add<engine::Button>();
        b.rect = {{0.5f, 0.5f}, {0, 0}, {300, 200}};
        b.on_click = [&] { ++game_clicks; };
    });
    engine::scenes().load_now(43);
    engine::ads::StandInSettings settings;
    settings.mode = engine::ads::FillMode::instant;
    settings.promotions = {
        {"garage", "Garage", "Гараж", "Upgrade", "Прокачай", "gear", "https://vorlanta.example.org/garage", {}}};
    engine::ad_services().configure(settings);
    engine::GameWindow window;
    ASSERT_TRUE(window.open({}));

    auto ad = engine::ad_services().interstitial_sdk().create_interstitial("R-M-0000001-1");
    ad->load(engine::ads::AdRequest::build());
    window.frame(1.0f / 60.0f);
    ASSERT_TRUE(ad->is_loaded());
    ad->show();
    window.frame(1.0f / 60.0f);
    ASSERT_TRUE(engine::scenes().paused());

    // On the game's button under the ad: the ad takes the click and, off
    // its call to action, does nothing with it.
    click_at(640, 360);
    window.frame(1.0f / 60.0f);
    EXPECT_EQ(game_clicks, 0);
    EXPECT_TRUE(engine::engine_context().opened_urls.empty());
    // The call to action, in the ad's first second: nothing yet.
    const int cta_y = 360 + 215;
    click_at(640, cta_y);
    window.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine::engine_context().opened_urls.empty());
    window.frame(1.0f);
    click_at(640, cta_y);
    window.frame(1.0f / 60.0f);
    EXPECT_EQ(engine::engine_context().opened_urls.size(), 1u);

    // Where the close button will be: nothing closes before its time.
    click_at(1210, 50);
    window.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine::scenes().paused());
    window.frame(5.0f);
    click_at(1210, 50);
    window.frame(1.0f / 60.0f);
    EXPECT_FALSE(engine::scenes().paused());
    EXPECT_EQ(engine::ad_services().screen().kind(), engine::ads::AdScreen::Kind::none);

    click_at(640, 360);
    window.frame(1.0f / 60.0f);
    EXPECT_EQ(game_clicks, 1);
    ad.reset();
    engine::scenes().unload();
}
