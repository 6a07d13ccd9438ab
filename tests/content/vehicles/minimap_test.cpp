// The mini-map in the real city: the town drawn as a map under the marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../world/driving_city_fixture.h"
#include "content/plan/city_layout.h"
#include "content/look/shapes.h"
#include "platform/media/rendering.h"
#include "world/minimap_camera.h"

namespace {

class MiniMapTest : public DrivingCityTest {
protected:
    // Gathers the renderers of the named object and of its children, so a map made of many parts
    // can be checked as one list.
    std::vector<engine::MeshRenderer*> pieces(const std::string& name) {
        std::vector<engine::MeshRenderer*> out;
        object(name).get_all_in_children(out);
        return out;
    }
    int count_of(const std::vector<engine::MeshRenderer*>& all, const std::string& prefix) {
        int n = 0;
        // `rfind(prefix, 0) == 0` means "starts with". Renderers without a material count as 0,
        // and a longer name with the same beginning counts too.
        for (auto* r : all) n += r->material && r->material->name.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(MiniMapTest, TheTownIsDrawnAsAMap) {
    using namespace content::city;
    const auto town = pieces("minimap_map");
    int parks = 0;
    for (const Block& b : blocks()) parks += b.district == District::park;
    // Without a park in the plan the next check would compare 0 with 0 and prove nothing.
    ASSERT_GT(parks, 0);
    EXPECT_EQ(count_of(town, "minimap_park"), parks);
    EXPECT_EQ(count_of(town, "minimap_roof_"), static_cast<int>(buildings().size()));
    // One road piece for each street, those listed by x and those listed by z together.
    EXPECT_EQ(count_of(town, "minimap_road"), static_cast<int>(streets_x.size() + streets_z.size()));
    for (const char* piece : {"minimap_sea", "minimap_beach", "minimap_land", "minimap_paving"})
        EXPECT_GT(count_of(town, piece), 0) << piece;
    // All of it on the map layer, flat under the marks, and nothing of it
    // in the player's own view.
    for (auto* r : town) {
        EXPECT_EQ(r->object().layer, content::minimap_layer) << r->object().name;
        // The height compared is that of the piece's middle: its object's position plus the
        // renderer's own offset.
        EXPECT_LT(r->object().transform.position().y + r->offset.y, content::minimap_mark_height)
            << r->object().name;
    }
    // The layer number picks one bit of the mask; a clear bit means this camera leaves the layer
    // out.
    EXPECT_EQ(object("Main Camera").get<engine::Camera>()->culling_mask & (1u << content::minimap_layer), 0u);
}

TEST_F(MiniMapTest, TheArrowAndTheCarIconLieOverTheMap) {
    frames(2);
    const float camera_y = object("minimap_camera").transform.position().y;
    const float map_top = content::minimap_map_height - 0.1f;  // the streets' tops
    for (const char* mark : {"minimap_player_icon", "minimap_car_icon"})
        for (auto* r : pieces(mark)) {
            // The underside of the mark: the middle less half its height. It has to clear the
            // map's top, or the streets would cut into the mark, and stay below the camera that
            // looks down on it.
            const float y = r->object().transform.position().y + r->offset.y - r->size.y / 2;
            EXPECT_GT(y, map_top) << mark;
            EXPECT_LT(y, camera_y) << mark;
        }
    EXPECT_EQ(pieces("minimap_player_icon").size(), 4u) << "two red wings with white edges";
    EXPECT_TRUE(shown("minimap_car_icon")) << "on foot the car is on the map";
}

}  // namespace
