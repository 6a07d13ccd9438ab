// The stand-in video ad service: nothing before initialisation, a 15 s
// countdown that can be skipped after 5 s, one ad on screen at a time.

#include <gtest/gtest.h>

#include "ad_stand_in_fixture.h"
#include "platform/media/widgets.h"

// Drives the video ads the way a caller does, advances time with seconds() and looks up the ad's
// parts by name in the running scene. A show() either puts the ad up and pauses the scenes, or
// leaves one line in the debug log with the reason. It needs initialize() first, and the pause
// ends with the ad, whether that runs out or is skipped.
class AdsThreadVideo : public AdStandInTest {};

TEST_F(AdsThreadVideo, BeforeInitialisationNothingIsShownAndTheLogSaysWhy) {
    // Empties the log, so that the comparison below sees only the line that show() adds.
    engine::engine_context().debug_log.take_new();
    ads().video().show("main_interstitial_android");
    EXPECT_FALSE(engine::scenes().paused());
    EXPECT_EQ(engine::engine_context().debug_log.take_new(),
              (std::vector<std::string>{"Video ads: not initialized, main_interstitial_android is not shown"}));
}

TEST_F(AdsThreadVideo, TheCountdownRunsFifteenSecondsAndCanBeSkippedAfterFive) {
    ads().video().initialize("1234567", true);
    ads().video().show("main_interstitial_android");
    ASSERT_TRUE(shown("ad_video"));
    EXPECT_TRUE(engine::scenes().paused());
    EXPECT_EQ(find("ad_video_countdown")->get<engine::Text>()->text, "The ad ends in 15 s");
    seconds(4.9f);
    EXPECT_FALSE(shown("ad_video_skip"));
    seconds(0.2f);
    EXPECT_TRUE(shown("ad_video_skip"));
    // The steps add up: 4.9 + 0.2 + 9.7 = 14.8 s, so the ad is still up, and the 0.3 s after that
    // pass the 15 s mark.
    seconds(9.7f);
    EXPECT_TRUE(shown("ad_video"));
    seconds(0.3f);
    EXPECT_FALSE(shown("ad_video"));
    EXPECT_FALSE(engine::scenes().paused());

    ads().video().show("main_interstitial_android");
    seconds(5.1f);
    EXPECT_TRUE(find("ad_video_skip")->get<engine::Button>()->click());
    EXPECT_FALSE(shown("ad_video"));
    EXPECT_FALSE(engine::scenes().paused());
    // A skipped ad counts as shown, just like the one that ran to its end.
    EXPECT_EQ(ads().local_video().shown(), 2);
}

// The player reads the advertiser's words; the service's placement name is
// nowhere on screen.
TEST_F(AdsThreadVideo, TheVideoShowsTheAdvertisersWordsAndNeverThePlacement) {
    ads().video().initialize("1234567", true);
    ads().video().show("main_interstitial_android");
    ASSERT_TRUE(shown("ad_video"));
    EXPECT_EQ(find("ad_video_title")->get<engine::Text>()->text, "Garage");
    EXPECT_EQ(find("ad_video_text")->get<engine::Text>()->text, "Upgrade");
    // Walks every object of the scene, not just the ad's own, so a placement name in a text widget
    // elsewhere is caught too.
    for (const auto& object : engine::scenes().current()->objects()) {
        if (const auto* text = object->get<engine::Text>()) {
            EXPECT_EQ(text->text.find("interstitial"), std::string::npos) << object->name << ": " << text->text;
        }
    }
}

TEST_F(AdsThreadVideo, AVideoWhileAnotherAdIsUpIsNotShown) {
    ads().video().initialize("1234567", true);
    ads().video().show("main_interstitial_android");
    engine::engine_context().debug_log.take_new();
    ads().video().show("main_interstitial_android");
    // The refused second call does not raise the count.
    EXPECT_EQ(ads().local_video().shown(), 1);
    EXPECT_EQ(
        engine::engine_context().debug_log.take_new(),
        (std::vector<std::string>{"Video ads: main_interstitial_android is not shown: An ad is already on screen"}));
}
