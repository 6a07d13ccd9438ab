// The window on a real (virtual) display: only with VORLANTA_WINDOW_TESTS=1,
// which scripts/smoke_window sets under Xvfb. Pictures go to
// VORLANTA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "demo_city.h"
#include "mouse_event.h"
#include "platform/core/engine.h"
#include "platform/media/input.h"
#include "platform/particles/particle_system.h"
#include "platform/window/game_window.h"
#include "platform/window/screenshot.h"
#include "platform/window/ui/ui_layout.h"
#include "platform/window/view/draw_list.h"

namespace {

// Drives a real game window over small scenes and checks what reaches the screen and what the
// frame counters report. Each windowed test hands a builder to open_with(), which loads the scene
// and then opens the window. It runs frames by hand, pushing SDL input between them where needed.
// Pictures are written as PNG files and read back, so the checks see the saved pixels. A test must
// open the window before it asks for frames or pictures, and must check a picture's width before
// it probes a pixel. The last test needs no window and judges a picture file taken elsewhere.
constexpr int test_scene = 42;

// Rows lie top to bottom with three bytes a pixel and no padding. A picture that could not be read
// has an empty rgb.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Does no bounds check, so x and y must lie inside the picture. In a 1280 wide picture,
    // at(640, 360) starts at byte (360 * 1280 + 640) * 3 = 1384320. The cast comes first so that
    // the product is worked out in size_t, not int.
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

Picture read_png(const std::string& path) {
    Picture p;
    int channels = 0;
    // The last argument asks for three channels whatever the file holds, which is what the factor
    // 3 in at() relies on. channels receives the file's own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    // A file that cannot be opened gives width 0, which the width checks in the tests turn into a
    // failure before at() is called.
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
    // assign() has copied the pixels, so stb's buffer can go; the Picture owns its own bytes.
    stbi_image_free(data);
    return p;
}

class WindowTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, but googletest still calls TearDown(), so
    // unload() there must also cope with no scene having been loaded.
    void SetUp() override {
        if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
        engine::reset_engine_for_tests();
    }
    // Runs before the fixture's members are destroyed, so the scene goes while the window still
    // exists.
    void TearDown() override { engine::scenes().unload(); }

    // The scene is loaded before the window is made, so the first frame already has it to draw.
    // Callers wrap this in ASSERT_TRUE, because frames() and shot() use window_ with no check of
    // their own.
    bool open_with(std::function<void(engine::Scene&)> builder, engine::WindowOptions options = {}) {
        engine::scenes().register_scene(test_scene, std::move(builder));
        engine::scenes().load_now(test_scene);
        window_ = std::make_unique<engine::GameWindow>();
        return window_->open(options);
    }
    // Each frame gets a fixed step of 1/60 s, so scene time depends on the number of frames and
    // not on how fast the machine draws.
    void frames(int n) {
        for (int i = 0; i < n; ++i) window_->frame(1.0f / 60.0f);
    }
    // Until the worker has built every standing batch (a few frames).
    void batches_built() {
        // The first pass always draws a frame, since the pending count left by an earlier frame
        // may say zero before a change has been noticed. The limit of 600 frames stops a worker
        // that never finishes from hanging the test.
        for (int i = 0; i < 600 && (i == 0 || window_->last_frame_times().pending_batches > 0); ++i) frames(1);
        // ASSERT_EQ returns from this helper alone and needs it to return void; the failure is
        // recorded, but the calling test goes on to its next line.
        ASSERT_EQ(window_->last_frame_times().pending_batches, 0u);
    }
    std::string picture_path(const std::string& name) const {
        const char* dir = std::getenv("VORLANTA_SCREENSHOT_DIR");
        return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name).string();
    }
    // A failed save is recorded without stopping the test, so callers still have to check the
    // width of what comes back.
    Picture shot(const std::string& name) {
        const std::string path = picture_path(name);
        EXPECT_TRUE(window_->save_screenshot(path));
        return read_png(path);
    }

    // Null until open_with() has run.
    std::unique_ptr<engine::GameWindow> window_;
};

