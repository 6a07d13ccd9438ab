// The stand-in interstitial SDK: loads that finish on its worker thread,
// events that reach the handlers on the game thread at the start of a frame
// in the order raised, the full-screen ad with its late close button, and
// destroyed ad objects that stay silent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ad_stand_in_fixture.h"
#include "platform/media/widgets.h"

using namespace engine::ads;

namespace {

// Subscribes to all nine events and writes what came, on which thread.
struct Recorder {
    // The handlers capture this recorder by address, so it has to outlive the events of the ad it
    // is attached to. Assigning an empty recorder to it clears the list but leaves the address and
    // the subscriptions valid.
    std::vector<std::string> events;
    // A call from the wrong thread is counted here and judged later by the test.
    int off_game_thread = 0;
    // The thread that constructs the recorder is taken to be the game thread, so it has to be
    // created on the thread that runs the frames.
    std::thread::id game_thread = std::this_thread::get_id();

    void note(const std::string& e) {
        if (std::this_thread::get_id() != game_thread) ++off_game_thread;
        events.push_back(e);
    }
    // The two failures carry their message in the note and an impression carries its raw text, or
    // "null" when it comes without data, so a test can compare a whole sequence as plain strings.
    void attach(Interstitial& ad) {
        ad.on_loaded.subscribe([this](Interstitial&, const AdEventArgs&) { note("loaded"); });
        ad.on_failed_to_load.subscribe(
            [this](Interstitial&, const AdFailedEventArgs& a) { note("failed_to_load:" + a.message); });
        ad.on_returned_to_application.subscribe([this](Interstitial&, const AdEventArgs&) { note("returned"); });
        ad.on_left_application.subscribe([this](Interstitial&, const AdEventArgs&) { note("left"); });
        ad.on_clicked.subscribe([this](Interstitial&, const AdEventArgs&) { note("clicked"); });
        ad.on_shown.subscribe([this](Interstitial&, const AdEventArgs&) { note("shown"); });
        ad.on_failed_to_show.subscribe(
            [this](Interstitial&, const AdFailedEventArgs& a) { note("failed_to_show:" + a.message); });
        ad.on_dismissed.subscribe([this](Interstitial&, const AdEventArgs&) { note("dismissed"); });
        ad.on_impression.subscribe([this](Interstitial&, const ImpressionData* d) {
            note(std::string("impression:") + (d ? d->raw_text : "null"));
        });
    }
    // Handing over the list also empties it, so the next comparison sees just what came
    // afterwards.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

class AdsThreadSdk : public AdStandInTest {
protected:
    Recorder rec;
    std::shared_ptr<Interstitial> ad;

    // The recorder is attached before the load starts, so no result can be missed. A second call
    // replaces the ad held by the fixture.
    void create_and_load() {
        ad = ads().interstitial_sdk().create_interstitial("R-M-0000001-1");
        rec.attach(*ad);
        ad->load(AdRequest::build());
    }
    // The single frame delivers the result of the instant load, and taking the notes drops
    // "loaded", so a test's list begins with what show raises. The fill mode stays instant for any
    // load the test starts later.
    void load_and_show() {
        ads().settings().mode = FillMode::instant;
        create_and_load();
        frames(1);
        ASSERT_TRUE(ad->is_loaded());
        rec.take();
        ad->show();
    }
};

TEST_F(AdsThreadSdk, ALoadEndsAfterItsDelayByTheFillModeOnTheGameThread) {
    struct Case {
        FillMode mode;
        // With the delay of 1 s, 0.95 s of frames end before the result and 0.1 s more pass it. In
        // instant mode no frame runs before the first check, which shows that even then the result
        // waits for a frame and does not arrive inside load.
        float before, after;  // seconds of frames without / with the result
        const char* result;
    };
    for (const Case& c :
         {Case{FillMode::fill, 0.95f, 0.1f, "loaded"}, Case{FillMode::nofill, 0.95f, 0.1f, "failed_to_load:No fill"},
          Case{FillMode::instant, 0.0f, 1.0f / 60.0f, "loaded"}}) {
        SCOPED_TRACE(fill_mode_name(c.mode));
        ads().settings().mode = c.mode;
        rec = {};
        create_and_load();
        seconds(c.before);
        EXPECT_TRUE(rec.events.empty());
        EXPECT_FALSE(ad->is_loaded());
        seconds(c.after);
        EXPECT_EQ(rec.take(), (Events{c.result}));
        EXPECT_EQ(ad->is_loaded(), c.mode != FillMode::nofill);
        EXPECT_EQ(rec.off_game_thread, 0);
        // The ad is destroyed so that it leaves nothing behind for the next fill mode.
        ad->destroy();
    }
}

TEST_F(AdsThreadSdk, ShowingPausesTheGameRaisesShownAndImpressionAndTheCloseButtonComesAfterFiveSeconds) {
    load_and_show();
    // The pause and the picture are there as soon as show returns, while the events wait for the
    // next frame. Showing uses the ad up, so it no longer counts as loaded.
    EXPECT_TRUE(engine::scenes().paused());
    EXPECT_TRUE(shown("ad_interstitial"));
    EXPECT_FALSE(shown("ad_close"));
    EXPECT_FALSE(ad->is_loaded());
    frames(1);
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[0], "shown");
    EXPECT_EQ(rec.events[1].rfind("impression:{", 0), 0u) << rec.events[1];
    EXPECT_NE(rec.events[1].find("\"ad_unit_id\":\"R-M-0000001-1\""), std::string::npos);
    rec.take();

