/*
 * A test sets preferences, date and ad settings after reset, and start then builds the ad scene
 * and runs one frame. From there on time passes only through frames and seconds, which tick the
 * scene manager, and the accessors look up the components in the current scene. The accessors
 * dereference what they find, so they need a loaded scene.
 */
#pragma once
// The city's ad components alone (as the city builds them) on a fresh engine,
// with the stand-in ads; frames go through the scene manager so that the ad
// services run too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Reclam_contr_ko.h"
#include "ads/reclam_controller.h"
#include "ads/rotator_reclam.h"
#include "content/ads/ad_content.h"
#include "content/shared_state.h"
#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

class AdsTest : public ::testing::Test {
protected:
    static constexpr int ads_scene = 7;

    void SetUp() override { reset(12345); }
    void TearDown() override {
        engine::scenes().unload();
        content::reset_shared_state();
    }

    // The scene is only registered here and gets built when start loads it. A test that calls
    // reset again must therefore set its date and preferences afterwards, since the date goes back
    // to 1 March 2026.
    void reset(std::uint32_t seed, engine::ads::FillMode mode = engine::ads::FillMode::instant) {
        engine::reset_engine_for_tests(seed);
        content::reset_shared_state();
        engine::scenes().register_scene(ads_scene, [](engine::Scene& s) { content::build_ads(s); });
        content::set_up_ads(mode);
        set_date(2026, 3, 1);
    }
    void set_date(int y, int m, int d) {
        engine::system().fixed_time = true;
        engine::system().fixed = {y, m, d, 12, 0, 0};
    }
    // Loads the ads and runs the first frame.
    void start() {
        engine::scenes().load_now(ads_scene);
        frames(1);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::scenes().tick(dt);
    }
    // Adding a half rounds to the nearest whole frame: 5.1 s at 60 frames a second is 306 frames.
    void seconds(float s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5f), dt); }

    engine::Scene& scene() { return *engine::scenes().current(); }
    reclam_controller& controller() { return *scene().find_component<reclam_controller>(); }
    Reclam_contr_ko& client() { return *scene().find_component<Reclam_contr_ko>(); }
    rotator_reclam& rotator() { return *scene().find_component<rotator_reclam>(); }
    engine::ads::AdServices& ads() { return engine::ad_services(); }
    engine::ads::AdScreen::Kind on_screen() { return ads().screen().kind(); }

    bool shown(const std::string& name) {
        engine::SceneObject* o = scene().find(name);
        return o && o->is_live();
    }
    // Waits for the close (or skip) button and presses it.
    void close_ad() {
        // The kind is read before the wait, and 5.1 s is just past the 5 s the button takes to
        // appear.
        const char* button = on_screen() == engine::ads::AdScreen::Kind::video ? "ad_video_skip" : "ad_close";
        seconds(5.1f);
        ASSERT_TRUE(shown(button));
        scene().find(button)->get<engine::Button>()->click();
    }
    // Hands out only the lines added since the last call, so tests also call it to drop what came
    // before.
    std::vector<std::string> log_lines() { return engine::engine_context().debug_log.take_new(); }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        int n = 0;
        // The comparison adds 1 for a line that is equal as a whole; a partial match does not
        // count.
        for (const auto& l : lines) n += l == line;
        return n;
    }
};