TEST_F(WindowTest, DrawsTheStreetSceneWithItsHud) {
    ASSERT_TRUE(open_with(demo_city::build));
    frames(20);
    const Picture p = shot("demo_city.png");
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    const engine::PictureStats stats = engine::picture_stats(p.rgb);
    // A blank frame, or one filled mostly by the clear colour, would fail these two limits: many
    // different colours must appear, and no single one may fill 40% of the picture.
    EXPECT_GT(stats.colours, 200u);
    EXPECT_LT(stats.largest_share, 0.4);
    EXPECT_GT(window_->last_frame_times().instances, 300u);
}

// Every quality level draws the street, and the levels a player can pick
// (low 1, high 3) really draw differently.
TEST_F(WindowTest, EachQualityLevelDrawsTheStreetAndLowIsNotHigh) {
    engine::WindowOptions options;
    // The loop sets the level itself, so the window must not choose another one between the
    // frames.
    options.adapt_quality = false;
    ASSERT_TRUE(open_with(demo_city::build, options));
    std::vector<Picture> pictures;
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::system().quality_level = level;
        frames(2);
        // One picture is added per level, so the index in pictures is the level. The ASSERT below
        // leaves the test on a failed shot, so later lookups find all six.
        pictures.push_back(shot("quality_" + std::to_string(level) + ".png"));
        ASSERT_EQ(pictures.back().width, 1280);
        const engine::PictureStats stats = engine::picture_stats(pictures.back().rgb);
        EXPECT_GT(stats.colours, 200u);
        EXPECT_LT(stats.largest_share, 0.4);
    }
    // Pixels that changed clearly between low and high.
    const Picture &low = pictures[1], &high = pictures[3];
    std::size_t changed = 0;
    // Writing the limit as i + 2 < size avoids an unsigned underflow that size - 2 would give on
    // an empty picture.
    for (std::size_t i = 0; i + 2 < low.rgb.size(); i += 3) {
        int d = 0;
        // The largest difference of the three channels counts, not their sum. From (100, 100, 100)
        // to (110, 130, 100) d is 30, so the pixel has changed; a shift of 20 in every channel
        // leaves d at 20 and is ignored.
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(low.rgb[i + c]) - int(high.rgb[i + c])));
        if (d > 24) ++changed;
    }
    // rgb.size() / 3 is the number of pixels. At 1280 by 720 that is 921600, so more than 9216
    // pixels have to differ.
    EXPECT_GT(static_cast<double>(changed) / static_cast<double>(low.rgb.size() / 3), 0.01);
}

