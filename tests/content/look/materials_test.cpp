// The city's materials say which surface pattern they are drawn with, by
// name, whoever makes them first; lamps and markers stay plain glows. A
// lookup finds only what was made.

#include <gtest/gtest.h>

#include "content/look/materials.h"

using engine::Surface;

TEST(MaterialSurfaces, NamesPickTheirPattern) {
    struct Case {
        const char* name;
        Surface surface;
    };
    const Case cases[] = {{"asphalt", Surface::asphalt},
                          {"road_surface", Surface::road},
                          {"pavement", Surface::sidewalk},
                          {"grass", Surface::grass},
                          {"sea_water", Surface::water},
                          {"building_wall_1_2", Surface::facade},
                          {"roof_tiles_red", Surface::roof},
                          {"tree_crown_light", Surface::foliage},
                          {"tree_trunk", Surface::bark},
                          {"building_trim_1_2", Surface::plain},
                          {"car_body", Surface::plain},
                          {"grassy", Surface::plain}};
    for (const Case& c : cases) EXPECT_EQ(content::surface_for(c.name), c.surface) << c.name;
}

TEST(MaterialSurfaces, MadeWithTheMaterialAndKeptByAReset) {
    const auto grass = content::make_shared_material("grass", {0.3f, 0.6f, 0.3f, 1});
    EXPECT_EQ(grass->surface, Surface::grass);
    grass->color = {1, 0, 0, 1};
    content::reset_materials();
    EXPECT_EQ(grass->surface, Surface::grass);
    EXPECT_FLOAT_EQ(grass->color.g, 0.6f);
    // A glow is drawn unlit, without a pattern.
    EXPECT_EQ(content::make_shared_material("tree_crown_glow_test", {1, 1, 0, 1}, true)->surface, Surface::plain);
}

TEST(SharedMaterials, ALookupNeverMakesOneAndFindsWhatWasMade) {
    EXPECT_EQ(content::find_material("lookup_test_never_made"), nullptr);
    EXPECT_EQ(content::find_material("lookup_test_never_made"), nullptr);

    const auto made = content::make_shared_material("lookup_test_paint", {0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(content::find_material("lookup_test_paint"), made);
    // Made once: a later colour does not repaint or replace it.
    EXPECT_EQ(content::make_shared_material("lookup_test_paint", {1, 0, 0, 1}), made);
    EXPECT_FLOAT_EQ(made->color.b, 0.6f);
}
