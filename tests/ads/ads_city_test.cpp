// The ads in the real city, played through the script driver with the
// stand-in ads filling on the next frame.

#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"
#include "content/ads/ad_content.h"
#include "platform/console/ad_commands.h"
#include "platform/console/script_driver.h"

namespace {

class AdsThreadCity : public ScriptedCityTest {
protected:
    void SetUp() override {
        ScriptedCityTest::SetUp();
        for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
        content::set_up_ads(engine::ads::FillMode::instant);
        // Noon on 1 March 2026 lies outside the December 2022 days on which the first ad is held
        // back.
        engine::system().fixed = {2026, 3, 1, 12, 0, 0};
    }
    std::string run(const std::string& line) {
        const std::string answer = driver.execute(line);
        // A search backwards from position 0 can only match at the very start, so the word
        // "error:" later in an answer does no harm.
        EXPECT_NE(answer.rfind("error:", 0), 0u) << line << " -> " << answer;
        return answer;
    }
    std::string screen() {
        const std::string state = run("ads");
        // The answer begins with "screen ", which is 7 characters; the word from there to the next
        // space is the kind. "screen none paused false" gives "none".
        return state.substr(7, state.find(' ', 7) - 7);
    }
    void close_first_ad() {
        run("frames 2");
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_EQ(run("shown ad_interstitial"), "true");
        run("step 5.1");
        run("click ad_close");
    }
};

}  // namespace

// The position and money are read after the first frame, while the ad is not up yet, and compared
// again after five seconds under the ad.
TEST_F(AdsThreadCity, TheFirstAdShowsOnItsLoadAndThePlayerPlaysOnWhereTheyWere) {
    run("load 2");
    run("frames 1");
    const std::string where = run("pos Player_man");
    const std::string money = run("static Garage_controller.moneys");
    run("frames 1");
    EXPECT_EQ(run("shown ad_interstitial"), "true");
    EXPECT_EQ(run("shown ad_close"), "false");
    EXPECT_EQ(screen(), "interstitial");
    EXPECT_NE(run("ads").find("paused true"), std::string::npos);

    // The player leans on the controls meanwhile: nothing moves.
    run("press button_Jumping");
    // The steps of 4.9 s and 0.2 s lie on either side of the 5 s after which the close button
    // appears.
    run("step 4.9");
    EXPECT_EQ(run("shown ad_close"), "false");
    run("step 0.2");
    EXPECT_EQ(run("shown ad_close"), "true");
    EXPECT_EQ(run("pos Player_man"), where);
    EXPECT_EQ(run("static Garage_controller.moneys"), money);
    run("release button_Jumping");
    run("click ad_close");
    EXPECT_EQ(run("shown ad_interstitial"), "false");
    EXPECT_NE(run("ads").find("paused false"), std::string::npos);
    run("frames 1");
    EXPECT_NE(run("log").find("log: HandleInterstitialDismissed event received"), std::string::npos);
}

TEST_F(AdsThreadCity, LeavingTheGarageAfterTheCoolDownShowsAnAdAndBeforeItNothing) {
    run("load 2");
    run("frames 1");
    close_first_ad();
    run("dt 0.05");
    run("step 10");
    // Entering the garage and going back to the game is what raises the occasion. Ten seconds
    // after the first ad this is still within the 20 s cool-down.
    run("click button_garage_enter");
    run("click garage_button_to_game");
    run("frames 2");
    EXPECT_EQ(screen(), "none");

    // Together with the 10 s before, 21 s have passed and the cool-down is over.
    run("step 11");
    run("click button_garage_enter");
    run("click garage_button_to_game");
    run("frames 1");
    const std::string ad = screen();
    // A random draw picks the kind of ad, so either one is right, but there must be one.
    EXPECT_TRUE(ad == "interstitial" || ad == "video") << ad;
}

// Only the log line of the occasion is checked, because whether an ad follows depends on the
// number drawn.
TEST_F(AdsThreadCity, TheGetInControlRaisesTheCarOccasion) {
    run("load 2");
    run("frames 1");
    close_first_ad();
    run("log");
    run("touch Police_car_handle");
    run("click getInVehicle");
    run("frames 1");
    EXPECT_NE(run("log").find("log: ADS Random get in car"), std::string::npos);
}

TEST_F(AdsThreadCity, TheAdSpeaksTheGamesLanguage) {
    struct Case {
        const char* stored;
        const char* mark;
        const char* cta;
    };
    // The language is stored before the city is loaded, and the second case loads the city again
    // while the first case's ad is still up.
    for (const Case& c :
         {Case{"0", "Ad", "Tap to find out more"}, Case{"1", "Реклама", "Нажмите, чтобы узнать больше"}}) {
        SCOPED_TRACE(c.stored);
        run(std::string("setpref language float ") + c.stored);
        run("load 2");
        run("frames 2");
        EXPECT_EQ(run("text ad_interstitial_mark"), c.mark);
        EXPECT_EQ(run("text ad_interstitial_cta"), c.cta);
    }
}
