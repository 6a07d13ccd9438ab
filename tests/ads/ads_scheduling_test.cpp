// When ads are shown: the first interstitial of a run, the blocked December
// 2022 days and their markers, the no-ads marker, the occasions' draws and
// the cool-downs, and what the client makes of loads, shows and dismissals.

#include "ads_fixture.h"

#include "common/save_keys.h"

using Kind = engine::ads::AdScreen::Kind;

class AdsThreadScheduling : public AdsTest {};

TEST_F(AdsThreadScheduling, TheFirstInterstitialFollowsTheDateTheMarkersAndTheNoAdsMarker) {
    struct Case {
        const char* name;
        int year, month, day;
        bool markers_before, premium;
        bool first_shown, markers_after;
    };
    // The block covers 9 to 11 December 2022, with the 8th and the 12th as its open neighbours. A
    // blocked run writes no markers, but markers left by an earlier run lift the block, so the
    // 10th shows an ad in that row. Premium stops the ad and still lets the markers be written.
    const Case cases[] = {
        {"an ordinary day", 2026, 3, 1, false, false, true, true},
        {"8 December 2022", 2022, 12, 8, false, false, true, true},
        {"9 December 2022", 2022, 12, 9, false, false, false, false},
        {"10 December 2022", 2022, 12, 10, false, false, false, false},
        {"11 December 2022", 2022, 12, 11, false, false, false, false},
        {"12 December 2022", 2022, 12, 12, false, false, true, true},
        {"10 December 2022 after a run outside it", 2022, 12, 10, true, false, true, true},
        {"premium", 2026, 3, 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset(1);
        set_date(c.year, c.month, c.day);
        if (c.markers_before) {
            engine::prefs().set_int(save_keys::datacheck_save.name, 1);
            engine::prefs().set_int(save_keys::NoSpecialData.name, 1);
        }
        if (c.premium) engine::prefs().set_float(save_keys::PremiumAccount.name, 1);
        start();
        // Read before the next frame, because showing the ad clears first_ads; one frame later it
        // is false in every row, whether an ad came up or not.
        EXPECT_EQ(controller().first_ads, c.first_shown);
        frames(1);
        EXPECT_EQ(on_screen() == Kind::interstitial, c.first_shown);
        EXPECT_EQ(engine::scenes().paused(), c.first_shown);
        EXPECT_FALSE(controller().first_ads);
        EXPECT_EQ(engine::prefs().has(save_keys::datacheck_save.name), c.markers_after);
        EXPECT_EQ(engine::prefs().has(save_keys::NoSpecialData.name), c.markers_after);
        // 20 s, less the two frames' updates.
        EXPECT_NEAR(controller().global_timer, 20.0f, 0.05f);
    }
}

// no_ads is static and outlives a run, so the rotator has to refresh it from the saved marker
// before the controller decides on the first ad. Both stale values are tried: true without the
// marker, then false with it.
TEST_F(AdsThreadScheduling, TheRotatorsFirstFrameRunsFirstSoTheFirstAdFollowsThisRunsMarker) {
    // Left from an earlier run with the marker; this run has none.
    rotator_reclam::no_ads = true;
    start();
    EXPECT_FALSE(rotator_reclam::no_ads);
    EXPECT_TRUE(controller().first_ads);

    reset(1);
    rotator_reclam::no_ads = false;
    engine::prefs().set_float(save_keys::PremiumAccount.name, 1);
    start();
    EXPECT_FALSE(controller().first_ads);
}

// The draw depends on the seed, so twelve seeds are run and the totals at the end prove that both
// kinds of ad came up.
TEST_F(AdsThreadScheduling, LeavingTheGarageShowsNothingInTheCoolDownAndAlwaysAnAdAfterIt) {
    int interstitials = 0, videos = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        reset(seed);
        start();
        frames(1);
        close_ad();  // the first one; the game stood still meanwhile
        frames(1);
        // Roughly half of the 20 s cool-down is left here, so the request is refused and its flags
        // are cleared instead of waiting for the end.
        seconds(10.0f);
        rotator_reclam::reclam_on_hard = true;
        frames(2);
        EXPECT_EQ(on_screen(), Kind::none);
        EXPECT_FALSE(reclam_controller::reclam_admob_on || reclam_controller::reclam_velnet_on);

        // With the earlier 10 s this makes over 21 s, just past the 20 s cool-down, and the same
        // occasion now has to give an ad.
        seconds(11.0f);
        rotator_reclam::reclam_on_hard = true;
        frames(1);
        const int r = rotator().random_hard_reclam;
        ASSERT_NE(on_screen(), Kind::none);
        // A draw above 40 gives an interstitial and restarts the timer at 20 s; 40 or less gives a
        // video and 22 s. A draw of 40 is therefore still a video.
        EXPECT_EQ(on_screen(), r > 40 ? Kind::interstitial : Kind::video);
        EXPECT_NEAR(controller().global_timer, r > 40 ? 20.0f : 22.0f, 0.1f);
        (on_screen() == Kind::interstitial ? interstitials : videos)++;
    }
    EXPECT_GT(interstitials, 0);
    EXPECT_GT(videos, 0);
}

