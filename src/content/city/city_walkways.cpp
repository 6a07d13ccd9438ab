// Where people may walk: every block (its sidewalks, squares, parks and
// courtyards), the beach and the zebra crossings. The roadway is left out,
// so pedestrians cross the streets only at the crossings.

#include <string>

#include "content/city/builders.h"
#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "platform/core/scene.h"
#include "platform/navigation/navigation_area.h"

using namespace engine;

namespace content::city {

namespace {

constexpr float crossing_width = 3.0f;
// From the junction's corner to the middle of the crossing.
constexpr float crossing_in_from_corner = street_width / 2 + 2.5f;
constexpr int stripes = 5;

void mark_blocks(Scene& scene) {
    for (std::size_t n = 1; n <= blocks().size(); ++n)
        if (SceneObject* kerb = scene.find("block_" + std::to_string(n))) kerb->add<NavigationArea>();
}

void build_beach(Scene& scene, SceneObject& root) {
    const float min_z = area_min_z - 7, max_z = places::beach_max_z;
    const float min_x = area_min_x - 15, max_x = area_max_x + 15;
    SceneObject& beach = content::make_block(scene, "beach", (min_x + max_x) / 2, (min_z + max_z) / 2, ground_height,
                                             {max_x - min_x, 0.04f, max_z - min_z},
                                             content::make_shared_material("beach_sand", {0.88f, 0.82f, 0.62f}), false, &root);
    beach.add<NavigationArea>();  // its box renderer is the walkable shape
}

// A crossing across a street: along_x when people walk along x (the street
// runs north-south).
void add_crossing(Scene& scene, SceneObject& root, int n, float x, float z, bool along_x) {
    const auto paint = content::make_shared_material("crossing_paint", {0.95f, 0.95f, 0.92f});
    const Vec3 size = along_x ? Vec3(street_width, 0.02f, crossing_width) : Vec3(crossing_width, 0.02f, street_width);
    SceneObject& c = scene.create("crossing_" + std::to_string(n), &root);
    c.transform.set_position({x, ground_height + 0.01f, z});
    auto& area = c.add<NavigationArea>();
    area.size = size;
    const float pitch = street_width / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float offset = -street_width / 2 + pitch * (static_cast<float>(i) + 0.5f);
        const Vec3 at = along_x ? Vec3(offset, 0, 0) : Vec3(0, 0, offset);
        const Vec3 stripe = along_x ? Vec3(pitch * 0.55f, 0.02f, crossing_width) : Vec3(crossing_width, 0.02f, pitch * 0.55f);
        content::add_shape(c, Shape::box, at, stripe, paint).cast_shadows = false;
    }
}

void build_crossings(Scene& scene, SceneObject& root) {
    int n = 0;
    // Across every street that has blocks on both sides, near both ends of
    // each block.
    for (std::size_t i = 1; i + 1 < streets_x.size(); ++i)
        for (std::size_t j = 0; j + 1 < streets_z.size(); ++j) {
            add_crossing(scene, root, ++n, streets_x[i], streets_z[j] + crossing_in_from_corner, true);
            add_crossing(scene, root, ++n, streets_x[i], streets_z[j + 1] - crossing_in_from_corner, true);
        }
    for (std::size_t j = 1; j + 1 < streets_z.size(); ++j)
        for (std::size_t i = 0; i + 1 < streets_x.size(); ++i) {
            add_crossing(scene, root, ++n, streets_x[i] + crossing_in_from_corner, streets_z[j], false);
            add_crossing(scene, root, ++n, streets_x[i + 1] - crossing_in_from_corner, streets_z[j], false);
        }
}

}  // namespace

void build_walkways(Scene& scene) {
    SceneObject& root = scene.create("walkways");
    mark_blocks(scene);
    build_beach(scene, root);
    build_crossings(scene, root);
}

}  // namespace content::city