    // With the frame above, the ad has been up for about 4.92 s, short of five; 0.2 s more bring
    // it to about 5.12 s.
    seconds(4.9f);
    EXPECT_FALSE(shown("ad_close"));
    seconds(0.2f);
    ASSERT_TRUE(shown("ad_close"));
    EXPECT_TRUE(find("ad_close")->get<engine::Button>()->click());
    EXPECT_FALSE(engine::scenes().paused());
    EXPECT_FALSE(shown("ad_interstitial"));
    // The click closes the ad and resumes the game at once, but "dismissed" is delivered with the
    // next frame.
    EXPECT_TRUE(rec.events.empty());
    frames(1);
    EXPECT_EQ(rec.take(), (Events{"dismissed"}));
    EXPECT_FALSE(ad->is_loaded());
}

// Only the call to action opens the address, and only once the ad has been
// up for a second: taps meant for the game that land on a fresh ad, and taps
// beside the button, open nothing.
TEST_F(AdsThreadSdk, OnlyTheCallToActionAfterTheFirstSecondOpensThePromotedAddress) {
    load_and_show();
    frames(1);
    rec.take();
    EXPECT_EQ(find("ad_interstitial")->get<engine::Button>(), nullptr) << "the backdrop is no link";
    auto* cta = find("ad_interstitial_cta")->get<engine::Button>();
    ASSERT_NE(cta, nullptr);
    EXPECT_EQ(find("ad_interstitial_cta_text")->get<engine::Text>()->text, "Tap to find out more");
    // The taps fall about 0, 0.25 and 0.5 s after the first frame of the ad, all within the first
    // second.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(cta->click()) << "tap " << i << " in the first second";
        seconds(0.25f);
    }
    frames(1);
    EXPECT_TRUE(engine::engine_context().opened_urls.empty());
    EXPECT_TRUE(rec.take().empty());

    // About 0.78 s had passed by now, so this takes the ad to about 1.08 s, and the same button
    // now answers.
    seconds(0.3f);
    EXPECT_TRUE(cta->click());
    EXPECT_EQ(engine::engine_context().opened_urls, (std::vector<std::string>{"https://vorlanta.example.org/garage"}));
    // Following the link does not close the ad.
    EXPECT_TRUE(shown("ad_interstitial"));
    frames(1);
    EXPECT_EQ(rec.take(), (Events{"clicked", "left", "returned"}));
}

TEST_F(AdsThreadSdk, TheNextImpressionCanComeWithoutData) {
    // This has to be requested before the ad is shown, as it applies to the next impression
    // raised.
    ads().local_sdk().send_next_impression_without_data();
    load_and_show();
    frames(1);
    EXPECT_EQ(rec.take(), (Events{"shown", "impression:null"}));
}

TEST_F(AdsThreadSdk, ShowingWhatIsNotLoadedOrWhileAnAdIsUpFailsToShowAndChangesNothing) {
    create_and_load();
    // The load has only just begun and needs its delay, so show comes too early. The refusal is
    // reported as an event in the next frame and the game is not paused.
    ad->show();
    EXPECT_FALSE(engine::scenes().paused());
    frames(1);
    EXPECT_EQ(rec.take(), (Events{"failed_to_show:The ad is not loaded"}));

    // A second ad object, loaded, meets the first one on screen.
    load_and_show();
    Recorder second_rec;
    auto second = ads().interstitial_sdk().create_interstitial("R-M-0000001-1");
    second_rec.attach(*second);
    // The mode is still instant from load_and_show, so one frame is enough. The event arrives
    // although the first ad has paused the game.
    second->load(AdRequest::build());
    frames(1);
    ASSERT_TRUE(second->is_loaded());
    second->show();
    frames(1);
    EXPECT_EQ(second_rec.take(), (Events{"loaded", "failed_to_show:An ad is already on screen"}));
    // A refused show does not use the ad up, so it can still be shown later.
    EXPECT_TRUE(second->is_loaded());
    EXPECT_TRUE(shown("ad_interstitial"));
}

