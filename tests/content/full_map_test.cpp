// The full-screen map and the marks on the mini-map, in the real city.

#include <gtest/gtest.h>

#include "../world/driving_city_fixture.h"
#include "content/look/shapes.h"
#include "platform/media/rendering.h"
#include "world/full_map.h"
#include "world/minimap_camera.h"

namespace {

using engine::Vec3;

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

    // Each name stands over its place: the car, the player, the garage.
    for (const char* label : {"map_label_car", "map_label_player_man", "map_label_garage"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(shown(label));
        const auto* dot = object(label).get<engine::Widget>();
        ASSERT_NE(dot, nullptr);
        const Vec3 place = (std::string(label) == "map_label_car")          ? object("Police_car").transform.position()
                           : (std::string(label) == "map_label_garage")     ? object("map_place_garage").transform.position()
                                                                            : object("Player_man").transform.position();
        const engine::Vec2 expected = map().on_screen(place, 1280, 720);
        EXPECT_NEAR(dot->rect.offset.x, expected.x, 0.01f);
        EXPECT_NEAR(dot->rect.offset.y, expected.y, 0.01f);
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

// The whole town fits on screen: north up, east right.
TEST_F(FullMapTest, TheMapShowsTheWholeTownNorthUp) {
    const engine::Vec2 south_west = map().on_screen({590, 0, 547}, 1280, 720);
    const engine::Vec2 north_east = map().on_screen({1490, 0, 1210}, 1280, 720);
    EXPECT_LT(south_west.x, north_east.x);
    EXPECT_GT(south_west.y, north_east.y);
    for (const engine::Vec2& p : {south_west, north_east}) {
        EXPECT_LT(std::abs(p.x), 640.0f);
        EXPECT_LT(std::abs(p.y), 360.0f);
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
        EXPECT_LT(y, std::min(camera, map().camera_height)) << name;
        EXPECT_EQ(object(name).layer, content::minimap_layer) << name;
    }
}

}  // namespace