// The standing city is drawn in merged batches at every level; a prop that
// is knocked over leaves its batch and is drawn alone, where it now is.
TEST_F(WindowTest, EveryLevelDrawsWhatStandsInBatchesAndAHitPropAlone) {
    engine::WindowOptions options;
    options.adapt_quality = false;
    engine::SceneObject* prop = nullptr;
    ASSERT_TRUE(open_with(
        [&](engine::Scene& s) {
            auto grey = engine::make_material("wall", {0.5f, 0.5f, 0.5f, 1});
            auto red = engine::make_material("hydrant", {1, 0, 0, 1}, true);
            demo_city::part(s, "wall", engine::Shape::box, grey, {0, 0, 30}, {40, 20, 1});
            // The prop stands in front of the middle of the wall, so the centre pixel shows the
            // prop while it is there and the wall once it has gone.
            prop = &demo_city::part(s, "hydrant", engine::Shape::box, red, {0, 0, 10}, {2, 2, 2});
            s.create("cam").add<engine::Camera>().clear_color = {0, 0, 0, 1};
        },
        options));
    // Objects have to stay still for a while before they count as standing, so the test waits past
    // settle_frames and only then for the worker.
    frames(engine::RenderableCache::settle_frames + 2);
    batches_built();
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::system().quality_level = level;
        frames(2);
        const engine::FrameTimes& t = window_->last_frame_times();
        EXPECT_GE(t.standing_batches, 1u) << "the wall and the prop, in one batch";
        EXPECT_EQ(t.instances, 0u) << "nothing drawn alone";
    }
    engine::system().quality_level = 3;
    frames(1);
    const Picture before = shot("standing_prop.png");
    ASSERT_EQ(before.width, 1280);
    EXPECT_GT(before.at(640, 360)[0], 200) << "the batch draws the prop";
    // Moving the transform is all it takes to knock the prop over; the renderer has to notice the
    // change by itself on the next frame.
    prop->transform.set_position({3, 0, 10});
    // Exactly one frame, because the count of 2 holds only while the rebuilt batch is not yet in
    // use. batches_built() then waits for it, and the count falls to the prop alone.
    frames(1);
    EXPECT_EQ(window_->last_frame_times().instances, 2u) << "the wall too, while its batch is built again";
    batches_built();
    EXPECT_EQ(window_->last_frame_times().instances, 1u);
    const Picture p = shot("hit_prop.png");
    ASSERT_EQ(p.width, 1280);
    // The prop's near face now spans x from 2 to 4 at z 9, and this probe 270 pixels right of the
    // centre has to land on it. A change to the camera's default field of view or the window size
    // would move it off.
    const unsigned char* now = p.at(640 + 270, 360);
    const unsigned char* was = p.at(640, 360);
    EXPECT_GT(now[0], 200);
    EXPECT_LT(now[1], 60);
    // The centre read over 200 in red before the hit; the grey wall now seen there has to stay
    // below that.
    EXPECT_LT(was[0], 200) << "no copy left in the batch where it stood";
}

// A surface's program is built when a frame first has it to draw: a grass
// shape that appears in play is drawn in the frame it appears, and again
// once a level with other shadow taps has the programs built anew.
TEST_F(WindowTest, ASurfaceFirstShownInPlayIsDrawnAtOnceAndAfterALevelChange) {
    engine::WindowOptions options;
    options.adapt_quality = false;
    ASSERT_TRUE(open_with(
        [](engine::Scene& s) {
            demo_city::part(s, "wall", engine::Shape::box, engine::make_material("wall", {0.5f, 0.5f, 0.5f, 1}),
                            {0, 0, 30}, {40, 20, 1});
            s.create("cam").add<engine::Camera>().clear_color = {0, 0, 0, 1};
        },
        options));
    engine::system().quality_level = 3;
    // These frames run with no grass in the scene, so the lawn added next is the first use of that
    // surface.
    frames(3);
    auto grass = engine::make_material("lawn", {0.2f, 0.8f, 0.2f, 1});
    grass->surface = engine::Surface::grass;
    demo_city::part(*engine::scenes().current(), "lawn", engine::Shape::box, grass, {0, 0, 10}, {4, 4, 0.5f});
    // Level 3 comes first because the frames so far ran at it, which tests the first appearance
    // alone; 5 and 1 then test the level changes.
    for (int level : {3, 5, 1}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::system().quality_level = level;
        frames(1);
        const Picture p = shot("first_grass_" + std::to_string(level) + ".png");
        ASSERT_EQ(p.width, 1280);
        const unsigned char* centre = p.at(640, 360);
        EXPECT_GT(centre[1], 90);
        // Grey has nearly equal channels, so a lead of 30 of green over red tells the lawn from
        // the wall even if the lighting changes how bright both are.
        EXPECT_GT(centre[1], centre[0] + 30) << "green, not the grey wall behind";
    }
}