TEST_F(AdsThreadScheduling, TwoLightOccasionsInOneFrameGiveOneDraw) {
    set_date(2022, 12, 10);  // no first ad in the way
    start();
    frames(1);  // the load's event
    // Reading the log also empties it, so the lines of the start are dropped and the count below
    // covers the draw alone.
    log_lines();
    // The occasion is a flag, not a counter: setting it twice before the rotator looks leaves one
    // draw, and the further frames show that no second one follows.
    rotator_reclam::reclam_on_easy = true;
    rotator_reclam::reclam_on_easy = true;
    frames(3);
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::to_string(rotator().random_easy_reclam));
    EXPECT_FALSE(rotator_reclam::reclam_on_easy);
}

TEST_F(AdsThreadScheduling, LightOccasionsAskForAnInterstitialOnlyOnATwo) {
    set_date(2022, 12, 10);
    start();
    // Past the 20 s cool-down, so that a missing ad can only come from the draw.
    seconds(21.0f);
    int asked = 0, draws = 0;
    // Stops at the first 2, since the ad it brings would hold up later draws. Draws of 0, 3 and 2
    // end the loop with asked at 1 and draws at 3.
    for (int i = 0; i < 40 && asked == 0; ++i, ++draws) {
        rotator_reclam::reclam_on_easy = true;
        frames(1);
        const int r = rotator().random_easy_reclam;
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 3);
        if (r == 2) {
            EXPECT_EQ(on_screen(), Kind::interstitial);
            ++asked;
        } else {
            EXPECT_EQ(on_screen(), Kind::none);
        }
    }
    EXPECT_EQ(asked, 1) << "no 2 in " << draws << " draws";
}

TEST_F(AdsThreadScheduling, ARequestInTheCoolDownIsDroppedNotKept) {
    set_date(2022, 12, 10);
    start();
    // Well inside the 20 s cool-down: a single frame must clear both requests.
    seconds(5.0f);
    reclam_controller::reclam_admob_on = true;
    reclam_controller::reclam_velnet_on = true;
    frames(1);
    EXPECT_FALSE(reclam_controller::reclam_admob_on);
    EXPECT_FALSE(reclam_controller::reclam_velnet_on);
    // 25 s in all, so the cool-down is over; a request that had been kept would show its ad by
    // now.
    seconds(20.0f);
    EXPECT_EQ(on_screen(), Kind::none);

    // Both at once after the cool-down: the video, and the interstitial is dropped.
    reclam_controller::reclam_admob_on = true;
    reclam_controller::reclam_velnet_on = true;
    frames(1);
    EXPECT_EQ(on_screen(), Kind::video);
    EXPECT_NEAR(controller().global_timer, 22.0f, 0.05f);
    EXPECT_FALSE(reclam_controller::reclam_admob_on);
}

