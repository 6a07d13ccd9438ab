// The mini-map: the town drawn flat on the mini-map layer as a map (land,
// sidewalks, parks, buildings by district, the beach, the sea and the
// streets), under the car icon, the player's arrow and the place marks, and
// the camera that looks down on them from above the player or the car.

#include <map>
#include <string>
#include <utility>

#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/ui/hud_places.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "world/minimap_camera.h"

using namespace engine;

namespace content::vehicles {

namespace {
// The map lies just under the car icon (world controller: y 150 - 62.3).
constexpr float map_height = content::minimap_map_height;

SceneObject& map_shape(Scene& scene, SceneObject& root, const std::string& name, Shape shape, const Vec3& at,
                       const Vec3& size, const MaterialRef& m) {
    SceneObject& o = content::make_shape(scene, name, shape, at, size, m, false, &root);
    o.layer = content::minimap_layer;
    return o;
}
}  // namespace

void build_minimap(Scene& scene) {
    using namespace content::city;
    SceneObject& root = scene.create("minimap_map");
    const float cx = (area_min_x + area_max_x) / 2, cz = (area_min_z + area_max_z) / 2;
    map_shape(scene, root, "minimap_land", Shape::box, {cx, map_height - 0.3f, cz},
              {area_max_x - area_min_x + 40, 0.1f, area_max_z - area_min_z + 30},
              content::make_shared_material("minimap_land", {0.72f, 0.74f, 0.68f}, true));
    map_shape(scene, root, "minimap_sea", Shape::box, {cx, map_height - 0.3f, area_min_z - 210},
              {area_max_x - area_min_x + 120, 0.1f, 400}, content::make_shared_material("minimap_sea", {0.3f, 0.55f, 0.85f}, true));
    map_shape(scene, root, "minimap_beach", Shape::box,
              {cx, map_height - 0.28f, (edges::shore_z + edges::beach_top_z) / 2},
              {area_max_x - area_min_x + 40, 0.1f, edges::beach_top_z - edges::shore_z},
              content::make_shared_material("minimap_beach", {0.9f, 0.82f, 0.58f}, true));

    // Blocks as paving, parks as grass, and the buildings on them as roofs,
    // one shade per district; all on one object, so they cost one node.
    SceneObject& town = scene.create("minimap_town", &root);
    town.layer = content::minimap_layer;
    const auto paving = content::make_shared_material("minimap_paving", {0.84f, 0.83f, 0.8f}, true);
    const auto grass = content::make_shared_material("minimap_park", {0.45f, 0.72f, 0.38f}, true);
    for (const Block& b : blocks())
        add_shape(town, Shape::box, {(b.min_x + b.max_x) / 2, map_height - 0.25f, (b.min_z + b.max_z) / 2},
                  {b.max_x - b.min_x + 2 * sidewalk_width, 0.1f, b.max_z - b.min_z + 2 * sidewalk_width},
                  b.district == District::park ? grass : paving)
            .cast_shadows = false;
    const std::map<District, MaterialRef> roofs = {
        {District::suburb, content::make_shared_material("minimap_roof_suburb", {0.74f, 0.55f, 0.45f}, true)},
        {District::centre, content::make_shared_material("minimap_roof_centre", {0.55f, 0.57f, 0.63f}, true)},
        {District::harbour, content::make_shared_material("minimap_roof_harbour", {0.6f, 0.62f, 0.55f}, true)},
        {District::old_town, content::make_shared_material("minimap_roof_old_town", {0.72f, 0.6f, 0.5f}, true)},
        {District::park, content::make_shared_material("minimap_roof_park", {0.6f, 0.6f, 0.55f}, true)},
    };
    for (const Building& b : buildings())
        add_shape(town, Shape::box, {b.x, map_height - 0.22f, b.z}, {b.width_x, 0.1f, b.depth_z},
                  roofs.at(b.district))
            .cast_shadows = false;

    const auto road = content::make_shared_material("minimap_road", {0.3f, 0.31f, 0.34f}, true);
    int n = 0;
    for (float x : streets_x)
        map_shape(scene, root, "minimap_street_" + std::to_string(++n), Shape::box, {x, map_height - 0.2f, cz},
                  {street_width, 0.1f, area_max_z - area_min_z + 20}, road);
    for (float z : streets_z)
        map_shape(scene, root, "minimap_street_" + std::to_string(++n), Shape::box, {cx, map_height - 0.2f, z},
                  {area_max_x - area_min_x + 30, 0.1f, street_width}, road);

    // The player's arrow: a white-edged red chevron pointing the way the
    // player looks (the marker turns with the view).
    SceneObject& marker = scene.create("minimap_player_icon", &root);
    marker.layer = content::minimap_layer;
    const auto red = content::make_shared_material("minimap_player", {1.0f, 0.25f, 0.2f}, true);
    const auto edge = content::make_shared_material("minimap_player_edge", {1.0f, 1.0f, 1.0f}, true);
    for (const auto& [side, x] : {std::pair{"left", -1.6f}, std::pair{"right", 1.6f}}) {
        SceneObject& wing = map_shape(scene, marker, std::string("minimap_player_wing_") + side, Shape::box,
                                      {x * 2.1f, 0.6f, 0.8f}, {5.0f, 0.3f, 17.0f}, red);
        wing.transform.set_local_euler_angles({0, x < 0 ? 28.0f : -28.0f, 0});
        add_shape(wing, Shape::box, {0, -0.1f, 0}, {7.0f, 0.2f, 19.0f}, edge).cast_shadows = false;
    }

    SceneObject& cam_object = scene.create("minimap_camera");
    auto& cam = cam_object.add<Camera>();
    cam.orthographic = true;
    cam.orthographic_size = 95.0f;  // a few blocks around
    cam.culling_mask = 1u << content::minimap_layer;
    cam.depth = 1.0f;
    cam.viewport = {0.01f, 0.67f, 0.18f, 0.31f};
    cam.clear_color = {0.72f, 0.74f, 0.68f, 1};
    cam.near_plane = 1.0f;
    cam.far_plane = 200.0f;
    auto& map = cam_object.add<MiniMapCamera>();
    map.follow_yaw_of = scene.find("Main Camera");
    map.target_marker = marker;
    map.marker_height = map_height;
    // Top left, square on every window; the Map button goes under it.
    map.screen_place = content::hud::minimap;
    map.fit_viewport();
}

}  // namespace content::vehicles