// A building hides the block behind it: the batch there is not drawn, nor
// a prop knocked over behind it, until the prop comes out beside it.
TEST_F(WindowTest, WhatStandsBehindABuildingIsNotDrawnAndComesBackBesideIt) {
    engine::WindowOptions options;
    options.adapt_quality = false;
    engine::SceneObject* prop = nullptr;
    ASSERT_TRUE(open_with(
        [&](engine::Scene& s) {
            auto wall = engine::make_material("building_wall", {0.5f, 0.5f, 0.5f, 1});
            wall->surface = engine::Surface::facade;
            auto red = engine::make_material("hydrant", {1, 0, 0, 1}, true);
            demo_city::part(s, "building", engine::Shape::box, wall, {0, 0, 30}, {20, 40, 4});
            // Two cells on, in a batch of its own.
            prop = &demo_city::part(s, "hydrant", engine::Shape::box, red, {0, 0, 150}, {4, 4, 4});
            s.create("cam").add<engine::Camera>().clear_color = {0, 0, 0, 1};
        },
        options));
    frames(engine::RenderableCache::settle_frames + 2);
    batches_built();
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::system().quality_level = level;
        frames(2);
        const engine::FrameTimes& t = window_->last_frame_times();
        // Checked at each level, so hiding may not depend on the quality a player picks.
        EXPECT_EQ(t.hidden_batches, 1u) << "the hydrant's block";
        EXPECT_GE(t.standing_batches, 1u) << "the building";
    }
    engine::system().quality_level = 3;
    // A move of one unit is enough to take the prop out of its batch and still leaves it well
    // behind the building. With no batch to hide it, a count of 0 instances shows that objects
    // drawn alone are tested too.
    prop->transform.set_position({0, 0, 149});
    frames(1);
    batches_built();
    EXPECT_EQ(window_->last_frame_times().instances, 0u) << "knocked over behind the building";
    // Seen from the camera, the building's near edge lies at a slope of 10 / 28, about 0.36. The
    // prop's slope is 60 / 150 = 0.4, and even its innermost corner, 58 / 152, is about 0.38, so
    // all of it is clear of the building.
    prop->transform.set_position({60, 0, 150});
    frames(2);
    EXPECT_EQ(window_->last_frame_times().instances, 1u) << "out beside it";
    const Picture p = shot("beside_the_building.png");
    ASSERT_EQ(p.width, 1280);
    EXPECT_GT(p.at(640, 360)[0], 60) << "the building";
}

// Looking along +z, a red box at +x shows on the right, a blue one at -x on
// the left; a corner camera draws its own clear colour in its viewport.
TEST_F(WindowTest, PictureIsLeftHandedAndCornerCameraDrawsInItsViewport) {
    ASSERT_TRUE(open_with([](engine::Scene& s) {
        auto red = engine::make_material("red", {1, 0, 0, 1}, true);
        auto blue = engine::make_material("blue", {0, 0, 1, 1}, true);
        demo_city::part(s, "right", engine::Shape::box, red, {3, 0, 10}, {2, 2, 2});
        demo_city::part(s, "left", engine::Shape::box, blue, {-3, 0, 10}, {2, 2, 2});
        s.create("cam").add<engine::Camera>().clear_color = {0, 0, 0, 1};
        auto& corner = s.create("corner").add<engine::Camera>();
        corner.transform().set_position({0, 0, -50});
        // At 1280 by 720 this covers columns 0 to 256 and the top 180 rows. The picture counts
        // rows from the top, so the probe at (60, 60) further down falls inside it.
        corner.viewport = {0.0f, 0.75f, 0.2f, 0.25f};  // top left (origin bottom left)
        corner.depth = 5;
        corner.orthographic = true;
        corner.clear_color = {0, 1, 0, 1};
    }));
    frames(2);
    const Picture p = shot("handedness.png");
    ASSERT_EQ(p.width, 1280);
    // The middle term is multiplied by 0, so the column is 910, the mirror image of 370 on the
    // left.
    const unsigned char* right = p.at(640 + 3 * 640 / 10 * 0 + 270, 360);
    const unsigned char* left = p.at(640 - 270, 360);
    EXPECT_GT(right[0], 200);
    EXPECT_LT(right[2], 60);
    EXPECT_GT(left[2], 200);
    EXPECT_LT(left[0], 60);
    const unsigned char* corner = p.at(60, 60);
    EXPECT_GT(corner[1], 200);
    EXPECT_LT(corner[0], 60);
}