TEST_F(AdsThreadScheduling, AShowBeforeTheLoadLogsNotReadyAndItsVideoRequestMeetsTheCoolDown) {
    set_date(2022, 12, 10);
    ads().settings().mode = engine::ads::FillMode::fill;
    // The load takes far longer than the test runs, so the interstitial is still missing when the
    // cool-down ends at 20 s.
    ads().settings().load_delay = 100.0f;
    start();
    seconds(21.0f);
    log_lines();
    reclam_controller::reclam_admob_on = true;
    frames(1);
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"Interstitial is not ready yet"}));
    // The failed show asks for a video in its place, but the attempt has already restarted the
    // cool-down, so the next frame drops that request and no ad appears at all.
    EXPECT_TRUE(reclam_controller::reclam_velnet_on);
    frames(1);
    EXPECT_FALSE(reclam_controller::reclam_velnet_on);
    EXPECT_EQ(on_screen(), Kind::none);
    EXPECT_EQ(ads().local_video().shown(), 0);
}

TEST_F(AdsThreadScheduling, ALoadFailureAfterTheCoolDownShowsAVideoOnTheNextFrame) {
    ads().settings().mode = engine::ads::FillMode::nofill;
    // The failure arrives at 21 s, just after the 20 s cool-down, so the video that stands in for
    // the interstitial is allowed. The checks at 20.9 s and 21.1 s lie on either side of it.
    ads().settings().load_delay = 21.0f;
    start();
    seconds(20.9f);
    EXPECT_EQ(on_screen(), Kind::none);
    log_lines();
    seconds(0.2f);
    EXPECT_EQ(count(log_lines(), "HandleInterstitialFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(on_screen(), Kind::video);
}

TEST_F(AdsThreadScheduling, AFailedLoadInTheCoolDownIsDroppedAndNoNewLoadFollows) {
    ads().settings().mode = engine::ads::FillMode::nofill;
    start();
    // Here the failure comes early, while the cool-down still runs, and the video it asks for is
    // refused.
    seconds(2.0f);
    EXPECT_EQ(count(log_lines(), "HandleInterstitialFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(on_screen(), Kind::none);
    EXPECT_TRUE(controller().first_ads);  // only a loaded event clears it
    seconds(30.0f);
    // Still the one interstitial from the start after 30 more seconds: a failed load is not tried
    // again by itself.
    EXPECT_EQ(ads().local_sdk().interstitials_created(), 1);
}

TEST_F(AdsThreadScheduling, DismissingDestroysTheShownAdAndStartsTheNextLoadWithinTheSameEvent) {
    start();
    frames(1);
    ASSERT_EQ(on_screen(), Kind::interstitial);
    // Keeps hold of the shown ad, because the client replaces its own one on dismissal and the old
    // one must still be asked whether it was destroyed.
    const auto shown_ad = client().interstitial;
    frames(1);  // shown and impression
    log_lines();
    close_ad();
    // One frame delivers the dismissal, and within it the old ad is destroyed and the second one
    // created. That one is not loaded until the frame after.
    frames(1);
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "HandleInterstitialDismissed event received");
    EXPECT_TRUE(shown_ad->destroyed());
    ASSERT_NE(client().interstitial, shown_ad);
    EXPECT_FALSE(client().interstitial->is_loaded());
    EXPECT_EQ(ads().local_sdk().interstitials_created(), 2);
    frames(1);
    EXPECT_TRUE(client().interstitial->is_loaded());
    // Not the first of the run: loaded, but it waits for a request.
    EXPECT_EQ(on_screen(), Kind::none);
}

TEST_F(AdsThreadScheduling, EveryEventOfAShownAdIsLoggedInItsWords) {
    // Makes the impression arrive without data, which the log below spells as null.
    ads().local_sdk().send_next_impression_without_data();
    start();
    frames(2);
    frames(61);  // an ad takes no tap in its first second
    ASSERT_TRUE(scene().find("ad_interstitial_cta")->get<engine::Button>()->click());
    frames(1);
    const std::vector<std::string> expected = {
        "Video ads: initialized for game 5083517 in test mode",
        "HandleInterstitialLoaded event received",
        "HandleInterstitialShown event received",
        "HandleImpression event received with data: null",
        "HandleAdClicked event received",
        "HandleLeftApplication event received",
        "HandleReturnedToApplication event received",
    };
    // Compares the whole log since the start, so an extra line or a changed order fails as well as
    // a missing one.
    EXPECT_EQ(log_lines(), expected);
    EXPECT_TRUE(ads().local_sdk().user_consent());
    EXPECT_TRUE(ads().local_sdk().age_restricted_user());
}

TEST_F(AdsThreadScheduling, GettingIntoTheCarAsksForAnInterstitialOnATwoExceptOnTheBlockedDays) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "10 December 2022" : "an ordinary day");
        bool asked = false;
        // Tries seeds until one draws a 2, on the blocked day too: only a 2 tells a blocked
        // request from a draw that would have asked for nothing.
        for (std::uint32_t seed = 1; seed <= 20 && !asked; ++seed) {
            reset(seed);
            if (blocked)
                set_date(2022, 12, 10);
            else
                rotator_reclam::no_ads = false;
            start();
            // The ordinary day opens with the first ad, which pauses the game; it has to be closed
            // before the cool-down can run out.
            if (!blocked) {
                frames(1);
                close_ad();
            }
            seconds(21.0f);
            log_lines();
            rotator().Reclam_Get_in_car();
            frames(1);
            const auto lines = log_lines();
            ASSERT_FALSE(lines.empty());
            ASSERT_EQ(lines[0].rfind("ADS Random get in car", 0), 0u);
            // The prefix checked above is 21 characters long, so the rest is the number; std::stoi
            // skips a space before it.
            const int r = std::stoi(lines[0].substr(21));
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 3);
            const bool wants = r == 2 && !blocked;
            EXPECT_EQ(count(lines, "ads_get_in_car"), wants ? 1 : 0);
            EXPECT_EQ(on_screen(), wants ? Kind::interstitial : Kind::none);
            asked = r == 2;
        }
        EXPECT_TRUE(asked) << "no 2 drawn";
    }
}

