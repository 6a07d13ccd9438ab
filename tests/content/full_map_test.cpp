// The full-screen map and the marks on the mini-map, in the real city.

#include <gtest/gtest.h>

#include "../world/driving_city_fixture.h"
#include "content/look/shapes.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "world/full_map.h"
#include "world/minimap_camera.h"

namespace {

using engine::Vec3;

// Opens the full-screen map in the loaded city and checks it against the world. The buttons are
// clicked by name and a frame runs before the panels are looked at. Labels and town corners are
// compared through the map's own on_screen, so the tests follow its projection and do not repeat
// it.
class FullMapTest : public DrivingCityTest {
protected:
    engine::FullMap& map() { return *object("full_map").get<engine::FullMap>(); }
};

TEST_F(FullMapTest, TheButtonOpensTheMapOverTheTownAndCloseComesBack) {
    EXPECT_FALSE(shown("full_map_panel"));
    EXPECT_FALSE(shown("full_map_camera"));
    ASSERT_TRUE(shown("button_map_open"));
    ASSERT_TRUE(click("button_map_open"));
    frames(1);
    EXPECT_TRUE(shown("full_map_panel"));
    EXPECT_TRUE(shown("full_map_camera"));
    EXPECT_FALSE(shown("on_screen_controls")) << "the controls make way for the map";
    EXPECT_FALSE(shown("ingame_wallet"));

    // Each dot stands on its place; the car's, which the player's covers
    // while the player drives it, just beside it.
    struct Case {
        const char* label;
        const char* place;
        float reach;  // units
    };
    for (const Case& c : {Case{"map_label_player_man", "Player_man", 0.01f}, Case{"map_label_car", "Police_car", 24},
                          Case{"map_label_garage", "map_place_garage", 0.01f}}) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(shown(c.label));
        const auto* dot = object(c.label).get<engine::Widget>();
        ASSERT_NE(dot, nullptr);
        const engine::Vec2 expected = map().on_screen(object(c.place).transform.position(), 1280, 720);
        EXPECT_LE(glm::distance(dot->rect.offset, expected), c.reach);
    }
    EXPECT_FALSE(shown("map_label_player_woman")) << "only the character in play";
    EXPECT_FALSE(shown("map_label_owned_1")) << "no house bought yet";

    ASSERT_TRUE(click("button_map_close"));
    frames(1);
    EXPECT_FALSE(shown("full_map_panel"));
    EXPECT_FALSE(shown("full_map_camera"));
    EXPECT_TRUE(shown("on_screen_controls"));
    EXPECT_TRUE(shown("button_map_open"));
}

// The whole town fits on screen, its long side along the window's: north
// up and east right on a wide window; east up and north left on a tall one,
// so that the town fills the window rather than a band across its middle.
TEST_F(FullMapTest, TheMapShowsTheWholeTownAlongTheWindowsLongSide) {
    struct Window {
        float width, height;
        bool turned;
    };
    for (const Window& w : {Window{1280, 720, false}, Window{2340, 1080, false}, Window{2048, 1536, false},
                            Window{720, 1280, true}, Window{1080, 2340, true}}) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        EXPECT_EQ(map().turned(w.width, w.height), w.turned);
        const engine::Vec2 south_west = map().on_screen({590, 0, 547}, w.width, w.height);
        const engine::Vec2 north_east = map().on_screen({1490, 0, 1210}, w.width, w.height);
        if (w.turned) {
            EXPECT_GT(south_west.x, north_east.x) << "north to the left";
            EXPECT_GT(south_west.y, north_east.y) << "east up";
        } else {
            EXPECT_LT(south_west.x, north_east.x) << "east to the right";
            EXPECT_GT(south_west.y, north_east.y) << "north up";
        }
        const float units = engine::interface_scale(w.width, w.height);
        const engine::Vec2 half{w.width / units / 2, w.height / units / 2};
        for (const engine::Vec2& p : {south_west, north_east}) {
            EXPECT_LT(std::abs(p.x), half.x);
            EXPECT_LT(std::abs(p.y), half.y);
        }
        const engine::Vec2 spanned = glm::abs(north_east - south_west) / (2.0f * half);
        EXPECT_GT(spanned.x * spanned.y, 0.5f) << "the town fills half the window or more";
    }
}

// Every mark on the map layer floats between the map and the map cameras,
// so both maps show it.
TEST_F(FullMapTest, TheMarksFloatBetweenTheMapAndItsCameras) {
    const float camera = object("minimap_camera").get<engine::MiniMapCamera>()->height;
    for (const char* name : {"minimap_sale_mark_house_sale_01", "minimap_sale_mark_house_sale_02",
                             "minimap_garage_mark", "minimap_dealer_mark", "minimap_owned_mark_1"}) {
        const float y = object(name).transform.position().y;
        EXPECT_GT(y, content::minimap_map_height) << name;
        // The lower of the two cameras sets the ceiling: a mark above it would be behind that
        // camera and missing from its map.
        EXPECT_LT(y, std::min(camera, map().camera_height)) << name;
        EXPECT_EQ(object(name).layer, content::minimap_layer) << name;
    }
}

}  // namespace