// Particles show as soft white spots, all in one draw call, hidden by a
// wall that stands before them.
TEST_F(WindowTest, ParticlesAreDrawnInOneCallBehindWhatStandsBeforeThem) {
    std::vector<engine::ParticleSystem*> sprays;
    ASSERT_TRUE(open_with([&](engine::Scene& s) {
        s.create("cam").add<engine::Camera>().clear_color = {0, 0, 0, 1};
        // The wall spans x from -2 to 0 at z 5, so its right edge falls on the middle column:
        // probes left of 640 see the wall, and those right of it see past it to the particles.
        demo_city::part(s, "wall", engine::Shape::box, engine::make_material("blue", {0, 0, 1, 1}, true),
                        {-1, 0, 5}, {2, 4, 0.2f});
        for (const engine::Vec3 at : {engine::Vec3(0, 0, 10), engine::Vec3(0.5f, 0, 12)}) {
            auto& o = s.create("spray");
            o.transform.set_position(at);
            auto& p = o.add<engine::ParticleSystem>();
            p.play_on_start = true;
            // With no speed, no gravity and a long lifetime the particles stay where they are
            // born, so the probed pixels do not depend on their motion.
            p.speed = 0;
            p.gravity = 0;
            p.lifetime = 100;
            // 600 a second is about 10 for each 1/60 s frame, so three frames are enough to pile
            // up a bright spot.
            p.emission_rate = 600;
            p.start_size = p.end_size = 2;
            p.start_color = p.end_color = {1, 1, 1, 1};
            sprays.push_back(&p);
        }
    }));
    frames(3);
    const std::size_t calls = window_->last_frame_times().draw_calls;
    const Picture p = shot("particles.png");
    ASSERT_EQ(p.width, 1280);
    const unsigned char* open = p.at(640 + 30, 360);
    const unsigned char* behind_wall = p.at(640 - 30, 360);
    EXPECT_GT(open[0], 150);
    EXPECT_GT(open[1], 150);
    EXPECT_LT(behind_wall[0], 60);
    EXPECT_GT(behind_wall[2], 150);
    for (engine::ParticleSystem* spray : sprays) spray->enabled = false;
    frames(1);
    // Two systems go and the count falls by one, which shows that both shared a single call.
    EXPECT_EQ(window_->last_frame_times().draw_calls, calls - 1);
    const Picture none = shot("no_particles.png");
    EXPECT_LT(none.at(640 + 30, 360)[0], 60);
}