// The marker stops the occasions before they are taken up: no ad shows, and the two flags and the
// car's pending occasion are still set a second later.
TEST_F(AdsThreadScheduling, WithTheNoAdsMarkerNoOccasionLeadsToAnAdAndTheFlagsStay) {
    engine::prefs().set_float(save_keys::PremiumAccount.name, 1);
    start();
    seconds(25.0f);
    rotator_reclam::reclam_on_easy = true;
    rotator_reclam::reclam_on_hard = true;
    rotator().Reclam_Get_in_car();
    seconds(1.0f);
    EXPECT_EQ(on_screen(), Kind::none);
    EXPECT_TRUE(rotator_reclam::reclam_on_easy);
    EXPECT_TRUE(rotator_reclam::reclam_on_hard);
    EXPECT_TRUE(rotator().car_occasion_pending());
}

TEST_F(AdsThreadScheduling, ASceneChangeWithALoadInFlightReachesOnlyTheNewRunsClient) {
    ads().settings().mode = engine::ads::FillMode::fill;
    start();
    // Leaves the first run's load unfinished when the scene changes. Only the new run's load may
    // report, hence exactly one loaded line in the log.
    seconds(0.5f);
    engine::scenes().load_now(ads_scene);
    frames(1);
    seconds(2.0f);
    EXPECT_EQ(count(log_lines(), "HandleInterstitialLoaded event received"), 1);
    EXPECT_EQ(on_screen(), Kind::interstitial);

    // And once more while that ad is on screen: the new run is not paused.
    engine::scenes().load_now(ads_scene);
    EXPECT_FALSE(engine::scenes().paused());
    EXPECT_EQ(on_screen(), Kind::none);
    frames(1);
    seconds(2.0f);
    EXPECT_EQ(on_screen(), Kind::interstitial);
    // Quitting with an ad on screen has to stop the ads' worker and lift the pause that the ad had
    // set.
    engine::scenes().quit();
    EXPECT_FALSE(ads().worker().running());
    EXPECT_FALSE(engine::scenes().paused());
}