TEST_F(AdsThreadSdk, ADestroyedAdObjectHearsNothingMoreAlsoWhatWasAlreadyRaised) {
    create_and_load();
    seconds(1.0f);  // the result is on the queue, not yet delivered
    ad->destroy();
    frames(2);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(ad->is_loaded());

    // Destroying a shown ad takes it off the screen and resumes the game.
    rec = {};
    load_and_show();
    // No frame has run since show, so "shown" and the impression are still waiting; destroying the
    // ad drops them and raises no "dismissed" either.
    ad->destroy();
    EXPECT_FALSE(engine::scenes().paused());
    EXPECT_FALSE(shown("ad_interstitial"));
    frames(2);
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(AdsThreadSdk, AHandlerMayDestroyItsSenderAndMakeANewOne) {
    load_and_show();
    // This passes the five seconds after which the close button can be clicked.
    seconds(5.1f);
    std::shared_ptr<Interstitial> next;
    ad->on_dismissed.subscribe([&](Interstitial& sender, const AdEventArgs&) {
        // The sender is destroyed in the middle of its own event, so whoever raises the event has
        // to keep the object alive until the handler returns.
        sender.destroy();
        ad.reset();  // the last owner but the one raising
        next = ads().interstitial_sdk().create_interstitial("R-M-0000001-1");
        next->load(AdRequest::build());
    });
    find("ad_close")->get<engine::Button>()->click();
    frames(1);
    ASSERT_TRUE(next);
    // The new load started while events were being delivered, so its result comes with the frame
    // after.
    frames(1);
    EXPECT_TRUE(next->is_loaded());
}

TEST_F(AdsThreadSdk, ASceneChangeWhileAnAdShowsResumesTheNewScene) {
    load_and_show();
    ASSERT_TRUE(engine::scenes().paused());
    // The scene changes without the close button being used. The ad has to leave the screen and
    // lift the pause itself, or the new scene would start frozen.
    engine::scenes().load_now(test_scene);
    EXPECT_FALSE(engine::scenes().paused());
    EXPECT_EQ(ads().screen().kind(), AdScreen::Kind::none);
    frames(1);
    // The ad object outlives the scene and still hears its events in order, ending with
    // "dismissed" as if it had been closed by hand.
    EXPECT_EQ(rec.take(), (Events{"shown",
                                  "impression:{\"ad_unit_id\":\"R-M-0000001-1\",\"network\":\"local\","
                                  "\"promotion\":\"garage\",\"revenue\":0}",
                                  "dismissed"}));
}

TEST_F(AdsThreadSdk, QuitWithALoadInFlightJoinsTheWorkerAndDeliversNothing) {
    create_and_load();
    // Half of the one-second delay, so the worker still has the load in hand when the game quits.
    seconds(0.5f);
    engine::scenes().quit();
    EXPECT_FALSE(ads().worker().running());
    // A load requested after the worker has stopped must be accepted quietly; the 120 frames cover
    // two seconds, longer than the delay, and still bring no event.
    ad->load(AdRequest::build());
    frames(120);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(engine::scenes().paused());
}

TEST_F(AdsThreadSdk, WhileAnAdIsUpGameTimeStandsStillAndGoesOnWhereItStopped) {
    // A few frames first, so the clock is past its starting value and a reset to zero would be
    // noticed.
    frames(10);
    load_and_show();
    const double at = engine::time().now();
    const auto frame = engine::time().frame();
    // These six seconds count for the ad, whose close button appears after five, but not for the
    // game, whose time and frame number must stay exactly equal.
    seconds(6.0f);
    EXPECT_EQ(engine::time().now(), at);
    EXPECT_EQ(engine::time().frame(), frame);
    find("ad_close")->get<engine::Button>()->click();
    frames(1);
    // The first frame after closing adds one normal step of 1/60 s; the time spent in the ad is
    // not made up.
    EXPECT_NEAR(engine::time().now(), at + 1.0 / 60.0, 1e-9);
}

TEST_F(AdsThreadSdk, AReloadDropsTheResultOfTheEarlierLoad) {
    // The first load fails after 1 s; a reload at once fills after 2 s. The
    // failure lands while the reload is still under way and must not count.
    ads().settings().mode = FillMode::nofill;
    create_and_load();
    ads().settings().mode = FillMode::fill;
    ads().settings().load_delay = 2.0f;
    ad->load(AdRequest::build());
    // At 1.5 s the first load's failure is already due and the reload's result is not. If the old
    // result counted, "failed_to_load:No fill" would be in the list.
    seconds(1.5f);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(ad->is_loaded());
    // The total is now 2.1 s, past the reload's two seconds, and its result is the only one that
    // arrives.
    seconds(0.6f);
    EXPECT_EQ(rec.take(), (Events{"loaded"}));
    EXPECT_TRUE(ad->is_loaded());
}