// A click of the mouse on a button clicks it; held, it is pressed until let go.
TEST_F(WindowTest, MouseClicksAndHoldsButtons) {
    int clicks = 0, presses = 0, releases = 0;
    ASSERT_TRUE(open_with([&](engine::Scene& s) {
        s.create("cam").add<engine::Camera>();
        auto& b = demo_city::hud_button(s, "button_horn", "Horn", {0.5f, 0.5f}, {0, 0}, {200, 100});
        b.on_click = [&] { ++clicks; };
        b.on_press = [&] { ++presses; };
        b.on_release = [&] { ++releases; };
    }));
    frames(1);
    const auto mouse = [](Uint32 type, int x, int y) {
        // SDL_PushEvent copies the event into SDL's queue, so the local may go out of scope. The
        // window sees it on the next frame.
        SDL_Event e = left_mouse(type, x, y);
        SDL_PushEvent(&e);
    };
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(clicks, 0);
    // A slightly different point that is still on the button: a click does not need the pointer to
    // stay perfectly still.
    mouse(SDL_MOUSEBUTTONUP, 650, 365);
    frames(1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
    // Let go outside: released, not clicked.
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    // The move and the release are handled in the same frame, in the order pushed, so the release
    // is judged at its own place and not at the press.
    mouse(SDL_MOUSEMOTION, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    frames(1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, HelpOverlayCoversTheGame) {
    engine::WindowOptions options;
    options.show_help = true;
    ASSERT_TRUE(open_with(demo_city::build, options));
    frames(2);
    const Picture p = shot("help.png");
    ASSERT_EQ(p.width, 1280);
    // The panel's dark blue in the middle, text in it.
    const unsigned char* middle = p.at(900, 200);
    EXPECT_LT(middle[0], 40);
    EXPECT_LT(middle[2], 60);
    EXPECT_GT(engine::picture_stats(p.rgb).colours, 50u);
}

void push(SDL_Event e) { SDL_PushEvent(&e); }

// SDL gives finger positions as fractions of the window, so (0.5, 0.5) is pixel (640, 360) at 1280
// by 720. The fixed finger id makes a down, a motion and an up count as one touch.
SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A finger taps a button; a drag off the widgets turns the camera and shows
// as a touch; typed text goes into the field tapped.
TEST_F(WindowTest, TouchesDragsAndTyping) {
    int clicks = 0;
    engine::InputField* field = nullptr;
    ASSERT_TRUE(open_with([&](engine::Scene& s) {
        s.create("cam").add<engine::Camera>();
        demo_city::hud_button(s, "b", "B", {0.5f, 0.5f}, {0, 0}, {200, 100}).on_click = [&] { ++clicks; };
        field = &s.create("name").add<engine::InputField>();
        field->rect = {{0.5f, 0.1f}, {0, 0}, {300, 50}};
    }));
    frames(1);
    // Both events wait in the queue for one frame, so a tap shorter than a frame still has to
    // click.
    push(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    push(finger(SDL_FINGERUP, 0.5f, 0.5f));
    frames(1);
    EXPECT_EQ(clicks, 1);

    push(finger(SDL_FINGERDOWN, 0.2f, 0.8f));
    frames(1);
    ASSERT_EQ(engine::input().touches.size(), 1u);
    EXPECT_EQ(engine::input().touches[0].phase, engine::TouchPhase::began);
    // A step of 0.05 is 64 pixels on a 1280 wide window, well over the 1.0 asked of look.x.
    push(finger(SDL_FINGERMOTION, 0.25f, 0.8f));
    frames(1);
    EXPECT_GT(engine::input().look.x, 1.0f);
    EXPECT_EQ(engine::input().touches[0].phase, engine::TouchPhase::moved);
    push(finger(SDL_FINGERUP, 0.25f, 0.8f));
    frames(1);
    // A lifted finger stays in the list for one frame with the phase ended, so game code can react
    // to it; the next frame drops it.
    EXPECT_EQ(engine::input().touches[0].phase, engine::TouchPhase::ended);
    frames(1);
    EXPECT_TRUE(engine::input().touches.empty());

    push(finger(SDL_FINGERDOWN, 0.5f, 0.1f));
    push(finger(SDL_FINGERUP, 0.5f, 0.1f));
    frames(1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Each of these Cyrillic letters takes two bytes in UTF-8, so this checks that the field takes
    // whole characters and not single bytes. The size argument keeps the copy inside SDL's fixed
    // array.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "Вера");
    push(text);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    // Return follows the text in the same frame and must neither add to the field nor clear it.
    push(enter);
    frames(1);
    EXPECT_EQ(field->text, "Вера");
}

// The screenshot of the whole game that scripts/smoke_window took.
TEST(GameScreenshot, ShowsAPictureNotABlankScreen) {
    const char* path = std::getenv("VORLANTA_SMOKE_PNG");
    if (!path) GTEST_SKIP() << "set VORLANTA_SMOKE_PNG to the game's screenshot";
    const Picture p = read_png(path);
    ASSERT_GT(p.width, 0) << path;
    const engine::PictureStats stats = engine::picture_stats(p.rgb);
    EXPECT_GT(stats.colours, 200u);
    EXPECT_LT(stats.largest_share, 0.5);
}

}  // namespace
